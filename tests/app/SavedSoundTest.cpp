/*
 * Follows the volumes and the mute from the settings file into the state, the track bars and the
 * players at the start, and back into the file when the form closes. The tests look at the live
 * form, at a second state loaded from the same file, or at the raw bytes. The file counts volumes
 * in percent while the state runs from 0 to 1, so 40 is read as 0.4 and 0.5 is written as 50.
 */
#include "app/SavedSettings.h"
#include "support/PlayFixture.h"

namespace velmora {
namespace {

// The sound as the player left it comes back with the worn items, through the same settings file.
class SavedSoundTest : public testing::PlayFixture {
protected:
    QByteArray settingsFile()
    {
        QFile file(state().IniPath);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

    // The next run's reading of the file this run left.
    GameState nextRun()
    {
        // Takes over only the clock, the path and the lookup tables, before the load runs, so a
        // sound value found here comes from the file or the defaults, not from the running game.
        GameState next { clock() };
        next.IniPath = state().IniPath;
        next.ItemCatalogue = state().ItemCatalogue;
        next.CardTypeTable = state().CardTypeTable;
        LoadSavedSettings(next);
        return next;
    }
};

struct SoundCase {
    // Becomes part of the test's name, so it must be unique and hold only letters, digits and
    // underscores.
    const char* name;
    const char* lines;
    double music;
    double effects;
    bool muted;
};

class SavedSoundAtStart : public SavedSoundTest, public ::testing::WithParamInterface<SoundCase> { };

TEST_P(SavedSoundAtStart, BarsAndPlayersStartWhereTheFileLeftThem)
{
    const SoundCase& c = GetParam();
    writeSettings(QString::fromLatin1(c.lines));
    startPlay();
    EXPECT_EQ(state().SoundMuted, c.muted);
    EXPECT_NEAR(state().MusicVolume, c.music, 1e-9);
    EXPECT_NEAR(state().EffectsVolume, c.effects, 1e-9);
    EXPECT_NEAR(ui().BackgroundMusicVolumeTrackBar->value(), c.music, 1e-9);
    EXPECT_NEAR(ui().SoundEffectsVolumeTrackBar->value(), c.effects, 1e-9);
    // The wider tolerance leaves room for single precision: 0.4 as a float is off by about 6e-9,
    // which 1e-9 would reject.
    EXPECT_NEAR(form().audioPlayers().BackgroundMusicMediaPlayer.volume(), c.music, 1e-6);
    EXPECT_NEAR(form().audioPlayers().SoundEffectsMediaPlayer.volume(), c.effects, 1e-6);
}

// Two silent volumes count as muted, but one alone does not, as the -3 case shows. Text that is no
// number leaves full volume, unmuted.
INSTANTIATE_TEST_SUITE_P(Files, SavedSoundAtStart,
    ::testing::Values(SoundCase { "OlderFileWithoutSound", "selected_dress=4\n", 1.0, 1.0, false },
        SoundCase { "Volumes", "music_volume=40\neffects_volume=70\n", 0.4, 0.7, false },
        SoundCase { "Muted", "music_volume=40\neffects_volume=70\nsound_muted=1\n", 0, 0, true },
        SoundCase { "BothSilentIsMuted", "music_volume=0\neffects_volume=0\n", 0, 0, true },
        SoundCase { "OutOfRangeHeldToTheEnds", "music_volume=250\neffects_volume=-3\n", 1.0, 0, false },
        SoundCase { "NotANumber", "music_volume=loud\nsound_muted=yes\n", 1.0, 1.0, false }),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(SavedSoundTest, VolumesAndMuteSurviveARestart)
{
    startPlay();
    state().MusicVolume = 0.3;
    state().EffectsVolume = 0.55;
    form().closed();
    GameState next = nextRun();
    EXPECT_FALSE(next.SoundMuted);
    EXPECT_NEAR(next.MusicVolume, 0.3, 1e-9);
    EXPECT_NEAR(next.EffectsVolume, 0.55, 1e-9);

    // Muted: the volumes the unmute brings back are the ones kept.
    state().SoundMuted = true;
    state().SavedMusicVolume = 0.3;
    state().SavedEffectsVolume = 0.55;
    state().MusicVolume = 0;
    state().EffectsVolume = 0;
    form().closed();
    next = nextRun();
    EXPECT_TRUE(next.SoundMuted);
    EXPECT_EQ(next.MusicVolume, 0);
    EXPECT_EQ(next.EffectsVolume, 0);
    EXPECT_NEAR(next.SavedMusicVolume, 0.3, 1e-9);
    EXPECT_NEAR(next.SavedEffectsVolume, 0.55, 1e-9);
}

TEST_F(SavedSoundTest, AnOlderFileIsKeptAndOnlyGainsTheSoundItChanged)
{
    const QString older = QStringLiteral("; my doll\nselected_hairstyle=7\nselected_dress=4\n");
    writeSettings(older);
    // Taken before the start, so the comparison below covers the load as well as the close.
    const QByteArray original = settingsFile();
    startPlay();
    EXPECT_EQ(state().SelectedDress, 116);
    form().closed();
    EXPECT_EQ(settingsFile(), original) << "the sound was never changed";

    state().MusicVolume = 0.5;
    form().closed();
    const QByteArray text = settingsFile();
    for (const char* kept : { "; my doll\n", "selected_hairstyle=7\n", "selected_dress=4\n" })
        EXPECT_TRUE(text.contains(kept)) << kept << " missing from:\n" << text.constData();
    EXPECT_TRUE(text.contains("music_volume=50\n")) << text.constData();
    // Only the music was changed, so the effects gain no line of their own.
    EXPECT_FALSE(text.contains("effects_volume")) << text.constData();
}

} // namespace
} // namespace velmora
