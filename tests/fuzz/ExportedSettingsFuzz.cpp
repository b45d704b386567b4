// Reads arbitrary files offered for import as exported settings ("*.tvln"), and checks that
// an export of what is read reads back as it was written, and that the configuration an import makes is
// normal and gives back every scheme when exported and imported again.

#include "FuzzCheck.h"
#include "config/state/ExportedSettings.h"

#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char*>(data), qsizetype(size));
    const Result<ExportedSettings> read = decodeExportedSettings(bytes);
    if (!read) {
        check(!read.message().isEmpty(), "a refusal says why");
        return 0;
    }
    // A section present without a value is written as null and reads back absent, so it is
    // what is read back that must survive the next export unchanged.
    const Result<ExportedSettings> again = decodeExportedSettings(encodeExportedSettings(*read));
    check(bool(again), "an exported file is read");
    const Result<ExportedSettings> third = decodeExportedSettings(encodeExportedSettings(*again));
    check(bool(third) && *third == *again, "an exported file reads back as it was written");

    const QString schema = QStringLiteral("https://tervalin.app/1.0.0");
    const Configuration imported = importedConfiguration(read->devices, schema);
    check(imported.jsonSchema == schema, "the schema reference is this build's");
    Configuration normal = imported;
    check(!normal.normalise(), "an import is normalised");
    const Configuration reimported = importedConfiguration(exportedDevices(imported), schema);
    check(reimported.schemes.size() == imported.schemes.size(),
          "exporting and importing again gives back every scheme");
    return 0;
}
