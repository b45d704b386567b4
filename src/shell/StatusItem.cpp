/*
 * Drives the tray icon, its menus and the popovers that hang from it. Each popover kind has one
 * slot holding its window, its close timer and its outside-press watcher. A show method asks a
 * hook or a view class for the content, build() puts it into the slot after closing the previous
 * occupant, and showLater() places it if the slot still holds it by then. While the main menu is
 * open, due closings and the update popover are only noted in the slot, and menuClosed() carries
 * them out. Update notices start once input access has been granted.
 */
#include "shell/StatusItem.h"

#include "actions/imagework/ImageFiles.h"
#include "config/preferences/PreferenceKeys.h"
#include "diagnostics/CrashPrompt.h"
#include "diagnostics/DebugLog.h"
#include "input/permission/AccessibilityPermission.h"
#include "platform/mousemonitor/GlobalMouseMonitor.h"
#include "platform/screens/Screens.h"
#include "platform/systemlog/SystemLog.h"
#include "platform/tray/SystemTray.h"
#include "platform/updater/Updater.h"
#include "platform/workspace/Workspace.h"
#include "ui/kit/IconCatalogue.h"
#include "shell/PopoverWindow.h"
#include "shell/ShellHooks.h"
#include "shell/SoftwareUpdateState.h"
#include "shell/VersionRequirement.h"
#include "shell/VersionUpdatePopoverView.h"

#include <QApplication>
#include <QCursor>
#include <QEvent>
#include <QFile>
#include <QFileInfo>
#include <QMenu>
#include <QPointer>
#include <QWidgetAction>

#include <iterator>
#include <utility>

using namespace std::chrono_literals;

namespace {

// Time between building a popover and placing it. A newer popover of the same kind can replace it
// in between, which showLater() detects.
constexpr auto kShowDelay = 100ms;
// Counted from build(), so the 100 ms show delay is part of it. A popover that waited for the menu
// gets the full 8 s again from the moment the menu closes.
constexpr auto kVersionUpdateTime = 8000ms;

}  // namespace

// State of one popover kind. Members are destroyed in reverse order, so the timer and the watcher,
// which refers to the window, go before the popover does.
struct StatusItem::Slot {
    explicit Slot(Scheduler& scheduler) : timer(scheduler) {}
    std::unique_ptr<PopoverWindow> popover;
    std::unique_ptr<OutsidePressWatcher> transient;
    Timer timer;
    // Set when the close timer fires while the menu is open. Closing the popover clears it, so a
    // later occupant of the slot does not inherit the request.
    bool closeWhenMenuCloses = false;
    // Due while the menu was open: shown when it closes.
    bool showWhenMenuCloses = false;
};

StatusItem::StatusItem(Services services, QObject* parent) : QObject(parent), m_services(std::move(services))
{
    // The slots must exist before the handlers below are registered, because slot() dereferences
    // them without a check.
    for (auto& s : m_slots)
        s = std::make_unique<Slot>(m_services.scheduler);

    SystemTray& tray = m_services.tray;
    if (!tray.isAvailable())
        logLine(
            int(DebugLogCategory::app),
            QStringLiteral("no system tray at start: no StatusNotifierItem host on the session bus (GNOME "
                           "shows one only with its AppIndicator extension) and no X11 tray; the tray icon "
                           "and its menu show once a tray host starts, its popovers show as windows until then"),
            false);
    tray.setIcon(IconCatalogue::icon(QStringLiteral("MenuIcon")));
    tray.setToolTip(m_services.appName);
    QPointer<StatusItem> self(this);
    tray.setActivationHandler([self] {
        if (self)
            self->handleStatusItemClick();
    });
    setTrayMenu();
    qApp->installEventFilter(this);
    // Read before the preference observer is registered, since updateTrayVisibility() combines
    // both values.
    m_accessGranted = AccessibilityPermission::permissionTest(m_services.accessibility, m_services.eventTaps);
    m_showInMenuBar = m_services.preferences.observe(
        PreferenceKeys::showInMenuBar,
        std::function<void(const bool&, const bool&)>([self](const bool&, const bool&) {
            if (self)
                self->updateTrayVisibility();
        }),
        ObserveOption::initial);

    const EventLog permissionLog(m_services.systemLog, m_services.subsystem,
                                 QString::fromLatin1(AccessibilityPermission::kLogCategory));
    if (m_accessGranted) {
        m_services.systemLog.write(m_services.subsystem,
                                   QString::fromLatin1(AccessibilityPermission::kLogCategory),
                                   SystemLogLevel::Info, QStringLiteral("Input access granted"));
        startObserving();
    } else {
        // The icon stays visible during the wait, whatever the preference says. The handle is
        // dropped as the last step because it may own this closure, whose captures must not be
        // used afterwards.
        m_permissionWait = AccessibilityPermission::waitForAccessibilityPermission(
            m_services.accessibility, m_services.eventTaps, permissionLog, [this] {
                m_accessGranted = true;
                updateTrayVisibility();
                startObserving();
                m_permissionWait.reset();
            });
    }
}

