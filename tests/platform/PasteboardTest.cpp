/*
 * Puts the in-memory pasteboard and the Qt one through the same steps, then checks the Qt one
 * against the application's clipboard in both directions: what it writes there, and what it
 * notices when something else writes.
 */
#include "platform/pasteboard/linux/QtPasteboard.h"
#include "platform/pasteboard/sim/SimPasteboard.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QMimeData>

#include <gtest/gtest.h>

namespace {

// Bytes that no text codec would keep: a PNG signature and every byte value.
QByteArray binary()
{
    // The length is given explicitly; the loop then adds the values 0 to 255, for 264 bytes in
    // all. The zero byte among them would cut short any copy that treats the data as a C string.
    QByteArray bytes("\x89PNG\r\n\x1a\n", 8);
    for (int i = 0; i < 256; ++i)
        bytes.append(char(i));
    return bytes;
}

// Both forms keep the bytes of each type exactly, count changes and start afresh on clear.
TEST(Pasteboard, KeepsBytesAndTextAndCountsChanges)
{
    SimPasteboard sim;
    QtPasteboard qt;
    for (Pasteboard* board : std::initializer_list<Pasteboard*>{&sim, &qt}) {
        const qint64 before = board->changeCount();
        board->clearContents();
        ASSERT_TRUE(board->setData(binary(), Pasteboard::pngType()));
        EXPECT_GT(board->changeCount(), before);
        EXPECT_EQ(board->data(Pasteboard::pngType()), binary());
        EXPECT_TRUE(board->types().contains(Pasteboard::pngType()));

        // No clear comes before this, so the text is added beside the image and must not push it
        // out.
        ASSERT_TRUE(board->setString(QStringLiteral("Grüße\tand a tab")));
        EXPECT_EQ(board->string(), QStringLiteral("Grüße\tand a tab"));
        EXPECT_EQ(board->data(Pasteboard::pngType()), binary()) << "data set since the clear stays";

        board->clearContents();
        EXPECT_EQ(board->data(Pasteboard::pngType()), std::nullopt);
        EXPECT_EQ(board->string(), std::nullopt);
    }
}

TEST(Pasteboard, QtFormHoldsThePngBytesAsGivenAndSeesOtherWriters)
{
    QtPasteboard board;
    board.clearContents();
    board.setData(binary(), Pasteboard::pngType());
    const QMimeData* mime = QGuiApplication::clipboard()->mimeData();
    ASSERT_NE(mime, nullptr);
    EXPECT_EQ(mime->data(QStringLiteral("image/png")), binary());

    const qint64 before = board.changeCount();
    // Goes straight to the clipboard and past the board, which still has to raise its count and
    // drop its own idea of the contents.
    QGuiApplication::clipboard()->setText(QStringLiteral("from elsewhere"));
    EXPECT_GT(board.changeCount(), before);
    EXPECT_EQ(board.string(), QStringLiteral("from elsewhere"));
}

}  // namespace
