#pragma once

#include <QString>
#include <QVariantAnimation>
#include <QWidget>

class ScreenshotEditingState;

// The editor's toast at the top of the editor area: the message of the shared editing state
// with a green check (success) or an orange triangle (warning), on a rounded, tinted, shadowed
// background. It slides in from the top edge and fades in, and leaves the same way, over 0.3 s.
// Shown while the state has a message; the message is cleared elsewhere (ScreenshotEditors).
class EditorToast : public QWidget {
    Q_OBJECT
public:
    explicit EditorToast(ScreenshotEditingState& state, QWidget* area);

    QString message() const { return m_message; }
    bool isWarning() const { return m_warning; }
    // Whether the toast is showing or coming in.
    bool isShown() const { return m_shown; }
    // Ends a running slide at once (for pictures of the editor).
    void finishAnimation();
    // Lays the toast out for the area's width again.
    void relayout();

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void follow();
    QSize contentSize(int areaWidth) const;

    ScreenshotEditingState& m_state;
    QString m_message;
    bool m_warning = false;
    bool m_shown = false;
    double m_progress = 0;  // 0 hidden above the top edge, 1 in place
    QVariantAnimation m_animation;
};
