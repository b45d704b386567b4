// A plain Qt window for the KWin session's tests: its desktop-file name (the Wayland app id)
// is the first argument.
#include <QApplication>
#include <QWidget>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    if (argc > 1)
        QGuiApplication::setDesktopFileName(QString::fromLocal8Bit(argv[1]));
    QWidget window;
    window.setWindowTitle(QGuiApplication::desktopFileName());
    window.resize(320, 240);
    window.show();
    return QApplication::exec();
}