// The icon is hidden in one case out of four: access granted and the preference off. Without
// access it shows even when the preference is off. The popovers depend on this too, as their show
// methods return early while the icon is not visible.
void StatusItem::updateTrayVisibility()
{
    m_services.tray.setVisible(!m_accessGranted || m_services.preferences.value(PreferenceKeys::showInMenuBar));
}

void StatusItem::setTrayMenu()
{
    // Items 1 to 7 of the main menu (a menu exported to the host cannot hold the gallery's view).
    QPointer<StatusItem> self(this);
    // Wraps a member function in a closure that does nothing once this object is gone, as the tray
    // may keep the actions longer. data() is needed because QPointer has no ->* operator.
    const auto run = [self](void (StatusItem::*action)()) {
        return [self, action] {
            if (self)
                (self.data()->*action)();
        };
    };
    m_services.tray.setContextMenu({
        {.title = tr("Open %1 App").arg(m_services.appName),
         .icon = IconCatalogue::icon(QStringLiteral("MenuIcon")),
         .action = run(&StatusItem::openHomeWindow)},
        {.title = tr("Settings..."),
         .icon = IconCatalogue::icon(QStringLiteral("gearshape.fill")),
         .action = run(&StatusItem::openSettingsWindow)},
        {.title = tr("Visit %1").arg(productSiteRoot().host()),
         .icon = IconCatalogue::icon(QStringLiteral("globe")),
         .action = run(&StatusItem::visitWebsite)},
        {.title = checkForUpdatesTitle(),
         .icon = IconCatalogue::icon(QStringLiteral("arrow.down.circle")),
         .action = run(&StatusItem::checkForUpdates)},
        {.title = tr("Report a Problem..."),
         .icon = IconCatalogue::icon(QStringLiteral("ladybug")),
         .action = run(&StatusItem::reportProblem)},
        {.separator = true},
        {.title = tr("Quit"),
         .icon = IconCatalogue::icon(QStringLiteral("power")),
         .action = run(&StatusItem::quit)},
    });
}

bool StatusItem::eventFilter(QObject* watched, QEvent* event)
{
    // Widgets receive LanguageChange as well, so the test for the application object keeps the
    // menu from being rebuilt once for each of them.
    if (watched == qApp && event->type() == QEvent::LanguageChange) {
        setTrayMenu();
        // The main menu is built anew at its next use; an open one stays as it is.
        if (m_mainBarMenu && !m_menuOpen)
            m_mainBarMenu.reset();
    }
    return QObject::eventFilter(watched, event);
}

// Watchers hold a reference to their popover's window, so they are destroyed first: the translate
// popover's own watcher, then the one in each slot.
StatusItem::~StatusItem()
{
    m_translateMonitors.reset();
    for (auto& s : m_slots) {
        s->transient.reset();
        s->popover.reset();
    }
}

void StatusItem::logLine(int category, const QString& message, bool notable)
{
    m_services.debugLog.logLine(DebugLogCategory(category), message, notable);
}

bool StatusItem::isVisible() const
{
    return m_services.tray.isVisible();
}

