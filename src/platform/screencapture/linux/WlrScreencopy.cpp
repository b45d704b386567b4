/*
 * Copies each output of a wlroots compositor into shared memory and paints the copies into one
 * image laid out as the desktop is. It opens a Wayland connection of its own, collects the needed
 * globals from the registry, and learns the place and scale of each output through listeners. Each
 * output then goes through the same exchange: ask for a frame, wait for the buffer the compositor
 * wants, provide it, wait until it is filled. Listeners only record what they are told; the
 * waiting code tests those records. Globals are released by hand before the connection closes.
 */
#include "platform/screencapture/linux/WlrScreencopy.h"

#include "platform/session/linux/WaylandConnection.h"
#include "wlr-screencopy-unstable-v1-client-protocol.h"

#include <QElapsedTimer>
#include <QPainter>

#include <wayland-client.h>

#include <cerrno>
#include <cstring>
#include <memory>
#include <vector>

#include <poll.h>
#include <sys/mman.h>
#include <unistd.h>

namespace {

struct Output {
    wl_output* output = nullptr;
    QPoint place;  // in the compositor's space
    qint32 scale = 1;
};

struct Globals {
    // The first three kinds of object bound from the registry are all needed for a copy; a null
    // pointer or an empty list means that the compositor did not announce that kind.
    wl_shm* shm = nullptr;
    zwlr_screencopy_manager_v1* manager = nullptr;
    std::vector<Output> outputs;
};

// One output's copy as it goes.
struct Frame {
    quint32 format = 0;
    quint32 width = 0;
    quint32 height = 0;
    quint32 stride = 0;
    bool offered = false;  // the compositor said what buffer it wants
    bool yInverted = false;
    bool ready = false;
    bool failed = false;
};

void outputGeometry(void* data, wl_output*, int32_t x, int32_t y, int32_t, int32_t, int32_t, const char*, const char*,
                    int32_t)
{
    static_cast<Output*>(data)->place = QPoint(x, y);
}
void outputMode(void*, wl_output*, uint32_t, int32_t, int32_t, int32_t) {}
void outputDone(void*, wl_output*) {}
void outputScale(void* data, wl_output*, int32_t factor)
{
    // Kept at 1 or more because the image size is later divided by it.
    static_cast<Output*>(data)->scale = std::max(1, factor);
}

const wl_output_listener kOutputListener = {
    .geometry = outputGeometry,
    .mode = outputMode,
    .done = outputDone,
    .scale = outputScale,
};

void frameBuffer(void* data, zwlr_screencopy_frame_v1*, uint32_t format, uint32_t width, uint32_t height,
                 uint32_t stride)
{
    // Starts the record afresh from the offer but carries `yInverted` over, so a flags event that
    // came before it is not lost.
    auto* frame = static_cast<Frame*>(data);
    *frame = Frame{format, width, height, stride, true, frame->yInverted};
}
void frameFlags(void* data, zwlr_screencopy_frame_v1*, uint32_t flags)
{
    static_cast<Frame*>(data)->yInverted = flags & ZWLR_SCREENCOPY_FRAME_V1_FLAGS_Y_INVERT;
}
void frameReady(void* data, zwlr_screencopy_frame_v1*, uint32_t, uint32_t, uint32_t)
{
    static_cast<Frame*>(data)->ready = true;
}
void frameFailed(void* data, zwlr_screencopy_frame_v1*)
{
    static_cast<Frame*>(data)->failed = true;
}
// The events below need no action, but a listener must have a function for each event that can
// arrive, or libwayland aborts the program.
void frameDamage(void*, zwlr_screencopy_frame_v1*, uint32_t, uint32_t, uint32_t, uint32_t) {}
void frameDmabuf(void*, zwlr_screencopy_frame_v1*, uint32_t, uint32_t, uint32_t) {}
void frameBufferDone(void*, zwlr_screencopy_frame_v1*) {}

const zwlr_screencopy_frame_v1_listener kFrameListener = {
    .buffer = frameBuffer,
    .flags = frameFlags,
    .ready = frameReady,
    .failed = frameFailed,
    .damage = frameDamage,
    .linux_dmabuf = frameDmabuf,
    .buffer_done = frameBufferDone,
};

// Dispatches until `done` holds, the connection breaks or the time is up.
bool dispatchUntil(wl_display* display, const std::function<bool()>& done, const QElapsedTimer& clock,
                   int timeoutMs)
{
    while (!done()) {
        // The time left is worked out anew on each turn, so events that do not fulfil `done`
        // cannot stretch the wait beyond the limit.
        const qint64 left = timeoutMs - clock.elapsed();
        if (left <= 0)
            return false;
        // Reading may be announced only while no event is queued, so queued events are dispatched
        // until it succeeds. Each success must be matched by either a read or a cancel, which the
        // two ways out of the poll below provide.
        while (wl_display_prepare_read(display) != 0) {
            if (wl_display_dispatch_pending(display) < 0)
                return false;
        }
        // Requests so far wait in the client's own buffer; unsent, the compositor would have
        // nothing to answer and the poll would run out.
        wl_display_flush(display);
        pollfd readable{wl_display_get_fd(display), POLLIN, 0};
        const int result = ::poll(&readable, 1, int(left));
        if (result <= 0) {
            wl_display_cancel_read(display);
            if (result < 0 && errno != EINTR)
                return false;
            continue;
        }
        if (wl_display_read_events(display) < 0 || wl_display_dispatch_pending(display) < 0)
            return false;
    }
    return true;
}

// The image of one output; none with the reason in `error`.
std::optional<QImage> copyOutput(wl_display* display, const Globals& globals, const Output& output,
                                 const QElapsedTimer& clock, int timeoutMs, QString* error)
{
    // Declared before `owned`, so it is destroyed after it: the listener holds its address for as
    // long as the frame object exists.
    Frame frame;
    // The 0 leaves the mouse pointer out of the copy.
    zwlr_screencopy_frame_v1* copy = zwlr_screencopy_manager_v1_capture_output(globals.manager, 0, output.output);
    const std::unique_ptr<zwlr_screencopy_frame_v1, void (*)(zwlr_screencopy_frame_v1*)> owned(
        copy, zwlr_screencopy_frame_v1_destroy);
    zwlr_screencopy_frame_v1_add_listener(copy, &kFrameListener, &frame);
    if (!dispatchUntil(display, [&] { return frame.offered || frame.failed; }, clock, timeoutMs) || frame.failed) {
        *error = QStringLiteral("the compositor refused to copy the screen");
        return std::nullopt;
    }
    QImage::Format format = QImage::Format_Invalid;
    if (frame.format == WL_SHM_FORMAT_XRGB8888)
        format = QImage::Format_RGB32;
    else if (frame.format == WL_SHM_FORMAT_ARGB8888)
        format = QImage::Format_ARGB32;
    // Worked out in 64 bits, as two 32-bit factors can exceed 32. The limit of 1 GiB also lets the
    // size fit the signed 32-bit argument of the pool. An output of 3840 by 2160 with a stride of
    // 15360 takes 33177600 bytes.
    const qint64 size = qint64(frame.stride) * frame.height;
    if (format == QImage::Format_Invalid || frame.width == 0 || frame.height == 0 || frame.stride < frame.width * 4 ||
        size > (qint64(1) << 30)) {
        *error = QStringLiteral("the compositor offers the screen in a form the program cannot read");
        return std::nullopt;
    }
    // Memory behind a descriptor, which can be passed to the compositor. It starts out empty and
    // must be given its size before it is mapped.
    const int memory = ::memfd_create("tervalin-screencopy", MFD_CLOEXEC);
    if (memory < 0 || ::ftruncate(memory, size) != 0) {
        if (memory >= 0)
            ::close(memory);
        *error = QStringLiteral("no memory for the screen's copy");
        return std::nullopt;
    }
    // The mapping must be shared; with a private one the compositor's writes would not be sure to
    // show up here.
    void* pixels = ::mmap(nullptr, size_t(size), PROT_READ | PROT_WRITE, MAP_SHARED, memory, 0);
    if (pixels == MAP_FAILED) {
        ::close(memory);
        *error = QStringLiteral("no memory for the screen's copy");
        return std::nullopt;
    }
    wl_shm_pool* pool = wl_shm_create_pool(globals.shm, memory, int32_t(size));
    // The buffer repeats the offered size, stride and format exactly, since the compositor refuses
    // to copy into one that differs.
    wl_buffer* buffer = wl_shm_pool_create_buffer(pool, 0, int32_t(frame.width), int32_t(frame.height),
                                                  int32_t(frame.stride), frame.format);
    zwlr_screencopy_frame_v1_copy(copy, buffer);
    // `dispatchUntil` also returns true on failure, which ends the wait early, so `ready` is
    // tested once more.
    const bool copied = dispatchUntil(display, [&] { return frame.ready || frame.failed; }, clock, timeoutMs) &&
                        frame.ready;
    std::optional<QImage> image;
    if (copied) {
        // The QImage only wraps the mapping, which is unmapped below, hence the deep copy.
        image = QImage(static_cast<const uchar*>(pixels), int(frame.width), int(frame.height), int(frame.stride),
                       format)
                    .copy();
        // Rows that came bottom first are turned over vertically; left and right stay as they are.
        if (frame.yInverted)
            image = image->mirrored(false, true);
    } else {
        *error = frame.failed ? QStringLiteral("the compositor refused to copy the screen")
                              : QStringLiteral("the compositor did not copy the screen in time");
    }
    wl_buffer_destroy(buffer);
    wl_shm_pool_destroy(pool);
    ::munmap(pixels, size_t(size));
    ::close(memory);
    return image;
}

std::unique_ptr<WaylandConnection> connect(Globals& globals)
{
    return WaylandConnection::open([&globals](wl_registry* registry, uint32_t name, const char* interface,
                                              uint32_t version) {
        // Only the first shm and the first manager are bound, while every output announced is
        // kept.
        if (std::strcmp(interface, wl_shm_interface.name) == 0 && !globals.shm) {
            globals.shm = static_cast<wl_shm*>(wl_registry_bind(registry, name, &wl_shm_interface, 1));
        } else if (std::strcmp(interface, zwlr_screencopy_manager_v1_interface.name) == 0 && !globals.manager) {
            globals.manager = static_cast<zwlr_screencopy_manager_v1*>(
                wl_registry_bind(registry, name, &zwlr_screencopy_manager_v1_interface, 1));
        } else if (std::strcmp(interface, wl_output_interface.name) == 0) {
            // Scale events exist from version 2 of wl_output; a compositor offering only version 1
            // sends none and the scale stays 1. Higher versions are not asked for, since they add
            // events that the listener has no functions for.
            globals.outputs.push_back(
                {static_cast<wl_output*>(wl_registry_bind(registry, name, &wl_output_interface,
                                                          std::min<uint32_t>(version, 2))),
                 {},
                 1});
        }
    });
}

void release(Globals& globals)
{
    // Runs while the connection is still open, as these proxies belong to its display and
    // destroying them uses it.
    for (const Output& output : globals.outputs)
        wl_output_destroy(output.output);
    if (globals.manager)
        zwlr_screencopy_manager_v1_destroy(globals.manager);
    if (globals.shm)
        wl_shm_destroy(globals.shm);
}

}  // namespace

