#pragma once

#include <QDialog>
#include <QPointer>
#include <QSize>

class QFrame;
class QScrollArea;
class QVBoxLayout;

// A sheet: a dialog modal to the window under it, opened without a nested event loop, in the
// frame of makeSheetWindow(). Its content keeps its fixed size, shortened to its screen's available height when taller (the content's
// scrolling area takes the difference). Closing it from the title bar is a dismissal without
// a choice (rejected); it also closes, rejected, when the window under it is hidden. A sheet
// opened from a sheet lies over that sheet.
class Sheet : public QDialog {
    Q_OBJECT
public:
    // `presenter` is any widget of the window the sheet lies over. `size` is the content's,
    // the sheet's frame around it; a height of 0 keeps the width and takes the height of the
    // content when presented.
    Sheet(QWidget* presenter, QSize size);

    // Shows the sheet window-modal over its presenter's window and returns at once.
    void present();

    // Whether Escape rejects the sheet (on by default). Sheets that record keys turn it off.
    void setEscapeCloses(bool closes) { m_escapeCloses = closes; }

    QSize designedSize() const { return m_designedSize; }
    // The size the sheet takes on a screen whose available height is `availableHeight`.
    static QSize fittedSize(QSize designed, int availableHeight);

protected:
    bool event(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    // Takes the designed size with the frame around it.
    void fit();

    QSize m_designedSize;
    QPointer<QWidget> m_under;
    bool m_escapeCloses = true;
};

// The pieces the editors' sheets are made of. The settings background (gradient at 0.3)
// filling `sheet`, and the column laid on it (no margins, no spacing).
QVBoxLayout* sheetBackgroundColumn(QWidget* sheet);
// A full-width line in the secondary colour at `opacity`.
QFrame* sheetDivider(QWidget* parent, double opacity);
// A vertical scroll area without frame or background of its own, holding `content`.
QScrollArea* transparentScrollArea(QWidget* parent, QWidget* content);