// Reduces the product site to its root: a path such as /app with a query and a fragment comes back
// as the same scheme and host with the path / and neither of the others. The menu titles take
// their host from here.
QUrl StatusItem::productSiteRoot() const
{
    QUrl root = m_services.productSite;
    root.setPath(QStringLiteral("/"));
    root.setQuery(QString());
    root.setFragment(QString());
    return root;
}

// Reached from the constructor or from the end of the permission wait. The flag keeps a second
// call from connecting the signals twice, which would build the update popover twice for each
// report.
void StatusItem::startObserving()
{
    if (m_observing)
        return;
    m_observing = true;
    // Each true, the current one included (a turn of the event loop later), opens the popover.
    connect(&m_services.versionCheckState, &VersionRequirement::requiresUpdateChanged, this,
            [this](bool value) {
                if (value)
                    showVersionUpdatePopover();
            });
    connect(&m_services.softwareUpdateState, &SoftwareUpdateState::updateAvailableChanged, this,
            [this](bool value) {
                if (value)
                    showVersionUpdatePopover();
            });
    QPointer<StatusItem> self(this);
    // The signals are connected before this task reads the current values, so a change in between
    // is not lost. If both conditions hold, the second call replaces the first popover, whose
    // pending show then finds itself superseded and stops without a log line.
    m_services.scheduler.schedule(0ms, [self] {
        if (!self)
            return;
        if (self->m_services.versionCheckState.requiresUpdate())
            self->showVersionUpdatePopover();
        if (self->m_services.softwareUpdateState.updateAvailable())
            self->showVersionUpdatePopover();
    });
}

// The update popover is only scheduled here, 100 ms ahead, while the menu opens at once. If the
// menu is still open when that time comes, showLater() marks the popover as waiting and
// menuClosed() shows it. Without a tray the method ends after the update notice, which then
// appears as a window.
void StatusItem::handleStatusItemClick()
{
    if (m_services.versionCheckState.requiresUpdate())
        showVersionUpdatePopover();
    else if (m_services.softwareUpdateState.updateAvailable())
        showVersionUpdatePopover();
    if (!m_services.tray.isAvailable())
        return;
    QMenu& menu = mainBarMenu();
    const std::optional<QRect> icon = m_services.tray.iconGeometry();
    const QSize size = menu.sizeHint();
    QRect available;
    const QPoint pointer = anchorPointer();
    for (const ScreenInfo& screen : m_services.screens.screens()) {
        const QRect frame = screen.usableFrame().toAlignedRect();
        if (frame.contains(icon ? icon->center() : pointer))
            available = frame;
    }
    menu.popup(popoverPosition(icon, pointer, size, available));
}

// Builds the menu on first use and keeps it; a language change drops it while it is closed, so
// that the next use builds it with new titles. Callers get a reference to an object that
// m_mainBarMenu owns.
QMenu& StatusItem::mainBarMenu()
{
    if (m_mainBarMenu)
        return *m_mainBarMenu;
    m_mainBarMenu = std::make_unique<QMenu>();
    QMenu& menu = *m_mainBarMenu;
    menu.addAction(IconCatalogue::icon(QStringLiteral("MenuIcon")), tr("Open %1 App").arg(m_services.appName),
                   this, &StatusItem::openHomeWindow);
    menu.addAction(IconCatalogue::icon(QStringLiteral("gearshape.fill")), tr("Settings..."), this,
                   &StatusItem::openSettingsWindow);
    menu.addAction(IconCatalogue::icon(QStringLiteral("globe")), tr("Visit %1").arg(productSiteRoot().host()),
                   this, &StatusItem::visitWebsite);
    menu.addAction(IconCatalogue::icon(QStringLiteral("arrow.down.circle")), checkForUpdatesTitle(), this,
                   &StatusItem::checkForUpdates);
    menu.addAction(IconCatalogue::icon(QStringLiteral("ladybug")), tr("Report a Problem..."), this,
                   &StatusItem::reportProblem);
    menu.addSeparator();
    menu.addAction(IconCatalogue::icon(QStringLiteral("power")), tr("Quit"), this, &StatusItem::quit);
    menu.addSeparator();
    PreferenceStore& preferences = m_services.preferences;
    if (preferences.value(PreferenceKeys::enableScreenshotManagement) ||
        preferences.value(PreferenceKeys::enableClipboardHistory)) {
        if (m_services.hooks.galleryView) {
            // QMenu does not take ownership of an action passed to addAction(), so the action
            // needs the menu as its parent. The action in turn owns its default widget, and the
            // gallery view is deleted together with the menu.
            auto* gallery = new QWidgetAction(&menu);
            gallery->setDefaultWidget(m_services.hooks.galleryView());
            menu.addAction(gallery);
        } else {
            logLine(int(DebugLogCategory::ui), QStringLiteral("status menu: the gallery is not available"),
                    false);
        }
    }
    // m_menuOpen follows the menu's own signals, so it is right however the menu gets closed. The
    // close timers and showLater() read it to decide whether to act or to leave a mark in the
    // slot.
    connect(&menu, &QMenu::aboutToShow, this, [this] { m_menuOpen = true; });
    connect(&menu, &QMenu::aboutToHide, this, [this] { menuClosed(); });
    return menu;
}

