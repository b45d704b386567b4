#pragma once

#include "config/JsonTestSupport.h"
#include "editors/ButtonsSettingsState.h"
#include "settings/pages/PagesFixture.h"

#include <QFile>

#include <string>

// The button settings state over the simulated platform: the test mouse (vendor 0x046d,
// product 0xc52b, resolution 800) connected and selected, or the default mouse without any
// device; the configuration holds exactly the JSON list of schemes given.
struct ButtonsFixture : PagesFixture {
    ButtonsSettingsState state{schemeState, deviceState, configuration, manager};
    int changes = 0;

    explicit ButtonsFixture(const QString& schemes = QStringLiteral("[]"), bool withMouse = true)
        : PagesFixture(schemes, withMouse)
    {
        // Again, without the default mappings that connecting the mouse gave its scheme.
        setSchemes(schemes);
        QObject::connect(&state, &ButtonsSettingsState::changed, [this] { ++changes; });
    }

    // Neither a device nor the default mouse.
    void selectNothing()
    {
        deviceState.setDefaultMouseSelected(false);
        deviceState.setCurrentDevice(nullptr);
    }

    qsizetype schemeCount() const { return configuration.configuration().schemes.size(); }

    // The compact JSON of the scheme at `index` without its "if", or "-" when there is none.
    std::string body(qsizetype index) const
    {
        const QList<Scheme>& schemes = configuration.configuration().schemes;
        if (index >= schemes.size())
            return "-";
        Scheme scheme = schemes[index];
        scheme.if_ = {};
        return compact(scheme.toJson());
    }

    // The compact JSON of every scheme, conditions included.
    std::string all() const { return compact(encodeJson(configuration.configuration().schemes)); }

    std::string savedFile() const
    {
        QFile file(configuration.configurationPath());
        if (!file.open(QIODevice::ReadOnly))
            return "-";
        return file.readAll().toStdString();
    }
};

inline ButtonMapping mappingFrom(const char* json)
{
    DecodeResult<ButtonMapping> mapping = decodeText<ButtonMapping>(json);
    return mapping ? *mapping : ButtonMapping();
}

// Conditions of schemes written in tests: the test mouse, the test mouse in an application,
// and the default mouse.
#define EDITORS_MOUSE R"("device": {"vendorID": "0x046d", "productID": "0xc52b"})"
#define EDITORS_APP R"("app": "com.example.Editor")"
#define EDITORS_DEFAULT_MOUSE R"("device": {"category": "mouse"})"
