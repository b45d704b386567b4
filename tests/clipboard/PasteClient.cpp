// A client window with one text field, for the paste test: prints "ready" once its window is
// shown, then every new text of the field, one a line. With "--terminal" it takes keys as a
// terminal emulator does: Ctrl+Shift+V pastes, Ctrl+V types the control character ^V (run it
// with "-name xterm" to give its window a terminal's class).
#include <QApplication>
#include <QClipboard>
#include <QKeyEvent>
#include <QLineEdit>

#include <cstdio>
#include <cstring>

namespace {

class TerminalKeys : public QObject {
protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() != QEvent::KeyPress || static_cast<QKeyEvent*>(event)->key() != Qt::Key_V)
            return QObject::eventFilter(watched, event);
        const Qt::KeyboardModifiers modifiers = static_cast<QKeyEvent*>(event)->modifiers();
        auto* field = static_cast<QLineEdit*>(watched);
        if (modifiers == (Qt::ControlModifier | Qt::ShiftModifier))
            field->insert(QGuiApplication::clipboard()->text());
        else if (modifiers == Qt::ControlModifier)
            field->insert(QStringLiteral("^V"));
        else
            return QObject::eventFilter(watched, event);
        return true;
    }
};

}  // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "xcb");
    bool terminal = false;
    for (int i = 1; i < argc; ++i)
        terminal = terminal || std::strcmp(argv[i], "--terminal") == 0;
    QApplication app(argc, argv);
    QLineEdit field;
    TerminalKeys keys;
    if (terminal)
        field.installEventFilter(&keys);
    field.setWindowTitle(QStringLiteral("paste client"));
    field.resize(320, 40);
    QObject::connect(&field, &QLineEdit::textChanged, [](const QString& text) {
        std::printf("%s\n", text.toUtf8().constData());
        std::fflush(stdout);
    });
    field.show();
    field.activateWindow();
    field.setFocus();
    std::printf("ready\n");
    std::fflush(stdout);
    return app.exec();
}
