// A sheet over a window on a real X display, for the sheet frame test: prints
// "ready <sheet window> <parent window>" once the sheet is shown, then "closed <result>" when
// it closes.
#include "ui/kit/Sheet.h"

#include <QApplication>
#include <QLineEdit>
#include <QTimer>
#include <QVBoxLayout>
#include <QWidget>

#include <cstdio>

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "xcb");
    QApplication app(argc, argv);
    QWidget window;
    window.setWindowTitle(QStringLiteral("Parent"));
    window.setGeometry(200, 150, 700, 500);
    window.show();
    QTimer::singleShot(300, [&] {
        auto* sheet = new Sheet(&window, QSize(320, 180));
        sheet->setWindowTitle(QStringLiteral("Sample sheet"));
        auto* column = new QVBoxLayout(sheet);
        column->addWidget(new QLineEdit(sheet));
        column->addStretch(1);
        QObject::connect(sheet, &QDialog::finished, [](int result) {
            std::printf("closed %d\n", result);
            std::fflush(stdout);
        });
        sheet->present();
        QTimer::singleShot(300, [&window, sheet] {
            std::printf("ready %llu %llu\n", static_cast<unsigned long long>(sheet->winId()),
                        static_cast<unsigned long long>(window.winId()));
            std::fflush(stdout);
        });
    });
    return app.exec();
}
