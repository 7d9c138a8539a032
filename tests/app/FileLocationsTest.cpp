/*
 * Checks where MakeFileLocations finds the resource folder, by building small real folder trees in
 * a temporary directory and comparing the paths it returns. The table fixes the order of the
 * search: the packaged folder, then the one beside the program, then the installed prefix's share
 * folder, and the one beside the program again when none exists. Resources are only looked for,
 * while the settings folder is created, which a separate test covers. The last test fixes the path
 * helpers' handling of delimiters.
 */
#include "app/FileLocations.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <ostream>
#include <vector>

namespace velmora {
namespace {

// What stands at a path of the tree before the program looks for its resources.
enum class Kind { Folder, LinkToFolder, File };

struct Entry {
    const char* path; // relative to the tree's root
    // The default lets a row name a plain folder by its path alone.
    Kind kind = Kind::Folder;
};

// The program is always p/a/b/game; p/a/ plays the part of an installed prefix whose bin/ holds the program.
struct LayoutCase {
    const char* label;
    std::vector<Entry> present;
    const char* expectedUnderRoot; // resource folder relative to the tree's root
};

// GoogleTest finds this by argument-dependent lookup and prints the label for a failed case; it
// has to stay in the namespace of LayoutCase.
void PrintTo(const LayoutCase& c, std::ostream* os)
{
    *os << c.label;
}

// Seen from the program's folder p/a/b/, the packaged folder is two levels up, in p/, and the
// share folder one level up, in p/a/. Rows with two entries fix which one wins; rows with a link
// or a file fix what counts as a folder.
const LayoutCase LayoutCases[] = {
    { "packaged layout wins over the folder beside the program",
        { { "p/a/b/Velmora_resources" }, { "p/Velmora_resources" } }, "p/Velmora_resources" },
    { "packaged layout alone", { { "p/Velmora_resources" } }, "p/Velmora_resources" },
    { "beside the program alone", { { "p/a/b/Velmora_resources" } }, "p/a/b/Velmora_resources" },
    { "neither exists: beside the program, not created", {}, "p/a/b/Velmora_resources" },
    { "a link to a folder counts as the folder", { { "p/Velmora_resources", Kind::LinkToFolder } },
        "p/Velmora_resources" },
    { "a file of that name is no folder", { { "p/Velmora_resources", Kind::File } }, "p/a/b/Velmora_resources" },
    { "installed prefix: share/velmora beside bin", { { "p/a/share/velmora" } }, "p/a/share/velmora" },
    { "a build folder's own resources win over an installed prefix's",
        { { "p/a/b/Velmora_resources" }, { "p/a/share/velmora" } }, "p/a/b/Velmora_resources" },
    { "packaged layout wins over an installed prefix's", { { "p/Velmora_resources" }, { "p/a/share/velmora" } },
        "p/Velmora_resources" },
    { "a linked share folder counts as the folder", { { "p/a/share/velmora", Kind::LinkToFolder } },
        "p/a/share/velmora" },
    { "a file named like the share folder is no folder", { { "p/a/share/velmora", Kind::File } },
        "p/a/b/Velmora_resources" },
};

class FileLocationsTest : public ::testing::TestWithParam<LayoutCase> {
protected:
    QString at(const QString& relative) const { return m_dir.path() + u'/' + relative; }

    // Returns void because ASSERT_TRUE needs it; a failed assertion leaves only this function, and
    // the calling test goes on.
    void makeTree(const std::vector<Entry>& present) const
    {
        // Only the folder is made, never the file "game" in it: the search has to work from the
        // program's path alone.
        QDir().mkpath(at(QStringLiteral("p/a/b")));
        // The target of the links. Without it they would dangle and could not count as folders.
        QDir().mkpath(at(QStringLiteral("elsewhere")));
        for (const Entry& entry : present) {
            const QString path = at(QString::fromLatin1(entry.path));
            // Neither a link nor a new file creates its parent, so p/a/share has to exist before
            // p/a/share/velmora can be either.
            QDir().mkpath(QFileInfo(path).path());
            switch (entry.kind) {
            case Kind::Folder:
                QDir().mkpath(path);
                break;
            case Kind::LinkToFolder:
                // The target comes first, the link's own name second.
                QFile::link(at(QStringLiteral("elsewhere")), path);
                break;
            case Kind::File: {
                QFile file(path);
                ASSERT_TRUE(file.open(QIODevice::WriteOnly));
                break;
            }
            }
        }
    }

    // GoogleTest makes a new fixture for each case, so no tree sees what another case left behind.
    QTemporaryDir m_dir;
};

TEST_P(FileLocationsTest, FindsTheResourceFolder)
{
    const LayoutCase& c = GetParam();
    makeTree(c.present);
    const FileLocations where = MakeFileLocations(at(QStringLiteral("home")), at(QStringLiteral("p/a/b/game")));

    // The program folder ends in a slash and the resource folder does not, which is why the paths
    // below add their own.
    EXPECT_EQ(where.ProgramFolder, at(QStringLiteral("p/a/b/")));
    EXPECT_EQ(where.ResourceFolder, at(QString::fromLatin1(c.expectedUnderRoot)));
    EXPECT_EQ(where.SoundsFolder, where.ResourceFolder + QStringLiteral("/sounds"));
    // No tree holds a policy file, so this path is given whether or not the file exists.
    EXPECT_EQ(where.PrivacyPolicyPath, where.ResourceFolder + QStringLiteral("/Velmora_privacy_policy.html"));
    if (c.present.empty()) {
        EXPECT_FALSE(QFileInfo::exists(where.ResourceFolder)) << "the resource folder is only looked for, never made";
    }
}

INSTANTIATE_TEST_SUITE_P(Layouts, FileLocationsTest, ::testing::ValuesIn(LayoutCases));

TEST(FileLocations, FirstRunCreatesTheSettingsFolderChain)
{
    // The config folder does not exist yet either, so one call has to make every level down to the
    // settings folder.
    QTemporaryDir dir;
    const QString home = dir.path() + QStringLiteral("/config");
    const FileLocations where = MakeFileLocations(home, dir.path() + QStringLiteral("/bin/game"));

    EXPECT_EQ(where.SettingsFolder, home + QStringLiteral("/Brannock Games/Velmora"));
    EXPECT_TRUE(QFileInfo(where.SettingsFolder).isDir());
    EXPECT_EQ(where.IniPath, where.SettingsFolder + QStringLiteral("/Velmora.ini"));
}

TEST(FileLocations, PathJoinInsertsOneDelimiter)
{
    // An empty folder adds no delimiter: "/b" would turn a relative name into a path from the
    // root.
    EXPECT_EQ(CombinePath(QStringLiteral("/a"), QStringLiteral("b")), QStringLiteral("/a/b"));
    EXPECT_EQ(CombinePath(QStringLiteral("/a/"), QStringLiteral("b")), QStringLiteral("/a/b"));
    EXPECT_EQ(CombinePath(QString(), QStringLiteral("b")), QStringLiteral("b"));
    // The slash stays on the folder part, and a bare name has an empty one, which CombinePath
    // accepts.
    EXPECT_EQ(ExtractFilePath(QStringLiteral("/p/a/b/game")), QStringLiteral("/p/a/b/"));
    EXPECT_EQ(ExtractFilePath(QStringLiteral("game")), QString());
}

} // namespace
} // namespace velmora
