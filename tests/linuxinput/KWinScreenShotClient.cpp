// A program of a KWin session that takes a screenshot as the program does under KWin: KWin's
// screenshot interface, an area dragged over the still image. Writes the PNG to its output.
//   kwin_screenshot_client whole
//   kwin_screenshot_client area X Y WIDTH HEIGHT
// Ends 0 with the PNG; 2 with the failure's message on its error output, and nothing on its
// output; 3 when the capture was cancelled.
#include "platform/screencapture/linux/AreaSelectionOverlay.h"
#include "platform/screencapture/linux/KWinScreenShot.h"
#include "platform/screencapture/linux/LinuxScreenCapture.h"
#include "support/OverlayDrag.h"

#include <QApplication>
#include <QFile>
#include <QTemporaryDir>

#include <cstdio>
#include <optional>

int main(int argc, char** argv)
{
    // The overlay is drawn where nobody sees it; the drag is this program's own.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    const QStringList arguments = QCoreApplication::arguments().mid(1);
    const bool area = arguments.value(0) == QLatin1StringView("area") && arguments.size() == 5;
    if (!area && arguments != QStringList{QStringLiteral("whole")}) {
        std::fprintf(stderr, "usage: kwin_screenshot_client whole | area X Y WIDTH HEIGHT\n");
        return 64;
    }
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("shot.png"));
    LinuxScreenCapture capture(
        [](QString* error) { return kwinScreenShotScreens(QDBusConnection::sessionBus(), error); });
    std::optional<CaptureOutcome> outcome;
    capture.capture(area ? CaptureKind::area : CaptureKind::wholeScreen, path, [&](const CaptureOutcome& o) {
        outcome = o;
        QCoreApplication::quit();
    });
    if (area) {
        for (QWidget* widget : QApplication::topLevelWidgets())
            if (auto* overlay = qobject_cast<AreaSelectionOverlay*>(widget)) {
                const QPoint from(arguments[1].toInt(), arguments[2].toInt());
                dragOver(*overlay, from, from + QPoint(arguments[3].toInt(), arguments[4].toInt()));
            }
    }
    QApplication::exec();
    if (!outcome || outcome->kind == CaptureOutcome::Kind::failed) {
        std::fprintf(stderr, "%s\n", outcome ? qPrintable(outcome->message) : "no outcome");
        return 2;
    }
    if (outcome->kind == CaptureOutcome::Kind::cancelled)
        return 3;
    QFile png(path);
    if (!png.open(QIODevice::ReadOnly))
        return 2;
    const QByteArray bytes = png.readAll();
    std::fwrite(bytes.constData(), 1, size_t(bytes.size()), stdout);
    return 0;
}