void StatusItem::menuClosed()
{
    m_menuOpen = false;
    // Closing times that came due while the menu was open take effect now.
    for (int i = 0; i < int(std::size(m_slots)); ++i) {
        // The loop index doubles as the PopoverKind value. Translate needs its own closing method
        // because its watcher lives in m_translateMonitors, outside the slot.
        if (m_slots[i]->closeWhenMenuCloses) {
            m_slots[i]->closeWhenMenuCloses = false;
            if (PopoverKind(i) == PopoverKind::translate)
                closeTranslatePopover();
            else
                closePopover(PopoverKind(i));
        }
    }
    // The update popover that waited for the menu, with its full time.
    Slot& update = slot(PopoverKind::versionUpdate);
    // The exchange clears the mark even if the popover has gone in the meantime, so it cannot
    // affect a later one. showLater() stopped the timer when it set the mark, hence the new start
    // here.
    if (std::exchange(update.showWhenMenuCloses, false) && update.popover) {
        armCloseTimer(PopoverKind::versionUpdate, kVersionUpdateTime);
        placeAndShow(*update.popover);
    }
}

void StatusItem::openHomeWindow()
{
    if (m_services.hooks.showHomeWindow)
        m_services.hooks.showHomeWindow();
    else
        logLine(int(DebugLogCategory::app), QStringLiteral("the home window is not available"), false);
}

void StatusItem::openSettingsWindow()
{
    if (m_services.hooks.showSettingsWindow)
        m_services.hooks.showSettingsWindow();
    else
        logLine(int(DebugLogCategory::app), QStringLiteral("the settings window is not available"), false);
}

void StatusItem::visitWebsite()
{
    // An empty product site still makes a valid URL once its path is set to /, so validity alone
    // is not enough and the host is checked too.
    const QUrl root = productSiteRoot();
    if (root.isValid() && !root.host().isEmpty())
        m_services.workspace.openUrl(root);
}

QString StatusItem::checkForUpdatesTitle() const
{
    // The title alone depends on whether the updater can check; the menu entry calls
    // checkForUpdates() in both cases.
    return m_services.updater.checksForUpdates() ? tr("Check for Updates...")
                                                 : tr("Updates Come with the Package...");
}

void StatusItem::checkForUpdates()
{
    m_services.updater.checkForUpdates(nullptr);
}

void StatusItem::reportProblem()
{
    m_services.crashPrompt.show(std::nullopt);
}

void StatusItem::quit()
{
    if (m_services.quit)
        m_services.quit();
}

// Uses the kind's numeric value as the index, so the PopoverKind values must run from zero without
// gaps and match the length of m_slots. The constructor has filled each entry.
StatusItem::Slot& StatusItem::slot(PopoverKind kind) const
{
    return *m_slots[int(kind)];
}

PopoverWindow* StatusItem::popover(PopoverKind kind) const
{
    return slot(kind).popover.get();
}

// A transient popover that was dismissed by an outside press stays in its slot, hidden, until its
// timer fires. popover() still returns it then, while this method returns false.
bool StatusItem::isPopoverShown(PopoverKind kind) const
{
    const PopoverWindow* window = popover(kind);
    return window && window->isVisible();
}

