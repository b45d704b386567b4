/*
 * Keeps one fixed table of programs that compete for input devices and answers look-ups on it. The
 * table is built on the first call to conflictingPrograms() and then shared, and the look-ups walk
 * it in table order. A caller can take the flat list of executable names, match one name back to
 * its entry, and then ask which of that entry's settings paths exists on disk. The steps are
 * translated while the table is built, so a translator has to be installed before the first
 * look-up.
 */
#include "ui/kit/ConflictingPrograms.h"

#include <QCoreApplication>
#include <QFileInfo>

namespace {

// The translatable texts of this file.
struct ConflictingProgramsTexts {
    // Gives the free function below a tr() with the context "ConflictingPrograms". Translation
    // catalogues find their texts by that context, so changing the string here would lose the
    // existing translations.
    Q_DECLARE_TR_FUNCTIONS(ConflictingPrograms)
};

// Builds the table afresh on each call. The designated initializers have to follow the order in
// which ConflictingProgram declares its members, or the code does not compile.
std::vector<ConflictingProgram> makePrograms()
{
    // The order of the entries is the order conflictingExecutables() lists them in. Within
    // settingsPaths the order is a preference: the settings come first and the documentation
    // folder last, since existingSettingsPath() stops at the first hit. "~/" is plain text here
    // and is expanded only there.
    return {
        {.executables = {QStringLiteral("logid")},
         .name = QStringLiteral("logiops"),
         .steps = {ConflictingProgramsTexts::tr(
                       "Stop it and keep it from starting again: sudo systemctl disable --now logid"),
                   ConflictingProgramsTexts::tr(
                       "Or leave this mouse out of /etc/logid.cfg (remove its entry from \"devices\") and "
                       "restart it: sudo systemctl restart logid")},
         .settingsPaths = {QStringLiteral("/etc/logid.cfg"), QStringLiteral("/usr/share/doc/logiops")}},
        {.executables = {QStringLiteral("input-remapper-service"),
                         QStringLiteral("input-remapper-reader-service")},
         .name = QStringLiteral("Input Remapper"),
         .steps = {ConflictingProgramsTexts::tr(
                       "In Input Remapper, choose this device and press Stop, and turn off its autoload"),
                   ConflictingProgramsTexts::tr(
                       "Or stop its service and keep it from starting again: sudo systemctl disable --now "
                       "input-remapper")},
         .settingsPaths = {QStringLiteral("~/.config/input-remapper-2"),
                           QStringLiteral("~/.config/input-remapper"),
                           QStringLiteral("/usr/share/doc/input-remapper")}},
        {.executables = {QStringLiteral("keyd")},
         .name = QStringLiteral("keyd"),
         .steps =
             {ConflictingProgramsTexts::tr(
                  "Stop it and keep it from starting again: sudo systemctl disable --now keyd"),
              ConflictingProgramsTexts::tr(
                  "Or leave this device out: in each file of /etc/keyd, add a line \"-VENDOR:PRODUCT\" with "
                  "the device's ids under [ids], then run: sudo keyd reload")},
         .settingsPaths = {QStringLiteral("/etc/keyd"), QStringLiteral("/usr/share/doc/keyd")}},
        {.executables = {QStringLiteral("kmonad")},
         .name = QStringLiteral("KMonad"),
         .steps = {ConflictingProgramsTexts::tr(
                       "Stop the kmonad process, and the service or login entry that starts it"),
                   ConflictingProgramsTexts::tr(
                       "Or point the \"input\" of its configuration's defcfg block at another keyboard")},
         .settingsPaths = {QStringLiteral("~/.config/kmonad"), QStringLiteral("/etc/kmonad")}},
        {.executables = {QStringLiteral("evsieve")},
         .name = QStringLiteral("evsieve"),
         .steps = {ConflictingProgramsTexts::tr(
                       "Stop the evsieve command, and the service or script that starts it"),
                   ConflictingProgramsTexts::tr(
                       "Or remove this device's --input path (or its \"grab\" flag) from that command")},
         .settingsPaths = {QStringLiteral("/usr/share/doc/evsieve")}},
        {.executables = {QStringLiteral("udevmon")},
         .name = QStringLiteral("Interception Tools (udevmon)"),
         .steps = {ConflictingProgramsTexts::tr(
                       "Stop it and keep it from starting again: sudo systemctl disable --now udevmon"),
                   ConflictingProgramsTexts::tr(
                       "Or leave this device out of the DEVICE matches in /etc/interception/udevmon.yaml and "
                       "restart it: sudo systemctl restart udevmon")},
         .settingsPaths = {QStringLiteral("/etc/interception"),
                           QStringLiteral("/usr/share/doc/interception-tools")}},
        {.executables = {QStringLiteral("imwheel")},
         .name = QStringLiteral("IMWheel"),
         .steps = {ConflictingProgramsTexts::tr("Stop it: imwheel -k"),
                   ConflictingProgramsTexts::tr("Remove it from the programs your desktop starts at login")},
         .settingsPaths = {QStringLiteral("~/.imwheelrc"), QStringLiteral("/etc/X11/imwheel"),
                           QStringLiteral("/usr/share/doc/imwheel")}},
        {.executables = {QStringLiteral("solaar")},
         .name = QStringLiteral("Solaar"),
         .steps = {ConflictingProgramsTexts::tr(
                       "In Solaar's Rule Editor, turn off the rules that act on this mouse, and its "
                       "diversions of keys and buttons"),
                   ConflictingProgramsTexts::tr(
                       "Or quit Solaar and remove it from the programs your desktop starts at login")},
         .settingsPaths = {QStringLiteral("~/.config/solaar"), QStringLiteral("/usr/share/doc/solaar")}},
    };
}

}  // namespace

// The table is const and lives until the program ends, so callers may hold on to the reference and
// to pointers into it.
const std::vector<ConflictingProgram>& conflictingPrograms()
{
    // A local static is initialised once, on first use, even when several threads arrive together.
    // A later change of language does not retranslate the texts.
    static const std::vector<ConflictingProgram> programs = makePrograms();
    return programs;
}

// Flattens the table: an entry with several executables adds them all, so the eight entries give
// nine names, two of them from Input Remapper.
QStringList conflictingExecutables()
{
    QStringList names;
    for (const ConflictingProgram& program : conflictingPrograms())
        names << program.executables;
    return names;
}

// The pointer leads into the shared table, so the caller must not delete it.
const ConflictingProgram* conflictingProgram(const QString& executable)
{
    for (const ConflictingProgram& program : conflictingPrograms()) {
        // The comparison is exact and case-sensitive: "logid" matches, "/usr/bin/logid" or "Logid"
        // does not. A caller that has a full path must cut it down to the file name first.
        if (program.executables.contains(executable))
            return &program;
    }
    return nullptr;
}

QString existingSettingsPath(const ConflictingProgram& program, const QString& home)
{
    for (const QString& path : program.settingsPaths) {
        // Only the "~" is dropped and its slash is kept, so `home` should come without a trailing
        // slash: "~/.imwheelrc" under "/home/user" becomes "/home/user/.imwheelrc". Other paths
        // are used as they stand.
        const QString absolute = path.startsWith(QStringLiteral("~/")) ? home + path.mid(1) : path;
        // True for folders as well as files, which the table relies on, as it lists both. A
        // symbolic link whose target is gone counts as absent.
        if (QFileInfo::exists(absolute))
            return absolute;
    }
    return {};
}
