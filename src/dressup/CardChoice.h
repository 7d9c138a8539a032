#pragma once

namespace velmora {

class GameContext;
class HandPointerHelp;
class ItemCards;
class Node;
class OutfitDresser;
struct PointerEvent;

// What the player does with the cards: press one (it grows, the tools rest), drag the whole row along one axis,
// and release within the tap window on the card pressed: an arrow turns the page, an item card puts the item on or
// takes it off. Holds nothing across events but the references it is given.
class CardChoice {
public:
    CardChoice(
        const GameContext& context, const ItemCards& cards, const HandPointerHelp& help, const OutfitDresser& dresser)
        : m_context(context)
        , m_cards(cards)
        , m_help(help)
        , m_dresser(dresser)
    {
    }

    // Binds the four pointer handlers below to every card's picture; the cards must exist.
    void BindCards() const;

    // A press on a card's picture: during the help it only ends the help; while a page turns or the hair changes
    // it is ignored; otherwise the card is held.
    void CardMouseDown(Node& sender, const PointerEvent& event) const;
    // A move with the button held on the held card drags the whole row, once the axis is clear, within the view.
    void CardMouseMove(Node& sender, const PointerEvent& event) const;
    // The release: a quick tap on the held card chooses it; anything else only lets the card go.
    void CardMouseUp(Node& sender, const PointerEvent& event) const;
    // The pointer left a card: it is let go without a choice.
    void CardMouseLeave(Node& sender) const;

private:
    void LetGo(int tag) const;
    void TurnPage(int tag) const;
    // The item card tapped: the outfit it makes goes on the doll.
    void ChooseItem() const;
    void HideDialogs() const;

    const GameContext& m_context;
    const ItemCards& m_cards;
    const HandPointerHelp& m_help;
    const OutfitDresser& m_dresser;
};

} // namespace velmora
