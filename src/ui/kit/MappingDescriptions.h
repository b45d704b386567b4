#pragma once

#include "config/schemes/ButtonMapping.h"

#include <QLabel>
#include <QWidget>

#include <functional>

class Preferences;

// A mapping's trigger as texts side by side, 5 pixels apart (mappingTriggerTexts). With
// nothing to describe it shows the fallback widget when one is given, else "Not specified".
class ButtonMappingButtonDescription : public QWidget {
    Q_OBJECT
public:
    ButtonMappingButtonDescription(const ButtonMapping& mapping, bool showPartial = false,
                                   std::function<QWidget*()> fallback = {}, QWidget* parent = nullptr);
    // The texts shown, in order (empty when the fallback is shown).
    QStringList texts() const;
};

// A mapping's action as its one-line description, in the secondary colour.
class ButtonMappingActionDescription : public QLabel {
    Q_OBJECT
public:
    ButtonMappingActionDescription(const ButtonMapping::Action& action, const Preferences& preferences,
                                   QWidget* parent = nullptr);
};
