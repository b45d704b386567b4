#pragma once

#include "platform/accessibility/Accessibility.h"

class SimAccessibility final : public Accessibility {
public:
    bool isTrusted() const override { return trusted; }
    void requestTrust() override { ++trustRequests; }
    bool trusted = true;
    int trustRequests = 0;
};
