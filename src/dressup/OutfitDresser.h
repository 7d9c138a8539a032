#pragma once

#include "game/state/Outfit.h"

#include <cstddef>

namespace velmora {

class ColourTools;
class GameContext;
class ItemCards;

// What the doll wears now, as one outfit.
Outfit WornOutfit(const GameContext& context);

// How an outfit goes on: all at once at the start tap, the hairstyle straight into the viewer and nothing sounded
// (the start tap shows the doll itself); or as a change of what she wears, only what differs, the way a card choice
// changes it; or so, with the hairstyle chosen again, which blurs in anew even when she wears it already.
enum class Dressing { AtStart, Changes, HairstyleChosen };

// The one way the doll is dressed: the start tap, a card choice, undo, redo and the surprise all put a whole outfit
// on through it, so the costume and special-hairstyle rules, the layers' visibility (camera mode included), the
// hairstyle's blur, the kiss and the card row come out alike whoever asks. Holds nothing but its references.
class OutfitDresser {
public:
    OutfitDresser(const GameContext& context, const ItemCards& cards, const ColourTools& colours)
        : m_context(context)
        , m_cards(cards)
        , m_colours(colours)
    {
    }

    // Puts `outfit` on the doll as `how` says. A changed hairstyle or dress blurs, kisses and sounds as its card
    // would; accessories change silently; a colour switched clicks as its icon does. The costume leaves the hair
    // uncoloured, and camera mode leaves the eyes and the skin as they are (the child's own face shows there). The
    // cards then show what is worn, on the page they were on.
    void PutOn(const Outfit& outfit, Dressing how) const;

private:
    // Puts the accessory `item` (-1: none) of the accessory at `index` on; true when the layers' rules must run.
    bool PutOnAccessory(std::size_t index, int item, bool always) const;
    void PutOnDress(const Outfit& outfit) const;
    void PutOnHairstyleAtStart() const;
    // The colours, the hair's hue and the skin slider of `outfit`; true when a colour was switched on or off.
    bool PutOnColours(const Outfit& outfit, const Outfit& worn) const;
    // The end of a hairstyle or dress change: background, the coloured copy, the blur, the lips and the kiss.
    void FinishKissChange(bool newHairstyle) const;

    const GameContext& m_context;
    const ItemCards& m_cards;
    const ColourTools& m_colours;
};

} // namespace velmora
