#include "app/SavedSettings.h"

#include "app/settings/GrownUpSettings.h"
#include "app/settings/IniFile.h"
#include "game/GameContext.h"
#include "game/GameState.h"
#include "overlays/WarningCallout.h"
#include "platform/RegularFile.h"

#include <QCoreApplication>

#include <algorithm>
#include <array>
#include <cmath>

namespace velmora {

namespace {

constexpr char Section[] = "SavedSettings";
constexpr char LoadAllKey[] = "load_all_saved_settings";
constexpr char HairstyleKey[] = "selected_hairstyle";
constexpr char DressKey[] = "selected_dress";
// The sound as the player left it: the two volumes in percent as they play unmuted, and the mute switch.
constexpr char MusicVolumeKey[] = "music_volume";
constexpr char EffectsVolumeKey[] = "effects_volume";
constexpr char SoundMutedKey[] = "sound_muted";
constexpr int FullVolumePercent = 100;

// What the file says when it says nothing usable: no accessory, switch off.
constexpr int NoSelection = -1;

struct AccessoryKey {
    const char* key;
    ItemCategory category;
    int GameState::*selected;
    int GameState::*previous;
};

// In the order the keys are read and written.
constexpr std::array<AccessoryKey, 5> AccessoryKeys { {
    { "selected_mask", icMask, &GameState::SelectedMask, &GameState::PreviousMask },
    { "selected_makeup", icMakeup, &GameState::SelectedMakeup, &GameState::PreviousMakeup },
    { "selected_hat", icHat, &GameState::SelectedHat, &GameState::PreviousHat },
    { "selected_earrings", icEarrings, &GameState::SelectedEarrings, &GameState::PreviousEarrings },
    { "selected_necklace", icNecklace, &GameState::SelectedNecklace, &GameState::PreviousNecklace },
} };

// What the grown-up is told, once per run, when the doll cannot be remembered.
const char* const NotRememberedText
    = QT_TRANSLATE_NOOP("Callout", "Warning: what the doll wears cannot be remembered.");
constexpr QLatin1StringView NotRememberedTopic { "saved settings" };

// A stored category number made safe: anything outside 1..count becomes 1, not the nearest bound, so a damaged file
// never lands on a neighbouring item.
int withinCategory(int stored, int count)
{
    return stored < 1 || stored > count ? 1 : stored;
}

// -1 asks for the default; any other number is made safe.
int categoryNumberOrDefault(int stored, int count, int fallback)
{
    return stored == NoSelection ? fallback : withinCategory(stored, count);
}

// A stored volume in percent as a player volume; out-of-range numbers are held to silence and full volume.
double volumeOf(int percent)
{
    return std::clamp(percent, 0, FullVolumePercent) / double { FullVolumePercent };
}

int percentOf(double volume)
{
    return static_cast<int>(std::lround(volume * FullVolumePercent));
}

int firstOf(const GameState& state, ItemCategory category)
{
    return state.ItemCatalogue[category].First;
}

// Writes `value` unless the file already holds it; a missing or unreadable key counts as `missing`.
// The two volumes as the file keeps them: as they play unmuted, so muted sound keeps what the unmute brings back.
int musicPercentToKeep(const GameState& state)
{
    return percentOf(state.SoundMuted ? state.SavedMusicVolume : state.MusicVolume);
}

int effectsPercentToKeep(const GameState& state)
{
    return percentOf(state.SoundMuted ? state.SavedEffectsVolume : state.EffectsVolume);
}

void writeIfDifferent(IniFile& file, const char* key, int value, int missing = NoSelection)
{
    if (file.readInteger(Section, key).value_or(missing) != value)
        file.writeInteger(Section, key, value);
}

} // namespace

QString LoadSavedSettings(GameState& state)
{
    const IniFile file(state.IniPath);
    const auto read
        = [&file](const char* key, int fallback) { return file.readInteger(Section, key).value_or(fallback); };

    state.LoadAllSavedSettings = read(LoadAllKey, 0) != 0;

    const int hairstyleNumber = categoryNumberOrDefault(
        read(HairstyleKey, catalogue::DefaultHairstyle), CategoryItemCount(icHairstyle), catalogue::DefaultHairstyle);
    state.SelectedHairstyle = hairstyleNumber + firstOf(state, icHairstyle);
    // The special hairstyle comes with a dress of its own and is never worn at start.
    if (TypeCodeOf(state.CardTypeTable, state.SelectedHairstyle) != catalogue::CodeHairstyle)
        state.SelectedHairstyle = catalogue::DefaultHairstyle + firstOf(state, icHairstyle);

    for (const AccessoryKey& accessory : AccessoryKeys) {
        const int stored = read(accessory.key, NoSelection);
        // An accessory can be taken off, so a number the category does not have means none rather than item 1.
        int selection = NoSelection;
        if (stored >= 1 && stored <= CategoryItemCount(accessory.category))
            selection = stored + firstOf(state, accessory.category);
        if (selection != NoSelection
            && TypeCodeOf(state.CardTypeTable, selection) != CategoryTypeCode(accessory.category))
            selection = NoSelection;
        if (!state.LoadAllSavedSettings)
            selection = NoSelection;
        state.*accessory.selected = selection;
        // Choosing the restored accessory again then takes it off.
        state.*accessory.previous = selection;
    }

    const int dressNumber = categoryNumberOrDefault(
        read(DressKey, catalogue::DefaultDress), CategoryItemCount(icDress), catalogue::DefaultDress);
    state.SelectedDress = dressNumber + firstOf(state, icDress);

    const double music = volumeOf(read(MusicVolumeKey, FullVolumePercent));
    const double effects = volumeOf(read(EffectsVolumeKey, FullVolumePercent));
    // Muted sound keeps its volumes for the unmute, as the mute icon does; both volumes at 0 count as muted.
    state.SoundMuted = read(SoundMutedKey, 0) != 0 || (music == 0 && effects == 0);
    state.SavedMusicVolume = music;
    state.SavedEffectsVolume = effects;
    state.MusicVolume = state.SoundMuted ? 0 : music;
    state.EffectsVolume = state.SoundMuted ? 0 : effects;
    ReadGrownUpSettings(file, state);
    return file.saveProblem();
}

QString SaveSettings(const GameState& state, const FileWriteCalls& calls)
{
    // Selections that were never loaded are only the defaults; writing them would overwrite the player's.
    if (!state.AssetsLoaded)
        return {};

    IniFile file(state.IniPath);
    const bool storedLoadAll = file.readInteger(Section, LoadAllKey).value_or(0) != 0;
    if (storedLoadAll != state.LoadAllSavedSettings)
        file.writeInteger(Section, LoadAllKey, state.LoadAllSavedSettings ? 1 : 0);

    writeIfDifferent(file, HairstyleKey, state.SelectedHairstyle - firstOf(state, icHairstyle));
    for (const AccessoryKey& accessory : AccessoryKeys) {
        const int selection = state.*accessory.selected;
        writeIfDifferent(file, accessory.key,
            selection == NoSelection ? NoSelection : selection - firstOf(state, accessory.category));
    }
    writeIfDifferent(file, DressKey, state.SelectedDress - firstOf(state, icDress));
    // Sound keys the file lacks read as the start values, so a player who never changed the sound leaves an older
    // file exactly as it was.
    writeIfDifferent(file, MusicVolumeKey, musicPercentToKeep(state), FullVolumePercent);
    writeIfDifferent(file, EffectsVolumeKey, effectsPercentToKeep(state), FullVolumePercent);
    writeIfDifferent(file, SoundMutedKey, state.SoundMuted ? 1 : 0, 0);
    WriteGrownUpSettings(file, state);
    return file.save(calls);
}

namespace {

void tellNotRemembered(const GameContext& context, const QString& why)
{
    if (why.isEmpty())
        return;
    const WarningCallout callout(context);
    if (!callout.ShowWarningOnce(NotRememberedTopic,
            QCoreApplication::translate("Callout", NotRememberedText) + QStringLiteral("\r\n") + why, WarningTicksLong))
        return;
    ReportToStandardError(QStringLiteral("what the doll wears cannot be remembered: %1").arg(why));
}

} // namespace

void LoadSavedSettings(const GameContext& context)
{
    tellNotRemembered(context, LoadSavedSettings(context.state));
}

void SaveSettings(const GameContext& context)
{
    const FileWriteCalls* calls = context.devices.FileWrites;
    tellNotRemembered(context, SaveSettings(context.state, calls ? *calls : SystemFileWriteCalls()));
}

std::vector<double> SavedValuesOf(const GameState& state)
{
    std::vector<double> values { state.LoadAllSavedSettings ? 1.0 : 0.0, double(state.SelectedHairstyle),
        double(state.SelectedDress) };
    for (const AccessoryKey& accessory : AccessoryKeys)
        values.push_back(state.*accessory.selected);
    values.insert(values.end(),
        { double(musicPercentToKeep(state)), double(effectsPercentToKeep(state)), state.SoundMuted ? 1.0 : 0.0 });
    AppendGrownUpValues(state, values);
    return values;
}

} // namespace velmora
