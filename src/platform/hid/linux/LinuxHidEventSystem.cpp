/*
 * Keeps a live list of mice, keyboards and touchpads found through udev and identified with
 * libevdev, and hands them out as HID services with an in-memory property store. The first
 * createClient() starts the udev monitor and then scans the present devices; both routes end in
 * Shared::add(), and unplugging ends in Shared::remove(). System and clients hold the same Shared,
 * so the services they see are the same objects. Speed properties written to a service are turned
 * into PointerMotionSettings, while a touchpad's kernel events are decoded by TouchpadInputValues
 * and passed to whoever opened the input device.
 */
#include "platform/hid/linux/LinuxHidEventSystem.h"

#include "platform/evdev/linux/EvdevDevices.h"
#include "platform/eventtap/linux/EvdevInput.h"

#include <QSocketNotifier>

#include <libevdev/libevdev.h>
#include <libudev.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <list>
#include <map>
#include <utility>
#include <vector>

#include <fcntl.h>
#include <unistd.h>

namespace {

// add() also asks this for `other` while it collects the properties, before it drops such a
// device, so that kind needs an answer too: an empty usage.
HidUsage usageOf(EvdevDeviceKind kind)
{
    switch (kind) {
    case EvdevDeviceKind::mouse:
        return {0x01, 0x02};
    case EvdevDeviceKind::keyboard:
        return {0x01, 0x06};
    case EvdevDeviceKind::touchpad:
        return {0x0D, 0x05};
    case EvdevDeviceKind::other:
        break;
    }
    return {};
}

QString transportOf(int bus)
{
    switch (bus) {
    case BUS_USB:
        return QStringLiteral("USB");
    case BUS_BLUETOOTH:
        return QStringLiteral("Bluetooth");
    case BUS_I8042:
        return QStringLiteral("PS/2");
    case BUS_I2C:
        return QStringLiteral("I2C");
    default:
        return QStringLiteral("Other");
    }
}

const QString kResolutionKey = QStringLiteral("HIDPointerResolution");
const QString kAccelerationKeys[] = {QStringLiteral("HIDMouseAcceleration"),
                                     QStringLiteral("HIDTrackpadAcceleration"),
                                     QStringLiteral("HIDPointerAcceleration")};

// Turns a stored 16.16 number into its real value, for example 131072 into 131072 / 65536 = 2.0. A
// missing or null property, or one that does not convert to an integer, gives nothing.
std::optional<double> fixedPoint(const QVariant& value)
{
    bool ok = false;
    const qint64 number = value.toLongLong(&ok);
    if (!value.isValid() || value.isNull() || !ok)
        return std::nullopt;
    return double(number) / 65536.0;
}

// A touchpad open for its input values, read on the main thread as it has some: a touchpad
// sends at most a frame every few milliseconds, and reading never waits. While the program takes
// the touchpad (for its assignments) its frames reach nobody else: they are read from the
// touchpad's output device as well.
class TouchpadInput final : public HidInputDevice {
public:
    // `closed` is called from the destructor with this object's address; the service uses it to
    // drop its raw pointer, so setOutputNode() does not reach an input that is gone.
    TouchpadInput(std::function<void(const HidValue&)> handler, std::function<void(TouchpadInput*)> closed)
        : m_handler(std::move(handler)), m_closed(std::move(closed))
    {}
    ~TouchpadInput() override
    {
        m_closed(this);
        for (Source& source : m_sources)
            ::close(source.fd);
    }
    // Reads the device node as well; false when it cannot be opened.
    bool addSource(const QByteArray& devnode)
    {
        // Non-blocking mode is required: read() loops until the node has no more events, and would
        // otherwise hang the main thread there.
        const int fd = ::open(devnode.constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
        if (fd < 0)
            return false;
        auto& source = m_sources.emplace_back();
        source.fd = fd;
        source.notifier = std::make_unique<QSocketNotifier>(fd, QSocketNotifier::Read);
        QSocketNotifier* notifier = source.notifier.get();
        // The notifier is also the context object of the connection, so the lambda with its raw
        // `this` goes away together with the source. The descriptor, not a reference, identifies
        // the source.
        QObject::connect(notifier, &QSocketNotifier::activated, notifier, [this, fd] { read(fd); });
        return true;
    }

private:
    struct Source {
        int fd = -1;
        std::unique_ptr<QSocketNotifier> notifier;
        // Kept per source, so that a finger position from the touchpad's own node is never
        // subtracted from one that came through the output device.
        TouchpadInputValues values;
    };
    // Drains one descriptor, decoding up to 64 events per system call, and calls the handler only
    // after the last member access. EAGAIN and EINTR just end the round, as the notifier fires
    // again while data is waiting. On end of file or another error the notifier is switched off,
    // since it would otherwise keep firing.
    void read(int fd)
    {
        const auto found =
            std::find_if(m_sources.begin(), m_sources.end(), [fd](const Source& s) { return s.fd == fd; });
        if (found == m_sources.end())
            return;
        std::vector<HidValue> values;
        input_event events[64];
        ssize_t got;
        while ((got = ::read(fd, events, sizeof events)) > 0)
            for (size_t i = 0; i < size_t(got) / sizeof(input_event); ++i)
                found->values.read(events[i], values);
        // Gone (unplugged): its removal follows; until then there is nothing more to read.
        if (got == 0 || (got < 0 && errno != EAGAIN && errno != EINTR))
            found->notifier->setEnabled(false);
        const auto handler = m_handler;  // the handler may end this object
        for (const HidValue& value : values)
            handler(value);
    }

    std::function<void(const HidValue&)> m_handler;
    std::function<void(TouchpadInput*)> m_closed;
    std::list<Source> m_sources;
};

}  // namespace

// Appends zero or one value per event and remembers the last position on each axis. X going 500,
// 530 gives one value of +30; after the finger lifts, a landing at 900 gives nothing and becomes
// the new base.
void TouchpadInputValues::read(const input_event& event, std::vector<HidValue>& values)
{
    // Seconds and microseconds become nanoseconds: 2 s and 5 µs give 2000005000.
    const quint64 timestamp =
        quint64(event.input_event_sec) * 1000000000ULL + quint64(event.input_event_usec) * 1000ULL;
    const auto value = [&](HidUsage element, qint64 integer) {
        values.push_back({.timestamp = timestamp, .bytes = {}, .integerValue = integer, .element = element});
    };
    if (event.type == EV_KEY && event.code == BTN_TOUCH && event.value == 0) {
        m_x.reset();  // the finger is lifted: where the next one lands is no movement
        m_y.reset();
        return;
    }
    // Value 2 is the kernel's key autorepeat, neither a press nor a release. The usage is the
    // distance from BTN_LEFT plus one, so BTN_RIGHT, the next code, gives 2.
    if (event.type == EV_KEY && event.code >= BTN_LEFT && event.code <= BTN_TASK && event.value != 2) {
        value({0x09, quint32(event.code - BTN_LEFT + 1)}, event.value);
        return;
    }
    if (event.type != EV_ABS || (event.code != ABS_X && event.code != ABS_Y))
        return;
    std::optional<qint32>& last = event.code == ABS_X ? m_x : m_y;
    // The new position is stored even when nothing is reported, so the first position after a
    // landing serves as the base for the next difference.
    const std::optional<qint32> before = std::exchange(last, event.value);
    if (before && *before != event.value)
        value({0x01, event.code == ABS_X ? 0x30u : 0x31u}, qint64(event.value) - *before);
}

// The service of one event device. Properties live only in this object's map; writing them reaches
// the pointer through PointerMotionSettings, not through the device node.
class LinuxHidService final : public HidServiceClient {
public:
    LinuxHidService(QByteArray devnode, quint64 id, EvdevDeviceKind kind,
                    std::map<QString, QVariant> properties, PointerMotionSettings* motion)
        : devnode(std::move(devnode)), m_id(id), m_kind(kind), m_properties(std::move(properties)),
          m_motion(motion)
    {}

