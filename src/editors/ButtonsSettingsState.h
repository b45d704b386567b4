#pragma once

#include "config/schemes/ButtonMapping.h"
#include "config/schemes/Scheme.h"

#include <QLocale>
#include <QObject>
#include <QString>
#include <QValidator>

#include <functional>
#include <optional>

class ConfigurationState;
class DeviceManager;
class DeviceState;
class SchemeState;

// Reads and checks the typed click-debouncing time-out: whole milliseconds from 5 to 500.
//
// Contract:
// - text() writes the number in the program's locale without group separators.
// - value() reads a decimal number in the program's locale (group separators refused), rounds
//   halves up to a whole number and gives none for anything else or a result outside 5...500.
// - As a validator: Acceptable when value() reads the text; Intermediate for an empty text or
//   a number that is out of range or still being typed; Invalid otherwise.
class ClickDebouncingTimeoutFormatter : public QValidator {
    Q_OBJECT
public:
    static constexpr qint64 kMinimum = 5;
    static constexpr qint64 kMaximum = 500;

    explicit ClickDebouncingTimeoutFormatter(QObject* parent = nullptr, QLocale locale = QLocale());

    QString text(qint64 milliseconds) const;
    std::optional<qint64> value(const QString& text) const;

    State validate(QString& input, int& position) const override;

private:
    QLocale m_locale;
};

// The one state through which the button editors read and change the button settings of the
// selection (a device or the default mouse): mappings, click debouncing and universal back and
// forward of the scheme for `selectedApp`, and the tracking speed of the selection's own scheme.
//
// Contract:
// - Reads of mappings go to the edited scheme (SchemeState::schemeForEditing, which may create
//   it); the other reads go to the effective scheme (SchemeState::mergedScheme). Nothing is
//   cached between calls.
// - Every write reads the edited scheme afresh, changes one field (creating a missing section
//   with only that field) and writes the scheme back through SchemeState::updateScheme, which
//   publishes the configuration and schedules its debounced save.
// - With neither a device nor the default mouse selected reads give the absent values (no
//   mappings, time-out 0, off) and writes change nothing.
// - Clearing the last mapping with an application selected removes the scheme edited for that
//   application and the selection when it holds nothing else (no scrolling or pointer section,
//   no universal back and forward, no click debouncing); otherwise the scheme stays without
//   "mappings". No other scheme is touched.
// - changed() follows every change of the scheme state and of selectedApp; a write emits it
//   once, however many steps it took.
// - Main thread only.
class ButtonsSettingsState : public QObject {
    Q_OBJECT

public:
    static constexpr double kDefaultAcceleration = 0.6875;
    static constexpr double kDefaultSpeed = 0.0689655172413793;

    ButtonsSettingsState(SchemeState& schemeState, DeviceState& deviceState,
                         ConfigurationState& configuration, DeviceManager& devices,
                         QObject* parent = nullptr);

    SchemeState& schemeState() const { return *m_schemeState; }

    // The application whose scheme the button pages edit; none: the selection's own scheme.
    const std::optional<QString>& selectedApp() const { return m_selectedApp; }
    void setSelectedApp(std::optional<QString> app);

    QList<ButtonMapping> mappings() const;
    void setMappings(const QList<ButtonMapping>& mappings);
    void addMapping(const ButtonMapping& mapping);
    void updateMapping(const ButtonMapping& mapping);

    bool isClickDebouncingEnabled() const;
    void setClickDebouncingEnabled(bool enabled);
    qint64 clickDebouncingTimeout() const;
    void setClickDebouncingTimeout(qint64 milliseconds);
    double clickDebouncingSliderValue() const { return double(clickDebouncingTimeout()); }
    void setClickDebouncingTimeoutFromSlider(double value);
    bool resetTimerOnMouseUp() const;
    void setResetTimerOnMouseUp(bool on);
    bool isDebouncedButton(qint64 button) const;
    void setDebouncedButton(qint64 button, bool on);

    bool isUniversalBackForwardEnabled() const;
    void setUniversalBackForwardEnabled(bool enabled);

    double trackingSpeed() const;
    void setTrackingSpeed(double value);
    void resetTracking();

    // A new formatter for the typed time-out field, owned by `parent`.
    static ClickDebouncingTimeoutFormatter* clickDebouncingTimeoutFormatter(QObject* parent = nullptr);

    // Whether two mappings have the same trigger for a replacement: equal buttons (two absent
    // ones too) and equal modifier flags; keys and scroll directions are not compared.
    static bool sharesTrigger(const ButtonMapping& a, const ButtonMapping& b);
    // The time-out a slider position stands for: whole milliseconds up to 10, tens above.
    static qint64 timeoutForSliderValue(double value);

signals:
    void changed();

private:
    // Holds changed() back while a write runs and emits it once at its end.
    class Publication;

    Scheme editedScheme() const;
    Scheme effectiveScheme() const;
    void writeEdited(const Scheme& scheme);
    void editClickDebouncing(const std::function<void(SchemeButtons::ClickDebouncing&)>& edit);
    bool keepsDefaultMapping(const QList<ButtonMapping>& edited, const ButtonMapping& mapping) const;
    void forwardChange();

    SchemeState* m_schemeState;
    DeviceState* m_deviceState;
    ConfigurationState* m_configuration;
    DeviceManager* m_devices;
    std::optional<QString> m_selectedApp;
    int m_publicationDepth = 0;
    bool m_changePending = false;
};
