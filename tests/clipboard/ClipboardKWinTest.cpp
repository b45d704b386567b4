// The Wayland clipboard under KWin: the data-control monitor against a real KWin, headless, in
// a private session the test starts (skipped, with the reason, where KWin cannot start).
#include "WaylandClipboardChecks.h"
#include "platform/clipboardmonitor/linux/WlrDataControlClipboardMonitor.h"
#include "support/KWinSession.h"

#include <gtest/gtest.h>

namespace {

// KWin gives data control to every client of the session, the program among them: a text
// copied in another client reaches the history.
TEST(KWinClipboard, CopiesReachTheHistory)
{
    KWinSession session;
    session.startOrSkip();
    qputenv("WAYLAND_DISPLAY", QFile::encodeName(session.display()));
    const std::unique_ptr<WlrDataControlClipboardMonitor> monitor = WlrDataControlClipboardMonitor::start();
    ASSERT_TRUE(monitor) << "KWin offers no data control";
    expectCopyReachesHistory(
        [&session](const QString& command) {
            return session.open(QStringLiteral("sh"), {QStringLiteral("-c"), command});
        },
        *monitor);
}

}  // namespace
