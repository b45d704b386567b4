/*
 * Checks a sheet end to end: a client process shows it on a virtual X display, and the test
 * watches it over its own xcb connection. The client's standard output gives the two window ids;
 * with them the test reads properties and geometry from the X server and sends faked pointer and
 * key events. The steps depend on their order: the place is measured before the drag, and Escape
 * comes last because it ends the sheet. Client, window manager and server run asynchronously, so
 * their effects are polled for.
 */
#include "support/XvfbDisplay.h"

#include <QDir>
#include <QImage>
#include <QProcess>
#include <QRect>

#include <xcb/xtest.h>

#include <gtest/gtest.h>

#include <cstdlib>

namespace {

// A keysym; the server's keyboard mapping has to turn it into a keycode before it can be faked.
constexpr xcb_keysym_t kEscape = 0xff1b;

// Where `window` lies on the root window, its size with it.
QRect rootGeometry(xcb_connection_t* c, xcb_window_t root, xcb_window_t window)
{
    xcb_get_geometry_reply_t* geometry = xcb_get_geometry_reply(c, xcb_get_geometry(c, window), nullptr);
    // The geometry reply counts x and y from the window's parent, which may be a window manager's
    // frame, so the window's own origin is translated to the root instead.
    xcb_translate_coordinates_reply_t* place =
        xcb_translate_coordinates_reply(c, xcb_translate_coordinates(c, window, root, 0, 0), nullptr);
    QRect rect;
    // Either reply is null when its request fails, for example once the window is gone; the result
    // is then a null rectangle.
    if (geometry && place)
        rect = QRect(place->dst_x, place->dst_y, geometry->width, geometry->height);
    std::free(geometry);
    std::free(place);
    return rect;
}

void savePicture(xcb_connection_t* c, xcb_window_t root, const QString& name)
{
    // The area is fixed, so the root has to be at least 1280 × 800: a larger area than the root
    // fails the request, and no picture is saved.
    xcb_get_image_reply_t* image = xcb_get_image_reply(
        c, xcb_get_image(c, XCB_IMAGE_FORMAT_Z_PIXMAP, root, 0, 0, 1280, 800, ~0u), nullptr);
    if (!image)
        return;
    QDir().mkpath(QStringLiteral(TERVALIN_TEST_OUTPUT));
    // The image borrows the reply's memory, so the reply is freed only after this. RGB32 reads
    // four bytes per pixel, 5120 per row.
    QImage(xcb_get_image_data(image), 1280, 800, QImage::Format_RGB32)
        .copy()
        .save(QStringLiteral(TERVALIN_TEST_OUTPUT "/") + name);
    std::free(image);
}

// `detail` is the button number or the keycode; for a motion, 0 makes `at` an absolute position on
// the root. Buttons and keys ignore `at` and act where the pointer or the focus is.
void fake(xcb_connection_t* c, xcb_window_t root, uint8_t type, uint8_t detail, QPoint at = {})
{
    xcb_test_fake_input(c, type, detail, XCB_CURRENT_TIME, root, int16_t(at.x()), int16_t(at.y()), 0);
    // xcb buffers requests; without the flush the event could stay in this process while the test
    // waits for its effect.
    xcb_flush(c);
}

}  // namespace

