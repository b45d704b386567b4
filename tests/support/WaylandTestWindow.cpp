// A window for the Wayland session tests: its app id is the first argument (as its
// desktop-file name); filled with the colour of the second (#rrggbb) when one is given.
#include <QApplication>
#include <QColor>
#include <QPalette>
#include <QWidget>

int main(int argc, char** argv)
{
    QApplication application(argc, argv);
    if (argc < 2)
        return 2;
    QGuiApplication::setDesktopFileName(QString::fromLocal8Bit(argv[1]));
    QWidget window;
    window.setWindowTitle(QString::fromLocal8Bit(argv[1]));
    if (argc > 2) {
        QPalette palette = window.palette();
        palette.setColor(QPalette::Window, QColor(QString::fromLatin1(argv[2])));
        window.setPalette(palette);
        window.setAutoFillBackground(true);
    }
    window.resize(400, 300);
    window.show();
    return application.exec();
}
