#pragma once

#include "platform/applications/InstalledApplications.h"

// The test form: the applications a test lists, in order; the language is ignored.
class SimInstalledApplications final : public InstalledApplications {
public:
    std::vector<DesktopApplication> applications(const QString&) const override { return list; }
    std::optional<DesktopApplication> application(const QString& identifier, const QString&) const override
    {
        for (const DesktopApplication& app : list)
            if (app.identifier == identifier)
                return app;
        return std::nullopt;
    }

    std::vector<DesktopApplication> list;
};
