#pragma once

// Watches the snapshots a targets facility publishes, on a thread of its own, for a focus that
// names no window or no application: what a key would reach while the focus passes from one
// window to another.
#include "platform/targets/InputTargets.h"

#include <atomic>
#include <chrono>
#include <thread>

class WindowlessFocusWatch {
public:
    explicit WindowlessFocusWatch(const InputTargets& targets)
        : m_thread([this, &targets] {
              while (!m_stop.load()) {
                  const InputTargetsSnapshot now = targets.current();
                  if (now.focus.window == 0 || now.focus.application[0] == 0)
                      ++m_windowless;
                  std::this_thread::sleep_for(std::chrono::microseconds(200));
              }
          })
    {}
    ~WindowlessFocusWatch() { stop(); }
    WindowlessFocusWatch(const WindowlessFocusWatch&) = delete;
    WindowlessFocusWatch& operator=(const WindowlessFocusWatch&) = delete;

    // Ends the watch; how many of the snapshots seen named no window or no application.
    int stop()
    {
        m_stop = true;
        if (m_thread.joinable())
            m_thread.join();
        return m_windowless.load();
    }

private:
    std::atomic<bool> m_stop{false};
    std::atomic<int> m_windowless{0};
    std::thread m_thread;
};
