#pragma once

#include "platform/typing/TextTyping.h"
#include "platform/workspace/linux/X11Display.h"

#include <QList>

#include <memory>

class ApplicationActivation;
class EventTaps;
class QTimer;
class SyntheticKeyboard;

// Typing on Linux. On X11 (its own connection): XTest key presses on spare keycodes (keycodes
// with no symbol), each remapped to one scalar's keysym for the time it takes clients to read
// the press, then given back their empty mapping; the focus is the active window's process
// (the frontmost application's) and a process's window is brought forward through
// _NET_ACTIVE_WINDOW. In a Wayland session (or without an X11 display) the route is the
// clipboard, and Ctrl+V goes through the input backend's virtual keyboard; on X11 Ctrl+V is
// the display server's `SyntheticKeyboard`.
class LinuxTextTyping final : public TextTyping {
public:
    // The focus is the frontmost application that `activation` tells.
    LinuxTextTyping(EventTaps& eventTaps, const ApplicationActivation& activation,
                    SyntheticKeyboard& keyboard);
    ~LinuxTextTyping() override;

    Route route() const override;
    std::optional<pid_t> focusedProcess() const override;
    void focusProcess(pid_t pid, std::function<void(bool)> done) override;
    bool typeKeys(const QString& text) override;
    bool pressPaste(bool terminal) override;

    // How long a remapped keycode keeps its keysym after its press: clients look the keysym up
    // when they handle the press, which may be a little later.
    static constexpr int kMappingHoldMs = 150;

private:
    void typeNextBatch();
    void restoreMapping();
    std::optional<quint32> windowOfProcess(pid_t pid) const;

    EventTaps& m_eventTaps;
    const ApplicationActivation& m_activation;
    SyntheticKeyboard& m_keyboard;
    std::optional<X11Display> m_display;
    bool m_wayland = false;
    quint32 m_pidAtom = 0;
    quint32 m_activeAtom = 0;
    quint32 m_clientListAtom = 0;
    // Scalars waiting for a spare keycode, in order; typed a batch at a time.
    QList<quint32> m_pending;
    QList<quint8> m_remapped;
    std::unique_ptr<QTimer> m_restoreTimer;
};