// Empties a slot and may be called on one that is already empty. The slot gives up its pointer at
// once although the window is deleted later, so a show still pending for that window sees that it
// no longer holds the slot.
void StatusItem::closePopover(PopoverKind kind)
{
    Slot& s = slot(kind);
    s.timer.stop();
    s.closeWhenMenuCloses = false;
    s.showWhenMenuCloses = false;
    // Goes before the window, to which the watcher holds a reference.
    s.transient.reset();
    if (s.popover) {
        // Hides the window now, because the deletion waits for the event loop.
        s.popover->dismiss();
        // Deleted later: the popover's own button may be what closes it.
        s.popover.release()->deleteLater();
    }
}

// The time runs on while the menu is open; only the closing is put off. With 4 s, a menu opened at
// 3 s and closed at 10 s keeps the popover until 10 s, while one closed at 3.5 s changes nothing.
void StatusItem::armCloseTimer(PopoverKind kind, std::chrono::milliseconds closeAfter)
{
    QPointer<StatusItem> self(this);
    slot(kind).timer.start(closeAfter, false, [self, kind] {
        if (!self)
            return;
        // Not while the menu is open: then it closes when the menu does.
        if (self->m_menuOpen) {
            self->slot(kind).closeWhenMenuCloses = true;
            return;
        }
        // The translate popover has a second watcher outside its slot, which closePopover() alone
        // would leave behind.
        if (kind == PopoverKind::translate)
            self->closeTranslatePopover();
        else
            self->closePopover(kind);
    });
}

PopoverWindow* StatusItem::build(PopoverKind kind, QWidget* content, std::chrono::milliseconds closeAfter,
                                 bool transient)
{
    // Comes before the content check, so a missing view still removes the older popover of this
    // kind. The caller then gets a null pointer and has nothing to show.
    closePopover(kind);
    if (!content)
        return nullptr;
    Slot& s = slot(kind);
    if (!m_services.tray.isAvailable()) {
        // No tray to hang it from: an ordinary window of the program, which stays until its
        // user, its own buttons or a newer result close it.
        s.popover = std::make_unique<PopoverWindow>(content, PopoverWindow::Form::window, m_services.appName);
        QPointer<StatusItem> self(this);
        QPointer<PopoverWindow> window(s.popover.get());
        connect(
            s.popover.get(), &PopoverWindow::closedByUser, this,
            [self, window, kind] {
                // The call is queued, so the window can finish its own close handling first. By
                // then a newer window may occupy the slot, and comparing the pointers keeps this
                // late report from closing it.
                if (self && window && self->slot(kind).popover.get() == window.data())
                    self->closePopover(kind);
            },
            Qt::QueuedConnection);
        return s.popover.get();
    }
    s.popover = std::make_unique<PopoverWindow>(content);
    if (transient) {
        PopoverWindow* window = s.popover.get();
        // The handler must not call closePopover(), which would destroy this watcher while its
        // handler is still running. The plain window pointer holds because closePopover() and the
        // destructor remove the watcher before the window.
        s.transient = std::make_unique<OutsidePressWatcher>(*window, m_services.mouseMonitor, [window] {
            // A transient popover hides on an outside press; it is dropped when its timer
            // fires or a newer one replaces it.
            window->dismiss();
        });
    }
    // Zero means no timer from here: the recognizing and translate popovers arm their own.
    // Otherwise the time starts now, before the popover is visible, so 4000 ms with the usual 100
    // ms delay leaves about 3.9 s on screen.
    if (closeAfter.count() > 0)
        armCloseTimer(kind, closeAfter);
    return s.popover.get();
}

QPoint StatusItem::anchorPointer() const
{
    const std::optional<QPointF> pointer = m_services.screens.pointerLocation();
    return pointer ? pointer->toPoint() : QCursor::pos();
}

