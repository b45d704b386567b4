#pragma once

#include "config/schemes/MappingAction.h"
#include "ui/kit/Binding.h"

#include <functional>

class QDialog;
class QObject;
class QWidget;

// Makes the action picker's sheet over `parent`, bound to the action being chosen. The caller
// opens it window-modal and hears the outcome when it finishes (the sheet writes its choice
// through the binding and closes itself). The sheet deletes itself when closed.
using ActionSheetFactory = std::function<QDialog*(QWidget* parent, Binding<MappingAction> selected)>;

// Opens the sheet made by `factory` over `parent`; `finished` runs once when it closes, by
// whatever path, unless `context` is gone by then. Returns the sheet, or null when there is no
// factory.
QDialog* openActionSheet(const ActionSheetFactory& factory, QWidget* parent, Binding<MappingAction> selected,
                         const QObject* context, std::function<void()> finished);
