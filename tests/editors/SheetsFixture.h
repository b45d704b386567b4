#pragma once

#include "config/preferences/KeyboardShortcutsState.h"
#include "config/preferences/PreferenceKeys.h"
#include "diagnostics/QtPrinters.h"
#include "editors/gestures/CustomGestureManager.h"
#include "support/TempRoot.h"

#include <QCoreApplication>
#include <QDir>
#include <QWidget>

#include <ostream>

// The editors' sheets over the simulated platform: the preferences, the shortcut list, the
// custom gesture store and a shown window to present over.
struct SheetsFixture {
    SimFixture fixture;
    SimPlatform& sim = *fixture.sim;
    PreferenceStore preferences{sim.preferences, sim.paths, sim.appInfo};
    KeyboardShortcutsState shortcuts{preferences};
    CustomGestureManager gestures{preferences};
    QWidget window;

    SheetsFixture()
    {
        window.resize(1000, 800);
        window.show();
        settle();
    }

    static void settle()
    {
        QCoreApplication::processEvents();
        QCoreApplication::processEvents();
    }

    static QString outputPath(const QString& name)
    {
        QDir().mkpath(QStringLiteral(TERVALIN_TEST_OUTPUT));
        return QStringLiteral(TERVALIN_TEST_OUTPUT "/") + name;
    }

    static bool save(QWidget& widget, const char* name)
    {
        settle();
        return widget.grab().save(outputPath(QString::fromLatin1(name)));
    }
};
