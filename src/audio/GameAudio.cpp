/*
 * Drives music and effects from one timer tick and a few control handlers. An effect is asked for
 * by putting a segment number in PendingEffect; the next tick starts it, and later ticks end it by
 * the stopwatch, raise lowered music and loop the track. MusicVolume and EffectsVolume in the
 * state are what the user chose, while the music player's own volume may lie below its value for a
 * while. The segment table has to be loaded before a segment can play with its real times. The
 * methods are const because they change only what the two references point to.
 */
#include "audio/GameAudio.h"

#include "audio/AudioPlayers.h"
#include "audio/EffectSegmentTable.h"
#include "audio/TalkingLips.h"
#include "game/AssetNames.h"
#include "game/GameContext.h"
#include "game/InputGuards.h"
#include "game/WarningTicks.h"
#include "platform/Clock.h"
#include "platform/Nodes.h"
#include "platform/RegularFile.h"

#include <QCoreApplication>
#include <QDir>

#include <cxxabi.h>

#include <cstdlib>
#include <exception>
#include <memory>
#include <typeinfo>

namespace velmora {

namespace {

// Only the first seven short lines matter; a table file is never read further than this.
constexpr qint64 MaxSegmentTableBytes = 64 * 1024;
// A bad line is quoted in the warning, cut to this many characters so that the callout still shows the rest.
constexpr qsizetype MaxQuotedLineLength = 20;
constexpr QChar Ellipsis { 0x2026 };
// Both volume bars run over the whole player volume.
constexpr double VolumeMin = 0.0;
constexpr double VolumeMax = 1.0;

// The name of an error's class as written in the code, for the heartbeat's warning.
QString ErrorClassName(const std::exception& error)
{
    int status = 0;
    // __cxa_demangle returns a malloc'ed buffer, so it is released with std::free; when it fails,
    // the raw type name is shown instead.
    const std::unique_ptr<char, decltype(&std::free)> name(
        abi::__cxa_demangle(typeid(error).name(), nullptr, nullptr, &status), &std::free);
    return QString::fromLatin1(status == 0 && name ? name.get() : typeid(error).name());
}

QString SoundFilePath(const GameState& state, QLatin1StringView fileName)
{
    return QDir(state.SoundsFolder).filePath(fileName);
}

} // namespace

// The handlers capture this, so the object must outlive every call the timer, the bars and the
// click registry can still make.
void GameAudio::Bind() const
{
    const Controls& ui = m_context.controls;
    ui.BackgroundMusicTimer->onTimer = [this] { BackgroundMusicTimerTimer(); };
    ui.BackgroundMusicVolumeTrackBar->onChange = [this](Node&) { BackgroundMusicVolumeTrackBarChange(); };
    ui.SoundEffectsVolumeTrackBar->onChange = [this](Node&) { SoundEffectsVolumeTrackBarChange(); };
    m_context.clicks.Register(&Controls::SoundMuteIconRectangle, [this] { SoundMuteIconRectangleClick(); });
}

void GameAudio::SetUpAudio() const
{
    GameState& state = m_context.state;
    state.MusicVolume = 1.0;
    state.EffectsVolume = 1.0;
    state.SavedMusicVolume = 1.0;
    state.SavedEffectsVolume = 1.0;
    state.SoundMuted = false;
    const Controls& ui = m_context.controls;
    // With tracking off, a drag gives one change on release, and so one lips sample instead of a
    // run of them.
    ui.SoundEffectsVolumeTrackBar->setTracking(false);
    for (TrackBarNode* bar : { ui.BackgroundMusicVolumeTrackBar, ui.SoundEffectsVolumeTrackBar }) {
        bar->setMin(VolumeMin);
        bar->setMax(VolumeMax);
    }
    SetMusicVolume(state.MusicVolume);
    SetEffectsVolume(state.EffectsVolume);
    m_context.controls.BackgroundMusicTimer->setEnabled(false);
}

void GameAudio::StartMusic() const
{
    MediaPlayer& music = m_players.BackgroundMusicMediaPlayer;
    music.stop();
    const AudioResult loaded = music.setFileName(SoundFilePath(m_context.state, MusicFileName));
    if (!loaded.ok())
        WarnAboutSoundFile(MusicFileName, loaded.reason);
    music.setCurrentTime(0);
    music.play();
    music.setVolume(static_cast<float>(m_context.state.MusicVolume));
    // The heartbeat starts even when the music failed to load, since it also starts and ends the
    // effects.
    m_context.controls.BackgroundMusicTimer->setEnabled(true);
}

void GameAudio::PrepareEffectPlayer() const
{
    MediaPlayer& effects = m_players.SoundEffectsMediaPlayer;
    effects.stop();
    const AudioResult loaded = effects.setFileName(SoundFilePath(m_context.state, EffectTrackFileName));
    if (!loaded.ok())
        WarnAboutSoundFile(EffectTrackFileName, loaded.reason);
    effects.setCurrentTime(0);
    effects.setVolume(static_cast<float>(m_context.state.EffectsVolume));
}

// Reads the file, turns neighbouring boundaries into segment times and then reports what was
// wrong. The early returns leave the times in the state untouched, while a damaged table is still
// used, with 0 for each boundary that could not be read.
void GameAudio::LoadEffectSegmentTable() const
{
    GameState& state = m_context.state;
    const SmallFileRead file
        = ReadSmallRegularFile(SoundFilePath(state, EffectSegmentTableFileName), MaxSegmentTableBytes);
    if (file.open.refusal == FileRefusal::Missing) {
        WarnAboutSoundFile(EffectSegmentTableFileName, QCoreApplication::translate("Reasons", "file not found"));
        return;
    }
    if (!file.open.ok()) {
        WarnAboutSoundFile(EffectSegmentTableFileName,
            QCoreApplication::translate("Reasons", "cannot be opened (%1)").arg(file.open.reason));
        return;
    }
    const EffectSegmentTable table = ParseEffectSegmentTable(file.bytes);
    // Boundaries are 32-bit; their products in 64-bit media time cannot overflow, whatever the file says.
    for (int i = 0; i < EffectSegmentCount; ++i) {
        // Neighbouring segments share a boundary: if the first two lines are 1000 and 2500,
        // segment 0 runs from 1000 to 2500 ms and segment 1 starts at 2500. This needs one
        // boundary more than there are segments.
        const auto at = static_cast<std::size_t>(i);
        state.EffectStart[at] = MediaTime { table.boundariesMs[at] } * kMediaTimePerMs;
        state.EffectEnd[at] = MediaTime { table.boundariesMs[at + 1] } * kMediaTimePerMs;
    }
    if (table.lineCount < EffectBoundaryCount)
        WarnAboutSoundFile(EffectSegmentTableFileName,
            QCoreApplication::translate("Reasons", "has %1 of its %2 lines")
                .arg(table.lineCount)
                .arg(EffectBoundaryCount));
    if (table.firstBadLine > 0) {
        QString quoted = table.firstBadText.trimmed();
        if (quoted.size() > MaxQuotedLineLength)
            quoted = quoted.first(MaxQuotedLineLength) + Ellipsis;
        // The quoted text is filled in last, so a "%1" inside it stays as it stands in the file.
        WarnAboutSoundFile(EffectSegmentTableFileName,
            QCoreApplication::translate(
                "Reasons", "line %1 (\"%2\") is not a whole number of milliseconds and counts as 0")
                .arg(table.firstBadLine)
                .arg(quoted));
    }
}

void GameAudio::BackgroundMusicTimerTimer() const
{
    if (m_context.state.PendingEffect >= 0) {
        StartPendingEffect();
        // The end check would have nothing to do, as the stopwatch has just restarted; the restore
        // and the loop wait for the next tick.
        return;
    }
    EffectEndCheck();
    // If the restore throws, the loop is skipped for this tick; the error becomes a warning and
    // the timer stays on.
    try {
        RestoreMusicVolume();
        LoopMusic();
    } catch (const std::exception& error) {
        m_context.ShowWarning(
            ErrorClassName(error) + QLatin1Char(' ') + QString::fromUtf8(error.what()), WarningTicksStandard);
    }
}

void GameAudio::StartPendingEffect() const
{
    GameState& state = m_context.state;
    const int segment = state.PendingEffect;
    // The heartbeat lets only numbers from 0 up through, so this check completes the range the
    // array accesses below rely on. Without the reset to -1, the same request would take up every
    // following tick.
    if (segment >= EffectSegmentCount) {
        // The track has no such segment: the request is dropped.
        state.PendingEffect = -1;
        return;
    }
    const auto at = static_cast<std::size_t>(segment);
    // Only the player is lowered; MusicVolume keeps the user's choice as the target for the
    // restore. At 1.0 the music drops to 0.8, at 0.5 it is left alone.
    if (state.MusicVolume > EffectMusicVolume)
        m_players.BackgroundMusicMediaPlayer.setVolume(static_cast<float>(EffectMusicVolume));
    // A segment from 1000 to 2500 ms gets 1500 - 100 = 1400 ms. Two equal boundaries give -100,
    // which any elapsed time exceeds, so the next end check stops the effect.
    state.EffectDurationMs = (state.EffectEnd[at] - state.EffectStart[at]) / kMediaTimePerMs - EffectCutMs;
    MediaPlayer& effects = m_players.SoundEffectsMediaPlayer;
    effects.stop();
    effects.setCurrentTime(state.EffectStart[at]);
    effects.play();
    effects.setVolume(static_cast<float>(state.EffectsVolume));
    state.PendingEffect = -1;
    // Restarted last, so the time counts from the start of play; the end check compares this
    // stopwatch and not the player's position.
    state.EffectStopwatch.restart();
}

void GameAudio::EffectEndCheck() const
{
    GameState& state = m_context.state;
    // Once the time is over, later ticks get past this test too until the stopwatch is restarted.
    // They stop the player again, but ArrowPressedShown, cleared by the restore, keeps the arrow
    // from being redrawn each time.
    if (state.EffectStopwatch.elapsedMilliseconds() <= state.EffectDurationMs)
        return;
    m_players.SoundEffectsMediaPlayer.stop();
    if (state.ArrowPressedShown > 0)
        RestorePageArrow();
}

// Raises the music by one step per tick, so going from 0.8 back to 1.0 takes four ticks. What
// opens the way is the position in the whole effect track, not the end of the segment.
void GameAudio::RestoreMusicVolume() const
{
    const MediaPlayer& effects = m_players.SoundEffectsMediaPlayer;
    MediaPlayer& music = m_players.BackgroundMusicMediaPlayer;
    // The player's volume is single precision: compared in double, a volume just set from MusicVolume would count
    // as below it and climb on every tick.
    if (effects.currentTime() >= effects.duration() && music.volume() < static_cast<float>(m_context.state.MusicVolume))
        music.setVolume(static_cast<float>(music.volume() + MusicRestoreStep));
}

void GameAudio::LoopMusic() const
{
    MediaPlayer& music = m_players.BackgroundMusicMediaPlayer;
    if (music.currentTime() < music.duration())
        return;
    music.setCurrentTime(0);
    music.play();
    // This sets the full MusicVolume at once, so a lowering still in force ends when the track
    // starts over.
    music.setVolume(static_cast<float>(m_context.state.MusicVolume));
}

// Puts the unpressed picture back on the last card after a forward flip, or on the first after a
// backward one. Every rectangle directly inside that card's layouts gets it.
void GameAudio::RestorePageArrow() const
{
    GameState& state = m_context.state;
    const auto& cards = m_context.controls.HairStylesLayout3D->children();
    if (!cards.empty()) {
        Node& card = state.FlipForward ? *cards.back() : *cards.front();
        const QString picture = state.FlipForward ? assets::ArrowNext : assets::ArrowPrevious;
        if (card.kind() == NodeKind::Layer3D) {
            for (const auto& layout : card.children()) {
                if (layout->kind() != NodeKind::Layout)
                    continue;
                for (const auto& rectangle : layout->children()) {
                    if (rectangle->kind() != NodeKind::Rectangle)
                        continue;
                    Bitmap& bitmap = rectangle->editFillBitmap();
                    m_context.LoadAsset(bitmap, picture);
                    // The size comes from the bitmap, so the picture has to be loaded first.
                    rectangle->setSize(bitmap.width(), bitmap.height());
                }
            }
        }
    }
    // Cleared even when no card matched; otherwise the end check would search again on every tick.
    state.ArrowPressedShown = 0;
}

void GameAudio::BackgroundMusicVolumeTrackBarChange() const
{
    GameState& state = m_context.state;
    state.MusicVolume = m_context.controls.BackgroundMusicVolumeTrackBar->value();
    // The bar already holds the new value, so only the state and the player are set here.
    m_players.BackgroundMusicMediaPlayer.setVolume(static_cast<float>(state.MusicVolume));
    FollowVolumesWithMuteState();
}

void GameAudio::SoundEffectsVolumeTrackBarChange() const
{
    GameState& state = m_context.state;
    state.EffectsVolume = m_context.controls.SoundEffectsVolumeTrackBar->value();
    m_players.SoundEffectsMediaPlayer.setVolume(static_cast<float>(state.EffectsVolume));
    FollowVolumesWithMuteState();
    // The lips play their sample, so the player hears the new volume at once. Letting go of the bar is no press:
    // arming the press guard here would drop the answer the finger gives next.
    if (state.AssetsLoaded)
        PlayLipsSample(m_context);
}

void GameAudio::SoundMuteIconRectangleClick() const
{
    GameState& state = m_context.state;
    state.SoundMuted = !state.SoundMuted;
    if (state.SoundMuted) {
        // Both volumes are saved before either is zeroed, as the setters overwrite the values in
        // the state.
        state.SavedMusicVolume = state.MusicVolume;
        state.SavedEffectsVolume = state.EffectsVolume;
        SetMusicVolume(0);
        SetEffectsVolume(0);
    } else {
        // Dragging both bars to 0 also counts as muted but saves nothing, so a click then brings
        // back the volumes of the last mute by icon, or the 1.0 from set-up. Saved volumes of 0.6
        // and 0 come back as 0.6 and 1.0.
        if (state.SavedMusicVolume == 0)
            state.SavedMusicVolume = 1.0;
        if (state.SavedEffectsVolume == 0)
            state.SavedEffectsVolume = 1.0;
        SetMusicVolume(state.SavedMusicVolume);
        SetEffectsVolume(state.SavedEffectsVolume);
    }
    ShowMuteIcon(state.SoundMuted);
    m_context.RequestEffect(ClickEffect);
}

// Writing each volume back to itself changes nothing in the state; going through the setters is
// what carries it to the player and the bar.
void GameAudio::ShowVolumes() const
{
    const GameState& state = m_context.state;
    SetMusicVolume(state.MusicVolume);
    SetEffectsVolume(state.EffectsVolume);
    ShowMuteIcon(state.SoundMuted);
}

// The bar is set silently because its change handler would work out SoundMuted anew in the middle
// of a mute click; the effect bar's handler would play the lips sample as well.
void GameAudio::SetMusicVolume(double volume) const
{
    m_context.state.MusicVolume = volume;
    m_players.BackgroundMusicMediaPlayer.setVolume(static_cast<float>(volume));
    m_context.controls.BackgroundMusicVolumeTrackBar->setValueSilently(volume);
}

void GameAudio::SetEffectsVolume(double volume) const
{
    m_context.state.EffectsVolume = volume;
    m_players.SoundEffectsMediaPlayer.setVolume(static_cast<float>(volume));
    m_context.controls.SoundEffectsVolumeTrackBar->setValueSilently(volume);
}

void GameAudio::FollowVolumesWithMuteState() const
{
    GameState& state = m_context.state;
    // Both must be 0: with the music at 0 and effects at 0.3 the icon shows sound on. Raising one
    // bar while muted therefore ends the mute and leaves the other volume at 0.
    state.SoundMuted = state.MusicVolume == 0 && state.EffectsVolume == 0;
    ShowMuteIcon(state.SoundMuted);
}

void GameAudio::ShowMuteIcon(bool muted) const
{
    m_context.LoadAsset(m_context.controls.SoundMuteIconRectangle->editFillBitmap(),
        muted ? assets::SoundOffIcon : assets::SoundOnIcon);
}

void GameAudio::WarnAboutSoundFile(QLatin1StringView fileName, const QString& reason) const
{
    // Both values go into one arg call, which fills them in a single pass, so a "%2" in the file
    // name is not taken for a placeholder.
    m_context.ShowWarning(
        QCoreApplication::translate("Callout", "Error: %1: %2.").arg(fileName, reason), WarningTicksStandard);
}

} // namespace velmora
