/*
 * Carries the grown-up's choices between the settings file and GrownUpState through two tables,
 * one of switches and one of numbers with their own range check. Reading, writing and listing walk
 * the same tables, switches first, so a new row reaches all three. Reading and writing share one
 * set of defaults, so a missing key and an unchanged choice agree.
 */
#include "app/settings/GrownUpSettings.h"

#include "app/settings/IniFile.h"
#include "game/state/GrownUpState.h"
#include "platform/RegularFile.h"

#include <algorithm>
#include <array>

namespace velmora {

namespace {

constexpr char Section[] = "GrownUp";

// The start values of the slice are the defaults a missing or damaged key falls back to.
const GrownUpState Defaults;

// A switch is written 0 or 1; anything else is a slip of the hand.
struct SwitchKey {
    const char* key;
    bool GrownUpState::*member;
};

// The row order is also the order of the values AppendGrownUpValues adds, so moving a row shifts
// their positions.
constexpr std::array<SwitchKey, 4> SwitchKeys { {
    { "lock_closing", &GrownUpState::LockClosing },
    { "camera_allowed", &GrownUpState::CameraAllowed },
    { "keep_photos", &GrownUpState::KeepPhotos },
    { "face_tracking", &GrownUpState::FaceTracking },
} };

bool IsVolumeCeiling(int percent)
{
    return percent >= 0 && percent <= FullVolumeCeilingPercent;
}

bool IsPlayMinutes(int minutes)
{
    return std::ranges::find(PlayMinuteChoices, minutes) != PlayMinuteChoices.end();
}

// The check decides and the range text only words the message, so the two must change together.
struct NumberKey {
    const char* key;
    int GrownUpState::*member;
    bool (*allowed)(int);
    const char* range; // the allowed values, as the grown-up is told
};

constexpr std::array<NumberKey, 2> NumberKeys { {
    { "volume_ceiling", &GrownUpState::VolumeCeilingPercent, IsVolumeCeiling, "0 to 100" },
    { "play_minutes", &GrownUpState::PlayMinutes, IsPlayMinutes, "0, 10, 20, 30 or 60" },
} };

void ReportFallback(const char* key, const char* range, int fallback)
{
    ReportToStandardError(QStringLiteral("settings file: [%1] %2 must be %3; using %4")
                              .arg(QLatin1StringView(Section), QLatin1StringView(key), QLatin1StringView(range))
                              .arg(fallback));
}

// The key's value when the file holds an allowed one, otherwise the default (told when the file held another).
int ReadChecked(const IniFile& file, const char* key, bool (*allowed)(int), const char* range, int fallback)
{
    // Asked first because readInteger gives nothing both for a missing key and for a value that is
    // no number, and only the second is reported.
    if (!file.hasKey(Section, key))
        return fallback;
    const std::optional<int> stored = file.readInteger(Section, key);
    if (stored && allowed(*stored))
        return *stored;
    ReportFallback(key, range, fallback);
    return fallback;
}

bool IsSwitch(int value)
{
    return value == 0 || value == 1;
}

// Skipping an equal value matters because writeInteger marks the file as changed whatever it is
// given, and save() would then rewrite it. Values are compared as numbers, so a hand-written 0x1
// stays as it is when the value is 1.
void WriteIfDifferent(IniFile& file, const char* key, int value, int fallback)
{
    if (file.readInteger(Section, key).value_or(fallback) != value)
        file.writeInteger(Section, key, value);
}

} // namespace

void ReadGrownUpSettings(const IniFile& file, GrownUpState& state)
{
    // Switches go through the integer path as 0 or 1; IsSwitch lets nothing else through, so the
    // test against 0 restores the bool exactly.
    for (const SwitchKey& row : SwitchKeys)
        state.*row.member = ReadChecked(file, row.key, IsSwitch, "0 or 1", Defaults.*row.member ? 1 : 0) != 0;
    for (const NumberKey& row : NumberKeys)
        state.*row.member = ReadChecked(file, row.key, row.allowed, row.range, Defaults.*row.member);
}

void WriteGrownUpSettings(IniFile& file, const GrownUpState& state)
{
    for (const SwitchKey& row : SwitchKeys)
        WriteIfDifferent(file, row.key, state.*row.member ? 1 : 0, Defaults.*row.member ? 1 : 0);
    for (const NumberKey& row : NumberKeys)
        WriteIfDifferent(file, row.key, state.*row.member, Defaults.*row.member);
}

void AppendGrownUpValues(const GrownUpState& state, std::vector<double>& values)
{
    for (const SwitchKey& row : SwitchKeys)
        values.push_back(state.*row.member ? 1.0 : 0.0);
    for (const NumberKey& row : NumberKeys)
        values.push_back(state.*row.member);
}

} // namespace velmora
