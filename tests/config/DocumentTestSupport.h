#pragma once

#include "config/Configuration.h"
#include "input/hidwell/PointerDevice.h"
#include "platform/hid/sim/SimHidServiceClient.h"

#include "JsonTestSupport.h"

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
    if (auto* error = std::get_if<Configuration::ConfigurationError>(&parsed)) {
        ADD_FAILURE() << "bad test configuration: " << text << ": " << error->errorDescription().toStdString();
        return Configuration::empty(testSchema());
    }
    return std::get<Configuration>(std::move(parsed));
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
    if (auto* error = std::get_if<Configuration::ConfigurationError>(&parsed))
        return error->errorDescription().toStdString();
    return "(ok)";
}

// The schemes as one compact JSON array, for comparisons that show the difference.
inline std::string schemesText(const Configuration& configuration)
{
    return compact(encodeJson(configuration.schemes));
}

// The pointing devices the tests connect, described once.
namespace TestDevices {

inline const HidUsage touchPad{0x0D, 0x05};

// A mouse behind a receiver: vendor 0x46d, product 0xc52b.
inline std::shared_ptr<PointerDevice> mouse(const char* serial = "M-1")
{
    return std::make_shared<PointerDevice>(makeSimHidServiceClient(
        {{{"VendorID", 0x046D}, {"ProductID", 0xC52B}, {"Product", QStringLiteral("USB Receiver")},
          {"SerialNumber", QString::fromUtf8(serial)}},
         {}}));
}

// A trackpad: vendor 0x5ac, product 0x265, reporting the touch pad usage.
inline std::shared_ptr<PointerDevice> trackpad()
{
    return std::make_shared<PointerDevice>(makeSimHidServiceClient(
        {{{"VendorID", 0x05AC}, {"ProductID", 0x0265}, {"Product", QStringLiteral("Magic Trackpad")}}, {touchPad}}));
}

// A mouse with a touch surface: reports the touch pad usage and is still a mouse.
inline std::shared_ptr<PointerDevice> touchSurfaceMouse()
{
    return std::make_shared<PointerDevice>(makeSimHidServiceClient(
        {{{"VendorID", 0x05AC}, {"ProductID", 0x030D}, {"Product", QStringLiteral("Magic Mouse")}}, {touchPad}}));
}

} // namespace TestDevices
