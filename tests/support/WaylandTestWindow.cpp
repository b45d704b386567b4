// A window for the Wayland session tests: its app id is the first argument (as its
// desktop-file name); filled with the colour of the second (#rrggbb) when one is given. A third
// argument opens that many windows, titled "<app id> 1", "<app id> 2", ..., shown in turn; the
// fourth, when given, is copied to the clipboard each time one of them gets the focus.
#include <QApplication>
#include <QClipboard>
#include <QColor>
#include <QPalette>
#include <QTimer>
#include <QWidget>
#include <QWindow>

#include <algorithm>
#include <memory>
#include <vector>

#include <algorithm>
#include <memory>
#include <vector>

int main(int argc, char** argv)
{
    QApplication application(argc, argv);
    if (argc < 2)
        return 2;
    const QString appId = QString::fromLocal8Bit(argv[1]);
    QGuiApplication::setDesktopFileName(appId);
    const int count = argc > 3 ? std::max(1, QByteArray(argv[3]).toInt()) : 0;
    std::vector<std::unique_ptr<QWidget>> windows;
    for (int i = 0; i < std::max(1, count); ++i) {
        auto window = std::make_unique<QWidget>();
        window->setWindowTitle(count ? QStringLiteral("%1 %2").arg(appId).arg(i + 1) : appId);
        if (argc > 2 && argv[2][0] != '\0') {
            QPalette palette = window->palette();
            palette.setColor(QPalette::Window, QColor(QString::fromLatin1(argv[2])));
            window->setPalette(palette);
            window->setAutoFillBackground(true);
        }
        window->resize(400, 300);
        window->show();
        windows.push_back(std::move(window));
    }
    if (argc > 4) {
        const QString copied = QString::fromLocal8Bit(argv[4]);
        // A moment after: the keyboard focus, which the compositor asks of a copy, may come
        // after the activation.
        QObject::connect(&application, &QGuiApplication::focusWindowChanged, [copied](QWindow* focused) {
            if (focused)
                QTimer::singleShot(300, [copied] { QGuiApplication::clipboard()->setText(copied); });
        });
    }
    return application.exec();
}