// A sheet under openbox: no window manager frame (so no minimise or maximise button), its own
// title row instead, which moves it; centred on the window under it, modal to it, and closed
// by Escape.
TEST(SheetOnX11, DrawsItsOwnTitleRowThatMovesItAndEscapeClosesIt)
{
    XvfbDisplay display;
    ASSERT_TRUE(display.start());
    xcb_connection_t* c = xcb_connect(display.name.toLocal8Bit().constData(), nullptr);
    ASSERT_FALSE(xcb_connection_has_error(c));
    const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(c)).data->root;
    xcb_ewmh_connection_t ewmh;
    ASSERT_TRUE(xcb_ewmh_init_atoms_replies(&ewmh, xcb_ewmh_init_atoms(c, &ewmh), nullptr));
    ASSERT_TRUE(waitForWindowManager(ewmh, root));

    QProcess client;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("DISPLAY"), display.name);
    client.setProcessEnvironment(env);
    client.start(QStringLiteral(SHEET_CLIENT), {});
    ASSERT_TRUE(client.waitForStarted(5000));
    QList<QByteArray> lines;
    const auto readLines = [&] {
        client.waitForReadyRead(50);
        // Only whole lines are taken; a half-received one stays buffered for the next call.
        while (client.canReadLine())
            lines.append(client.readLine().trimmed());
    };
    ASSERT_TRUE(waitFor([&] {
        readLines();
        return !lines.isEmpty() && lines.last().startsWith("ready");
    })) << client.readAllStandardError().toStdString();
    // "ready 41 42" splits into three parts, so the ids are at 1 and 2, in decimal as the client
    // prints them.
    const QList<QByteArray> ready = lines.last().split(' ');
    const auto sheet = xcb_window_t(ready[1].toULongLong());
    const auto parent = xcb_window_t(ready[2].toULongLong());

    // Managed by openbox (it names the frame it gave), and given none.
    xcb_ewmh_get_extents_reply_t extents{};
    ASSERT_TRUE(waitFor([&] {
        return xcb_ewmh_get_frame_extents_reply(&ewmh, xcb_ewmh_get_frame_extents(&ewmh, sheet), &extents,
                                                nullptr) == 1;
    }));
    EXPECT_EQ(extents.top + extents.bottom + extents.left + extents.right, 0u)
        << "frame " << extents.left << " " << extents.right << " " << extents.top << " " << extents.bottom;

    xcb_get_property_reply_t* transient = xcb_get_property_reply(
        c, xcb_get_property(c, 0, sheet, XCB_ATOM_WM_TRANSIENT_FOR, XCB_ATOM_WINDOW, 0, 1), nullptr);
    ASSERT_TRUE(transient);
    // The length is in bytes: 4 is exactly one window id, and anything less would leave nothing to
    // read below.
    EXPECT_EQ(xcb_get_property_value_length(transient), 4);
    EXPECT_EQ(*static_cast<xcb_window_t*>(xcb_get_property_value(transient)), parent);
    std::free(transient);
    xcb_ewmh_get_atoms_reply_t states{};
    ASSERT_TRUE(
        xcb_ewmh_get_wm_state_reply(&ewmh, xcb_ewmh_get_wm_state(&ewmh, sheet), &states, nullptr) == 1);
    bool modal = false;
    for (uint32_t i = 0; i < states.atoms_len; ++i)
        modal = modal || states.atoms[i] == ewmh._NET_WM_STATE_MODAL;
    // The atoms lie in the reply that this frees, so the loop has to come first.
    xcb_ewmh_get_atoms_reply_wipe(&states);
    EXPECT_TRUE(modal);

    const QRect start = rootGeometry(c, root, sheet);
    const QRect under = rootGeometry(c, root, parent);
    // The content's 320 × 180, the title row and the outline around it.
    EXPECT_EQ(start.width(), 322);
    // The width is 320 and one pixel on either side. The same outline brings the height to 182, so
    // more than 200 leaves at least 19 rows for the title.
    EXPECT_GT(start.height(), 200);
    EXPECT_LE((start.center() - under.center()).manhattanLength(), 40)
        << "sheet " << start.x() << "," << start.y() << " under " << under.x() << "," << under.y();
    savePicture(c, root, QStringLiteral("sheet-openbox.png"));

    // Dragged by its title row. The pointer keeps wobbling by a pixel at the end until the
    // sheet follows: whoever moves it (openbox, or the sheet itself) may take the drag over
    // only after the first moves went by.
    const QPoint grip = start.topLeft() + QPoint(start.width() / 2, 12);
    // Pointer and sheet shift by the same offset. A sheet 322 wide at (390, 310) is gripped at
    // (551, 322), dragged to (671, 382) and ends at (510, 370).
    const QPoint target = grip + QPoint(120, 60);
    const QPoint moved = start.topLeft() + QPoint(120, 60);
    fake(c, root, XCB_MOTION_NOTIFY, 0, grip);
    fake(c, root, XCB_BUTTON_PRESS, 1);
    // Six steps of (20, 10) add up to the whole (120, 60).
    for (int step = 1; step <= 6; ++step)
        fake(c, root, XCB_MOTION_NOTIFY, 0, grip + QPoint(20, 10) * step);
    int wobble = 0;
    EXPECT_TRUE(waitFor([&] {
        // The offset alternates between 1 and 0, so each poll is a real motion; that is why x may
        // be one pixel off below.
        fake(c, root, XCB_MOTION_NOTIFY, 0, target + QPoint(++wobble % 2, 0));
        const QPoint now = rootGeometry(c, root, sheet).topLeft();
        return std::abs(now.x() - moved.x()) <= 1 && now.y() == moved.y();
    })) << "now at " << rootGeometry(c, root, sheet).x() << "," << rootGeometry(c, root, sheet).y();
    // Ends the wobble on the exact target before the release, so that the final place can be
    // compared without tolerance.
    fake(c, root, XCB_MOTION_NOTIFY, 0, target);
    fake(c, root, XCB_BUTTON_RELEASE, 1);
    EXPECT_TRUE(waitFor([&] { return rootGeometry(c, root, sheet).topLeft() == moved; }));
    savePicture(c, root, QStringLiteral("sheet-openbox-moved.png"));

    const xcb_keycode_t escape = keycodeOf(c, kEscape);
    ASSERT_NE(escape, 0);
    fake(c, root, XCB_KEY_PRESS, escape);
    fake(c, root, XCB_KEY_RELEASE, escape);
    // 0 is QDialog::Rejected, the result of a dialog dismissed by Escape.
    EXPECT_TRUE(waitFor([&] {
        readLines();
        return lines.contains("closed 0");
    }));

    // The parent window is still open, so closing the sheet does not end the client's event loop.
    client.kill();
    client.waitForFinished(5000);
    xcb_ewmh_connection_wipe(&ewmh);
    xcb_disconnect(c);
}
