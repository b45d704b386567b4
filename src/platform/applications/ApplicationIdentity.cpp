/*
 * Turns the two names known for an application into one desktop-file id by a series of lookups
 * over the same entries. The window's name is tried in full before the process's name, so even a
 * loose match on the window beats an exact one on the process. The helpers return pointers into
 * the entries, or null, and the id is copied out before returning.
 */
#include "platform/applications/ApplicationIdentity.h"

namespace {

const DesktopApplication* withIdentifier(const std::vector<DesktopApplication>& entries, const QString& name)
{
    for (const DesktopApplication& entry : entries)
        if (entry.identifier == name)
            return &entry;
    return nullptr;
}

const DesktopApplication* withWindowClass(const std::vector<DesktopApplication>& entries, const QString& name)
{
    for (const DesktopApplication& entry : entries)
        if (!entry.windowClass.isEmpty() && entry.windowClass.compare(name, Qt::CaseInsensitive) == 0)
            return &entry;
    return nullptr;
}

// The only entry that runs `program`: several (a shell, an interpreter) name none of them.
const DesktopApplication* runningProgram(const std::vector<DesktopApplication>& entries, const QString& program)
{
    const DesktopApplication* found = nullptr;
    for (const DesktopApplication& entry : entries) {
        if (entry.program != program)
            continue;
        // Entries that share an id are one application here; a second id ends the search, so with
        // two ids both running "bash" the result is null.
        if (found && found->identifier != entry.identifier)
            return nullptr;
        found = &entry;
    }
    return found;
}

// "Gimp" for gimp.desktop, "dolphin" for org.kde.dolphin.desktop.
const DesktopApplication* looselyNamed(const std::vector<DesktopApplication>& entries, const QString& name)
{
    for (const DesktopApplication& entry : entries)
        if (entry.identifier.compare(name, Qt::CaseInsensitive) == 0)
            return &entry;
    // Runs after every whole id was compared, so an entry "dolphin" late in the list beats an
    // earlier "org.kde.dolphin".
    for (const DesktopApplication& entry : entries)
        if (entry.identifier.contains(QLatin1Char('.')) &&
            entry.identifier.section(QLatin1Char('.'), -1).compare(name, Qt::CaseInsensitive) == 0)
            return &entry;
    return nullptr;
}

}  // namespace

QString applicationIdentity(const std::vector<DesktopApplication>& entries, const QString& windowApplication,
                            const QString& processName)
{
    if (!windowApplication.isEmpty()) {
        // All three lookups run before the loop starts; their order in the list sets the priority.
        for (const auto* entry : {withIdentifier(entries, windowApplication), withWindowClass(entries, windowApplication),
                                  looselyNamed(entries, windowApplication)})
            if (entry)
                return entry->identifier;
    }
    if (!processName.isEmpty()) {
        for (const auto* entry : {withIdentifier(entries, processName), runningProgram(entries, processName),
                                  looselyNamed(entries, processName)})
            if (entry)
                return entry->identifier;
    }
    return windowApplication.isEmpty() ? processName : windowApplication;
}
