/*
 * Switches X pointer devices to libinput's flat acceleration profile while the program wants it,
 * and gives the former profile back afterwards. setFlat() edits the wanted set and calls apply(),
 * which connects on first need, turns registry numbers into device nodes and compares the X
 * devices with them. m_changed holds the former profile of the devices switched here, and giving
 * back relies on it. Events on the same connection lead to apply() again when devices come or go,
 * and to keepFlat() when a profile is changed meanwhile.
 */
#include "platform/pointeraccel/linux/X11DesktopAcceleration.h"

#include <QDebug>
#include <QGuiApplication>
#include <QSocketNotifier>

#include <xcb/xcb.h>
#include <xcb/xinput.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <optional>
#include <utility>

namespace {

// The first two are properties of the libinput X driver, so a device run by another driver lacks
// them. The third holds the path of the device file, by which an X device is matched to a registry
// number.
constexpr char kProfile[] = "libinput Accel Profile Enabled";
constexpr char kAvailable[] = "libinput Accel Profiles Available";
constexpr char kNode[] = "Device Node";
// The profiles' places in the two properties: adaptive, flat (and custom, where offered).
constexpr std::size_t kFlatIndex = 1;

// Waits for the server's answer. With `onlyIfExists` a name that nobody has registered gives
// XCB_ATOM_NONE instead of a new atom, and the property reader treats that as a missing property.
xcb_atom_t x11DesktopAccelerationAtom(xcb_connection_t* connection, const char* name, bool onlyIfExists)
{
    xcb_intern_atom_reply_t* reply = xcb_intern_atom_reply(
        connection, xcb_intern_atom(connection, onlyIfExists, quint16(std::strlen(name)), name), nullptr);
    const xcb_atom_t found = reply ? reply->atom : xcb_atom_t(XCB_ATOM_NONE);
    std::free(reply);
    return found;
}

// A device property: its type and its items, each as read (8-bit items only).
struct X11DesktopAccelerationProperty {
    // Kept because a changed profile is written back with the type it was read with.
    xcb_atom_t type = XCB_ATOM_NONE;
    std::vector<quint8> items;
};

// Reads without deleting, from the start and at most 64 units of four bytes, so 256 bytes. A
// missing property comes back from the server as a reply of type none, not as a failed request;
// that, and items of another width than 8 bits, give nullopt.
std::optional<X11DesktopAccelerationProperty> x11DesktopAccelerationProperty(xcb_connection_t* connection,
                                                                             quint16 device, xcb_atom_t name)
{
    if (name == XCB_ATOM_NONE)
        return std::nullopt;
    xcb_input_xi_get_property_reply_t* reply = xcb_input_xi_get_property_reply(
        connection, xcb_input_xi_get_property(connection, device, 0, name, XCB_ATOM_ANY, 0, 64), nullptr);
    if (!reply)
        return std::nullopt;
    std::optional<X11DesktopAccelerationProperty> read;
    if (reply->type != XCB_ATOM_NONE && reply->format == 8) {
        // The items lie inside the reply, so they are copied before it is freed.
        const auto* data = static_cast<const quint8*>(xcb_input_xi_get_property_items(reply));
        read =
            X11DesktopAccelerationProperty{reply->type, std::vector<quint8>(data, data + reply->num_items)};
    }
    std::free(reply);
    return read;
}

}  // namespace

X11DesktopAcceleration::X11DesktopAcceleration(OutputNode outputNode, QByteArray display)
    : m_outputNode(std::move(outputNode)), m_display(std::move(display))
{}

X11DesktopAcceleration::~X11DesktopAcceleration()
{
    close();
}

// Asking for what already holds ends at the first check, without a request to the server. The wish
// stays in the set even when no X device matches it yet; the apply() that follows a device's
// arrival picks it up.
void X11DesktopAcceleration::setFlat(quint64 device, bool flat)
{
    if (flat == m_flat.contains(device))
        return;
    if (flat)
        m_flat.insert(device);
    else
        m_flat.erase(device);
    apply();
}