    QVariant property(const QString& key) const override
    {
        const auto found = m_properties.find(key);
        return found == m_properties.end() ? QVariant() : found->second;
    }
    // A null or invalid value erases the key, so it then reads as absent. Whatever key was
    // written, resolution and acceleration are both worked out again from the map and handed over
    // together.
    void setProperty(const QString& key, const QVariant& value) override
    {
        if (value.isValid() && !value.isNull())
            m_properties[key] = value;
        else
            m_properties.erase(key);
        if (!m_motion || m_kind == EvdevDeviceKind::keyboard)
            return;
        // The first key in the order of kAccelerationKeys that holds a number wins. With 131072
        // under the mouse key and 65536 under the pointer key the result is 2.0; erasing the mouse
        // key makes it 1.0.
        std::optional<double> acceleration;
        for (const QString& name : kAccelerationKeys)
            if (!acceleration)
                acceleration = fixedPoint(property(name));
        // The resolution the device reports by itself means no change of speed.
        std::optional<double> resolution = fixedPoint(property(kResolutionKey));
        if (resolution == PointerMotionSettings::kReferenceResolution)
            resolution.reset();
        m_motion->set(m_id, resolution, acceleration);
    }
    bool conformsTo(quint32 usagePage, quint32 usage) const override
    {
        // A touchpad is a pointer as well, listed among the devices though never grabbed.
        if (m_kind == EvdevDeviceKind::touchpad && HidUsage{usagePage, usage} == HidUsage{0x01, 0x01})
            return true;
        return usageOf(m_kind) == HidUsage{usagePage, usage};
    }
    std::optional<quint64> registryID() const override { return m_id; }
    // Gives null for a mouse or keyboard and when the touchpad's node cannot be opened. Failing to
    // open the output node is tolerated, as the touchpad's own node is still read.
    std::unique_ptr<HidInputDevice> openInputDevice(std::function<void(const HidValue&)> handler) override
    {
        // A mouse is the program's own (taken): its activity shows in its events.
        if (m_kind != EvdevDeviceKind::touchpad)
            return nullptr;
        // The callback keeps a raw `this`, so the input must be destroyed before the service.
        // PointerDevice keeps that order by declaring its client before its input device.
        auto input = std::make_unique<TouchpadInput>(
            std::move(handler), [this](TouchpadInput* gone) { std::erase(m_inputs, gone); });
        if (!input->addSource(devnode))
            return nullptr;
        if (!m_outputNode.isEmpty())
            input->addSource(m_outputNode);
        m_inputs.push_back(input.get());
        return input;
    }
    // The touchpad's output device, while the program takes it.
    void setOutputNode(const QByteArray& node)
    {
        // Remembered for inputs opened later; the ones already open get the node as an extra
        // source right away.
        m_outputNode = node;
        for (TouchpadInput* input : m_inputs)
            input->addSource(node);
    }
    void registerRemoval(std::function<void()> handler) override { m_removal.push_back(std::move(handler)); }

