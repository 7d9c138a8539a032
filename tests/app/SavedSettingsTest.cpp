/*
 * Checks how the doll's outfit travels between the settings file and GameState, and that a save
 * never costs the player anything written in that file. The fixture supplies a state and a file in
 * a temporary folder; tests write the file, call LoadSavedSettings(), change the state, call
 * SaveSettings() and compare the bytes. A save has an effect only when AssetsLoaded is set, so
 * tests set it between the two calls. Both calls return a text that names a problem, which the
 * tests for unwritable or odd files compare.
 */
#include "app/SavedSettings.h"
#include "dressup/CatalogueSetUp.h"
#include "game/GameState.h"
#include "support/HostileFiles.h"
#include "support/SettingsFileFixture.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <functional>
#include <optional>

namespace velmora {
namespace {

// The settings file in a temporary folder, and a player who loads, plays and closes.
class SavedSettingsTest : public testing::SettingsFileFixture {
protected:
    // Loads, plays as `play` says, then closes the window as a player would after a complete start.
    template <class Play> void runAndClose(Play play)
    {
        // The order matters: the load fills the state that play changes, and SaveSettings() writes
        // nothing while AssetsLoaded is false. Both returned problem texts are dropped here, so a
        // test that needs one calls the functions itself.
        LoadSavedSettings(state);
        state.AssetsLoaded = true;
        play(state);
        SaveSettings(state);
    }
};

// What a run starts with, in item numbers.
struct Worn {
    // These are catalogue-wide item numbers, while the file holds a position within the category.
    // Dress 2 in the file is item 114 (112 + 2), mask 3 is 43 (40 + 3) and hat 8 is 144 (136 + 8);
    // hairstyles have the same number in both. The defaults are what a run without a file starts
    // with, and -1 means nothing worn.
    bool loadAll = false;
    int hairstyle = 15;
    int dress = 114;
    int mask = -1;
    int makeup = -1;
    int hat = -1;
    int earrings = -1;
    int necklace = -1;
};

struct LoadCase {
    const char* name;
    std::optional<QByteArray> file; // nothing: no file at all
    Worn expected;
};

class LoadSavedSettingsTest : public SavedSettingsTest, public ::testing::WithParamInterface<LoadCase> { };

TEST_P(LoadSavedSettingsTest, RestoresWhatTheFileAllows)
{
    const LoadCase& c = GetParam();
    // No value leaves the folder without a file; an empty byte array still writes a file of zero
    // length. Both must give the defaults.
    if (c.file)
        writeFile(*c.file);
    LoadSavedSettings(state);

    const Worn& w = c.expected;
    EXPECT_EQ(state.LoadAllSavedSettings, w.loadAll);
    EXPECT_EQ(state.SelectedHairstyle, w.hairstyle);
    EXPECT_EQ(state.SelectedDress, w.dress);
    EXPECT_EQ(state.SelectedMask, w.mask);
    EXPECT_EQ(state.SelectedMakeup, w.makeup);
    EXPECT_EQ(state.SelectedHat, w.hat);
    EXPECT_EQ(state.SelectedEarrings, w.earrings);
    EXPECT_EQ(state.SelectedNecklace, w.necklace);
    // Choosing a restored accessory again takes it off.
    EXPECT_EQ(state.PreviousMask, w.mask);
    EXPECT_EQ(state.PreviousMakeup, w.makeup);
    EXPECT_EQ(state.PreviousHat, w.hat);
    EXPECT_EQ(state.PreviousEarrings, w.earrings);
    EXPECT_EQ(state.PreviousNecklace, w.necklace);
}

// 16, 8 and 24 are the last positions the mask, hat and earrings categories accept; the cases
// below refuse 17, 9 and 25.
const QByteArray AllAccessories = "[SavedSettings]\nload_all_saved_settings=1\nselected_mask=16\nselected_makeup=1\n"
                                  "selected_hat=8\nselected_earrings=24\nselected_necklace=2\n";

// Out-of-range numbers are treated by category. A hairstyle of 0 or 41 becomes the first one and
// dress 0 becomes 113, the first dress, but -1 gives the default for both, and so does hairstyle
// 22. Accessories out of range become none, and they are read only when load_all_saved_settings is
// a non-zero number. Text that is not a whole number counts as absent. The arrays with a NUL byte
// pass their length, since construction from a plain string would stop at the NUL.
INSTANTIATE_TEST_SUITE_P(Cases, LoadSavedSettingsTest,
    ::testing::Values(LoadCase { "FirstRun", std::nullopt, {} }, LoadCase { "EmptyFile", QByteArray(), {} },
        LoadCase { "Hairstyle7", "[SavedSettings]\nselected_hairstyle=7\n", { .hairstyle = 7 } },
        LoadCase { "SpecialHairstyle22", "[SavedSettings]\nselected_hairstyle=22\n", { .hairstyle = 15 } },
        LoadCase { "HairstyleMinusOne", "[SavedSettings]\nselected_hairstyle=-1\n", { .hairstyle = 15 } },
        LoadCase { "HairstyleTooHigh", "[SavedSettings]\nselected_hairstyle=41\n", { .hairstyle = 1 } },
        LoadCase { "HairstyleZero", "[SavedSettings]\nselected_hairstyle=0\n", { .hairstyle = 1 } },
        LoadCase { "Mask3WithoutSwitch", "[SavedSettings]\nselected_mask=3\n", {} },
        LoadCase { "Mask3WithSwitch", "[SavedSettings]\nload_all_saved_settings=1\nselected_mask=3\n",
            { .loadAll = true, .mask = 43 } },
        LoadCase { "SwitchAnyNonZero", "[SavedSettings]\nload_all_saved_settings=7\nselected_mask=3\n",
            { .loadAll = true, .mask = 43 } },
        // An accessory number the category does not have puts nothing on the doll, not its first item.
        LoadCase { "MaskTooHighIsNone", "[SavedSettings]\nload_all_saved_settings=1\nselected_mask=17\n",
            { .loadAll = true } },
        LoadCase { "MaskMinusFiveIsNone", "[SavedSettings]\nload_all_saved_settings=1\nselected_mask=-5\n",
            { .loadAll = true } },
        LoadCase { "EveryAccessoryOutOfRangeIsNone",
            "[SavedSettings]\nload_all_saved_settings=1\nselected_mask=0\nselected_makeup=99\nselected_hat=9\n"
            "selected_earrings=25\nselected_necklace=-2\n",
            { .loadAll = true } },
        LoadCase { "EveryAccessory", AllAccessories,
            { .loadAll = true, .mask = 56, .makeup = 57, .hat = 144, .earrings = 96, .necklace = 98 } },
        LoadCase { "Dress0", "[SavedSettings]\nselected_dress=0\n", { .dress = 113 } },
        LoadCase { "DressMinusOne", "[SavedSettings]\nselected_dress=-1\n", { .dress = 114 } },
        LoadCase { "Dress24", "[SavedSettings]\nselected_dress=24\n", { .dress = 136 } },
        LoadCase { "NotANumber", "[SavedSettings]\nselected_hairstyle=seven\nselected_dress=2x\n", {} },
        LoadCase { "SwitchNotANumber", "[SavedSettings]\nload_all_saved_settings=yes\nselected_mask=3\n", {} },
        LoadCase { "Hexadecimal",
            "[SavedSettings]\nload_all_saved_settings=0x1\nselected_mask=0x3\nselected_dress=0X10\n",
            { .loadAll = true, .dress = 128, .mask = 43 } },
        LoadCase { "HexadecimalWithoutDigits", "[SavedSettings]\nselected_dress=0x\n", {} },
        LoadCase { "NumberTooLarge", "[SavedSettings]\nselected_dress=99999999999999999999\n", {} },
        LoadCase { "KeysAreCaseInsensitiveAndSpaced", "[savedsettings]\n  Selected_Dress = 5 \n", { .dress = 117 } },
        LoadCase { "OtherSectionIgnored", "[Other]\nselected_dress=5\n", {} },
        LoadCase { "Binary", QByteArray("\x00\xff[Saved\x01\n=\n\n==", 15), {} },
        // The settings library would stop at the NUL; the keys after it are read all the same.
        LoadCase { "KeysAfterANulByte", QByteArray("[SavedSettings]\nselected_hairstyle=7\n\0\nselected_dress=5\n", 56),
            { .hairstyle = 7, .dress = 117 } }),
    [](const ::testing::TestParamInfo<LoadCase>& info) { return info.param.name; });

TEST_F(SavedSettingsTest, FirstRunWritesHairstyleAndDressOnly)
{
    // There is no file, so the load changes nothing and the save creates one. Item 114 is written
    // as position 2, and accessories that are not worn add no key.
    runAndClose([](GameState&) {});
    const QByteArray text = readFile();
    EXPECT_TRUE(text.contains("selected_hairstyle=15\n")) << text.constData();
    EXPECT_TRUE(text.contains("selected_dress=2\n")) << text.constData();
    EXPECT_FALSE(text.contains("selected_mask")) << text.constData();
    EXPECT_FALSE(text.contains("load_all_saved_settings")) << text.constData();
}

TEST_F(SavedSettingsTest, ChosenItemsComeBackNextRun)
{
    // The switch must be on, or the hat would not be restored in the next run.
    writeFile("[SavedSettings]\nload_all_saved_settings=1\n");
    runAndClose([](GameState& s) {
        s.SelectedDress = 113;
        s.SelectedHat = 140;
        s.SelectedHairstyle = 40;
    });

    // A fresh state stands for the next run. The path, catalogue and card table are copied because
    // they do not come from the settings file, and the numbers cannot be converted without the
    // catalogue.
    GameState next { clock };
    next.IniPath = state.IniPath;
    next.ItemCatalogue = state.ItemCatalogue;
    next.CardTypeTable = state.CardTypeTable;
    LoadSavedSettings(next);
    EXPECT_EQ(next.SelectedDress, 113);
    EXPECT_EQ(next.SelectedHat, 140);
    EXPECT_EQ(next.SelectedHairstyle, 40);
    EXPECT_TRUE(readFile().contains("selected_dress=1\n"));
}

TEST_F(SavedSettingsTest, AccessoryNotRestoredIsSavedAsNone)
{
    // The switch is off, so the mask is not loaded and the state holds -1. The key is already in
    // the file with another value, so it is overwritten; after a first run it would not be added
    // at all.
    writeFile("[SavedSettings]\nselected_mask=3\n");
    runAndClose([](GameState&) {});
    EXPECT_TRUE(readFile().contains("selected_mask=-1\n")) << readFile().constData();
}

TEST_F(SavedSettingsTest, SwitchIsNeverChangedByTheGame)
{
    // Any non-zero number turns the switch on, and the 5 must stay a 5 instead of becoming 1.
    writeFile("[SavedSettings]\nload_all_saved_settings=5\nselected_mask=3\n");
    runAndClose([](GameState& s) { s.SelectedMask = -1; });
    const QByteArray text = readFile();
    EXPECT_TRUE(text.contains("load_all_saved_settings=5\n")) << text.constData();
    EXPECT_TRUE(text.contains("selected_mask=-1\n")) << text.constData();
}

// Cases in which the file must come out exactly as it went in.
TEST_F(SavedSettingsTest, FileUntouchedWhenNothingDiffersOrNothingWasLoaded)
{
    // Values are compared as numbers: 0x2 equals the default dress position 2, so nothing differs
    // and no byte is rewritten. The CRLF line ends, the spaces around the equals sign and the
    // missing final line end would each reveal a rewrite.
    const QByteArray original = "; mine\r\n[SavedSettings]\r\nselected_hairstyle = 15\r\nselected_dress=0x2\r\n"
                                "selected_mask=-1\r\n; the end";
    writeFile(original);
    runAndClose([](GameState&) {});
    EXPECT_EQ(readFile(), original) << "nothing differed";

    // The picture pack was missing: the start-up load never ran, so the defaults must not overwrite the file.
    state.AssetsLoaded = false;
    // Dress 120 differs from the file, so a save that ignored AssetsLoaded would show in the
    // comparison.
    state.SelectedDress = 120;
    SaveSettings(state);
    EXPECT_EQ(readFile(), original) << "pack missing";
}

TEST_F(SavedSettingsTest, HandWrittenTextSurvivesASave)
{
    writeFile("; written by hand\n\n[Display]\nzoom=3\n\n; what the doll wears\n[SavedSettings]\n"
              "# my favourite dress\nselected_dress=4\nnote=keep me\n\n; closing remark\n");
    // Item 120 is position 8, and only that value may change; the comment above the key, the
    // unknown key and the other section must all remain.
    runAndClose([](GameState& s) { s.SelectedDress = 120; });
    const QByteArray text = readFile();
    for (const char* kept : { "; written by hand\n", "[Display]\nzoom=3\n", "; what the doll wears\n[SavedSettings]\n",
             "# my favourite dress\nselected_dress=8\n", "note=keep me\n", "; closing remark\n" })
        EXPECT_TRUE(text.contains(kept)) << kept << " missing from:\n" << text.constData();
    // Proves that the value was replaced where it stood and not added at the end of the file.
    EXPECT_LT(text.indexOf("selected_dress=8"), text.indexOf("; closing remark"));
}

TEST_F(SavedSettingsTest, CommentOnlyFileKeepsItsComments)
{
    // The last comment has no line end. One must be added before the new section, or the section
    // header would become part of the comment.
    writeFile("; one\n\n; two");
    runAndClose([](GameState&) {});
    const QByteArray text = readFile();
    EXPECT_TRUE(text.startsWith("; one\n\n; two\n")) << text.constData();
    EXPECT_TRUE(text.contains("selected_dress=2\n")) << text.constData();
}

// An editor that added its signature to a file that had one already: the file keeps one, and saving it again leaves
// its text as it was.
TEST_F(SavedSettingsTest, ADoubledSignatureIsWrittenOnceAndStaysPut)
{
    // Two UTF-8 byte order marks and nothing else.
    writeFile("\xEF\xBB\xBF\xEF\xBB\xBF");
    runAndClose([](GameState& s) { s.SelectedDress = 120; });
    const QByteArray once = readFile();
    EXPECT_TRUE(once.startsWith("\xEF\xBB\xBF[SavedSettings]\n")) << once.constData();
    runAndClose([](GameState& s) { s.SelectedDress = 121; });
    QByteArray twice = readFile();
    // replace() changes the copy in place. Item 121 is written as 9, so turning it back into 8
    // must give exactly the first save; a mark or blank line gained on each save would break the
    // equality.
    EXPECT_EQ(twice.replace("selected_dress=9", "selected_dress=8"), once);
}

TEST_F(SavedSettingsTest, UnwritableFolderLosesNothing)
{
    const QByteArray original = "; mine\n[SavedSettings]\nselected_dress=3\n";
    writeFile(original);
    // Without write permission on the folder no file can be created or renamed in it, while the
    // execute bit still lets its files be reached.
    ASSERT_TRUE(QFile::setPermissions(folder.path(),
        QFileDevice::ReadOwner | QFileDevice::ExeOwner | QFileDevice::ReadOther | QFileDevice::ExeOther));
    // The file itself stays writable, so the folder is the only obstacle.
    QFile::setPermissions(state.IniPath, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadOther);
    QString loadProblem;
    QString saveProblem;
    {
        UnprivilegedFileAccess unprivileged;
        // Permission bits do not bind every process, root being the usual exception. Trying to
        // create a file settles it, and the test is skipped where that works.
        QFile probe(folder.filePath(QStringLiteral("probe")));
        if (probe.open(QIODevice::WriteOnly))
            GTEST_SKIP() << "this process can write into a read-only folder";
        loadProblem = LoadSavedSettings(state);
        state.AssetsLoaded = true;
        state.SelectedDress = 120;
        saveProblem = SaveSettings(state);
    }
    // Permission must come back before the temporary folder can be removed, since deleting a file
    // needs write access to its folder.
    QFile::setPermissions(folder.path(), QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);

    // Known at the start of the run, so the grown-up can be told while the game is still open.
    EXPECT_TRUE(loadProblem.contains(QStringLiteral("the folder cannot be written"))) << loadProblem.toStdString();
    EXPECT_FALSE(saveProblem.isEmpty());
    EXPECT_EQ(state.SelectedDress, 120);
    EXPECT_EQ(readFile(), original);
    // Hidden entries are listed too, so a temporary file left behind by the failed save would be
    // noticed.
    EXPECT_EQ(QDir(folder.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
        QStringList { QStringLiteral("Velmora.ini") });
}

TEST_F(SavedSettingsTest, OversizedFileIsNeitherReadNorReplaced)
{
    QByteArray original = "[SavedSettings]\nselected_dress=5\n";
    // 2 MiB of filler takes the file past the 1 MiB limit. The valid dress line in front must not
    // lead the save to write a shorter file in its place.
    original.append(2 * 1024 * 1024, ';');
    writeFile(original);
    runAndClose([](GameState& s) { s.SelectedDress = 120; });
    EXPECT_EQ(readFile(), original);
    EXPECT_TRUE(LoadSavedSettings(state).endsWith(QStringLiteral("it is larger than 1 MiB")));
}

// Something stands where the settings file or its folder should be. Nothing of it may be lost, nothing may wait on
// it, and the reason names the path at fault.
struct UnsavableCase {
    const char* name;
    // Builds the hostile thing in `folder`; returns the settings path the run uses.
    std::function<QString(const QDir& folder)> build;
    // Starts with the name of the file or folder at fault, so finding it in the message checks the
    // path as well as the cause.
    const char* reason;
    // What must still be read from the file, even though it will not be saved over.
    Worn restored;
};

void PrintTo(const UnsavableCase& c, std::ostream* os)
{
    *os << c.name;
}

class UnsavableSettingsTest : public SavedSettingsTest, public ::testing::WithParamInterface<UnsavableCase> { };

// What a path holds, so that "left as it was" can be checked for files, folders and pipes alike.
QByteArray Fingerprint(const QString& path)
{
    const QFileInfo info(path);
    if (info.isDir())
        return "folder";
    // A named pipe exists but is not a regular file, so it is described without being opened;
    // reading it would wait for a writer.
    if (!info.isFile())
        return info.exists() ? "something else" : "nothing";
    return "file: " + ReadFile(path);
}

TEST_P(UnsavableSettingsTest, IsReadAsFarAsItCanBeAndNeverSavedOver)
{
    const UnsavableCase& c = GetParam();
    state.IniPath = c.build(QDir(folder.path()));
    // When a file stands where the folder should be, the settings path cannot exist, so the parent
    // path is the thing to watch.
    const QString culprit = QFileInfo(state.IniPath).exists() ? state.IniPath : QFileInfo(state.IniPath).path();
    // Taken before the load, so that a change made by either call is caught.
    const QByteArray before = Fingerprint(culprit);

    const QString loadProblem = LoadSavedSettings(state);
    EXPECT_TRUE(loadProblem.contains(QLatin1String(c.reason))) << loadProblem.toStdString();
    EXPECT_EQ(state.SelectedHairstyle, c.restored.hairstyle);
    EXPECT_EQ(state.SelectedDress, c.restored.dress);

    state.AssetsLoaded = true;
    // No case restores dress 120, so there is a difference to save each time and an unchanged file
    // means the save was refused.
    state.SelectedDress = 120;
    const QString saveProblem = SaveSettings(state);
    // The save must give the same reason as the load, so what was reported at the start of the run
    // still holds at its end.
    EXPECT_EQ(saveProblem, loadProblem);
    EXPECT_EQ(Fingerprint(culprit), before);
}

INSTANTIATE_TEST_SUITE_P(Cases, UnsavableSettingsTest,
    ::testing::Values(
        UnsavableCase { "NulByte",
            [](const QDir& folder) {
                const QString path = folder.filePath(QStringLiteral("Velmora.ini"));
                // The length of 60 is passed explicitly so that the bytes from the NUL onwards
                // reach the file.
                WriteFile(path, QByteArray("; mine\n[SavedSettings]\nselected_hairstyle=7\n\0[Other]\nmine=1\n", 60));
                return path;
            },
            "Velmora.ini: it holds a NUL byte", { .hairstyle = 7 } },
        UnsavableCase { "LineTheLibrarySkips",
            [](const QDir& folder) {
                const QString path = folder.filePath(QStringLiteral("Velmora.ini"));
                // The second line has no equals sign and is neither a comment nor a section. A
                // rewrite through the library would drop it, so the file is read but not saved.
                WriteFile(path, "[SavedSettings]\nmy doll, do not touch\nselected_hairstyle=7\n");
                return path;
            },
            "Velmora.ini: it holds lines the settings library would not keep", { .hairstyle = 7 } },
        UnsavableCase { "KeyWrittenTwice",
            [](const QDir& folder) {
                const QString path = folder.filePath(QStringLiteral("Velmora.ini"));
                // The later value wins on reading: position 4 is item 112 + 4 = 116. Saving would
                // keep only one of the two lines, so it is refused.
                WriteFile(path, "[SavedSettings]\nselected_dress=3\nselected_dress=4\n");
                return path;
            },
            "Velmora.ini: it holds lines the settings library would not keep", { .dress = 116 } },
        UnsavableCase { "Fifo",
            [](const QDir& folder) {
                const QString path = folder.filePath(QStringLiteral("Velmora.ini"));
                // Opening a pipe that has no other end would block, so both calls must recognise
                // it first, or the test would hang.
                MakeFifo(path);
                return path;
            },
            "Velmora.ini: it is a named pipe (FIFO), not a file", {} },
        UnsavableCase { "FolderInItsPlace",
            [](const QDir& folder) {
                folder.mkdir(QStringLiteral("Velmora.ini"));
                return folder.filePath(QStringLiteral("Velmora.ini"));
            },
            "Velmora.ini: it is a folder, not a file", {} },
        UnsavableCase { "FileInThePlaceOfItsFolder",
            [](const QDir& folder) {
                // The settings path runs through this file as if it were a folder; its text must
                // read the same afterwards.
                WriteFile(folder.filePath(QStringLiteral("Velmora")), "not a folder");
                return folder.filePath(QStringLiteral("Velmora/Velmora.ini"));
            },
            "Velmora: a file stands where a folder must be", {} }),
    [](const ::testing::TestParamInfo<UnsavableCase>& info) { return std::string(info.param.name); });

} // namespace
} // namespace velmora
