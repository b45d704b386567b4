/*
 * Behaviour shared by the settings controls: joining refreshes, guarding the wheel, and
 * translating between numbers, slider positions and text. Values set by the program and values
 * entered by the user take separate paths: the setValue() methods update the display without
 * signals, while a moved slider or an edited text that can be read is reported through
 * valueChanged() or committed(). NumberSlider keeps its value only as an integer position of the
 * inner QSlider, whereas NumberField keeps a stored number beside the visible text. Building a
 * slider also makes sure that the application's wheel filter is in place.
 */
#include "ui/kit/PageControls.h"

#include "platform/workspace/Workspace.h"
#include "ui/kit/PageKit.h"
#include "ui/kit/IconCatalogue.h"

#include <QAbstractScrollArea>
#include <QAbstractSpinBox>
#include <QApplication>
#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPointer>
#include <QScrollBar>
#include <QSignalBlocker>
#include <QSlider>
#include <QWheelEvent>

#include <cmath>

CoalescedRefresh::CoalescedRefresh(std::function<void()> refresh, QObject* parent)
    : QObject(parent), m_refresh(std::move(refresh))
{}

// The call is queued with this object as its context, so the refresh runs when control returns to
// the event loop, and a call still waiting is dropped if the object is destroyed first.
void CoalescedRefresh::request()
{
    if (m_pending)
        return;
    m_pending = true;
    QMetaObject::invokeMethod(
        this,
        [this] {
            // Lowered before the refresh runs, so that a request made from inside the refresh
            // queues another run instead of being lost.
            m_pending = false;
            m_refresh();
        },
        Qt::QueuedConnection);
}

namespace {

// The application-wide filter behind requireFocusForWheelInScrollAreas().
class WheelNeedsFocus : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Polish) {
            // Spin boxes and combo boxes take the focus from the wheel itself (Qt::WheelFocus),
            // which would let them take the very notch meant for the page.
            if (QWidget* control = guardedControl(watched);
                control && (control->focusPolicy() & Qt::WheelFocus) == Qt::WheelFocus)
                control->setFocusPolicy(Qt::StrongFocus);
            // Polish is only observed: the widget still has to receive it to set up its style.
            return false;
        }
        if (event->type() != QEvent::Wheel)
            return false;
        QWidget* control = guardedControl(watched);
        // A control with the focus, or one outside any scroll area, keeps its normal wheel
        // behaviour.
        if (!control || control->hasFocus() || !insideScrollArea(control))
            return false;
        // Ignored and filtered: the application hands the wheel on to the parents, up to the
        // scroll area's viewport, and the control never sees it.
        event->ignore();
        return true;
    }

private:
    // The slider, spin box or combo box a wheel event reaches (their line edits count as them).
    static QWidget* guardedControl(QObject* watched)
    {
        auto* widget = qobject_cast<QWidget*>(watched);
        if (!widget)
            return nullptr;
        // QScrollBar is a QAbstractSlider too. It is left out because an unfocused scroll bar must
        // still answer the wheel.
        if (qobject_cast<QAbstractSlider*>(widget) && !qobject_cast<QScrollBar*>(widget))
            return widget;
        if (qobject_cast<QAbstractSpinBox*>(widget) || qobject_cast<QComboBox*>(widget))
            return widget;
        // The wheel over a spin box's text reaches its inner line edit first. Returning the parent
        // makes the focus test apply to the whole control. For a widget without a parent both
        // casts give null.
        QWidget* parent = widget->parentWidget();
        if (qobject_cast<QAbstractSpinBox*>(parent) || qobject_cast<QComboBox*>(parent))
            return parent;
        return nullptr;
    }

    // Starts at the parent, so only an enclosing area counts. An area at any depth is enough.
    static bool insideScrollArea(const QWidget* control)
    {
        for (const QWidget* w = control->parentWidget(); w; w = w->parentWidget()) {
            if (qobject_cast<const QAbstractScrollArea*>(w))
                return true;
        }
        return false;
    }
};

}  // namespace