bool X11DesktopAcceleration::open()
{
    if (m_connection)
        return true;
    if (m_unavailable)
        return false;
    // Set before the attempt and cleared only at its end, so that a return in between makes the
    // failure last: later calls answer false at once instead of connecting again.
    m_unavailable = true;
    // Without a display name, Qt must itself run on X. In a Wayland session the default display
    // could be an Xwayland server, whose devices are not the desktop's real ones.
    if (m_display.isEmpty() && QGuiApplication::platformName() != QLatin1String("xcb"))
        return false;
    xcb_connection_t* connection =
        xcb_connect(m_display.isEmpty() ? nullptr : m_display.constData(), nullptr);
    // xcb_connect() returns an object even when it fails, and that too must be released with
    // xcb_disconnect().
    if (xcb_connection_has_error(connection)) {
        xcb_disconnect(connection);
        return false;
    }
    // This reply belongs to the connection and is not freed here, unlike the version reply below.
    const xcb_query_extension_reply_t* extension = xcb_get_extension_data(connection, &xcb_input_id);
    xcb_input_xi_query_version_reply_t* version =
        extension && extension->present
            ? xcb_input_xi_query_version_reply(connection, xcb_input_xi_query_version(connection, 2, 0),
                                               nullptr)
            : nullptr;
    const bool usable = version && version->major_version >= 2;
    std::free(version);
    if (!usable) {
        xcb_disconnect(connection);
        warnOnce(QStringLiteral("the desktop's pointer acceleration is left as it is: the X server has no "
                                "XInput 2"));
        return false;
    }
    // Devices coming and going, and their properties changing.
    const xcb_screen_t* screen = xcb_setup_roots_iterator(xcb_get_setup(connection)).data;
    // The request reads the mask words from directly behind the header, so the two stand together
    // in one struct; the 1 in the header counts those words.
    struct {
        xcb_input_event_mask_t head;
        uint32_t mask;
    } selection{{XCB_INPUT_DEVICE_ALL, 1},
                XCB_INPUT_XI_EVENT_MASK_HIERARCHY | XCB_INPUT_XI_EVENT_MASK_PROPERTY};
    xcb_input_xi_select_events(connection, screen->root, 1, &selection.head);
    m_profileAtom = x11DesktopAccelerationAtom(connection, kProfile, true);
    m_availableAtom = x11DesktopAccelerationAtom(connection, kAvailable, true);
    m_nodeAtom = x11DesktopAccelerationAtom(connection, kNode, true);
    xcb_flush(connection);
    m_connection = connection;
    m_opcode = extension->major_opcode;
    m_unavailable = false;
    // A socket notifier needs Qt's event loop. Without an application no events are read, and
    // devices are looked at only when setFlat() changes something.
    if (QCoreApplication::instance()) {
        m_notifier =
            std::make_unique<QSocketNotifier>(xcb_get_file_descriptor(connection), QSocketNotifier::Read);
        QObject::connect(m_notifier.get(), &QSocketNotifier::activated, m_notifier.get(),
                         [this] { readEvents(); });
    }
    return true;
}

void X11DesktopAcceleration::close()
{
    // The notifier watches the connection's descriptor, so it goes before the connection closes
    // that.
    m_notifier.reset();
    if (m_connection)
        xcb_disconnect(std::exchange(m_connection, nullptr));
}

void X11DesktopAcceleration::warnOnce(const QString& text)
{
    // One flag serves all the warnings: after the first, whatever its text, the others stay
    // silent. apply() runs at each device change and would otherwise repeat them.
    if (std::exchange(m_warned, true))
        return;
    qWarning().noquote() << text;
}

