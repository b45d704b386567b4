#pragma once

#include "settings/pages/PagesFixture.h"

#include "config/schemes/ButtonMapping.h"
#include "editors/ButtonsSettingsState.h"
#include "settings/buttons/ActionSheet.h"
#include "settings/buttons/ButtonsPageServices.h"
#include "ui/state/SettingsState.h"

#include <QDialog>
#include <QLabel>
#include <QPointer>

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

// A stand-in for the trigger recorder: it holds the recording flag while it exists, and a test
// "records" by writing through its binding.
class FakeRecorder : public QLabel {
public:
    FakeRecorder(SettingsState& settings, Binding<ButtonMapping> mapping, QWidget* parent)
        : QLabel(QStringLiteral("Recording…"), parent), settings(&settings), mapping(std::move(mapping))
    {
        settings.setRecording(true);
    }
    ~FakeRecorder() override { settings->setRecording(false); }
    SettingsState* settings;
    Binding<ButtonMapping> mapping;
};

// The test mouse's scheme with one mapping of its own (of button 7), so that connecting the
// mouse adds none of the default mappings.
inline QString baseMouseScheme()
{
    return QStringLiteral(R"([{%1, "buttons": {"mappings": [{"button": 7, "action": "launchpad"}]}}])")
        .arg(QLatin1String(kPagesMouseIf));
}

// The test mouse's condition for the application "com.example.a".
inline const char* kPagesMouseAppIf =
    R"("if": {"device": {"vendorID": "0x046d", "productID": "0xc52b"}, "app": "com.example.a"})";

// The test mouse's scheme with the given "buttons" section, and its scheme for the application
// with the given sections.
inline QString mouseScheme(const char* buttons)
{
    return QStringLiteral(R"({%1, "buttons": %2})").arg(QLatin1String(kPagesMouseIf), QLatin1String(buttons));
}
inline QString appScheme(const char* sections)
{
    return QStringLiteral(R"({%1, %2})").arg(QLatin1String(kPagesMouseAppIf), QLatin1String(sections));
}

// The settings pages' fixture with the buttons state and stand-ins for the editors' pieces.
struct ButtonsFixture : PagesFixture {
    using PagesFixture::PagesFixture;

    ButtonsSettingsState buttonsState{schemeState, deviceState, configuration, manager};
    SettingsState settingsState;
    FakeActionSheet actionSheet;
    QPointer<FakeRecorder> recorder;
    Binding<MappingAction> picker;

    ButtonsPageServices services()
    {
        return {.state = buttonsState,
                .deviceState = deviceState,
                .configuration = configuration,
                .settingsState = settingsState,
                .preferences = sim.preferences,
                .actionSheet = actionSheet.factory(),
                .recorder =
                    [this](Binding<ButtonMapping> mapping, QWidget* parent) {
                        recorder = new FakeRecorder(settingsState, std::move(mapping), parent);
                        return recorder.data();
                    },
                .actionPicker =
                    [this](Binding<MappingAction> action, QWidget* parent) {
                        picker = std::move(action);
                        return new QLabel(QStringLiteral("Action picker"), parent);
                    }};
    }

    // The compact JSON of the scheme's mappings of one button, as a list ("-" without the scheme).
    QString mappingsOf(qsizetype index, qint64 button) const
    {
        const QList<Scheme>& schemes = configuration.configuration().schemes;
        if (index >= schemes.size())
            return QStringLiteral("-");
        QStringList texts;
        for (const ButtonMapping& mapping : schemes[index].buttons->mappings.value_or(QList<ButtonMapping>{}))
            if (mapping.button == button)
                texts << QString::fromUtf8(JsonWriter::write(mapping.toJson()));
        return QLatin1Char('[') + texts.join(QLatin1Char(',')) + QLatin1Char(']');
    }

    // The compact JSON of the scheme's click debouncing ("-" when it has none).
    QString debouncing(qsizetype index = 0) const
    {
        const QList<Scheme>& schemes = configuration.configuration().schemes;
        if (index >= schemes.size() || !schemes[index].buttons->clickDebouncing.isPresent())
            return QStringLiteral("-");
        return QString::fromUtf8(JsonWriter::write(schemes[index].buttons->clickDebouncing->toJson()));
    }

    // The compact JSON of the "buttons" section of the scheme at `index` ("-" when none).
    QString buttons(qsizetype index = 0) const
    {
        const QList<Scheme>& schemes = configuration.configuration().schemes;
        if (index >= schemes.size() || !schemes[index].buttons.isPresent())
            return QStringLiteral("-");
        return QString::fromUtf8(JsonWriter::write(schemes[index].buttons->toJson()));
    }
};