// The application owns the filter, and the QPointer becomes null when it is deleted, so a call
// under a new application installs a fresh one. A call without an application leaves nothing
// behind and can be repeated later.
void requireFocusForWheelInScrollAreas()
{
    static QPointer<WheelNeedsFocus> filter;
    if (filter || !qApp)
        return;
    filter = new WheelNeedsFocus(qApp);
    qApp->installEventFilter(filter);
}

namespace {
// Continuous sliders move in steps of a power of ten, a thousandth of their range's order of
// magnitude, so that round values (36 of 0 to 128) sit exactly on a step.
double continuousUnit(double span)
{
    // Needs a span above zero, as the logarithm has no finite result otherwise. For 128 the
    // logarithm is about 2.1, rounded down to 2, so the unit is 100 / 1000 = 0.1 and the slider
    // gets 1280 positions.
    return std::pow(10.0, std::floor(std::log10(span))) / 1000;
}
}  // namespace

NumberSlider::NumberSlider(const QString& title, double minimum, double maximum, std::optional<double> step,
                           const QString& minimumLabel, const QString& maximumLabel, QWidget* parent)
    : QWidget(parent), m_slider(new QSlider(Qt::Horizontal, this)), m_title(new QLabel(title, this)),
      m_minimum(minimum), m_maximum(maximum), m_unit(step ? *step : continuousUnit(maximum - minimum))
{
    auto* layout = new QGridLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setVerticalSpacing(2);
    m_title->setVisible(!title.isEmpty());
    layout->addWidget(m_title, 0, 0, 1, 2);
    // Positions count units from the minimum: 0 to 1 with a step of 0.25 gives positions 0 to 4.
    m_slider->setRange(0, int(std::lround((maximum - minimum) / m_unit)));
    if (step) {
        m_slider->setTickPosition(QSlider::TicksBelow);
        m_slider->setTickInterval(1);
    }
    layout->addWidget(m_slider, 1, 0, 1, 2);
    if (!minimumLabel.isEmpty() || !maximumLabel.isEmpty()) {
        auto* low = secondaryLabel(minimumLabel, this);
        low->setWordWrap(false);
        auto* high = secondaryLabel(maximumLabel, this);
        high->setWordWrap(false);
        high->setAlignment(Qt::AlignRight);
        layout->addWidget(low, 2, 0);
        layout->addWidget(high, 2, 1);
    }
    // The integer position is dropped and value() is sent instead, so listeners see numbers of the
    // range only.
    connect(m_slider, &QSlider::valueChanged, this, [this](int) { emit valueChanged(value()); });
    requireFocusForWheelInScrollAreas();
}

double NumberSlider::value() const
{
    // Read back through the step count, so 360 steps of 0.1 give 36 and not 35.99...
    if (m_unit < 1)
        return m_minimum + m_slider->value() / std::round(1 / m_unit);
    return m_minimum + m_slider->value() * m_unit;
}

// Inverse of value(), to the nearest position: with a minimum of 10 and a unit of 5, 26 becomes 16
// / 5 = 3.2 and so position 3, which reads back as 25. Values outside the range go to its ends.
int NumberSlider::position(double value) const
{
    // NaN and the infinities would not survive the rounding to an integer in a useful way, so they
    // go to the lowest position.
    if (!std::isfinite(value))
        return m_slider->minimum();
    const double clamped = std::clamp(value, m_minimum, m_maximum);
    return int(std::lround((clamped - m_minimum) / m_unit));
}

void NumberSlider::setValue(double value)
{
    if (m_slider->isSliderDown())
        return;
    // The inner slider's signal is the source of this class's own valueChanged(), so silencing it
    // there is enough.
    const QSignalBlocker blocker(m_slider);
    m_slider->setValue(position(value));
}

void NumberSlider::moveTo(double value)
{
    // QSlider reports only changes, so a value that rounds to the current position sends nothing.
    m_slider->setValue(position(value));
}

