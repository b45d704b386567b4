#pragma once

#include "settings/pages/PagesFixture.h"

#include "config/schemes/ButtonMapping.h"
#include "settings/buttons/ActionSheet.h"

#include <QDialog>

// The settings pages' fixture with helpers for button mappings written as JSON.
struct ButtonsFixture : PagesFixture {
    using PagesFixture::PagesFixture;

    // The compact JSON of the "buttons" section of the scheme at `index` ("-" when none).
    QString buttons(qsizetype index = 0) const
    {
        const QList<Scheme>& schemes = configuration.configuration().schemes;
        if (index >= schemes.size() || !schemes[index].buttons.isPresent())
            return QStringLiteral("-");
        return QString::fromUtf8(JsonWriter::write(schemes[index].buttons->toJson()));
    }
};

// A mapping from its JSON object text.
inline ButtonMapping mappingFrom(const char* json)
{
    return *fromCompactJsonText<ButtonMapping>(QString::fromUtf8(json));
}

// A stand-in for the action sheet: it records the binding it was given, and a test chooses an
// action (or none) and closes it.
struct FakeActionSheet {
    QDialog* sheet = nullptr;
    Binding<MappingAction> selected;
    int opened = 0;

    ActionSheetFactory factory()
    {
        return [this](QWidget* parent, Binding<MappingAction> binding) {
            ++opened;
            sheet = new QDialog(parent);
            selected = std::move(binding);
            return sheet;
        };
    }
    void choose(const MappingAction& action) const
    {
        selected.setValue(action);
        sheet->accept();
    }
};