void X11DesktopAcceleration::readEvents()
{
    if (!m_connection)
        return;
    // The queue is emptied first and acted on afterwards, so a burst of device events costs one
    // apply(), and several changes of one device's profile cost one keepFlat().
    bool devicesChanged = false;
    std::vector<quint16> profileChanged;
    while (xcb_generic_event_t* event = xcb_poll_for_event(m_connection)) {
        // The top bit only marks an event sent by another client, so it is masked off. Extensions
        // share this generic event type, hence the comparison with XInput's opcode below.
        if ((event->response_type & 0x7f) == XCB_GE_GENERIC) {
            const auto* generic = reinterpret_cast<const xcb_ge_generic_event_t*>(event);
            if (generic->extension == m_opcode && generic->event_type == XCB_INPUT_HIERARCHY)
                devicesChanged = true;
            if (generic->extension == m_opcode && generic->event_type == XCB_INPUT_PROPERTY) {
                const auto* change = reinterpret_cast<const xcb_input_property_event_t*>(event);
                if (change->property == m_profileAtom && change->what != XCB_INPUT_PROPERTY_FLAG_DELETED &&
                    std::find(profileChanged.begin(), profileChanged.end(), change->deviceid) ==
                        profileChanged.end())
                    profileChanged.push_back(change->deviceid);
            }
        }
        std::free(event);
    }
    if (xcb_connection_has_error(m_connection)) {
        // The X server went; what was set went with it.
        close();
        // The former profiles mean nothing to another server, and the flag below keeps apply()
        // from connecting again.
        m_changed.clear();
        m_unavailable = true;
        return;
    }
    for (quint16 device : profileChanged)
        keepFlat(device);
    if (devicesChanged)
        apply();
}

// Answers a profile change on a device held flat. Say the user picks {1, 0}: it becomes the
// profile to give back, and {0, 1} is written. That write raises an event of its own, but the next
// call then reads {0, 1} and stops, so the two do not chase each other.
void X11DesktopAcceleration::keepFlat(quint16 xiDevice)
{
    const auto changed = std::find_if(m_changed.begin(), m_changed.end(),
                                      [&](const Changed& c) { return c.xiDevice == xiDevice; });
    if (changed == m_changed.end())
        return;  // not one the program holds flat
    const std::optional<X11DesktopAccelerationProperty> profile =
        x11DesktopAccelerationProperty(m_connection, xiDevice, m_profileAtom);
    if (!profile || profile->items.size() <= kFlatIndex)
        return;
    std::vector<quint8> flat(profile->items.size(), 0);
    flat[kFlatIndex] = 1;
    if (profile->items == flat)
        return;  // the program's own change, or nothing that undoes it
    // The user chose another profile meanwhile: that is the one to give back.
    changed->type = profile->type;
    changed->original = profile->items;
    const bool set = setProfile(xiDevice, profile->type, flat);
    xcb_flush(m_connection);
    qInfo().noquote() << QStringLiteral(
                             "the desktop's pointer acceleration profile of %1 was changed while "
                             "the program holds it flat: %2, and the new profile comes back when the "
                             "program no longer needs it")
                             .arg(QString::fromLocal8Bit(changed->node))
                             .arg(set ? QStringLiteral("it is flat again")
                                      : QStringLiteral("the X server refused to make it flat again"));
}

// Gives the device file's path, or an empty array when the property is missing or is not a string.
// apply() passes over devices with an empty path, since nothing can be matched to them.
QByteArray X11DesktopAcceleration::nodeOf(quint16 xiDevice) const
{
    const std::optional<X11DesktopAccelerationProperty> node =
        x11DesktopAccelerationProperty(m_connection, xiDevice, m_nodeAtom);
    if (!node || node->type != XCB_ATOM_STRING)
        return {};
    QByteArray text(reinterpret_cast<const char*>(node->items.data()), qsizetype(node->items.size()));
    // The value may end with its terminating zero.
    while (text.endsWith('\0'))
        text.chop(1);
    return text;
}

bool X11DesktopAcceleration::setProfile(quint16 xiDevice, quint32 type, const std::vector<quint8>& values)
{
    // The request carries the value padded to four bytes, and libxcb copies that many from
    // the buffer it is given.
    std::vector<quint8> padded = values;
    // Rounded up to a multiple of four: 2 or 3 values give 4 bytes, 5 give 8. The request still
    // states the unpadded count, so the property keeps its length.
    padded.resize((values.size() + 3) / 4 * 4);
    // The checked form waits for the server's verdict, so the caller learns of a refusal before it
    // records the device as changed.
    xcb_generic_error_t* error = xcb_request_check(
        m_connection,
        xcb_input_xi_change_property_checked(m_connection, xiDevice, XCB_PROP_MODE_REPLACE, 8, m_profileAtom,
                                             type, quint32(values.size()), padded.data()));
    std::free(error);
    return error == nullptr;
}

