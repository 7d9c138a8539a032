#pragma once

namespace velmora {

class GameContext;
class ItemCards;
class Node;
struct IconEntry;
struct PointerEvent;

// The tap test of an icon's click handler (IconTapTest), then the click sound; true when the tap is to be acted on.
bool AcceptIconTap(const GameContext& context);

// Every icon behaves as a soft button: a press grows it by a third around its centre and lets no other rectangle on
// the tool layer take the pointer; icons that drag follow the finger inside the view; the release (or the finger
// sliding off) shrinks it back to its home or to where it was dropped. One protocol for all icons, driven by the
// icon table; what a tap on an icon does belongs to the icon's owner, which applies IconTapTest.
class IconButtons {
public:
    IconButtons(const GameContext& context, const ItemCards& cards)
        : m_context(context)
        , m_cards(cards)
    {
    }

    // Binds press, drag, release and leave of every icon in the icon table by its press kind.
    void Bind() const;

    // The press: within the tap window of the last accepted press it is dropped; otherwise the icon becomes the
    // pressed one, grows around its centre and alone takes the pointer.
    void IconRectangleMouseDown(const IconEntry& entry, Node& icon, const PointerEvent& event) const;
    // A move with the button held drags an icon that drags, as a whole step or not at all, inside the view.
    void IconRectangleMouseMove(const IconEntry& entry, Node& icon, const PointerEvent& event) const;
    // The release, and the finger sliding off: the icon shrinks back to its home, or stays centred where it was
    // dropped, and every rectangle on the tool layer takes the pointer again.
    void IconRectangleMouseUp(const IconEntry& entry, Node& icon) const;
    // The answer icons' leave: the icon shrinks back and the dialog icons are put where the overlay wants them.
    void AnswerIconRectangleMouseLeave(const IconEntry& entry, Node& icon) const;
    // The sound icon's reduced press: it grows around its centre but changes nothing else of the press state.
    void SoundMuteIconRectangleMouseDown(Node& icon, const PointerEvent& event) const;
    // The sound icon's release: it shrinks back to its home.
    void SoundMuteIconRectangleMouseUp(Node& icon) const;

private:
    // Press steps shared by every kind: grow about the centre, remember the home and the press point.
    void Grow(int id, Node& icon, const PointerEvent& event) const;

    const GameContext& m_context;
    const ItemCards& m_cards;
};

} // namespace velmora
