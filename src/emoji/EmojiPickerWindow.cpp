/*
 * Puts one text field over one painted grid and routes keys, picks and focus changes between them.
 * Text flows from the field to the grid through textChanged, while an event filter turns
 * navigation keys into selection moves before the field sees them. Return goes through the grid's
 * commitSelection() and its onCommit callback to commit(), which hides the window, records the
 * emoji and schedules the typing. The process to type into is chosen in showAt() before the window
 * activates itself, and is kept until a later showAt() replaces it.
 */
#include "emoji/EmojiPickerWindow.h"

#include "emoji/DesktopColorScheme.h"
#include "emoji/EmojiHistoryManager.h"
#include "emoji/EmojiPickerCustomView.h"
#include "platform/Platform.h"
#include "platform/typing/TextTyping.h"
#include "platform/workspace/ApplicationActivation.h"
#include "platform/workspace/WorkspaceApplications.h"
#include "ui/kit/TintedBlur.h"
#include "ui/kit/WeakRef.h"

#include <QApplication>
#include <QCursor>
#include <QGraphicsDropShadowEffect>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QScrollArea>
#include <QScrollBar>

#include <unistd.h>

using namespace std::chrono_literals;

EmojiPickerWindow::EmojiPickerWindow(Platform& platform, const EmojiTable& table,
                                     EmojiHistoryManager& history, QWidget* parent)
    : QWidget(parent, Qt::Tool | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint), m_platform(platform),
      m_history(history), m_colorScheme(new DesktopColorScheme(this))
{
    setWindowTitle(tr("Emoji Picker"));
    // Lets what lies behind the window show outside the background's rounded corners.
    setAttribute(Qt::WA_TranslucentBackground);
    setFixedSize(kWidth, kHeight);

    m_background = TintedBlur::standard(VisualEffectMaterial::HudWindow, this);
    m_background->setCornerRadius(16);
    m_background->setGeometry(rect());

    m_searchBarContainer = new QWidget(m_background);
    m_searchBarContainer->setObjectName(QStringLiteral("searchBarContainer"));
    m_searchBarContainer->setGeometry(kMargin, kMargin, kWidth - 2 * kMargin, kSearchHeight);
    m_searchBarContainer->setAttribute(Qt::WA_StyledBackground);
    auto* shadow = new QGraphicsDropShadowEffect(m_searchBarContainer);
    shadow->setColor(QColor(0, 0, 0, 26));
    shadow->setOffset(0, 1);
    shadow->setBlurRadius(2);
    m_searchBarContainer->setGraphicsEffect(shadow);

    m_textField = new QLineEdit(m_searchBarContainer);
    m_textField->setPlaceholderText(tr("Search Emoji by text"));
    m_textField->setFrame(false);
    m_textField->setAttribute(Qt::WA_MacShowFocusRect, false);
    m_textField->setStyleSheet(QStringLiteral("QLineEdit { background: transparent; }"));
    QFont fieldFont = m_textField->font();
    fieldFont.setPixelSize(13);
    m_textField->setFont(fieldFont);
    m_textField->setGeometry(12, 6, m_searchBarContainer->width() - 24, kSearchHeight - 10);
    m_textField->installEventFilter(this);

    m_scroll = new QScrollArea(m_background);
    // The grid's viewport starts at 10 + 30 + 10 = 50 and is 600 - 30 - 30 = 540 high, so it ends
    // at 590 and leaves one margin at the bottom.
    m_scroll->setGeometry(0, kMargin + kSearchHeight + kMargin, kWidth,
                          kHeight - kSearchHeight - 3 * kMargin);
    m_scroll->setFrameShape(QFrame::NoFrame);
    m_scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_scroll->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // The keyboard has to stay with the text field, since the event filter handles keys sent to
    // that field and no other widget.
    m_scroll->setFocusPolicy(Qt::NoFocus);
    m_scroll->viewport()->setAutoFillBackground(false);
    m_scroll->setAutoFillBackground(false);
    m_scroll->setWidgetResizable(false);

    // Created without a parent because setWidget() below hands it to the scroll area, which then
    // owns it.
    m_customView = new EmojiPickerCustomView(table, history);
    m_customView->resize(kWidth, m_customView->height());
    m_customView->setAutoFillBackground(false);
    m_customView->isDark = [this] { return isDark(); };
    m_customView->onCommit = [this](const Emoji& emoji) { commit(emoji); };
    // Clearing the field also emits textChanged when it held text, which passes the empty term
    // back to the grid. The weak reference makes the call do nothing once the field is gone.
    m_customView->onClear = [field = WeakRef<QLineEdit>(m_textField)] {
        if (QLineEdit* f = field.value())
            f->clear();
    };
    m_scroll->setWidget(m_customView);
    m_customView->setAutoFillBackground(false);  // setWidget() turned it on: the background shows through
    // With widgetResizable off, the scroll area leaves the grid's size alone, so its height must
    // be set from the content. The dereference needs the grid to have built its cache by now.
    m_customView->resize(kWidth, EmojiPickerCustomView::contentHeight(*m_customView->filterCache()));

    connect(m_textField, &QLineEdit::textChanged, this,
            [this](const QString& text) { m_customView->setSearchTerm(text); });
    applyAppearance();
}

