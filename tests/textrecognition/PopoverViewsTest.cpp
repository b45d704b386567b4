/*
 * Checks link detection and preview text as plain functions, then builds the capture popovers,
 * compares what they show, clicks their buttons and saves a picture of each to the test output
 * folder. The popovers report clicks through callbacks that only record them, so no browser or
 * editor is started. The widgets need a QApplication that exists before the tests run, since none
 * is created here.
 */
#include "textrecognition/CapturePopoverViews.h"
#include "textrecognition/LinkDetector.h"

#include <QAbstractButton>
#include <QDir>
#include <QLabel>
#include <QTest>

#include <gtest/gtest.h>

namespace {

void save(QWidget& view, const QString& name)
{
    QDir().mkpath(QStringLiteral(TERVALIN_TEST_OUTPUT));
    // The style is applied first because it can change fonts and margins, and with them the size
    // hint used below.
    view.ensurePolished();
    view.adjustSize();
    // Grows the view to its hint where it is smaller, in width and height separately, and never
    // shrinks it.
    view.resize(view.sizeHint().expandedTo(view.size()));
    view.show();
    // Lets the pending show and layout events run, so that the picture has the final arrangement.
    QCoreApplication::processEvents();
    EXPECT_TRUE(view.grab().save(QStringLiteral(TERVALIN_TEST_OUTPUT "/") + name + QStringLiteral(".png")));
}

TEST(LinkDetector, FindsLinksOfTheDirectSchemesOnly)
{
    struct Case {
        const char* name;
        std::optional<QString> text;
        QString link;  // empty: none
    } cases[] = {
        {"no text", std::nullopt, {}},
        {"a mail link with blanks around it", QStringLiteral("  mailto:ann@example.org \n"),
         QStringLiteral("mailto:ann@example.org")},
        {"a web address in a sentence", QStringLiteral("See https://example.org/docs?id=4. Thanks"),
         QStringLiteral("https://example.org/docs?id=4")},
        {"a www host", QStringLiteral("Visit www.example.com/about, today"),
         QStringLiteral("http://www.example.com/about")},
        {"an e-mail address", QStringLiteral("write to team.lead@mail.example.co.uk"),
         QStringLiteral("mailto:team.lead@mail.example.co.uk")},
        {"a telephone link", QStringLiteral("tel:+44123456"), QStringLiteral("tel:+44123456")},
        {"the first of several", QStringLiteral("a@b.io or https://c.org"), QStringLiteral("mailto:a@b.io")},
        // Never a file or a custom handler, however the text reads.
        {"a file URL", QStringLiteral("file:///etc/passwd"), {}},
        {"a custom scheme", QStringLiteral("  myapp://run?cmd=rm  "), {}},
        {"a custom scheme with a host after it", QStringLiteral("myapp://x then www.example.org"),
         QStringLiteral("http://www.example.org")},
        {"plain words", QStringLiteral("Nothing to open here: version 2.5"), {}},
    };
    for (const Case& c : cases) {
        const std::optional<QUrl> link = detectedLink(c.text);
        // No link turns into an empty string, which is what the rows without one expect.
        EXPECT_EQ(link ? link->toString() : QString(), c.link) << c.name;
    }
}

TEST(LinkDetector, PreviewIsOneLineCutAt140Characters)
{
    EXPECT_EQ(previewText(std::nullopt), QString());
    // Each line break character becomes one space, so "\r\n" leaves two.
    EXPECT_EQ(previewText(QStringLiteral("a\nb\r\nc")), QStringLiteral("a b  c"));
    // An e with a combining accent is two code units but one visible character. The 200 of them
    // are 400 units, and the cut keeps 140 characters, or 280 units, plus the ellipsis; counting
    // units would keep only 70.
    const QString accented = QString(QStringLiteral("e\u0301")).repeated(200);
    const QString cut = previewText(accented);
    EXPECT_EQ(cut, QString(QStringLiteral("e\u0301")).repeated(140) + QChar(0x2026));
    // Exactly 140 characters is still within the limit and gets no ellipsis.
    EXPECT_EQ(previewText(QString(140, u'x')), QString(140, u'x'));
}

TEST(CapturePopoverViews, ShowTheirStatesAndOpenOnlyDetectedLinks)
{
    QList<QUrl> opened;
    const auto open = [&](const QUrl& url) {
        opened << url;
        return true;
    };
    const QString sentence = QStringLiteral(
        "Quarterly report: revenue grew in every region, while costs stayed flat. The board meets on "
        "Thursday to approve the budget for the next year and to elect a new treasurer for the club in late "
        "May 2027.");
    // Keeps the sentence above the 140-character limit, so that its row goes on testing a
    // shortened preview if the wording is changed.
    ASSERT_EQ(sentence.size(), 200);
    struct Case {
        const char* name;
        std::optional<QString> text;
        QString title, subtitle, icon;
        bool preview, link;
    } cases[] = {
        {"no-text", std::nullopt, QStringLiteral("No text found"),
         QStringLiteral("Try selecting a different area"), QStringLiteral("exclamationmark.triangle.fill"),
         false, false},
        {"link", QStringLiteral("Docs at https://example.org/start for everyone"),
         QStringLiteral("Link copied"), QStringLiteral("Click the link to open it in your browser"),
         QStringLiteral("link"), true, true},
        {"text-200", sentence, QStringLiteral("Text copied"),
         QStringLiteral("Saved to clipboard — ready to paste"), QStringLiteral("text.viewfinder"), true,
         false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TextDetectedPopoverView view(c.text, open);
        EXPECT_EQ(view.title(), c.title);
        EXPECT_EQ(view.subtitle(), c.subtitle);
        EXPECT_EQ(view.iconName(), c.icon);
        EXPECT_EQ(view.previewBox() != nullptr, c.preview);
        EXPECT_EQ(view.width(), 280);
        save(view, QStringLiteral("TextDetectedPopoverView-") + QString::fromLatin1(c.name));
        if (!c.preview)
            continue;
        auto* preview = view.findChild<QLabel*>(QStringLiteral("previewText"));
        ASSERT_NE(preview, nullptr);
        // The preview, wrapped to at most three lines.
        const QString shown = preview->text();
        // The label may show less than the preview text, to fit its lines. Its closing ellipsis is
        // taken off first, and what remains must be the beginning of the preview.
        EXPECT_TRUE(previewText(c.text).startsWith(shown.endsWith(QChar(0x2026)) ? shown.chopped(1) : shown))
            << shown.toStdString();
        EXPECT_EQ(preview->font().underline(), c.link);
        // The box is a button only when there is a link; for plain text the cast gives null and
        // there is nothing to click.
        auto* button = qobject_cast<QAbstractButton*>(view.previewBox());
        EXPECT_EQ(button != nullptr, c.link);
        if (button) {
            EXPECT_EQ(button->toolTip(), QStringLiteral("Open link"));
            QTest::mouseClick(button, Qt::LeftButton, {}, button->rect().center());
        }
    }
    // Checked after all the rows, so it also shows that the plain text and the missing text opened
    // nothing.
    EXPECT_EQ(opened, QList<QUrl>{QUrl(QStringLiteral("https://example.org/start"))});

    RecognizingPopoverView recognizing;
    EXPECT_EQ(recognizing.width(), 280);
    QStringList texts;
    for (const QLabel* label : recognizing.findChildren<QLabel*>())
        texts << label->text();
    // Comparing the whole list also fixes the order of the labels and rules out a further one.
    EXPECT_EQ(texts, (QStringList{QStringLiteral("Recognizing text…"),
                                  QStringLiteral("The recognizer may be loading its text model")}));
    save(recognizing, QStringLiteral("RecognizingPopoverView"));

    // One click on copy and two on edit make the counts differ, so callbacks connected the wrong
    // way round would show as 2 and 1.
    int copies = 0, edits = 0;
    ScreenshotPopoverView screenshot(
        QStringLiteral("/t/shot.png"), [&] { ++copies; }, [&] { ++edits; });
    EXPECT_EQ(screenshot.size(), QSize(200, 85));
    QTest::mouseClick(screenshot.copyButton(), Qt::LeftButton);
    QTest::mouseClick(screenshot.editButton(), Qt::LeftButton);
    QTest::mouseClick(screenshot.editButton(), Qt::LeftButton);
    EXPECT_EQ(copies, 1);
    EXPECT_EQ(edits, 2);
    save(screenshot, QStringLiteral("ScreenshotPopoverView"));
}

}  // namespace
