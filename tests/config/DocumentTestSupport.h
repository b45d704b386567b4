#pragma once

#include "config/state/Configuration.h"
#include "platform/hid/HidServiceClient.h"
#include "platform/hid/PointerDevice.h"

#include "JsonTestSupport.h"
#include "platform/hid/sim/SimHidServiceClient.h"
#include "support/SimDevices.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

// The schema reference the document tests parse with.
inline QString testSchema()
{
    return QStringLiteral("https://tervalin.app/9.9");
}

// A configuration from test text; a test whose text does not read fails at once.
inline Configuration configurationFrom(const char* text)
{
    auto parsed = parseConfiguration(QString::fromUtf8(text), testSchema());
    if (!parsed) {
        ADD_FAILURE() << "bad test configuration: " << text << ": "
                      << parsed.error().errorDescription().toStdString();
        return Configuration::empty(testSchema());
    }
    return std::move(parsed).value();
}

// A configuration holding the schemes of a JSON array text.
inline Configuration schemesFrom(const char* arrayText)
{
    return configurationFrom(("{\"schemes\": " + std::string(arrayText) + "}").c_str());
}

inline Scheme schemeFrom(const char* text)
{
    DecodeResult<Scheme> scheme = decodeText<Scheme>(text);
    if (!scheme) {
        ADD_FAILURE() << "bad test scheme: " << text << ": " << scheme.error().description().toStdString();
        return {};
    }
    return std::move(scheme).value();
}

// The message a failed parse shows, or "(ok)".
inline std::string parseMessage(const QString& text)
{
    auto parsed = parseConfiguration(text, testSchema());
    if (!parsed)
        return parsed.error().errorDescription().toStdString();
    return "(ok)";
}

// The schemes as one compact JSON array, for comparisons that show the difference.
inline std::string schemesText(const Configuration& configuration)
{
    return compact(encodeJson(configuration.schemes));
}

// The pointing devices the tests connect, described once.
namespace TestDevices {

using SimDevices::touchPad;

// A mouse behind a receiver: vendor 0x46d, product 0xc52b.
inline std::shared_ptr<PointerDevice> mouse(const char* serial = "M-1")
{
    return SimDevices::connect(SimDevices::receiverMouse(QString::fromUtf8(serial)));
}

// A trackpad: vendor 0x5ac, product 0x265, reporting the touch pad usage.
inline std::shared_ptr<PointerDevice> trackpad()
{
    return SimDevices::connect(SimDevices::trackpad());
}

// A mouse with a touch surface: reports the touch pad usage and is still a mouse.
inline std::shared_ptr<PointerDevice> touchSurfaceMouse()
{
    return SimDevices::connect(SimDevices::touchSurfaceMouse());
}

}  // namespace TestDevices