void EmojiPickerWindow::setDarkOverride(std::optional<bool> dark)
{
    m_darkOverride = dark;
    applyAppearance();
}

void EmojiPickerWindow::applyAppearance()
{
    // The desktop may prefer dark while the toolkit's palette is light: the background, the
    // field and the grid's headers then all follow the desktop.
    const bool dark = isDark();
    // Starting from the application's palette instead of this widget's own drops the colours set
    // by an earlier call when they are no longer wanted.
    QPalette colours = QApplication::palette();
    // A window colour with lightness below 128 counts as dark. With a dark desktop and a toolkit
    // window colour of lightness 243, the two disagree and the palette is replaced; when they
    // agree, the toolkit's colours stay.
    if (dark != (colours.color(QPalette::Window).lightness() < 128)) {
        const QColor window = dark ? QColor(0x2b, 0x2b, 0x2d) : QColor(0xf2, 0xf2, 0xf4);
        const QColor text = dark ? QColor(Qt::white) : QColor(0x1d, 0x1d, 0x1f);
        const QColor base = dark ? QColor(0x3a, 0x3a, 0x3c) : QColor(Qt::white);
        QColor placeholder = text;
        placeholder.setAlphaF(0.5f);
        for (const QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
            colours.setColor(group, QPalette::Window, window);
            colours.setColor(group, QPalette::WindowText, text);
            colours.setColor(group, QPalette::Base, base);
            colours.setColor(group, QPalette::Text, text);
            colours.setColor(group, QPalette::PlaceholderText, placeholder);
        }
    }
    setPalette(colours);
    QColor field = colours.color(QPalette::Base);
    field.setAlphaF(0.7f);
    // The id selector keeps the border and fill off the text field inside the container. HexArgb
    // is needed to carry the 70% opacity into the style sheet.
    m_searchBarContainer->setStyleSheet(
        QStringLiteral("#searchBarContainer { background: %1; border-radius: 15px; }")
            .arg(field.name(QColor::HexArgb)));
    update();
}

EmojiPickerWindow::~EmojiPickerWindow() = default;

bool EmojiPickerWindow::isDark() const
{
    // An override of false counts too and forces light on a dark desktop; an empty optional is
    // what lets the desktop decide.
    if (m_darkOverride)
        return *m_darkOverride;
    if (const std::optional<bool> desktop = m_colorScheme->prefersDark())
        return *desktop;
    return palette().color(QPalette::Window).lightness() < 128;
}

void EmojiPickerWindow::showAt(QPointF point)
{
    // Where picks go: the application in front now, unless that is this program (the picker
    // opened again while showing).
    const std::optional<pid_t> front = m_platform.desktop.applicationActivation.frontmostProcess();
    // This must run before the window is activated, or this program would be in front. If process
    // 500 is in front, it becomes the target; if the picker is then reopened while this program is
    // in front, 500 is kept. An unknown front process clears the target, as does this program
    // being in front with no earlier target.
    if (front != getpid() || !m_target)
        m_target = front != getpid() ? front : std::nullopt;

    QPoint topLeft = QCursor::pos();
    // A position of (0, 0) is taken as a pointer that could not be read, so the caller's point is
    // used unless it is (0, 0) as well.
    if (topLeft.isNull() && !point.isNull())
        topLeft = point.toPoint();
    move(topLeft);
    applyAppearance();
    show();
    raise();
    activateWindow();
    // The activation is tried once more after 50 ms if the first request had no effect, and the
    // field gets the focus after that. The weak reference covers a window destroyed in the
    // meantime.
    m_platform.system.scheduler.schedule(50ms, [self = WeakRef<EmojiPickerWindow>(this)] {
        EmojiPickerWindow* window = self.value();
        if (!window)
            return;
        if (!window->isActiveWindow())
            window->activateWindow();
        window->focusSearchField();
    });
}

