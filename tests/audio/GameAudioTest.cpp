/*
 * Drives GameAudio through the form's real controls and timers on a manual clock, then checks
 * players, shared state, warnings and mixed samples. A test typically writes sound files, starts
 * music and effect player, and requests a segment through the context. The request waits in
 * state.PendingEffect until the next 10 ms timer tick takes it and starts the effect player. Time
 * moves only through clock.advance, so positions and volumes can be compared exactly. Files must
 * be in the temporary folder before the call that loads them.
 */
#include "app/FormDesign.h"
#include "app/FormServices.h"
#include "assets/ResourcePack.h"
#include "assets/ResourcePackWriter.h"
#include "audio/AudioPlayers.h"
#include "audio/GameAudio.h"
#include "audio/NullAudioOutput.h"
#include "audio/WavFile.h"
#include "game/AssetNames.h"
#include "game/Controls.h"
#include "game/GameContext.h"
#include "game/GameState.h"
#include "overlays/WarningCallout.h"
#include "platform/Clock.h"
#include "platform/Nodes.h"
#include "platform/Scene.h"
#include "platform/animations/BitmapListAnimation.h"
#include "support/HostileFiles.h"
#include "support/TestPictures.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace velmora {
namespace {

constexpr int TickMs = 10;
constexpr std::int64_t FramesPerMs = 48;
// Seven boundaries make six segments, numbered from 0: segment n runs from boundary n to boundary
// n + 1, so segment 2 covers 1200 to 2000 ms.
const QByteArray ExampleTable = "0\r\n500\r\n1200\r\n2000\r\n2600\r\n3500\r\n4000\r\n";

// Pictures of distinct sizes, so a test can tell by its bitmap which one a control received.
const std::pair<QLatin1StringView, QSize> TestPictures[] = {
    { assets::SoundOnIcon, { 40, 41 } },
    { assets::SoundOffIcon, { 30, 31 } },
    { assets::ArrowPrevious, { 22, 32 } },
    { assets::ArrowNext, { 23, 33 } },
};

// The form's controls and timers on a manual clock, the audio heard through the null output, the sound files and a
// small picture pack in a temporary folder.
class GameAudioTest : public ::testing::Test {
protected:
    GameAudioTest()
    {
        // This has to come first, because the lines below dereference controls and timers that it
        // creates. The timer and bar handlers are then wired by hand, and the pack is opened
        // before SetUpAudio runs.
        BuildFormDesign(scene, clock, controls, timers);
        context.Services = &services;
        controls.WarningCalloutRectangle->setVisible(false);
        state.SoundsFolder = dir.path();
        openPack();
        controls.BackgroundMusicTimer->onTimer = [this] { audio.BackgroundMusicTimerTimer(); };
        controls.WarningTimer->onTimer = [this] { WarningCallout(context).WarningTimerTimer(); };
        // The counters record how often a bar handler ran, which lets the mute test show that
        // moving a bar from code did not trigger it.
        controls.BackgroundMusicVolumeTrackBar->onChange = [this](Node&) {
            ++musicBarChanges;
            audio.BackgroundMusicVolumeTrackBarChange();
        };
        controls.SoundEffectsVolumeTrackBar->onChange = [this](Node&) {
            ++effectsBarChanges;
            audio.SoundEffectsVolumeTrackBarChange();
        };
        output.start();
        audio.SetUpAudio();
    }

    // The work sits in a void helper because the ASSERT macros return from the enclosing function
    // and cannot be used in a constructor. A failure here leaves the helper, but the constructor
    // still goes on.
    void openPack()
    {
        ResourcePackWriter writer;
        for (const auto& [name, size] : TestPictures)
            writer.add(name, SolidPng(size, Qt::red));
        QFile file(dir.filePath("pack.obb"));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(*writer.build(nullptr));
        // Closing flushes the buffered bytes, so the open by name below reads a complete pack.
        file.close();
        state.Pack = std::make_shared<ResourcePack>();
        ASSERT_EQ(state.Pack->open(file.fileName()), PackOpenStatus::Opened);
    }

