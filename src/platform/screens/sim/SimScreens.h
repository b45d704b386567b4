/*
 * Answers screen and pointer queries from two public fields that its user sets directly.
 */
#pragma once

#include "platform/screens/Screens.h"

class SimScreens final : public Screens {
public:
    QList<ScreenInfo> screens() const override { return list; }
    std::optional<QPointF> pointerLocation() const override { return pointer; }

    QList<ScreenInfo> list;
    std::optional<QPointF> pointer;
};
