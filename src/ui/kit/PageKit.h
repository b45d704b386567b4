#pragma once

#include <QAbstractButton>
#include <QLabel>
#include <QPushButton>
#include <QUrl>

#include <functional>

class QPainter;
class QVBoxLayout;
class Workspace;

// The small pieces every settings page is built from, so that a common look is set in one
// place.

// A link: its label in the accent colour, opening its URL through the workspace when clicked.
// While the pointer is over it the cursor is the pointing hand (pushed on entering, popped on
// leaving, so the cursor is afterwards what it was).
class HyperLink : public QAbstractButton {
    Q_OBJECT
public:
    HyperLink(QUrl url, QString text, Workspace& workspace, QWidget* parent = nullptr);
    const QUrl& url() const { return m_url; }
    bool isCursorPushed() const { return m_cursorPushed; }
    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;
    void enterEvent(QEnterEvent* event) override;
    void leaveEvent(QEvent* event) override;

private:
    // The text's leading emoji ("✍🏻" of "✍🏻 Feature request"), drawn in the colour emoji font
    // so that a sequence stays one glyph; empty when the text starts otherwise.
    QString leadingEmoji() const;
    QFont emojiFont() const;

    QUrl m_url;
    bool m_cursorPushed = false;
};

// The look of the program's secondary buttons: the label padded 3 above and below and 6 at
// the sides, on gray at 0.1 (0.3 while pressed), corners of radius 3.
namespace SecondaryButtonStyle {
double backgroundOpacity(bool pressed);
QSize sizeFor(const QSize& label);
void paint(QPainter& painter, const QRect& rect, const QPalette& palette, const QString& text, bool pressed);
}  // namespace SecondaryButtonStyle

// A push button in the secondary style.
class SecondaryButton : public QPushButton {
    Q_OBJECT
public:
    explicit SecondaryButton(const QString& text = {}, QWidget* parent = nullptr);
    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;
};

// A section of a settings form: a rounded group box holding rows.
class SettingsSection : public QWidget {
    Q_OBJECT
public:
    explicit SettingsSection(QWidget* parent = nullptr);
    QVBoxLayout* rows() const { return m_rows; }
    void addRow(QWidget* row);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QVBoxLayout* m_rows;
};

// The common look of the settings pages' forms, sections and pickers. A form gets the grouped
// style (sections on the window colour, scrolling when taller than the page); sections and
// pickers are returned as they are, the place where a look for all of them would be set.
namespace FormViewModifier {
QWidget* apply(QWidget* form);
}
namespace SectionViewModifier {
QWidget* apply(QWidget* section);
}
namespace PickerViewModifier {
QWidget* apply(QWidget* picker);
}

// A settings toggle with its title and an optional secondary line under it.
class SettingsToggle : public QWidget {
    Q_OBJECT
public:
    SettingsToggle(const QString& title, const QString& detail = {}, QWidget* parent = nullptr);
    QAbstractButton* toggle() const { return m_toggle; }
    QLabel* detail() const { return m_detail; }
    bool isChecked() const;
    void setChecked(bool checked);

signals:
    void toggled(bool checked);

private:
    QAbstractButton* m_toggle;
    QLabel* m_detail;
};

// The secondary text colour of the settings pages.
QColor secondaryTextColor(const QPalette& palette);

// A plain button that is its icon alone, drawn at `iconSize` in the middle (no bezel), dimmed
// while pressed or disabled.
class PlainIconButton : public QAbstractButton {
    Q_OBJECT
public:
    PlainIconButton(const QIcon& icon, int iconSize, QWidget* parent = nullptr);
    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;
};

// The other text colours of the pages: primary (the window text), accent (the palette's
// highlight) and the red of warnings and "Disable".
QColor primaryTextColor(const QPalette& palette);
QColor accentColor(const QPalette& palette);
QColor alertRedColor();
// Gives the widget's text the colour (its window and button text roles).
void setTextColor(QWidget* widget, const QColor& color);

class QDialog;
// Makes `dialog` a sheet of the window it is parented to: a frameless dialog that draws its
// own title row (the window title and a close button that rejects it) and a thin outline, and
// that the title row moves. Window managers draw minimise and maximise buttons on a framed
// dialog whatever it asks for; a sheet has neither.
void makeSheetWindow(QDialog& dialog);
// For a sheet whose content begins with a header of its own (its title and close button):
// `header` takes the title row's place as the part that moves the sheet.
void setSheetHeader(QDialog& dialog, QWidget* header);
