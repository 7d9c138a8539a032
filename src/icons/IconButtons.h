#pragma once

namespace velmora {

class GameContext;
class ItemCards;
class Node;
struct IconEntry;
struct PointerEvent;

// What the release of an answer icon means: the answer of the overlay that is up. The press protocol lets the icon
// go first and asks for the answer only when no transition or page flip runs.
class OverlayAnswers {
public:
    virtual ~OverlayAnswers() = default;
    // The yes icon was released: the Yes of the overlay that is up.
    virtual void YesIconRectangleMouseUp() const = 0;
    // The no icon was released: the No of the overlay that is up.
    virtual void NoIconRectangleMouseUp() const = 0;
};

// Every icon behaves as a soft button: a press grows it by a third around its centre and lets no other rectangle on
// the tool layer take the pointer; icons that drag follow the finger inside the view; the release (or the finger
// sliding off) shrinks it back to its home or to where it was dropped. One protocol for all icons, driven by the
// icon table. A click passes the row's tap rule here, once, and then runs what the icon's owner registered.
class IconButtons {
public:
    IconButtons(const GameContext& context, const ItemCards& cards, const OverlayAnswers& answers)
        : m_context(context)
        , m_cards(cards)
        , m_answers(answers)
    {
    }

    // Binds press, drag, release, leave and click of every icon in the icon table by its press kind and tap rule.
    void Bind() const;

    // A click on the icon of `entry`: when it passes the row's tap rule, the owner's registered click runs.
    void IconRectangleClick(const IconEntry& entry, const Node& icon) const;

    // The press: within the tap window of the last accepted press it is dropped; otherwise the icon becomes the
    // pressed one, grows around its centre and alone takes the pointer.
    void IconRectangleMouseDown(const IconEntry& entry, Node& icon, const PointerEvent& event) const;
    // A move with the button held drags an icon that drags, as a whole step or not at all, inside the view.
    void IconRectangleMouseMove(const IconEntry& entry, Node& icon, const PointerEvent& event) const;
    // The release, and the finger sliding off: the icon shrinks back to its home, or stays centred where it was
    // dropped, and every rectangle on the tool layer takes the pointer again.
    void IconRectangleMouseUp(const IconEntry& entry, Node& icon) const;
    // The finger slid off the icon: the release, while the press is still held. Once released there is nothing to
    // let go of, and repeating the release would undo what the tap's handler did (the lips of an opened overlay).
    void IconRectangleMouseLeave(const IconEntry& entry, Node& icon) const;
    // The answer icons' release: the icon is let go and shrinks back; when the finger comes up over the icon and no
    // transition or page flip runs, the overlay answers, and a yes release ends with the leave's placement.
    void AnswerIconRectangleMouseUp(const IconEntry& entry, Node& icon, const PointerEvent& event) const;
    // The answer icons' leave: the icon shrinks back and the dialog icons are put where the overlay wants them.
    void AnswerIconRectangleMouseLeave(const IconEntry& entry, Node& icon) const;
    // The sound icon's reduced press: it grows around its centre but changes nothing else of the press state.
    void SoundMuteIconRectangleMouseDown(Node& icon, const PointerEvent& event) const;
    // The sound icon's release: it shrinks back to its home; a release whose press was dropped does nothing.
    void SoundMuteIconRectangleMouseUp(Node& icon) const;

private:
    // Press steps shared by every kind: grow about the centre, remember the home and the press point.
    void Grow(int id, Node& icon, const PointerEvent& event) const;
    // Release steps of an answer icon up to its shrinking back; false when the icon was not the pressed one.
    bool LetAnswerIconGo(const IconEntry& entry, Node& icon) const;

    const GameContext& m_context;
    const ItemCards& m_cards;
    const OverlayAnswers& m_answers;
};

} // namespace velmora
