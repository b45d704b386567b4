#pragma once

#include "base/Scheduler.h"
#include "screenshots/editor/EditorActions.h"

#include <QImage>
#include <QList>
#include <QObject>
#include <QPointF>
#include <QPointer>
#include <QString>

class EditorTextRecognizer;
class ScreenshotEditingWindow;

// The open annotation editors. Each window is kept from its opening until it is closed (by the
// user, Copy or the window manager), then deleted; image jobs that outlive it hold only a
// QPointer. Also clears the editors' shared toast 2 s after each posting. Main thread only.
class ScreenshotEditors : public QObject {
    Q_OBJECT
public:
    explicit ScreenshotEditors(EditorServices services, QObject* parent = nullptr);
    ~ScreenshotEditors() override;

    // An editor on the image near `point` (Qt's global coordinates), on the screen under it
    // (else the main screen) and clear of its panels, saving over `path` when
    // `openedFromFile`. Shown, raised and activated.
    ScreenshotEditingWindow* open(const QImage& image, QPointF point, const QString& path,
                                  bool openedFromFile);
    QList<ScreenshotEditingWindow*> openEditors() const;

    // The text recogniser, once it is there; none until then.
    void setRecognizer(EditorTextRecognizer* recognizer) { m_recognizer = recognizer; }
    EditorTextRecognizer* recognizer() const { return m_recognizer; }
    const EditorServices& services() const { return m_services; }

    static constexpr std::chrono::milliseconds kToastDuration{2000};

private:
    EditorServices m_services;
    QList<QPointer<ScreenshotEditingWindow>> m_editors;
    EditorTextRecognizer* m_recognizer = nullptr;
    std::shared_ptr<ScreenshotEditors*> m_self;
};
