#pragma once

#include "diagnostics/QtPrinters.h"
#include "input/devices/DevicesFixture.h"

#include "ui/state/PointerSettingsState.h"
#include "settings/pages/ScrollingSettingsState.h"
#include "ui/state/DeviceState.h"
#include "ui/state/SchemeState.h"
#include "json/JsonWriter.h"

#include <QCoreApplication>
#include <QDir>

#include <ostream>

// The settings pages' states over the simulated platform, with the test mouse connected and
// selected; the configuration starts from a JSON list of schemes.
struct PagesFixture : DevicesFixture {
    DeviceState deviceState{preferences, manager, sim.scheduler};
    SchemeState schemeState{configuration, deviceState};
    ScrollingSettingsState scrolling{schemeState};
    PointerSettingsState pointer{schemeState, manager};
    std::shared_ptr<SimHidServiceClient> simMouse;

    // Without the mouse, the default mouse is selected and no device is connected.
    explicit PagesFixture(const QString& schemes = QStringLiteral("[]"), bool withMouse = true)
    {
        setSchemes(schemes);
        manager.start();
        if (withMouse) {
            simMouse = sim.hid.connect(SimDevices::mouse());
            // The last active device too, so that following it keeps the selection.
            simMouse->sendInputValue(value(0x09, 1, 1));
            deviceState.setCurrentDevice(deviceOf(simMouse));
        } else {
            deviceState.setDefaultMouseSelected(true);
        }
    }

    // The compact JSON of one section of the scheme at `index` ("-" when there is none).
    QString section(const char* name, qsizetype index = 0) const
    {
        const QList<Scheme>& schemes = configuration.configuration().schemes;
        if (index >= schemes.size())
            return QStringLiteral("-");
        const Scheme& scheme = schemes[index];
        JsonValue json = QLatin1String(name) == QLatin1String("scrolling") ? scheme.scrolling->toJson()
                         : QLatin1String(name) == QLatin1String("pointer") ? scheme.pointer->toJson()
                                                                           : scheme.toJson();
        return QString::fromUtf8(JsonWriter::write(json));
    }

    void settle()
    {
        QCoreApplication::processEvents();
        QCoreApplication::processEvents();
    }

    void advance(std::chrono::milliseconds by)
    {
        sim.scheduler.advance(by);
        QCoreApplication::processEvents();
        QCoreApplication::processEvents();
    }

    static QString outputPath(const QString& name)
    {
        QDir().mkpath(QStringLiteral(TERVALIN_TEST_OUTPUT));
        return QStringLiteral(TERVALIN_TEST_OUTPUT "/") + name;
    }
};

// The test mouse's condition, for schemes written in a test.
inline const char* kPagesMouseIf = R"("if": {"device": {"vendorID": "0x046d", "productID": "0xc52b"}})";
