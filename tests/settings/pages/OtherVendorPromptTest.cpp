#include "PagesFixture.h"

#include "settings/pages/LogitechOptionsDisableWindow.h"

#include <QLabel>
#include <QPropertyAnimation>
#include <QPushButton>
#include <QTranslator>

#include <gtest/gtest.h>

namespace {

// Translates every text, so that what is left in English was never looked up.
struct EverythingTranslator : QTranslator {
    QString translate(const char*, const char* source, const char*, int) const override
    {
        return QStringLiteral("~") + QString::fromUtf8(source);
    }
    bool isEmpty() const override { return false; }
};

struct PromptFixture : PagesFixture {
    PromptFixture()
    {
        sim.screens.list = {
            ScreenInfo{
                .frame = QRectF(0, 0, 1280, 800), .isMain = true, .visibleFrame = QRectF(0, 24, 1280, 776)},
            ScreenInfo{.frame = QRectF(1280, 0, 1920, 1080), .visibleFrame = QRectF(1280, 0, 1900, 1080)}};
    }
    LogitechOptionsDisableWindow window{{.screens = sim.screens,
                                         .systemLog = sim.systemLog,
                                         .subsystem = QStringLiteral("com.tervalin.Tervalin"),
                                         .appName = QStringLiteral("Tervalin")}};

    void finishMove()
    {
        if (window.moveAnimation()->state() == QAbstractAnimation::Running)
            window.moveAnimation()->setCurrentTime(window.moveAnimation()->duration());
    }
};

TEST(LogitechOptionsDisableWindow, CentredOnceAndMovedToItsOwnScreensRightEdge)
{
    PromptFixture f;
    f.window.present();
    EXPECT_EQ(f.window.pos(), QPoint(340, 137)) << "centred on the main screen's available area";
    EXPECT_TRUE(f.window.windowFlags() & Qt::WindowStaysOnTopHint);
    EXPECT_EQ(f.window.size(), QSize(600, 550));
    EXPECT_TRUE(f.window.grab().save(f.outputPath(QStringLiteral("other-vendor-prompt.png"))));

    f.window.move(1500, 100);
    f.window.openButton()->click();
    f.window.openButton()->click();
    f.finishMove();
    const QPoint edge(1280 + 1900 - f.window.frameGeometry().width(), 100);
    EXPECT_EQ(f.window.pos(), edge) << "the second screen's edge, y kept";
    f.window.openButton()->click();
    f.finishMove();
    EXPECT_EQ(f.window.pos(), edge) << "pressed again: the same place";

    f.window.cancelButton()->click();
    EXPECT_FALSE(f.window.isVisible());
    f.window.present();
    EXPECT_TRUE(f.window.isVisible());
    EXPECT_EQ(f.window.pos(), edge) << "not centred again";
}

TEST(LogitechOptionsDisableWindow, StepsStayEnglish)
{
    EverythingTranslator translator;
    QCoreApplication::installTranslator(&translator);
    PromptFixture f;
    QCoreApplication::removeTranslator(&translator);
    EXPECT_EQ(f.window.cancelButton()->text(), "~Cancel");
    QStringList texts;
    for (const QLabel* label : f.window.findChildren<QLabel*>())
        texts << label->text();
    EXPECT_TRUE(texts.contains(QStringLiteral("Quit Logitech Options+"))) << texts.join(" | ").toStdString();
    EXPECT_TRUE(texts.contains(QStringLiteral("Toggle OFF the switches next to both apps to disable them")));
}

}  // namespace
