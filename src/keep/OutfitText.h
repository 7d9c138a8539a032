#pragma once

#include "game/state/Outfit.h"

#include <QLatin1StringView>
#include <QString>

namespace velmora {

struct ItemCatalogue;

// The PNG text chunk a kept picture carries its outfit in: its key, and the version of the text this game writes.
// (One word: the PNG reader takes a key with a space in it for part of a description.)
inline constexpr QLatin1StringView OutfitTextKey { "VelmoraOutfit" };
inline constexpr int OutfitTextVersion = 1;

// What the outfit text of a picture told.
enum class OutfitReading {
    Read, // the outfit below is what the doll wore
    Missing, // no outfit text: a picture this game did not make
    Damaged, // text that is not a whole outfit of this version
    Newer, // written by a newer game, in a form this one does not know
};

struct ReadOutfit {
    OutfitReading Reading = OutfitReading::Missing;
    Outfit Worn;
};

// The outfit as one line of text: "version N" first, then "name value" for every field of the outfit, each apart
// from the next by "; ".
QString OutfitText(const Outfit& outfit);

// Reads OutfitText's fields back; an empty text is Missing. Item numbers must belong to their category in
// `catalogue`, colours be #aarrggbb and numbers finite, else the text is Damaged.
ReadOutfit ReadOutfitText(const QString& text, const ItemCatalogue& catalogue);

} // namespace velmora
