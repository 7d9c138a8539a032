#pragma once

#include "app/LanguageChoice.h"

#include <QString>

namespace velmora {

struct GameState;

// Where the game finds its files. Built once at creation; nothing changes them during a run.
struct FileLocations {
    QString SettingsFolder;
    QString IniPath;
    QString ProgramFolder; // ends in a delimiter
    QString ResourceFolder;
    QString SoundsFolder;
    QString PrivacyPolicyPath;
};

// Joins two path parts with exactly one delimiter between them (none added after an empty first part).
QString CombinePath(const QString& first, const QString& second);

// The directory part of `path`, up to and including its last delimiter ("" when there is none).
QString ExtractFilePath(const QString& path);

// The resource folder of the program at `executablePath`: the first that exists of two levels above it, beside it and
// share/velmora/ beside its bin/; the one beside it when none does. Only looked for, never created.
QString FindResourceFolder(const QString& executablePath);

// Works out every location from the user's configuration home and the running program's full path, and creates the
// settings folder with its parents. The privacy policy is the one in the language `locale` asks for, English when the
// resource folder holds none in that language.
FileLocations MakeFileLocations(const QString& homePath, const QString& executablePath,
    const LocaleEnvironment& locale = {});

// Fills the path fields of `state` from MakeFileLocations.
void BuildFileLocations(
    GameState& state, const QString& homePath, const QString& executablePath, const LocaleEnvironment& locale = {});

// The user's configuration home on this machine (normally ~/.config).
QString UserConfigurationHome();

// The full path of the running program.
QString RunningExecutablePath();

} // namespace velmora
