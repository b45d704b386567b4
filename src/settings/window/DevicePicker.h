#pragma once

#include "base/Subscription.h"
#include "input/devices/Device.h"

#include <QAbstractButton>
#include <QDialog>
#include <QObject>
#include <QPointer>
#include <QWidget>

#include <functional>
#include <memory>
#include <vector>

class DeviceIndicatorState;
class DeviceModel;
class DevicePickerState;
class DeviceState;
class PreferenceStore;
class QCheckBox;
class QLabel;
class QPushButton;
class QVBoxLayout;
class SecondaryButton;

// Whether a device is listed under "Mouse" in the device picker: one of the mice with a touch
// surface (by its vendor and product), or any device without the touch pad usage. Every other
// device is a trackpad; an unreadable vendor or product leaves the usage alone to decide.
bool isPickerMouse(const Device& device);

// What the picker's sections share: the device state through which a row makes its device
// the one being configured.
class DevicePickerSectionState : public QObject {
    Q_OBJECT
public:
    explicit DevicePickerSectionState(DeviceState& deviceState, QObject* parent = nullptr)
        : QObject(parent), m_deviceState(&deviceState)
    {}
    DeviceState& deviceState() const { return *m_deviceState; }

private:
    DeviceState* m_deviceState;
};

// The look of a picker row: the accent colour for the selected device, the primary colour
// otherwise, on its colour at 0.2 while pressed and 0.04 otherwise, corners of radius 5.
namespace DeviceButtonStyle {
double backgroundOpacity(bool pressed);
void paint(QPainter& painter, const QRect& rect, const QPalette& palette, bool isSelected, bool pressed);
}  // namespace DeviceButtonStyle

// One device in the picker: its product name ("(unknown)" without one) and its marks; drawn
// selected while it is the device being configured. `bypassed`: devices other programs made
// are left to them (the bypass preference is on).
class DevicePickerSectionItem : public QAbstractButton {
    Q_OBJECT
public:
    DevicePickerSectionItem(std::shared_ptr<DeviceModel> model, std::function<void()> action,
                            QWidget* parent = nullptr, bool bypassed = false);
    const std::shared_ptr<DeviceModel>& model() const { return m_model; }
    QString name() const;
    bool showsActive() const;
    // What follows the name: "(another program's)" for a device another program made, and
    // "(bypassed)" after it while such devices are left to their programs, then "(active)" for
    // the device used last.
    QString marks() const;
    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    std::shared_ptr<DeviceModel> m_model;
    bool m_bypassed = false;
};

// The default mouse (the settings every mouse gets) as the first row under "Mouse": drawn
// selected while it is what the pages edit; a click makes it so.
class DefaultMousePickerItem : public QAbstractButton {
    Q_OBJECT
public:
    DefaultMousePickerItem(DeviceState& deviceState, std::function<void()> action, QWidget* parent = nullptr);
    static QString name();
    bool isSelected() const;
    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    DeviceState* m_deviceState;
};

// The picker's list: a "Mouse" section, the default mouse first, and a "Trackpad" section,
// the devices in the picker state's order.
class DevicePicker : public QWidget {
    Q_OBJECT
public:
    // `bypassed`: see DevicePickerSectionItem.
    DevicePicker(DevicePickerState& state, DevicePickerSectionState& sectionState,
                 std::function<void()> close, QWidget* parent = nullptr, bool bypassed = false);
    // The rows of each section, top to bottom.
    QList<DevicePickerSectionItem*> mouseRows() const { return m_mouseRows; }
    QList<DevicePickerSectionItem*> trackpadRows() const { return m_trackpadRows; }
    DefaultMousePickerItem* defaultMouseRow() const { return m_defaultMouseRow; }
    QStringList sectionTitles() const;

private:
    void rebuild();
    void selectDevice(const std::shared_ptr<DeviceModel>& model);

    DevicePickerState* m_state;
    bool m_bypassed = false;
    DevicePickerSectionState* m_sectionState;
    std::function<void()> m_close;
    QVBoxLayout* m_layout;
    QList<QLabel*> m_headers;
    QList<DevicePickerSectionItem*> m_mouseRows;
    QList<DevicePickerSectionItem*> m_trackpadRows;
    DefaultMousePickerItem* m_defaultMouseRow = nullptr;
};

// The sheet of the device indicator: the device list while the device is chosen by hand,
// "Auto switch to the active device", and "OK" while that is on. Picking a device makes it
// the one configured, stores it, and closes the sheet.
class DevicePickerSheet : public QDialog {
    Q_OBJECT
public:
    struct Services {
        PreferenceStore& preferences;
        DevicePickerState& pickerState;
        DevicePickerSectionState& sectionState;
    };

    explicit DevicePickerSheet(Services services, QWidget* parent = nullptr);

    QCheckBox* autoSwitchToggle() const { return m_toggle; }
    DevicePicker* picker() const { return m_picker; }
    QPushButton* okButton() const { return m_ok; }

private:
    void follow(bool autoSwitch);

    Services m_services;
    QVBoxLayout* m_layout;
    DevicePicker* m_picker = nullptr;
    QCheckBox* m_toggle;
    QWidget* m_okRow;
    QPushButton* m_ok;
    Subscription m_subscription;
};

// The name of the device being configured (at most 150 pixels, one line, elided; "Default
// Mouse" while the default mouse is, "Unknown" without either); a click opens the device picker
// as a sheet over its window, another click while it is open closes it.
class DeviceIndicator : public QWidget {
    Q_OBJECT
public:
    DeviceIndicator(DeviceIndicatorState& state, DevicePickerSheet::Services sheetServices,
                    QWidget* parent = nullptr);
    ~DeviceIndicator() override;

    SecondaryButton* button() const { return m_button; }
    // The full name, before eliding.
    QString fullText() const;
    bool showDevicePickerSheet() const;
    DevicePickerSheet* sheet() const { return m_sheet; }
    void toggleSheet();

private:
    void follow();

    DeviceIndicatorState* m_state;
    DevicePickerSheet::Services m_sheetServices;
    SecondaryButton* m_button;
    QPointer<DevicePickerSheet> m_sheet;
};

// The 35-pixel row at the top of every device page: the device indicator, then the slot of
// the application indicator.
class SchemeIndicator : public QWidget {
    Q_OBJECT
public:
    SchemeIndicator(DeviceIndicatorState& state, DevicePickerSheet::Services sheetServices,
                    QWidget* applicationIndicator, QWidget* parent = nullptr);
    DeviceIndicator* deviceIndicator() const { return m_device; }

private:
    DeviceIndicator* m_device;
};
