#include "app/FileLocations.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace velmora {
namespace {

enum class Resources { None, BesideProgram, TwoLevelsUp, Both, TwoLevelsUpAsLink, TwoLevelsUpAsFile };

struct LayoutCase {
    const char* label;
    Resources present;
    const char* expectedUnderRoot; // resource folder relative to the tree's root
};

void PrintTo(const LayoutCase& c, std::ostream* os)
{
    *os << c.label;
}

const LayoutCase LayoutCases[] = {
    { "packaged layout wins over the folder beside the program", Resources::Both, "p/Velmora_resources" },
    { "packaged layout alone", Resources::TwoLevelsUp, "p/Velmora_resources" },
    { "beside the program alone", Resources::BesideProgram, "p/a/b/Velmora_resources" },
    { "neither exists: beside the program, not created", Resources::None, "p/a/b/Velmora_resources" },
    { "a link to a folder counts as the folder", Resources::TwoLevelsUpAsLink, "p/Velmora_resources" },
    { "a file of that name is no folder", Resources::TwoLevelsUpAsFile, "p/a/b/Velmora_resources" },
};

class FileLocationsTest : public ::testing::TestWithParam<LayoutCase> {
protected:
    QString at(const QString& relative) const { return m_dir.path() + u'/' + relative; }

    void makeTree(Resources present) const
    {
        QDir().mkpath(at(QStringLiteral("p/a/b")));
        QDir().mkpath(at(QStringLiteral("elsewhere")));
        if (present == Resources::BesideProgram || present == Resources::Both)
            QDir().mkpath(at(QStringLiteral("p/a/b/Velmora_resources")));
        if (present == Resources::TwoLevelsUp || present == Resources::Both)
            QDir().mkpath(at(QStringLiteral("p/Velmora_resources")));
        if (present == Resources::TwoLevelsUpAsLink)
            QFile::link(at(QStringLiteral("elsewhere")), at(QStringLiteral("p/Velmora_resources")));
        if (present == Resources::TwoLevelsUpAsFile) {
            QFile file(at(QStringLiteral("p/Velmora_resources")));
            ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        }
    }

    QTemporaryDir m_dir;
};

TEST_P(FileLocationsTest, FindsTheResourceFolder)
{
    const LayoutCase& c = GetParam();
    makeTree(c.present);
    const FileLocations where = MakeFileLocations(at(QStringLiteral("home")), at(QStringLiteral("p/a/b/game")));

    EXPECT_EQ(where.ProgramFolder, at(QStringLiteral("p/a/b/")));
    EXPECT_EQ(where.ResourceFolder, at(QString::fromLatin1(c.expectedUnderRoot)));
    EXPECT_EQ(where.SoundsFolder, where.ResourceFolder + QStringLiteral("/sounds"));
    EXPECT_EQ(where.PrivacyPolicyPath, where.ResourceFolder + QStringLiteral("/Velmora_privacy_policy.html"));
    if (c.present == Resources::None) {
        EXPECT_FALSE(QFileInfo::exists(where.ResourceFolder)) << "the resource folder is only looked for, never made";
    }
}

INSTANTIATE_TEST_SUITE_P(Layouts, FileLocationsTest, ::testing::ValuesIn(LayoutCases));

TEST(FileLocations, FirstRunCreatesTheSettingsFolderChain)
{
    QTemporaryDir dir;
    const QString home = dir.path() + QStringLiteral("/config");
    const FileLocations where = MakeFileLocations(home, dir.path() + QStringLiteral("/bin/game"));

    EXPECT_EQ(where.SettingsFolder, home + QStringLiteral("/Brannock Games/Velmora"));
    EXPECT_TRUE(QFileInfo(where.SettingsFolder).isDir());
    EXPECT_EQ(where.IniPath, where.SettingsFolder + QStringLiteral("/Velmora.ini"));
}

TEST(FileLocations, PathJoinInsertsOneDelimiter)
{
    EXPECT_EQ(CombinePath(QStringLiteral("/a"), QStringLiteral("b")), QStringLiteral("/a/b"));
    EXPECT_EQ(CombinePath(QStringLiteral("/a/"), QStringLiteral("b")), QStringLiteral("/a/b"));
    EXPECT_EQ(CombinePath(QString(), QStringLiteral("b")), QStringLiteral("b"));
    EXPECT_EQ(ExtractFilePath(QStringLiteral("/p/a/b/game")), QStringLiteral("/p/a/b/"));
    EXPECT_EQ(ExtractFilePath(QStringLiteral("game")), QString());
}

} // namespace
} // namespace velmora
