// Reads arbitrary desktop entries, as any package or user may install them, in the interface
// languages that choose a localised name, and checks what the application lists rely on.

#include "FuzzCheck.h"
#include "platform/applications/InstalledApplications.h"

#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const QByteArrayView text(reinterpret_cast<const char*>(data), qsizetype(size));
    const QString identifier = QStringLiteral("org.example.App");
    const QString fallback = QStringLiteral("org.example.App.desktop");
    for (const QString& language : {QString(), QStringLiteral("de"), QStringLiteral("pt_BR.UTF-8@latin"),
                                    QStringLiteral("sr-Latn")}) {
        const std::optional<DesktopApplication> entry = readDesktopEntry(text, identifier, fallback, language);
        if (!entry) {
            check(language.isEmpty() || !readDesktopEntry(text, identifier, fallback, QString()),
                  "the language never decides whether an entry is read");
            continue;
        }
        check(entry->identifier == identifier, "an entry is named by its file");
        check(!entry->name.isEmpty(), "an entry always has a name to show");
        for (const QString& category : entry->categories)
            check(!category.isEmpty() && !category.contains(u';'), "categories are the list's pieces");
    }
    return 0;
}