    void writeFile(QLatin1StringView name, const QByteArray& bytes)
    {
        QFile file(QDir(dir.path()).filePath(name));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
    }

    // Writes a stereo file at 48 frames per millisecond, so 1500 ms becomes 72000 frames. The ramp
    // puts the frame number into the samples, which is how the mix test can tell which frame it
    // hears.
    void writeSound(QLatin1StringView name, std::int64_t ms)
    {
        ASSERT_TRUE(
            test::writeWav16(QDir(dir.path()).filePath(name), 48000, 2, test::frameNumberRamp(ms * FramesPerMs)));
    }

    // The start tap's part in the sound: music, then the effect player.
    void startPlay(std::int64_t musicMs = 1500, std::int64_t effectsMs = 2100)
    {
        // Both files must exist before the two calls below load them. The default effect track of
        // 2100 ms reaches past the end of segment 2 at 2000 ms, so that segment is ended by its
        // time limit and not by the end of the track.
        writeSound(MusicFileName, musicMs);
        writeSound(EffectTrackFileName, effectsMs);
        audio.StartMusic();
        audio.PrepareEffectPlayer();
    }

    void loadTable(const QByteArray& table)
    {
        writeFile(EffectSegmentTableFileName, table);
        audio.LoadEffectSegmentTable();
    }

    MediaPlayer& music() { return players.BackgroundMusicMediaPlayer; }
    MediaPlayer& effects() { return players.SoundEffectsMediaPlayer; }
    QString warning() const
    {
        // A hidden callout counts as no warning, whatever text its label still holds.
        return controls.WarningCalloutRectangle->visible() ? controls.WarningText->text() : QString();
    }
    QSize muteIconSize() const
    {
        const Bitmap& bitmap = controls.SoundMuteIconRectangle->fill().bitmap;
        return { bitmap.width(), bitmap.height() };
    }

