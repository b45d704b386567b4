#pragma once

#include "platform/workspace/ApplicationActivation.h"
#include "platform/workspace/linux/X11Display.h"

#include <map>
#include <memory>

class QSocketNotifier;

// The frontmost application on X11: the process (_NET_WM_PID) of the active window
// (_NET_ACTIVE_WINDOW), followed through the root window's property changes. Without an X11
// display (a Wayland session) no application is known to be in front and none is reported.
class LinuxApplicationActivation final : public ApplicationActivation {
public:
    LinuxApplicationActivation();
    ~LinuxApplicationActivation() override;

    std::optional<pid_t> frontmostProcess() const override;
    Subscription observeActivation(std::function<void()> handler) override;

private:
    void readEvents();

    std::optional<X11Display> m_display;
    quint32 m_pidAtom = 0;
    quint32 m_activeAtom = 0;
    std::optional<pid_t> m_last;
    std::unique_ptr<QSocketNotifier> m_notifier;
    std::shared_ptr<std::map<int, std::function<void()>>> m_handlers;
    int m_nextHandler = 0;
};
