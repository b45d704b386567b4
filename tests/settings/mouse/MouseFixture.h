#pragma once

#include "settings/pages/PagesFixture.h"

#include "settings/mouse/AppSelectorView.h"

#include <QWidget>

#include <gtest/gtest.h>

// The device pages' states over the simulated platform: the pages fixture with installed and
// running applications and a stand-in for the chosen application of the buttons pages.
struct MouseFixture : PagesFixture {
    std::optional<QString> chosenApp;
    AppSelectorSources sources{.configuration = configuration,
                               .deviceState = deviceState,
                               .schemeState = schemeState,
                               .workspaceApplications = sim.windows,
                               .runningApplications = sim.runningApplications};

    explicit MouseFixture(const QString& schemes = QStringLiteral("[]"), bool withMouse = true)
        : PagesFixture(schemes, withMouse)
    {
        schemeState.setInstalledApplications(&sim.installedApplications, QStringLiteral("en_US"));
    }

    void install(const QString& identifier, const QString& name)
    {
        sim.installedApplications.list.push_back({identifier, name, QString()});
    }

    void run(pid_t pid, const QString& identifier, bool regular = true)
    {
        sim.windows.apps.append({.pid = pid, .name = identifier, .regular = regular});
        sim.runningApplications.processes[pid] = {.identifier = identifier};
    }

    // The scheme whose only condition names the application, as compact JSON of one section
    // ("-" when there is none).
    QString appSection(const QString& app, const char* name) const
    {
        const QList<Scheme>& schemes = configuration.configuration().schemes;
        for (qsizetype index = 0; index < schemes.size(); ++index) {
            const auto& conditions = schemes[index].conditions();
            if (conditions && conditions->size() == 1 && conditions->front().app == app)
                return section(name, index);
        }
        return QStringLiteral("-");
    }

    static void save(QWidget& widget, const QString& name)
    {
        EXPECT_TRUE(widget.grab().save(outputPath(name))) << name.toStdString();
    }
};

// A scheme for the test mouse and an application, with the given extra JSON members.
inline QString mouseAppScheme(const char* app, const char* members = "")
{
    return QStringLiteral(
               R"({"if": {"device": {"vendorID": "0x046d", "productID": "0xc52b"}, "app": "%1"}%2})")
        .arg(QLatin1String(app), QLatin1String(members));
}