    // Members are built in this order and destroyed in reverse. The clock and controls come before
    // the state, context and services that refer to them, and the players before the output and
    // GameAudio. Moving one up would hand a reference to an object not yet built.
    ManualClock clock;
    Scene scene;
    Controls controls;
    std::vector<std::unique_ptr<Timer>> timers;
    GameState state { clock };
    IconClicks clicks;
    GameContext context { state, controls, clock, clicks };
    FormServices services { context };
    AudioPlayers players;
    NullAudioOutput output { players.Mixer, clock };
    GameAudio audio { context, players };
    QTemporaryDir dir;
    int musicBarChanges = 0;
    int effectsBarChanges = 0;
};

// MediaTime counts 10'000 units per millisecond, so 1200 ms reads as 12'000'000. The playing time
// is 100 ms shorter than the segment: 2000 - 1200 - 100 = 700.
TEST_F(GameAudioTest, TheExampleTableCutsSegmentTwoAfter700Ms)
{
    loadTable(ExampleTable);
    EXPECT_EQ(state.EffectStart[2], 12'000'000);
    EXPECT_EQ(state.EffectEnd[2], 20'000'000);
    startPlay();
    context.RequestEffect(2);
    clock.advance(TickMs);
    EXPECT_EQ(effects().currentTime(), 12'000'000);
    EXPECT_TRUE(effects().isPlaying());
    EXPECT_EQ(state.EffectDurationMs, 700);
    // The stop needs the stopwatch to be past the limit, not equal to it. At exactly 700 ms the
    // effect still plays; the tick at 710 ms stops it at 19'100'000, short of the segment's end at
    // 20'000'000.
    clock.advance(700);
    EXPECT_TRUE(effects().isPlaying()) << "the stopwatch shows 700 ms, not more";
    clock.advance(TickMs);
    EXPECT_FALSE(effects().isPlaying());
    EXPECT_EQ(effects().currentTime(), 12'000'000 + 710 * 10'000);
    EXPECT_EQ(warning(), QString());
}

struct TableCase {
    const char* label;
    std::optional<QByteArray> text; // nullopt: no table file at all
    std::array<std::int32_t, EffectBoundaryCount> boundariesMs;
    const char* warning; // the callout's text, empty for none

    // GoogleTest finds this overload when it prints a parameter, so a failing case shows its label
    // instead of a dump of its bytes.
    friend void PrintTo(const TableCase& c, std::ostream* os) { *os << c.label; }
};

// WithParamInterface adds the parameter to the existing fixture, so the plain tests and the table
// cases share one setup.
class GameAudioTableTest : public GameAudioTest, public ::testing::WithParamInterface<TableCase> { };

TEST_P(GameAudioTableTest, LoadsBoundariesAndNamesAFaultyTable)
{
    const TableCase& c = GetParam();
    if (c.text)
        writeFile(EffectSegmentTableFileName, *c.text);
    audio.LoadEffectSegmentTable();
    // Neighbouring segments share a boundary, hence i and i + 1. The value is converted to
    // MediaTime before it is multiplied, since 2147483647 * 10'000 does not fit in 32 bits.
    for (std::size_t i = 0; i < EffectSegmentCount; ++i) {
        EXPECT_EQ(state.EffectStart[i], MediaTime { c.boundariesMs[i] } * 10'000) << i;
        EXPECT_EQ(state.EffectEnd[i], MediaTime { c.boundariesMs[i + 1] } * 10'000) << i;
    }
    EXPECT_EQ(warning(), QString::fromUtf8(c.warning));
    // Whatever the table holds, every segment can be requested and played without fault.
    startPlay();
    for (int segment = 0; segment < EffectSegmentCount; ++segment) {
        // One tick must consume the request, shown by PendingEffect going back to -1. This
        // includes the extremes case, where segment 0 starts at 2147483647 ms and ends at a
        // negative time.
        context.RequestEffect(segment);
        clock.advance(TickMs);
        EXPECT_EQ(state.PendingEffect, -1);
    }
    clock.advance(1000);
}

// A warning names the first bad line only, and a blank line counts as bad. A quoted line is cut
// after 20 characters, as in "1200 milliseconds af" followed by an ellipsis. Negative or
// descending boundaries are accepted without a warning, and so is an eighth line.
INSTANTIATE_TEST_SUITE_P(Cases, GameAudioTableTest,
    ::testing::Values(
        TableCase{"eighthLineIgnored", ExampleTable + "7\r\n", {0, 500, 1200, 2000, 2600, 3500, 4000}, ""},
        TableCase{"abcIsZeroAndNamed", "0\nabc\n1200\n2000\n2600\n3500\n4000\n", {0, 0, 1200, 2000, 2600, 3500, 4000},
                  "Error: sound_effects_001.txt: line 2 (\"abc\") is not a whole number of milliseconds and counts as 0."},
        TableCase{"firstOfSeveralBadLinesNamed", "0\n500\n\n2000\n1.5\n3500\n4000\n", {0, 500, 0, 2000, 0, 3500, 4000},
                  "Error: sound_effects_001.txt: line 3 (\"\") is not a whole number of milliseconds and counts as 0."},
        TableCase{"longBadLineCut", "0\n500\n1200 milliseconds after the start\n2000\n2600\n3500\n4000\n",
                  {0, 500, 0, 2000, 2600, 3500, 4000},
                  "Error: sound_effects_001.txt: line 3 (\"1200 milliseconds af\u2026\") is not a whole number of milliseconds "
                  "and counts as 0."},
        TableCase{"extremes", "2147483647\n-2147483648\n2147483647\n0\n-1\n5\n-2147483648\n",
                  {2147483647, -2147483647 - 1, 2147483647, 0, -1, 5, -2147483647 - 1}, ""},
        TableCase{"short", "0\n500\n", {0, 500, 0, 0, 0, 0, 0},
                  "Error: sound_effects_001.txt: has 2 of its 7 lines."},
        TableCase{"missing", std::nullopt, {0, 0, 0, 0, 0, 0, 0}, "Error: sound_effects_001.txt: file not found."}),
    [](const auto& info) { return std::string(info.param.label); });

// There is a single pending slot and no queue, so the second request overwrites the first before a
// tick sees either. Segment 3 starts at 2000 ms and lasts 2600 - 2000 - 100 = 500 ms.
TEST_F(GameAudioTest, TheLastRequestOfATickWins)
{
    loadTable(ExampleTable);
    startPlay();
    context.RequestEffect(1);
    context.RequestEffect(3);
    clock.advance(TickMs);
    EXPECT_EQ(effects().currentTime(), 20'000'000);
    EXPECT_EQ(state.EffectDurationMs, 500);
}

TEST_F(GameAudioTest, AnEffectLowersOnlyMusicAbove08)
{
    loadTable(ExampleTable);
    startPlay();
    // While an effect plays, the music is held to the lower of its own volume and 0.8: 0.81 drops
    // to 0.8, while 0.5 stays as it is. Setting the bar again in each round replaces the lowered
    // volume left by the round before.
    for (const auto& [musicVolume, during] :
        { std::pair { 1.0, 0.8f }, std::pair { 0.81, 0.8f }, std::pair { 0.8, 0.8f }, std::pair { 0.5, 0.5f } }) {
        controls.BackgroundMusicVolumeTrackBar->setValue(musicVolume);
        context.RequestEffect(0);
        clock.advance(TickMs);
        EXPECT_EQ(music().volume(), during) << musicVolume;
    }
}

// The last segment runs past the end of a 1 s effect track, so the track plays out and the music comes back up.
TEST_F(GameAudioTest, MusicComesBackInSteadyStepsAndReturnsToItsVolumeWhenItLoops)
{
    // Segment 5 starts at 500 ms and would be cut after 600 ms, but the track has only 500 ms left
    // from there. The track therefore ends first, and that is what starts the music's return.
    loadTable("0\n100\n200\n300\n400\n500\n1200\n");
    startPlay(3000, 1000);
    controls.BackgroundMusicVolumeTrackBar->setValue(0.83);
    context.RequestEffect(5);
    clock.advance(TickMs);
    EXPECT_EQ(music().volume(), 0.8f);
    clock.advance(490);
    EXPECT_EQ(music().volume(), 0.8f) << "the effect track has not played out yet";
    clock.advance(TickMs);
    // The expected value repeats the arithmetic, a float widened to double, raised by 0.05 and
    // rounded back, because a literal 0.85f might differ in the last bit. One step already passes
    // 0.83, so no further step follows.
    EXPECT_EQ(music().volume(), static_cast<float>(0.8f + 0.05));
    clock.advance(2000);
    EXPECT_EQ(music().volume(), static_cast<float>(0.8f + 0.05)) << "no clamp to the chosen 0.83";
    // The clock goes from 2510 to 3010 ms, across the end of the 3000 ms music. The restart sets
    // the chosen volume again and so removes the overshoot.
    clock.advance(500);
    EXPECT_EQ(music().volume(), 0.83f) << "the loop at 3 s";
    clock.advance(500);
    EXPECT_EQ(music().volume(), 0.83f);
}

// Segment 0 is cut after 400 ms, before the effect track ends, so the volume does not climb back.
// The 1500 ms music has not looped by 1000 ms either, which would also have restored it.
TEST_F(GameAudioTest, AStoppedSegmentLeavesTheMusicLowered)
{
    loadTable(ExampleTable);
    startPlay();
    context.RequestEffect(0);
    clock.advance(1000);
    EXPECT_FALSE(effects().isPlaying());
    EXPECT_EQ(music().volume(), 0.8f);
}

TEST_F(GameAudioTest, TheMusicLoopsWithinOneTickOfItsEnd)
{
    // A length of 1000 ms puts the end of the music exactly on a tick, so the restart loses no
    // time. After 2500 ms in total there have been restarts at 1000 and 2000, leaving a position
    // of 500 ms.
    startPlay(1000, 1000);
    clock.advance(1000);
    EXPECT_EQ(music().currentTime(), 0);
    EXPECT_TRUE(music().isPlaying());
    clock.advance(1500);
    EXPECT_EQ(music().currentTime(), 5'000'000) << "two loops, no frame lost";
}

TEST_F(GameAudioTest, MuteAndUnmuteKeepBothVolumesWithoutRunningTheBarHandlers)
{
    startPlay();
    controls.BackgroundMusicVolumeTrackBar->setValue(0.6);
    controls.SoundEffectsVolumeTrackBar->setValue(0.0);
    // Two handler runs are the baseline from the two bar moves above. The same sum at the end
    // shows that neither mute click ran a handler, although both clicks moved the bars.
    ASSERT_EQ(musicBarChanges + effectsBarChanges, 2);

    audio.SoundMuteIconRectangleClick();
    EXPECT_TRUE(state.SoundMuted);
    EXPECT_EQ(state.MusicVolume, 0.0);
    EXPECT_EQ(state.EffectsVolume, 0.0);
    EXPECT_EQ(music().volume(), 0.0f);
    EXPECT_EQ(controls.BackgroundMusicVolumeTrackBar->value(), 0.0);
    EXPECT_EQ(muteIconSize(), QSize(30, 31));
    // The click sound is requested even by the click that mutes.
    EXPECT_EQ(state.PendingEffect, ClickEffect);

    audio.SoundMuteIconRectangleClick();
    EXPECT_FALSE(state.SoundMuted);
    EXPECT_EQ(state.MusicVolume, 0.6);
    EXPECT_EQ(state.EffectsVolume, 1.0) << "a volume muted at 0 comes back as 1.0";
    EXPECT_EQ(music().volume(), 0.6f);
    EXPECT_EQ(effects().volume(), 1.0f);
    EXPECT_EQ(controls.BackgroundMusicVolumeTrackBar->value(), 0.6);
    EXPECT_EQ(controls.SoundEffectsVolumeTrackBar->value(), 1.0);
    EXPECT_EQ(muteIconSize(), QSize(40, 41));
    EXPECT_EQ(musicBarChanges + effectsBarChanges, 2);
    EXPECT_FALSE(controls.LipsBitmapListAnimation->running()) << "no sample kiss";
}

TEST_F(GameAudioTest, BothBarsAtZeroMeanMutedAndEitherRaisedMeansSoundOn)
{
    // One bar at zero is not enough for the muted state; it begins when the second reaches zero
    // too. Raising either bar ends it but leaves the other at 0, unlike a click on the icon, which
    // brings both volumes back.
    controls.BackgroundMusicVolumeTrackBar->setValue(0);
    EXPECT_FALSE(state.SoundMuted);
    controls.SoundEffectsVolumeTrackBar->setValue(0);
    EXPECT_TRUE(state.SoundMuted);
    EXPECT_EQ(muteIconSize(), QSize(30, 31));
    controls.SoundEffectsVolumeTrackBar->setValue(0.3);
    EXPECT_FALSE(state.SoundMuted);
    EXPECT_EQ(effects().volume(), 0.3f);
    EXPECT_EQ(muteIconSize(), QSize(40, 41));
    EXPECT_EQ(state.MusicVolume, 0.0) << "ending the mute state does not bring the other volume back";
}

TEST_F(GameAudioTest, TheEffectBarPlaysASampleKissOnceTheGameHasLoaded)
{
    controls.SoundEffectsVolumeTrackBar->setValue(0.5);
    EXPECT_FALSE(controls.LipsBitmapListAnimation->running());
    // The same bar move did nothing audible or visible a moment ago; this flag is what lets the
    // handler start the lips animation and request the kiss.
    state.AssetsLoaded = true;
    // Restarting here and waiting 600 ms gives a known reading. If the sample kiss restarted the
    // stopwatch, the last check would find 0.
    state.PressStopwatch.restart();
    clock.advance(600);
    controls.SoundEffectsVolumeTrackBar->setValue(0.7);
    EXPECT_TRUE(controls.LipsBitmapListAnimation->running());
    EXPECT_EQ(state.PendingEffect, KissEffect);
    EXPECT_EQ(state.PressStopwatch.elapsedMilliseconds(), 600) << "letting go of the bar is no press";
}

class GameAudioPageArrowTest : public GameAudioTest, public ::testing::WithParamInterface<bool> {
protected:
    // A row of card layers as the cards build them: layer, layout, picture rectangle.
    RectangleNode* addCard()
    {
        auto* layer = controls.HairStylesLayout3D->create<Layer3DNode>(QStringLiteral("card"));
        auto* layout = layer->create<LayoutNode>(QStringLiteral("layout"));
        auto* picture = layout->create<RectangleNode>(QStringLiteral("picture"));
        // A size of 5 matches none of the test pictures, so a width still at 5 proves that the
        // card was left untouched.
        picture->setSize(5, 5);
        return picture;
    }
};

TEST_P(GameAudioPageArrowTest, ThePressedArrowComesBackWhenThePageTurnSoundEnds)
{
    const bool forward = GetParam();
    loadTable(ExampleTable);
    startPlay();
    // Three cards make both ends distinct from the middle. Turning forward must restore the last
    // picture and turning backward the first, with the 23 x 33 or the 22 x 32 arrow.
    RectangleNode* first = addCard();
    addCard();
    RectangleNode* last = addCard();
    state.FlipForward = forward;
    state.ArrowPressedShown = 1;
    controls.SoundEffectsVolumeTrackBar->setValue(0); // a silent effect still runs its time
    context.RequestEffect(PageTurnEffect);
    // The first tick starts the effect and the next 600 ms only reach its limit. As the limit has
    // to be exceeded, the arrow stays pressed until the following tick.
    clock.advance(TickMs + 600);
    EXPECT_EQ(state.ArrowPressedShown, 1);
    EXPECT_EQ(last->width(), 5);
    clock.advance(TickMs);
    EXPECT_EQ(state.ArrowPressedShown, 0);
    RectangleNode* arrow = forward ? last : first;
    RectangleNode* other = forward ? first : last;
    EXPECT_EQ(QSizeF(arrow->width(), arrow->height()), forward ? QSizeF(23, 33) : QSizeF(22, 32));
    EXPECT_EQ(arrow->fill().bitmap.width(), arrow->width());
    EXPECT_EQ(other->width(), 5);
}

INSTANTIATE_TEST_SUITE_P(Directions, GameAudioPageArrowTest, ::testing::Values(true, false),
    [](const auto& info) { return info.param ? std::string("forward") : std::string("backward"); });

// What a sound card would receive: the segment begins at the heartbeat tick, with its boundary's own frame, at the
// effect volume, over the lowered music.
TEST_F(GameAudioTest, TheMixStartsASegmentAtItsBoundarySample)
{
    loadTable(ExampleTable);
    const std::vector<std::int16_t> steady(2 * 100 * FramesPerMs, 8192);
    ASSERT_TRUE(test::writeWav16(QDir(dir.path()).filePath(MusicFileName), 48000, 2, steady));
    writeSound(EffectTrackFileName, 1300);
    controls.SoundEffectsVolumeTrackBar->setValue(0.5);
    // Capturing begins before any playback and at clock time 0, so a frame's index in the capture
    // equals its time multiplied by 48.
    output.setCapturing(true);
    audio.StartMusic();
    audio.PrepareEffectPlayer();
    // The request falls between the ticks at 20 and 30 ms, so the segment must begin at 30 ms,
    // frame 1440, and not at 25. The later catchUp brings the capture up to the clock before it is
    // read.
    clock.advance(25);
    context.RequestEffect(2);
    clock.advance(15);
    output.catchUp();

    const std::vector<float>& mix = output.captured();
    auto left = [&](std::int64_t frame) { return mix.at(static_cast<std::size_t>(2 * frame)); };
    const float music = 8192 / 32768.0f;
    const std::int64_t tick = 30 * FramesPerMs; // the first heartbeat after the request
    const std::int64_t boundary = 1200 * FramesPerMs;
    EXPECT_EQ(left(tick - 1), music * 1.0f);
    // Boundary frame 57600 wraps to 24832, which is 0.7578125 as a sample and 0.37890625 at half
    // volume. The music adds 0.25 * 0.8, for a sum of about 0.579. The frame before still carries
    // the music at full volume.
    EXPECT_EQ(left(tick), music * 0.8f + static_cast<float>(boundary % 32768) / 32768.0f * 0.5f);
    EXPECT_EQ(left(tick + 7), music * 0.8f + static_cast<float>((boundary + 7) % 32768) / 32768.0f * 0.5f);
}

// Both faults are seen, one after the other: the second waits for the first to fade.
TEST_F(GameAudioTest, MissingSoundFilesAreNamedAndPlayGoesOnInSilence)
{
    loadTable(ExampleTable);
    audio.StartMusic();
    EXPECT_EQ(warning(), QStringLiteral("Error: background_music_001.wav: file not found."));
    writeFile(EffectTrackFileName, "not a sound");
    audio.PrepareEffectPlayer();
    EXPECT_EQ(warning(), QStringLiteral("Error: background_music_001.wav: file not found."));
    clock.advance(5900);
    EXPECT_TRUE(warning().startsWith(QStringLiteral("Error: sound_effects_001.wav: not a readable sound file")))
        << warning().toStdString();
    EXPECT_TRUE(controls.BackgroundMusicTimer->enabled());
    // With no sound loaded the timer must still take the request, otherwise PendingEffect would
    // stay set for good.
    context.RequestEffect(PageTurnEffect);
    clock.advance(2000);
    EXPECT_EQ(state.PendingEffect, -1);
    EXPECT_EQ(music().duration(), 0);
    EXPECT_EQ(effects().duration(), 0);
}

// Named pipes where the three sound files should be: nothing waits on them, and all three are named in turn.
TEST_F(GameAudioTest, SoundFilesThatAreNoFilesAreRefusedWithoutWaitingAndAllNamed)
{
    // Opening a FIFO for reading normally blocks until some process opens it for writing. Nothing
    // here does, so a loader that simply opened the path would hang the test.
    for (QLatin1StringView name : {EffectSegmentTableFileName, MusicFileName, EffectTrackFileName})
        ASSERT_TRUE(MakeFifo(QDir(dir.path()).filePath(name)));
    audio.LoadEffectSegmentTable();
    audio.StartMusic();
    audio.PrepareEffectPlayer();
    // The three faults were raised at one instant and are shown in the order they occurred. Each
    // wait of 5900 ms is long enough for one callout to fade and the next to appear; after the
    // third none is left.
    for (QLatin1StringView name : {EffectSegmentTableFileName, MusicFileName, EffectTrackFileName}) {
        EXPECT_EQ(warning(), QStringLiteral("Error: %1: cannot be opened (it is a named pipe (FIFO), not a file).").arg(name));
        clock.advance(5900);
    }
    EXPECT_EQ(warning(), QString());
    EXPECT_EQ(music().duration(), 0);
}

} // namespace
} // namespace velmora