    // Clears the motion settings held under this number, then tells the registered handlers. They
    // are moved out first, so each runs once and one that registers another does not disturb the
    // loop.
    void removed()
    {
        if (m_motion)
            m_motion->set(m_id, std::nullopt, std::nullopt);
        const auto handlers = std::move(m_removal);
        for (const auto& handler : handlers)
            handler();
    }

    // Identifies the device within Shared: add() uses it to skip duplicates and remove() to find
    // the service.
    const QByteArray devnode;

private:
    quint64 m_id;
    EvdevDeviceKind m_kind;
    std::map<QString, QVariant> m_properties;
    // Not owned and may be null; then properties are stored without any effect on motion.
    PointerMotionSettings* m_motion;
    std::vector<std::function<void()>> m_removal;
    // Not owned: each input belongs to the caller of openInputDevice() and leaves this list in its
    // destructor.
    std::vector<TouchpadInput*> m_inputs;
    QByteArray m_outputNode;
};

// State common to the event system and its clients. A client may outlive the system and can still
// list the services, but the list no longer changes once the notifier is gone.
struct LinuxHidEventSystem::Shared {
    PointerMotionSettings* motion = nullptr;
    udev* context = nullptr;
    udev_monitor* monitor = nullptr;
    std::unique_ptr<QSocketNotifier> notifier;
    std::vector<std::shared_ptr<LinuxHidService>> services;
    std::map<QString, QByteArray> ownTouchpads;  // output devices of taken touchpads, by name
    std::map<int, std::function<void(const std::shared_ptr<HidServiceClient>&)>> addedHandlers;
    // Numbers are not reused, so a client that erases its old number cannot hit another's handler.
    // Clients start at -1, which matches no entry.
    int nextHandler = 0;

