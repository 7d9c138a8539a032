#include "app/FileLocations.h"

#include "app/LocalisedFiles.h"

#include "game/GameState.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

namespace velmora {

namespace {

constexpr QChar Delimiter = u'/';
const QString CompanyFolderName = QStringLiteral("Brannock Games");
const QString GameFolderName = QStringLiteral("Velmora");
const QString IniFileName = QStringLiteral("Velmora.ini");
const QString ResourceFolderName = QStringLiteral("Velmora_resources");
const QString SoundsFolderName = QStringLiteral("sounds");
const QString PrivacyPolicyStem = QStringLiteral("Velmora_privacy_policy");
const QString PrivacyPolicyExtension = QStringLiteral(".html");
// An installed prefix keeps the program in bin/ and its resources in share/velmora/.
const QString InstalledResourceFolder = QStringLiteral("share/velmora");

QString WithoutTrailingDelimiter(const QString& folder)
{
    return folder.endsWith(Delimiter) ? folder.chopped(1) : folder;
}

// Two levels above the program is a packaged build in bin/<arch>/, beside it a build folder, and share/velmora/ beside
// the program's bin/ an installed prefix. When none exists, the folder beside the program, so that the missing pack is
// reported there.
QString FindResourceFolderOf(const QString& programFolder)
{
    const QString parent = ExtractFilePath(WithoutTrailingDelimiter(programFolder));
    const QString grandparent = ExtractFilePath(WithoutTrailingDelimiter(parent));
    const QString besideProgram = CombinePath(programFolder, ResourceFolderName);
    // An empty parent or grandparent would make a candidate relative to the working folder, which says nothing about
    // where the program is.
    const QString candidates[] = {
        grandparent.isEmpty() ? QString() : CombinePath(grandparent, ResourceFolderName),
        besideProgram,
        parent.isEmpty() ? QString() : CombinePath(parent, InstalledResourceFolder),
    };
    for (const QString& candidate : candidates)
        if (!candidate.isEmpty() && QFileInfo(candidate).isDir())
            return candidate;
    return besideProgram;
}

} // namespace

QString FindResourceFolder(const QString& executablePath)
{
    return FindResourceFolderOf(ExtractFilePath(executablePath));
}

QString CombinePath(const QString& first, const QString& second)
{
    if (first.isEmpty() || first.endsWith(Delimiter))
        return first + second;
    return first + Delimiter + second;
}

QString ExtractFilePath(const QString& path)
{
    const qsizetype last = path.lastIndexOf(Delimiter);
    return last < 0 ? QString() : path.left(last + 1);
}

FileLocations MakeFileLocations(const QString& homePath, const QString& executablePath, const LocaleEnvironment& locale)
{
    FileLocations where;
    where.SettingsFolder = CombinePath(CombinePath(homePath, CompanyFolderName), GameFolderName);
    // A folder that cannot be made is not reported here: saving at close is where it shows.
    QDir().mkpath(where.SettingsFolder);
    where.IniPath = CombinePath(where.SettingsFolder, IniFileName);
    where.ProgramFolder = ExtractFilePath(executablePath);
    where.ResourceFolder = FindResourceFolderOf(where.ProgramFolder);
    where.SoundsFolder = CombinePath(where.ResourceFolder, SoundsFolderName);
    const QString policyLanguage = ChooseLanguage(
        locale, LanguagesWithFile(where.ResourceFolder, PrivacyPolicyStem, PrivacyPolicyExtension));
    where.PrivacyPolicyPath = CombinePath(
        where.ResourceFolder, LocalisedFileName(PrivacyPolicyStem, PrivacyPolicyExtension, policyLanguage));
    return where;
}

void BuildFileLocations(
    GameState& state, const QString& homePath, const QString& executablePath, const LocaleEnvironment& locale)
{
    FileLocations where = MakeFileLocations(homePath, executablePath, locale);
    state.SettingsFolder = std::move(where.SettingsFolder);
    state.IniPath = std::move(where.IniPath);
    state.ProgramFolder = std::move(where.ProgramFolder);
    state.ResourceFolder = std::move(where.ResourceFolder);
    state.SoundsFolder = std::move(where.SoundsFolder);
    state.PrivacyPolicyPath = std::move(where.PrivacyPolicyPath);
}

QString UserConfigurationHome()
{
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation);
}

QString RunningExecutablePath()
{
    return QCoreApplication::applicationFilePath();
}

} // namespace velmora