bool wlrScreencopyAvailable()
{
    Globals globals;
    const std::unique_ptr<WaylandConnection> connection = connect(globals);
    // Outputs are not asked about here, so this can be true where a copy still fails for want of
    // one.
    const bool available = connection && globals.manager && globals.shm;
    release(globals);
    return available;
}

std::optional<FrozenScreens> wlrScreencopyScreens(QString* error, int timeoutMs)
{
    Globals globals;
    const std::unique_ptr<WaylandConnection> connection = connect(globals);
    std::optional<FrozenScreens> screens;
    if (!connection || !globals.manager || !globals.shm || globals.outputs.empty()) {
        *error = QStringLiteral("the compositor offers no screen copy");
        release(globals);
        return screens;
    }
    // One clock serves all outputs: what the first copy uses up is missing for the next.
    QElapsedTimer clock;
    clock.start();
    // The outputs' places and scales.
    for (Output& output : globals.outputs)
        wl_output_add_listener(output.output, &kOutputListener, &output);
    // Returns once the compositor has handled the requests so far, by which time the listeners
    // have received the initial place and scale of each output.
    wl_display_roundtrip(connection->display());
    std::vector<std::pair<QImage, QRect>> copies;
    QRect desktop;
    qreal scale = 1;
    for (const Output& output : globals.outputs) {
        std::optional<QImage> image = copyOutput(connection->display(), globals, output, clock, timeoutMs, error);
        // One output that cannot be copied fails the whole capture, rather than leaving a black
        // hole in the image. `screens` is still empty here and `copyOutput` has set the reason.
        if (!image) {
            release(globals);
            return screens;
        }
        // Pixels become desktop points: a 3840 by 2160 copy at scale 2 placed at (1920, 0) covers
        // 1920 by 1080 points there.
        const QRect place(output.place, image->size() / output.scale);
        desktop |= place;
        scale = std::max<qreal>(scale, output.scale);
        copies.emplace_back(std::move(*image), place);
    }
    // Next to a 1920 by 1080 output of scale 1 at the origin, that one makes a desktop of 3840 by
    // 1080 and an image of 7680 by 2160. The first is enlarged to 3840 by 2160, the second drawn
    // unscaled from x = 3840.
    QImage image(desktop.size() * scale, QImage::Format_RGB32);
    image.fill(Qt::black);
    QPainter painter(&image);
    for (const auto& [copy, place] : copies) {
        const QRect at = place.translated(-desktop.topLeft());
        painter.drawImage(QRectF(at.topLeft() * scale, at.size() * scale), copy, QRectF(copy.rect()));
    }
    // The painter must let go of the image before it is moved into the result.
    painter.end();
    release(globals);
    screens = FrozenScreens{std::move(image), desktop};
    return screens;
}
