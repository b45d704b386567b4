#pragma once

#include "platform/pointeraccel/DesktopAcceleration.h"

#include <QByteArray>

#include <functional>
#include <memory>
#include <set>
#include <vector>

class QSocketNotifier;
struct xcb_connection_t;

// The desktop's acceleration on X11. A device's events reach the desktop through an output
// device of the program's (found by its event node); while the device is to be flat, the X
// server's libinput driver gets that output device's flat profile ("libinput Accel Profile
// Enabled"), and after, the profile it had. Output devices the X server adds later (the
// program makes them as it takes the devices) are set as they come. Only the program's own
// output devices are ever changed, so nothing outlives the program. A profile the user chooses
// for such a device while the program holds it flat becomes the one given back after, and the
// device is made flat again (the log says so, once for each change).
//
// Without X11 (under Wayland) it does nothing: there the desktop's acceleration adds to the
// program's. An X server without the libinput profile (another driver, a virtual server) gets
// one warning, and input goes on as it is.
class X11DesktopAcceleration final : public DesktopAcceleration {
public:
    // The event node ("/dev/input/event7") of a device's output device; empty while it has none.
    using OutputNode = std::function<QByteArray(quint64 device)>;

    // On `display`; when empty, on the program's own display if it runs on X11.
    explicit X11DesktopAcceleration(OutputNode outputNode, QByteArray display = {});
    ~X11DesktopAcceleration() override;
    X11DesktopAcceleration(const X11DesktopAcceleration&) = delete;
    X11DesktopAcceleration& operator=(const X11DesktopAcceleration&) = delete;

    void setFlat(quint64 device, bool flat) override;
    // Reads the X server's notices; when devices came or went, sets each as asked; when the
    // profile of one held flat changed, keeps it flat. Runs on the main loop when the connection
    // has something to read (tests call it themselves).
    void readEvents();

private:
    struct Changed {
        quint16 xiDevice;
        QByteArray node;
        quint32 type;
        std::vector<quint8> original;
    };
    bool open();
    void close();
    void apply();
    void warnOnce(const QString& text);
    QByteArray nodeOf(quint16 xiDevice) const;
    bool setProfile(quint16 xiDevice, quint32 type, const std::vector<quint8>& values);
    void keepFlat(quint16 xiDevice);

    OutputNode m_outputNode;
    QByteArray m_display;
    xcb_connection_t* m_connection = nullptr;
    bool m_unavailable = false;  // no X11 here, or the connection broke
    bool m_warned = false;
    quint8 m_opcode = 0;
    quint32 m_profileAtom = 0;
    quint32 m_availableAtom = 0;
    quint32 m_nodeAtom = 0;
    std::unique_ptr<QSocketNotifier> m_notifier;
    std::set<quint64> m_flat;        // the devices to be flat
    std::vector<Changed> m_changed;  // the X devices set flat, with the profile each had
};
