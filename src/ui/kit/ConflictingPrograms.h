#pragma once

#include <QString>
#include <QStringList>

#include <vector>

// A program that takes or remaps the same mice and keyboards as this one: a device can be
// grabbed by one program only, and two remappers in a row undo each other's work.
struct ConflictingProgram {
    // The names its processes run under (executable or script file names).
    QStringList executables;
    // How its users know it.
    QString name;
    // What to do on Linux, in order: stop and disable it, or leave the device out of it.
    QStringList steps;
    // Where its settings are, first found first: "~/" is the home folder. When none exists,
    // its documentation folder.
    QStringList settingsPaths;
};

// Every such program, in the order the check reports them.
const std::vector<ConflictingProgram>& conflictingPrograms();
// Every executable name of conflictingPrograms(), in order.
QStringList conflictingExecutables();
// The program one of whose executables is `executable`; null when none is.
const ConflictingProgram* conflictingProgram(const QString& executable);
// The first of the program's settings paths that exists under `home`, made absolute; empty
// when none does.
QString existingSettingsPath(const ConflictingProgram& program, const QString& home);