NumberField::NumberField(int fractionDigits, int width, QWidget* parent)
    : QLineEdit(parent), m_fractionDigits(fractionDigits)
{
    setFixedWidth(width);
    setAlignment(Qt::AlignRight);
    connect(this, &QLineEdit::editingFinished, this, &NumberField::commit);
}

// With two digits and a point as the separator, 36.50 becomes "36.5" and 36.00 becomes "36".
QString NumberField::format(double value, int fractionDigits, const QLocale& locale)
{
    QLocale plain = locale;
    plain.setNumberOptions(QLocale::OmitGroupSeparator);
    // At most `fractionDigits` digits, trailing zeros left out.
    QString text = plain.toString(value, 'f', fractionDigits);
    const QString point = plain.decimalPoint();
    // Zeros are cut only behind a decimal point; without this test 100 would shrink to "1".
    if (text.contains(point)) {
        while (text.endsWith(QLatin1Char('0')))
            text.chop(1);
        if (text.endsWith(point))
            text.chop(point.size());
    }
    // A small negative number can round to zero and keep its sign: -0.001 with two digits is first
    // "-0.00", then "-0".
    if (text == QStringLiteral("-0"))
        text = QStringLiteral("0");
    return text;
}

void NumberField::setValue(double value)
{
    // Stored even while the user is typing, so that unreadable text falls back to the newest
    // value.
    m_value = value;
    if (hasFocus() && isModified())
        return;
    const QSignalBlocker blocker(this);
    setText(format(value, m_fractionDigits));
    setModified(false);
}

void NumberField::commit()
{
    // editingFinished comes on Return and again when the focus leaves; the modified flag lets only
    // the first of them commit an edit, and none when nothing was typed.
    if (!isModified())
        return;
    // Cleared before committed() is sent, so that a listener calling setValue() can rewrite the
    // text although the field still has the focus.
    setModified(false);
    QLocale locale;
    locale.setNumberOptions(QLocale::OmitGroupSeparator);
    bool ok = false;
    const double value = locale.toDouble(text().trimmed(), &ok);
    if (!ok || !std::isfinite(value)) {
        const QSignalBlocker blocker(this);
        setText(format(m_value, m_fractionDigits));
        return;
    }
    // The stored value is not changed here. It follows only when the owner answers with
    // setValue(); until then a later unreadable entry brings back the earlier number.
    emit committed(value);
}

HelpButton::HelpButton(QUrl site, Workspace& workspace, QWidget* parent)
    : QToolButton(parent), m_site(std::move(site))
{
    setIcon(IconCatalogue::icon(QStringLiteral("questionmark.circle")));
    setIconSize(QSize(18, 18));
    setAutoRaise(true);
    setFixedSize(22, 22);
    setStyleSheet(QStringLiteral("QToolButton { border-radius: 11px; }"));
    setToolTip(tr("Help"));
    // The workspace is captured by reference and has to outlive the button.
    connect(this, &QToolButton::clicked, this, [this, &workspace] { workspace.openUrl(m_site); });
}

QLabel* secondaryLabel(const QString& text, QWidget* parent)
{
    auto* label = new QLabel(text, parent);
    label->setWordWrap(true);
    QPalette palette = label->palette();
    palette.setColor(QPalette::WindowText, secondaryTextColor(palette));
    label->setPalette(palette);
    QFont small = label->font();
    small.setPointSizeF(small.pointSizeF() * 0.85);
    label->setFont(small);
    return label;
}

// Both controls become children of the row through its layout. The slider takes all spare width,
// the field keeps its fixed one.
QWidget* numberRow(NumberSlider* slider, NumberField* field, QWidget* parent)
{
    auto* row = new QWidget(parent);
    auto* layout = new QHBoxLayout(row);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(slider, 1);
    layout->addWidget(field, 0, Qt::AlignTop);
    return row;
}
