#pragma once

#include "platform/hid/HidEventSystem.h"

// The HID event system on Linux. Reading the input devices is not built yet, so no client can
// be created and no system parameter read; callers see an event system that cannot be
// reached.
class LinuxHidEventSystem final : public HidEventSystem {
public:
    std::unique_ptr<HidEventSystemClient> createClient() override { return nullptr; }
    std::optional<qint32> systemParameter(const QString&) const override { return std::nullopt; }
};