    // Opens the node briefly to identify it, then lists and announces it as a service. Nodes such
    // as /dev/input/mouse0, and input devices without a node, are passed over, as are nodes that
    // cannot be opened.
    void add(const char* devnode)
    {
        if (!devnode || std::strncmp(devnode, "/dev/input/event", 16) != 0)
            return;
        // A device plugged in during the first scan can come from both the scan and the monitor;
        // the second report stops here.
        for (const auto& service : services)
            if (service->devnode == devnode)
                return;
        const int fd = ::open(devnode, O_RDONLY | O_NONBLOCK | O_CLOEXEC);
        if (fd < 0)
            return;
        libevdev* dev = nullptr;
        if (libevdev_new_from_fd(fd, &dev) != 0) {
            ::close(fd);
            return;
        }
        const EvdevDeviceKind kind = classifyEvdevDevice(dev);
        std::map<QString, QVariant> properties{
            {QStringLiteral("VendorID"), libevdev_get_id_vendor(dev)},
            {QStringLiteral("ProductID"), libevdev_get_id_product(dev)},
            {QStringLiteral("Product"), QString::fromUtf8(libevdev_get_name(dev))},
            {QStringLiteral("Transport"), transportOf(libevdev_get_id_bustype(dev))},
            {QStringLiteral("PrimaryUsagePage"), usageOf(kind).usagePage},
            {QStringLiteral("PrimaryUsage"), usageOf(kind).usage},
        };
        if (const char* uniq = libevdev_get_uniq(dev); uniq && *uniq)
            properties[QStringLiteral("SerialNumber")] = QString::fromUtf8(uniq);
        // Lets the resolution read as a number before anyone writes it. setProperty() treats
        // exactly this value as no change of speed.
        if (kind != EvdevDeviceKind::keyboard)
            properties[kResolutionKey] = qint64(PointerMotionSettings::kReferenceResolution * 65536);
        // Needs the open descriptor, so it comes before the close below. libevdev_free() leaves
        // the descriptor open, hence the separate close.
        const quint64 id = evdevRegistryID(fd);
        const bool ours = EvdevInput::isOwnDevice(libevdev_get_name(dev));
        if (ours && kind == EvdevDeviceKind::touchpad)
            addOwnTouchpad(QString::fromUtf8(libevdev_get_name(dev)), devnode);
        if (!ours && isUinputDevice(id))
            properties[QStringLiteral("MadeByAnotherProgram")] = true;
        libevdev_free(dev);
        ::close(fd);
        // The program's own devices never become services; an own touchpad output has only been
        // noted for the touchpad it stands for.
        if (kind == EvdevDeviceKind::other || ours)
            return;
        // Taken before `properties` is moved into the service. It finds an output device that was
        // seen earlier than its touchpad; addOwnTouchpad() covers the opposite order.
        const QString name = properties[QStringLiteral("Product")].toString();
        auto service =
            std::make_shared<LinuxHidService>(QByteArray(devnode), id, kind, std::move(properties), motion);
        if (const auto output = ownTouchpads.find(EvdevInput::kOutputNamePrefix + name);
            output != ownTouchpads.end())
            service->setOutputNode(output->second);
        services.push_back(service);
        // Iterates over a copy, because a handler may register another one. The service is already
        // listed, so the newcomer finds it through services().
        const auto handlers = addedHandlers;
        for (const auto& [number, handler] : handlers)
            handler(service);
    }

    // The output device of a touchpad the program takes: its service reads it.
    void addOwnTouchpad(const QString& name, const char* devnode)
    {
        ownTouchpads[name] = devnode;
        for (const auto& service : services)
            if (EvdevInput::kOutputNamePrefix + service->property(QStringLiteral("Product")).toString() ==
                name)
                service->setOutputNode(devnode);
    }

    void remove(const char* devnode)
    {
        if (!devnode)
            return;
        // The node may belong to an output device instead of a service; forgetting it keeps a
        // touchpad added later from opening it.
        std::erase_if(ownTouchpads, [devnode](const auto& entry) { return entry.second == devnode; });
        const auto found = std::find_if(services.begin(), services.end(),
                                        [&](const auto& service) { return service->devnode == devnode; });
        if (found == services.end())
            return;
        // Keeps the service alive while its removal handlers run, after the list has let go of it.
        // Erasing first means those handlers no longer find it in services().
        const std::shared_ptr<LinuxHidService> gone = *found;
        services.erase(found);
        gone->removed();
    }

    // Takes queued udev events until none is left; actions other than add and remove are ignored.
    // The node string belongs to the udev device, so the unref comes last.
    void readMonitor()
    {
        while (udev_device* device = udev_monitor_receive_device(monitor)) {
            const char* action = udev_device_get_action(device);
            if (action && std::strcmp(action, "add") == 0)
                add(udev_device_get_devnode(device));
            if (action && std::strcmp(action, "remove") == 0)
                remove(udev_device_get_devnode(device));
            udev_device_unref(device);
        }
    }
};

namespace {

class Client final : public HidEventSystemClient {
public:
    explicit Client(std::shared_ptr<LinuxHidEventSystem::Shared> shared) : m_shared(std::move(shared)) {}
    // The registered lambda holds a raw `this`, so it has to leave the shared map with the client.
    ~Client() override { m_shared->addedHandlers.erase(m_handler); }

