#pragma once

#include <QLatin1StringView>

namespace velmora {

// The sound files, in the sounds folder beside the program.
inline constexpr QLatin1StringView MusicFileName { "background_music_001.wav" };
inline constexpr QLatin1StringView EffectTrackFileName { "sound_effects_001.wav" };
inline constexpr QLatin1StringView EffectSegmentTableFileName { "sound_effects_001.txt" };

// The effect track is cut into this many segments by one more boundary than that.
inline constexpr int EffectSegmentCount = 6;
inline constexpr int EffectBoundaryCount = EffectSegmentCount + 1;

// Sound segments by what they sound like.
inline constexpr int ClickEffect = 0;
inline constexpr int PageTurnEffect = 1;
inline constexpr int AboutEffect = 2;
// The camera's shutter: a picture of the doll has been kept.
inline constexpr int KeptPictureEffect = 3;
inline constexpr int DiceRattleEffect = 4;
inline constexpr int KissEffect = 5;

} // namespace velmora