// Returns false only when a popover built to hang from the tray finds that the tray has gone by
// the time it is placed. The window form does not need a tray and is always shown.
bool StatusItem::placeAndShow(PopoverWindow& popover)
{
    if (popover.form() == PopoverWindow::Form::window) {
        // One such window at a time: it replaces the one that another kind left open.
        for (int i = 0; i < int(std::size(m_slots)); ++i) {
            const PopoverWindow* other = m_slots[i]->popover.get();
            // closePopover() is enough for the translate kind here as well, since its window form
            // never gets a watcher in m_translateMonitors.
            if (other && other != &popover && other->form() == PopoverWindow::Form::window)
                closePopover(PopoverKind(i));
        }
        const QPoint pointer = anchorPointer();
        QRect underPointer;
        QRect primary;
        for (const ScreenInfo& screen : m_services.screens.screens()) {
            const QRect frame = screen.usableFrame().toAlignedRect();
            // The pointer is tested against the whole screen, so one resting on a panel still
            // selects that screen. The usable area is what gets stored, to keep the window clear
            // of the panels.
            if (screen.frame.contains(pointer))
                underPointer = frame;
            if (screen.isMain)
                primary = frame;
        }
        // Falls back to the primary screen when no screen contains the pointer.
        const QRect available = underPointer.isEmpty() ? primary : underPointer;
        // Position depends on the final size, so the size is settled first.
        popover.adjustSize();
        popover.showAt(centredWindowPosition(popover.size(), available));
        return true;
    }
    if (!m_services.tray.isAvailable())
        return false;
    const std::optional<QRect> icon = m_services.tray.iconGeometry();
    const QPoint pointer = anchorPointer();
    QRect available;
    for (const ScreenInfo& screen : m_services.screens.screens()) {
        const QRect frame = screen.usableFrame().toAlignedRect();
        if (frame.contains(icon ? icon->center() : pointer))
            available = frame;
    }
    popover.adjustSize();
    popover.showAt(popoverPosition(icon, pointer, popover.size(), available));
    return true;
}

// Shows a popover from build() after the delay, provided its slot still holds it. With a zero
// delay this happens before the method returns. An empty logName suppresses both log lines, so
// callers that pass a name are the ones whose failures get recorded.
void StatusItem::showLater(PopoverKind kind, PopoverWindow* popover, std::chrono::milliseconds delay,
                           const QString& logName, int logCategory)
{
    QPointer<StatusItem> self(this);
    QPointer<PopoverWindow> target(popover);
    const auto show = [self, target, kind, logName, logCategory] {
        // A deleted window makes target null. One that was closed but still awaits deletion is
        // caught by the comparison with the slot.
        if (!self || !target || self->slot(kind).popover.get() != target.data()) {
            if (self && !logName.isEmpty())
                self->logLine(logCategory,
                              logName + QStringLiteral(" popover superseded before it was shown"), false);
            return;
        }
        // The update popover never opens over the open menu, whose grab of the pointer would
        // take the clicks meant for its buttons: it waits until the menu closes.
        if (kind == PopoverKind::versionUpdate && self->m_menuOpen) {
            Slot& s = self->slot(kind);
            // The 8 s have been running since build() and would otherwise run out behind the open
            // menu. menuClosed() starts them afresh.
            s.timer.stop();
            s.closeWhenMenuCloses = false;
            s.showWhenMenuCloses = true;
            return;
        }
        if (!self->placeAndShow(*target) && !logName.isEmpty())
            self->logLine(int(DebugLogCategory::err),
                          logName + QStringLiteral(" popover not shown: status bar button has no window"),
                          true);
    };
    if (delay.count() == 0)
        show();
    else
        m_services.scheduler.schedule(delay, show);
}

