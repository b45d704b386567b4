#pragma once

#include "platform/screens/Screens.h"

// From Qt's screens; empty without a GUI application.
class LinuxScreens final : public Screens {
public:
    QList<ScreenInfo> screens() const override;
    std::optional<QPointF> pointerLocation() const override;
};