void EmojiPickerWindow::focusSearchField()
{
    // Reads the history again so that picks recorded since the last opening can appear.
    m_customView->refresh();
    m_textField->setFocus(Qt::OtherFocusReason);
    // With the old query selected, the first character typed replaces it.
    if (!m_textField->text().isEmpty())
        m_textField->selectAll();
}

void EmojiPickerWindow::onEnter()
{
    m_customView->commitSelection();
    // A commit has already hidden the window through commit(); this call covers a grid with
    // nothing to commit, and hiding twice does no harm.
    hidePicker();
}

void EmojiPickerWindow::hidePicker()
{
    // Cleared before hide() so that the resulting loss of activation is not handled as a second
    // reason to hide, and so that the next opening starts as not yet active.
    m_wasActive = false;
    hide();
}

void EmojiPickerWindow::commit(const Emoji& emoji)
{
    // Hiding comes first so that the focus can go back to the target during the 100 ms before the
    // text is typed.
    hidePicker();
    m_history.add(emoji);
    const std::optional<pid_t> target = m_target;
    // Without a target the pick is still recorded in the history, but nothing is typed.
    if (!target)
        return;
    // The lambda holds copies of the target and the text and does not refer to this window, so a
    // later showAt() or the window's destruction does not affect the typing. The platform object
    // must outlive the delay.
    m_platform.system.scheduler.schedule(100ms, [platform = &m_platform, target, text = emoji.character] {
        const std::optional<WorkspaceApplication> application =
            platform->desktop.workspaceApplications.application(*target);
        // A process with no application entry is treated as not being a terminal, and the text is
        // still sent to it.
        const bool terminal =
            application && isTerminalEmulator(*application, platform->desktop.installedApplications);
        typeTextInto(platform->input.typing, platform->desktop.pasteboard, *target, terminal, text,
                     [](TypingOutcome) {});
    });
}

bool EmojiPickerWindow::eventFilter(QObject* watched, QEvent* event)
{
    if (watched != m_textField || event->type() != QEvent::KeyPress)
        return QWidget::eventFilter(watched, event);
    auto* key = static_cast<QKeyEvent*>(event);
    const qsizetype selected = m_customView->selected();
    // Returning true keeps the key from the field: Left and Right do not move the text cursor, and
    // Tab does not move the focus. The index passed on may be out of range, as in 3 - 10 = -7 for
    // Up, and select() wraps it.
    switch (key->key()) {
    case Qt::Key_Right:
    case Qt::Key_Tab:
        m_customView->select(selected + 1);
        return true;
    case Qt::Key_Left:
    case Qt::Key_Backtab:
        m_customView->select(selected - 1);
        return true;
    case Qt::Key_Down:
        m_customView->select(selected + EmojiPickerCustomView::kColumns);
        return true;
    case Qt::Key_Up:
        m_customView->select(selected - EmojiPickerCustomView::kColumns);
        return true;
    case Qt::Key_Escape:
        // Escape works in two stages: the first press empties a query, and a press on an empty
        // field hides the window.
        if (!m_textField->text().isEmpty()) {
            m_textField->clear();  // the change of text empties the grid's term
        } else {
            hidePicker();
        }
        return true;
    case Qt::Key_Return:
    case Qt::Key_Enter:
        onEnter();
        return true;
    default:
        // Other keys go on to the field, which is how the query gets typed.
        return false;
    }
}

void EmojiPickerWindow::changeEvent(QEvent* event)
{
    QWidget::changeEvent(event);
    if (event->type() != QEvent::ActivationChange)
        return;
    // Being inactive counts as losing the focus only after the window has been active once.
    // Otherwise a change arriving between show() and the first activation could close the picker
    // as it opens.
    if (isActiveWindow())
        m_wasActive = true;
    else if (m_wasActive && isVisible())
        hidePicker();
}