void StatusItem::showScreenshotPopover(const QString& imagePath)
{
    if (!isVisible())
        return;
    QWidget* content = nullptr;
    if (m_services.hooks.screenshotView) {
        QPointer<StatusItem> self(this);
        const auto onCopy = [self, imagePath] {
            if (!self)
                return;
            // Stopped first, so the popover cannot expire should copying or the editor run an
            // event loop.
            self->slot(PopoverKind::screenshot).timer.stop();
            QFile file(imagePath);
            // An unreadable file, a missing copy hook and a failed copy end in the same log line,
            // which names the file without its directory. The bytes go to the hook as read, with
            // no decoding, and the popover closes in each case.
            if (!file.open(QIODevice::ReadOnly) || !self->m_services.hooks.copyPng ||
                !self->m_services.hooks.copyPng(file.readAll()))
                self->logLine(int(DebugLogCategory::err),
                              QStringLiteral("popoverCopyScreenshot could not read image file=\"%1\"")
                                  .arg(escapedLogText(QFileInfo(imagePath).fileName())),
                              true);
            self->closePopover(PopoverKind::screenshot);
        };
        const auto onEdit = [self, imagePath] {
            if (!self)
                return;
            self->slot(PopoverKind::screenshot).timer.stop();
            // Within the decoding limits of image files.
            const std::optional<QImage> image = decodeImageFile(imagePath);
            if (image && self->m_services.hooks.openEditor)
                self->m_services.hooks.openEditor(*image, self->anchorPointer(), imagePath, false);
            self->closePopover(PopoverKind::screenshot);
        };
        content = m_services.hooks.screenshotView(imagePath, onCopy, onEdit);
        if (content)
            content->setFixedSize(200, 85);
    } else {
        logLine(int(DebugLogCategory::ui), QStringLiteral("Screenshot popover has no view"), false);
    }
    // With no content, build() still closes the previous screenshot popover and returns null, so
    // nothing is scheduled.
    if (PopoverWindow* window = build(PopoverKind::screenshot, content, 4000ms, true))
        showLater(PopoverKind::screenshot, window, kShowDelay, QString(), 0);
}

void StatusItem::showRecognizingPopover(const QString& tag)
{
    if (!isVisible())
        return;
    logLine(int(DebugLogCategory::ocr), tag + QStringLiteral(" recognizing popover shown"), false);
    closeRecognizingPopover();
    QWidget* content = m_services.hooks.recognizingView ? m_services.hooks.recognizingView() : nullptr;
    if (!content)
        logLine(int(DebugLogCategory::ui), QStringLiteral("Recognizing popover has no view"), false);
    QPointer<StatusItem> self(this);
    PopoverWindow* window = build(PopoverKind::recognizing, content, 0ms, true);
    if (!window)
        return;
    // An upper limit for a recognition that brings no result; the text and translate popovers
    // normally close this one earlier. It is armed for both forms, so a recognizing window also
    // goes after 90 s.
    slot(PopoverKind::recognizing).timer.start(90s, false, [self] {
        if (!self)
            return;
        if (self->m_menuOpen) {
            self->slot(PopoverKind::recognizing).closeWhenMenuCloses = true;
            return;
        }
        self->closeRecognizingPopover();
    });
    // No delay, so the popover is already placed when this method returns.
    showLater(PopoverKind::recognizing, window, 0ms, QString(), 0);
}

void StatusItem::closeRecognizingPopover()
{
    closePopover(PopoverKind::recognizing);
}

void StatusItem::showTextDetectedPopover(const std::optional<QString>& text)
{
    // Records whether there is a text, not the text itself. An empty string still counts as 1;
    // only a missing value gives 0.
    const QString hasText = text ? QStringLiteral("1") : QStringLiteral("0");
    if (!isVisible()) {
        logLine(int(DebugLogCategory::err),
                QStringLiteral("DetectText popover skipped: menu bar icon is hidden hasText=") + hasText,
                true);
        return;
    }
    logLine(int(DebugLogCategory::ocr), QStringLiteral("DetectText popover hasText=") + hasText, false);
    // The result takes the place of the progress popover, which sits in a slot of its own and
    // would not be replaced by build().
    closeRecognizingPopover();
    QWidget* content = m_services.hooks.textDetectedView ? m_services.hooks.textDetectedView(text) : nullptr;
    if (!content) {
        logLine(int(DebugLogCategory::ui), QStringLiteral("DetectText popover has no view"), false);
        closePopover(PopoverKind::textDetected);
        return;
    }
    PopoverWindow* window = build(PopoverKind::textDetected, content, 4000ms, true);
    showLater(PopoverKind::textDetected, window, kShowDelay, QStringLiteral("DetectText"),
              int(DebugLogCategory::ocr));
}

