/*
 * Checks how the [GrownUp] section of the settings file becomes game state and how game state
 * becomes that section again. Each table case writes a section, loads it, and compares every
 * choice as well as the text sent to standard error. The last test goes the other way: it saves
 * twice, looks at the raw file, and loads it into a second state.
 */
#include "app/SavedSettings.h"
#include "dressup/CatalogueSetUp.h"
#include "game/GameState.h"
#include "support/SettingsFileFixture.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

namespace velmora {
namespace {

// The grown-up's choices as a run starts with them.
struct Choices {
    // These defaults are also the values a bad key falls back to, so a case names only what
    // differs and {} expects them all.
    bool lockClosing = false;
    bool cameraAllowed = true;
    bool keepPhotos = true;
    bool faceTracking = true;
    int volumeCeiling = 100;
    int playMinutes = 0;
};

struct ReadCase {
    const char* name;
    const char* section; // the [GrownUp] section's lines
    Choices expected;
    // Searched for as part of the output, so a case may give the whole message or just the key.
    const char* told; // what standard error names, or nullptr when it says nothing
};

using GrownUpSettingsTest = testing::SettingsFileFixture;

class GrownUpSettingsReadTest : public GrownUpSettingsTest, public ::testing::WithParamInterface<ReadCase> { };

TEST_P(GrownUpSettingsReadTest, KeepsAllowedValuesAndFallsBackFromOthers)
{
    const ReadCase& c = GetParam();
    // Starting from a QByteArray makes the plus join text; two plain character pointers cannot be
    // added.
    writeFile(QByteArray("[GrownUp]\n") + c.section);
    ::testing::internal::CaptureStderr();
    // Only the load runs under capture, so the text checked below is its own.
    LoadSavedSettings(state);
    const std::string told = ::testing::internal::GetCapturedStderr();

    const Choices& e = c.expected;
    EXPECT_EQ(state.LockClosing, e.lockClosing);
    EXPECT_EQ(state.CameraAllowed, e.cameraAllowed);
    EXPECT_EQ(state.KeepPhotos, e.keepPhotos);
    EXPECT_EQ(state.FaceTracking, e.faceTracking);
    EXPECT_EQ(state.VolumeCeilingPercent, e.volumeCeiling);
    EXPECT_EQ(state.PlayMinutes, e.playMinutes);
    if (c.told) {
        // One line, naming the key, for each value that fell back.
        EXPECT_NE(told.find(c.told), std::string::npos) << told;
        // Holds because each case that expects a message has exactly one bad key.
        EXPECT_EQ(std::count(told.begin(), told.end(), '\n'), 1) << told;
    } else {
        EXPECT_EQ(told, "");
    }
}

// Bad values are replaced, not moved to the nearest allowed one: a ceiling of -5 gives 100, not 0,
// and 15 minutes gives 0, not 10. An empty value counts as bad and is reported, while a missing
// key is silent.
INSTANTIATE_TEST_SUITE_P(Cases, GrownUpSettingsReadTest,
    ::testing::Values(ReadCase { "NoKeys", "", {}, nullptr },
        ReadCase { "EveryKeySet",
            "lock_closing=1\ncamera_allowed=0\nkeep_photos=0\nface_tracking=0\nvolume_ceiling=40\nplay_minutes=20\n",
            { true, false, false, false, 40, 20 }, nullptr },
        ReadCase { "SilentCeiling", "volume_ceiling=0\n", { .volumeCeiling = 0 }, nullptr },
        ReadCase { "SwitchTwo", "lock_closing=2\n", {}, "[GrownUp] lock_closing must be 0 or 1; using 0" },
        ReadCase { "SwitchWord", "camera_allowed=no\n", {}, "[GrownUp] camera_allowed must be 0 or 1; using 1" },
        ReadCase { "SwitchNegative", "face_tracking=-1\n", {}, "face_tracking" },
        ReadCase { "CeilingAbove", "volume_ceiling=101\n", {}, "[GrownUp] volume_ceiling must be 0 to 100; using 100" },
        ReadCase { "CeilingBelow", "volume_ceiling=-5\n", {}, "volume_ceiling" },
        ReadCase { "MinutesNotOffered", "play_minutes=15\n", {},
            "[GrownUp] play_minutes must be 0, 10, 20, 30 or 60; using 0" },
        ReadCase { "MinutesNegative", "play_minutes=-10\n", {}, "play_minutes" },
        ReadCase { "MinutesEmpty", "play_minutes=\n", {}, "play_minutes" },
        // A damaged key spoils only itself.
        ReadCase { "OneBadAmongGood", "lock_closing=1\nplay_minutes=99\nvolume_ceiling=50\n",
            { .lockClosing = true, .volumeCeiling = 50 }, "play_minutes" }),
    [](const ::testing::TestParamInfo<ReadCase>& info) { return info.param.name; });

// A grown-up who changed nothing leaves an older file exactly as it was; a changed choice is written and read back.
TEST_F(GrownUpSettingsTest, ChangedChoicesAloneReachTheFile)
{
    writeFile("[SavedSettings]\nselected_hairstyle=7\n");
    LoadSavedSettings(state);
    // Set by hand, as no form runs here to load the assets.
    state.AssetsLoaded = true;
    SaveSettings(state);
    EXPECT_FALSE(readFile().contains("[GrownUp]")) << readFile().constData();

    state.PlayMinutes = 30;
    state.CameraAllowed = false;
    SaveSettings(state);
    const QByteArray saved = readFile();
    EXPECT_TRUE(saved.contains("[GrownUp]")) << saved.constData();
    EXPECT_TRUE(saved.contains("play_minutes=30")) << saved.constData();
    EXPECT_TRUE(saved.contains("camera_allowed=0")) << saved.constData();
    // Locking still has its default, so its key stays out even though the section now exists.
    EXPECT_FALSE(saved.contains("lock_closing")) << saved.constData();

    // Only the path is carried over, so 30 minutes and the forbidden camera, neither of them a
    // default, must come from the file.
    GameState next { clock };
    next.IniPath = state.IniPath;
    SetItemCounts(next);
    BuildCardTables(next);
    LoadSavedSettings(next);
    EXPECT_EQ(next.PlayMinutes, 30);
    EXPECT_FALSE(next.CameraAllowed);
}

} // namespace
} // namespace velmora