// Brings the X devices in line with the wanted set, and may be repeated at will. A device switched
// earlier keeps its stored profile and is not read again, because reading now would give the flat
// one and the user's choice would be lost.
void X11DesktopAcceleration::apply()
{
    if (!open())
        return;
    // Compared by node, as registry numbers mean nothing to X. A number without a node is left out
    // until a later call finds one.
    std::set<QByteArray> wanted;
    for (quint64 device : m_flat)
        if (const QByteArray node = m_outputNode ? m_outputNode(device) : QByteArray(); !node.isEmpty())
            wanted.insert(node);
    if (!wanted.empty() && m_profileAtom == XCB_ATOM_NONE) {
        warnOnce(QStringLiteral("the desktop's pointer acceleration stays on beside the program's: the X "
                                "server has no libinput acceleration profile (\"%1\")")
                     .arg(QLatin1String(kProfile)));
        return;
    }

    xcb_input_xi_query_device_reply_t* devices = xcb_input_xi_query_device_reply(
        m_connection, xcb_input_xi_query_device(m_connection, XCB_INPUT_DEVICE_ALL), nullptr);
    if (!devices)
        return;
    std::vector<Changed> kept;
    for (xcb_input_xi_device_info_iterator_t it = xcb_input_xi_query_device_infos_iterator(devices); it.rem;
         xcb_input_xi_device_info_next(&it)) {
        const quint16 id = it.data->deviceid;
        // Real pointers are slaves, attached to a master or floating; masters and keyboards are
        // passed over.
        if (it.data->type != XCB_INPUT_DEVICE_TYPE_SLAVE_POINTER &&
            it.data->type != XCB_INPUT_DEVICE_TYPE_FLOATING_SLAVE)
            continue;
        const QByteArray node = nodeOf(id);
        if (node.isEmpty())
            continue;
        // The server may give a freed number to another device. Requiring the same node as well
        // keeps one device's profile from being written to another.
        const auto changed = std::find_if(m_changed.begin(), m_changed.end(), [&](const Changed& c) {
            return c.xiDevice == id && c.node == node;
        });
        const bool flat = wanted.contains(node);
        // Known and still wanted: carried over. Known and no longer wanted: given its former
        // profile and left out of the new list, so a later request starts afresh.
        if (changed != m_changed.end()) {
            if (flat)
                kept.push_back(*changed);
            else
                setProfile(id, changed->type, changed->original);
            continue;
        }
        if (!flat)
            continue;
        const std::optional<X11DesktopAccelerationProperty> profile =
            x11DesktopAccelerationProperty(m_connection, id, m_profileAtom);
        const std::optional<X11DesktopAccelerationProperty> available =
            x11DesktopAccelerationProperty(m_connection, id, m_availableAtom);
        const QString name = QString::fromUtf8(xcb_input_xi_device_info_name(it.data),
                                               xcb_input_xi_device_info_name_length(it.data));
        // A missing list of available profiles does not rule the device out, but a list without
        // flat does: {1, 1} goes on, {1, 0} ends in the warning.
        if (!profile || profile->items.size() <= kFlatIndex ||
            (available && (available->items.size() <= kFlatIndex || !available->items[kFlatIndex]))) {
            warnOnce(QStringLiteral("the desktop's pointer acceleration of %1 stays on beside the program's: "
                                    "it has no flat libinput profile")
                         .arg(name));
            continue;
        }
        // As long as the value read, with flat alone switched on: {1, 0} becomes {0, 1}, and {1,
        // 0, 0} becomes {0, 1, 0}.
        std::vector<quint8> values(profile->items.size(), 0);
        values[kFlatIndex] = 1;
        if (profile->items == values)
            continue;  // flat already, by the user's choice: nothing to give back
        if (!setProfile(id, profile->type, values)) {
            warnOnce(QStringLiteral("the desktop's pointer acceleration of %1 stays on beside the program's: "
                                    "the X server refused its flat profile")
                         .arg(name));
            continue;
        }
        // Recorded only after the write succeeded, with the items read before it. A refused device
        // is not recorded, so nothing is given back to it and the next apply() tries it again.
        kept.push_back({id, node, profile->type, profile->items});
    }
    // The iterator and the device names point into this reply, so it is freed after the loop.
    std::free(devices);
    // X devices that went are forgotten with their profiles.
    m_changed = std::move(kept);
    xcb_flush(m_connection);
}