void StatusItem::showTranslatePopover(const std::optional<QString>& text)
{
    const QString hasText = text ? QStringLiteral("1") : QStringLiteral("0");
    // Checked before the view is created, because creating the view is what starts the
    // translation.
    if (!isVisible()) {
        logLine(
            int(DebugLogCategory::err),
            QStringLiteral(
                "Translate popover skipped: menu bar icon is hidden, so nothing gets translated hasText=") +
                hasText,
            true);
        return;
    }
    logLine(int(DebugLogCategory::translate), QStringLiteral("Translate popover hasText=") + hasText, false);
    closeRecognizingPopover();
    closeTranslatePopover();
    QPointer<StatusItem> self(this);
    const auto onSettingsVisibilityChanged = [self](bool visible) {
        if (!self)
            return;
        // Open settings suspend each way of closing by itself: the timer, a closing noted for the
        // end of the menu, and the outside-press watcher. Hiding them sets up the timer and the
        // watcher again, with a full 30 s.
        if (visible) {
            self->slot(PopoverKind::translate).timer.stop();
            self->slot(PopoverKind::translate).closeWhenMenuCloses = false;
            self->m_translateMonitors.reset();
        } else {
            self->startTranslatePopoverDismissal();
        }
    };
    QWidget* content = m_services.hooks.translateView
                           ? m_services.hooks.translateView(text, onSettingsVisibilityChanged)
                           : nullptr;
    if (!content) {
        logLine(int(DebugLogCategory::ui), QStringLiteral("Translate popover has no view"), false);
        return;
    }
    // Neither a closing time nor a transient watcher is asked for, because
    // startTranslatePopoverDismissal() sets up both. Its watcher closes the popover for good,
    // where a transient one would just hide it.
    PopoverWindow* window = build(PopoverKind::translate, content, 0ms, false);
    showLater(PopoverKind::translate, window, kShowDelay, QStringLiteral("Translate"),
              int(DebugLogCategory::translate));
    startTranslatePopoverDismissal();
}

// May be called repeatedly: it removes the previous timer and watcher before it sets up new ones,
// so the 30 s count from the latest call.
void StatusItem::startTranslatePopoverDismissal()
{
    Slot& s = slot(PopoverKind::translate);
    s.timer.stop();
    m_translateMonitors.reset();
    // A window of its own stays until its user closes it.
    if (s.popover && s.popover->form() == PopoverWindow::Form::window)
        return;
    if (s.popover) {
        QPointer<StatusItem> self(this);
        m_translateMonitors =
            std::make_unique<OutsidePressWatcher>(*s.popover, m_services.mouseMonitor, [self] {
                if (self)
                    self->closeTranslatePopover();
            });
    }
    armCloseTimer(PopoverKind::translate, 30s);
}

// The watcher's deletion is posted before the popover's, so it goes first and its reference to the
// window stays valid. Both pointers are empty on return, which makes a second call harmless.
void StatusItem::closeTranslatePopover()
{
    // The watcher may be what calls this: it is destroyed after its handler returns.
    if (m_translateMonitors)
        m_translateMonitors.release()->deleteLater();
    closePopover(PopoverKind::translate);
}

// Serves both a required update and an available one. Each call builds a new view, and build()
// replaces the one on screen, so a repeated report starts the 8 s again.
void StatusItem::showVersionUpdatePopover()
{
    if (!isVisible())
        return;
    QPointer<StatusItem> self(this);
    auto* content = new VersionUpdatePopoverView(
        m_services.versionCheckState, m_services.softwareUpdateState, m_services.appName,
        [self] {
            if (self)
                self->onUpdate();
        },
        [self] {
            if (self)
                self->closePopover(PopoverKind::versionUpdate);
        });
    PopoverWindow* window = build(PopoverKind::versionUpdate, content, kVersionUpdateTime, true);
    showLater(PopoverKind::versionUpdate, window, kShowDelay, QString(), 0);
}

void StatusItem::onUpdate()
{
    slot(PopoverKind::versionUpdate).timer.stop();
    // A found update goes to the updater even when it is also required; the site opens only if
    // there is none to install.
    if (m_services.softwareUpdateState.updateAvailable()) {
        m_services.updater.checkForUpdates(nullptr);
    } else {
        // Required, but no newer version was found: the product site says what to do.
        visitWebsite();
    }
    closePopover(PopoverKind::versionUpdate);
}
