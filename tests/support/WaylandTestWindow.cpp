// A window for the Wayland session tests: its app id is the first argument (as its
// desktop-file name); filled with the colour of the second (#rrggbb) when one is given. Each
// further argument opens one more window of the same application, titled with it; without
// any, one window titled with the app id.
#include <QApplication>
#include <QColor>
#include <QPalette>
#include <QWidget>

#include <memory>
#include <vector>

int main(int argc, char** argv)
{
    QApplication application(argc, argv);
    if (argc < 2)
        return 2;
    QGuiApplication::setDesktopFileName(QString::fromLocal8Bit(argv[1]));
    QStringList titles;
    for (int i = 3; i < argc; ++i)
        titles << QString::fromLocal8Bit(argv[i]);
    if (titles.isEmpty())
        titles << QString::fromLocal8Bit(argv[1]);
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
    return application.exec();
}
