// Feeds arbitrary reports to the readers of what the KWin script and the GNOME Shell
// extension send over the bus (their window lists, JSON text), and checks what the window
// lists rely on.

#include "FuzzCheck.h"
#include "platform/windowserver/linux/GnomeShellWindowList.h"
#include "platform/windowserver/linux/KWinWindowSystem.h"

#include <cstdint>

// The first byte chooses the reader (KWin's when even); the rest is the report.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size < 1)
        return 0;
    const QByteArray report(reinterpret_cast<const char*>(data + 1), qsizetype(size - 1));
    if ((data[0] & 1) == 0) {
        const std::optional<KWinWindowSystem::State> state = KWinWindowSystem::parseState(report);
        if (!state)
            return 0;
        for (const KWinWindowSystem::Window& window : state->windows)
            check(window.id != 0, "a window has a number");
        return 0;
    }
    const std::optional<GnomeShellWindowList::State> state = GnomeShellWindowList::parse(QString::fromUtf8(report));
    if (!state)
        return 0;
    for (const GnomeShellWindowList::Window& window : state->windows) {
        check(window.id != 0, "a window has a number");
        check(state->find(window.id) != nullptr, "every window is found by its number");
    }
    return 0;
}
