/*
 * Opens annotation editors, keeps track of them until they close, and clears the toast state they
 * share. Each window gets a copy of the same services and reports its end through editorClosed,
 * which takes it off the list and deletes it. Delayed toast clearing may outlast this object and
 * checks m_self first.
 */
#include "screenshots/editor/ScreenshotEditors.h"

#include "platform/Platform.h"
#include "platform/screens/DesktopCoordinates.h"
#include "platform/screens/Screens.h"
#include "screenshots/annotation/ScreenshotEditingState.h"
#include "screenshots/editor/ScreenshotEditingWindow.h"

ScreenshotEditors::ScreenshotEditors(EditorServices services, QObject* parent)
    : QObject(parent), m_services(std::move(services)), m_self(std::make_shared<ScreenshotEditors*>(this))
{
    // Looked up at each call, so an editor opened before setRecognizer finds the recogniser later.
    m_services.recognizer = [this] { return m_recognizer; };
    // Each posting clears whatever is shown 2 s later, also a later message.
    ScreenshotEditingState& state = m_services.state;
    Scheduler& scheduler = m_services.platform.system.scheduler;
    std::weak_ptr<ScreenshotEditors*> self = m_self;
    connect(&state, &ScreenshotEditingState::notificationMessageChanged, this, [&state, &scheduler, self] {
        // Clearing the message changes it too; this test keeps that from scheduling another
        // clearing.
        if (!state.notificationMessage())
            return;
        scheduler.schedule(kToastDuration, [&state, self] {
            if (auto alive = self.lock(); alive && *alive)
                state.setNotificationMessage(std::nullopt);
        });
    });
}

ScreenshotEditors::~ScreenshotEditors()
{
    *m_self = nullptr;
    // An editor already deleted reads as null here, and deleting null does nothing.
    for (const QPointer<ScreenshotEditingWindow>& editor : std::as_const(m_editors))
        delete editor.data();
}

ScreenshotEditingWindow* ScreenshotEditors::open(const QImage& image, QPointF point, const QString& path,
                                                 bool openedFromFile)
{
    const QList<ScreenInfo> screens = m_services.platform.desktop.screens.screens();
    std::optional<ScreenInfo> screen = DesktopCoordinates::screenContaining(screens, point);
    // Falls back to the main screen, then to the first one; with no screens at all the window gets
    // no frame to stay in.
    if (!screen) {
        const auto main =
            std::find_if(screens.begin(), screens.end(), [](const ScreenInfo& s) { return s.isMain; });
        if (main != screens.end())
            screen = *main;
        else if (!screens.isEmpty())
            screen = screens.first();
    }
    auto* window = new ScreenshotEditingWindow(m_services, image, point,
                                               screen ? std::optional(screen->usableFrame()) : std::nullopt, path);
    window->setOpenedFromFile(openedFromFile);
    m_editors.append(window);
    connect(window, &ScreenshotEditingWindow::editorClosed, this, [this, window] {
        m_editors.removeAll(window);
        // The signal comes from within the window's closeEvent, so deleting it directly would
        // destroy it while its own method is running.
        window->deleteLater();
    });
    window->show();
    window->raise();
    window->activateWindow();
    return window;
}

QList<ScreenshotEditingWindow*> ScreenshotEditors::openEditors() const
{
    QList<ScreenshotEditingWindow*> editors;
    for (const QPointer<ScreenshotEditingWindow>& editor : m_editors) {
        if (editor)
            editors.append(editor);
    }
    return editors;
}
