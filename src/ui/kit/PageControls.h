#pragma once

#include <QLineEdit>
#include <QLocale>
#include <QToolButton>
#include <QUrl>
#include <QWidget>

#include <functional>
#include <optional>

class QLabel;
class QSlider;
class Workspace;

// The controls every settings page shares.

// Runs a refresh once per turn of the main loop, however many times it is asked for.
class CoalescedRefresh : public QObject {
    Q_OBJECT
public:
    CoalescedRefresh(std::function<void()> refresh, QObject* parent);
    void request();
    bool isPending() const { return m_pending; }

private:
    std::function<void()> m_refresh;
    bool m_pending = false;
};

// Sliders, spin boxes and combo boxes inside a scroll area take the wheel only while they have
// the focus (a click gives it): an unfocused one passes the wheel on, so that turning it to
// scroll a page never changes a setting that happens to pass under the pointer. Installs one
// filter on the application the first time; later calls do nothing. Needs the QApplication.
void requireFocusForWheelInScrollAreas();

// A slider over a number range: a QSlider over a fine integer range (the step's, when the
// range has one), with its title above and the minimum and maximum labels under its ends.
// setValue() never sends valueChanged() and leaves the slider alone while it is dragged.
class NumberSlider : public QWidget {
    Q_OBJECT
public:
    NumberSlider(const QString& title, double minimum, double maximum, std::optional<double> step,
                 const QString& minimumLabel, const QString& maximumLabel, QWidget* parent = nullptr);
    QSlider* slider() const { return m_slider; }
    double value() const;
    void setValue(double value);
    // Moves the slider as a user would: valueChanged() follows.
    void moveTo(double value);
    QLabel* title() const { return m_title; }

signals:
    void valueChanged(double value);

private:
    int position(double value) const;

    QSlider* m_slider;
    QLabel* m_title;
    double m_minimum;
    double m_maximum;
    double m_unit;
};

// A number field: formats with the program's locale without group separators and at most
// `fractionDigits` digits, commits on Return and on focus loss. Text it cannot read shows the
// stored value again and writes nothing. setValue() leaves the field alone while it is edited.
class NumberField : public QLineEdit {
    Q_OBJECT
public:
    NumberField(int fractionDigits, int width, QWidget* parent = nullptr);
    void setValue(double value);
    static QString format(double value, int fractionDigits, const QLocale& locale = QLocale());

signals:
    void committed(double value);

private:
    void commit();

    int m_fractionDigits;
    double m_value = 0;
};

// A round button with the question-mark symbol that opens the product site.
class HelpButton : public QToolButton {
    Q_OBJECT
public:
    HelpButton(QUrl site, Workspace& workspace, QWidget* parent = nullptr);
    const QUrl& site() const { return m_site; }

private:
    QUrl m_site;
};

// A slider and its number field side by side, the field at the top.
QWidget* numberRow(NumberSlider* slider, NumberField* field, QWidget* parent);

// A label in the secondary colour and the small size, wrapping.
QLabel* secondaryLabel(const QString& text, QWidget* parent);
