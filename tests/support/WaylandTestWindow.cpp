// A window for the Wayland session tests: its app id is the first argument (as its
// desktop-file name); filled with the colour of the second (#rrggbb) when it is not empty. Each
// further argument opens one more window of the same application, titled with it; without any,
// one window titled with the app id. An argument "--copy=TEXT" opens no window: TEXT is copied
// to the clipboard each time one of the windows gets the focus.
#include <QApplication>
#include <QClipboard>
#include <QColor>
#include <QPalette>
#include <QTimer>
#include <QWidget>
#include <QWindow>

#include <memory>
#include <optional>
#include <vector>

int main(int argc, char** argv)
{
    QApplication application(argc, argv);
    if (argc < 2)
        return 2;
    const QString appId = QString::fromLocal8Bit(argv[1]);
    QGuiApplication::setDesktopFileName(appId);
    QStringList titles;
    std::optional<QString> copied;
    const QString copy = QStringLiteral("--copy=");
    for (int i = 3; i < argc; ++i) {
        const QString argument = QString::fromLocal8Bit(argv[i]);
        if (argument.startsWith(copy))
            copied = argument.mid(copy.size());
        else
            titles << argument;
    }
    if (titles.isEmpty())
        titles << appId;
    std::vector<std::unique_ptr<QWidget>> windows;
    for (const QString& title : titles) {
        auto window = std::make_unique<QWidget>();
        window->setWindowTitle(title);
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
    if (copied) {
        // A moment after: the keyboard focus, which the compositor asks of a copy, may come
        // after the activation.
        QObject::connect(&application, &QGuiApplication::focusWindowChanged, [text = *copied](QWindow* focused) {
            if (focused)
                QTimer::singleShot(300, [text] { QGuiApplication::clipboard()->setText(text); });
        });
    }
    return application.exec();
}