    void setMatching(const QList<HidDeviceMatching>& matching) override { m_matching = matching; }
    // Replaces the client's earlier handler and reports only devices added from now on; those
    // already present come from services(). The matching is evaluated at each arrival, so a later
    // setMatching() applies too.
    void
    registerDeviceMatching(std::function<void(const std::shared_ptr<HidServiceClient>&)> handler) override
    {
        m_shared->addedHandlers.erase(m_handler);
        m_handler = m_shared->nextHandler++;
        m_shared->addedHandlers[m_handler] = [this, handler = std::move(handler)](const auto& service) {
            if (matches(*service))
                handler(service);
        };
    }
    void
    registerEvents(std::function<void(const std::shared_ptr<HidServiceClient>&, const HidEvent&)>) override
    {}
    void registerPropertyChanged(const QString&, std::function<void(const QString&)>) override {}
    std::optional<QList<std::shared_ptr<HidServiceClient>>> services() const override
    {
        QList<std::shared_ptr<HidServiceClient>> list;
        for (const auto& service : m_shared->services)
            if (matches(*service))
                list.append(service);
        return list;
    }
    std::shared_ptr<HidServiceClient> service(quint64 registryID) const override
    {
        for (const auto& service : m_shared->services)
            if (service->registryID() == registryID && matches(*service))
                return service;
        return nullptr;
    }

private:
    bool matches(const HidServiceClient& service) const { return matchesAny(service, m_matching); }

    std::shared_ptr<LinuxHidEventSystem::Shared> m_shared;
    QList<HidDeviceMatching> m_matching;
    int m_handler = -1;
};

}  // namespace

LinuxHidEventSystem::LinuxHidEventSystem(PointerMotionSettings* motion) : m_shared(std::make_shared<Shared>())
{
    m_shared->motion = motion;
}

LinuxHidEventSystem::~LinuxHidEventSystem()
{
    // Goes first: it watches the monitor's descriptor and its lambda refers to Shared, which
    // clients may keep alive beyond this point.
    m_shared->notifier.reset();
    if (m_shared->monitor)
        udev_monitor_unref(m_shared->monitor);
    if (m_shared->context)
        udev_unref(m_shared->context);
}

std::optional<qint32> LinuxHidEventSystem::systemParameter(const QString& key) const
{
    for (const QString& name : kAccelerationKeys)
        if (key == name)
            return 0;
    return std::nullopt;
}

std::unique_ptr<HidEventSystemClient> LinuxHidEventSystem::createClient()
{
    Shared& shared = *m_shared;
    // The context doubles as the mark that devices were read. If udev_new() fails it stays null,
    // so the next call tries again.
    if (!shared.context) {
        // The devices are read when the first client asks, on the main thread.
        shared.context = udev_new();
        if (!shared.context)
            return nullptr;
        // Without a running udev daemon nobody sends "udev" events, so the kernel's own are used.
        const bool daemon = access("/run/udev/control", F_OK) == 0;
        shared.monitor = udev_monitor_new_from_netlink(shared.context, daemon ? "udev" : "kernel");
        // Without a monitor the scan below still fills the list, but plugging and unplugging goes
        // unnoticed.
        if (shared.monitor) {
            udev_monitor_filter_add_match_subsystem_devtype(shared.monitor, "input", nullptr);
            // Receiving starts before the scan, so a device plugged in between is queued rather
            // than missed.
            udev_monitor_enable_receiving(shared.monitor);
            shared.notifier =
                std::make_unique<QSocketNotifier>(udev_monitor_get_fd(shared.monitor), QSocketNotifier::Read);
            // Captures a plain reference: Shared owns the notifier, and a shared pointer here
            // would form a cycle that keeps both alive.
            QObject::connect(shared.notifier.get(), &QSocketNotifier::activated,
                             [&shared] { shared.readMonitor(); });
        }
        udev_enumerate* enumerate = udev_enumerate_new(shared.context);
        udev_enumerate_add_match_subsystem(enumerate, "input");
        udev_enumerate_scan_devices(enumerate);
        udev_list_entry* entry;
        udev_list_entry_foreach(entry, udev_enumerate_get_list_entry(enumerate))
        {
            // Null when the device vanished after the scan; it is then skipped.
            if (udev_device* device =
                    udev_device_new_from_syspath(shared.context, udev_list_entry_get_name(entry))) {
                shared.add(udev_device_get_devnode(device));
                udev_device_unref(device);
            }
        }
        udev_enumerate_unref(enumerate);
    }
    return std::make_unique<Client>(m_shared);
}
