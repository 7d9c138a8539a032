#pragma once

#include <QString>

#include <functional>
#include <memory>

namespace velmora {

class FloatAnimation;
class GameContext;
class Layer3DNode;
class MediaPlayer;
class Node;
class RectangleNode;
struct GameState;

// The picture a card should show: the value its slot then holds and the pack picture's name (empty when no picture
// belongs there, for an item number outside the catalogue).
struct CardPicture {
    int Wanted = 0;
    QString Name;
};

// The picture rule: arrows at both ends, the doll picture on a worn item, else the item's own card picture.
CardPicture CardPictureFor(const GameState& state, int childIndex);

// A card as the row holds it: a transparent layer of the largest card size at the cards' depth, a layout with the hand
// cursor, and inside it the picture rectangle (tagged like the layer, taking presses, without outline). The layer's
// TagObject is that rectangle. No animations and no handlers yet. `name` names the layer (its layout and picture
// carry it too).
std::unique_ptr<Layer3DNode> MakeCardLayer(const GameState& state, int tag, const QString& name);

// The row of picture cards in HairStylesLayout3D: two page arrows around the item cards of the current page. Every
// operation walks the layout's children in order and acts only on card layers, so the help's hand among them is
// harmless. Holds nothing across events: the cards are the scene's, their state the GameState's.
class ItemCards {
public:
    // `effects` is the sound-effect player a finished page flip silences.
    ItemCards(const GameContext& context, MediaPlayer& effects)
        : m_context(context)
        , m_effects(effects)
    {
    }

    // Binds the page flip's timer.
    void Bind() const;

    // Builds the ten cards once (card layer, its two flight animations, a layout and the picture), then gives them
    // their pictures. The card choice binds the pictures' pointer handlers.
    void CreateCards() const;
    // Repairs the selections and gives every card the picture of the current page; a card already showing its
    // picture loads nothing.
    void RefreshCardPictures() const;
    // Begins turning the cards over to the current page; `pressedCard` is the arrow card that was tapped.
    void StartPageFlip(const Node& pressedCard) const;
    // One tick of the page flip: turns each card by the time elapsed, swaps its picture when edge-on, and ends the
    // flip one tick after the last card is done.
    void LoadBitmapsIntoCardsAnimationTimerTimer() const;
    // Flies the cards out of the tools icon to their homes (true) or into the tools icon (false).
    void FlyCards(bool show) const;
    // The first card to arrive ends every card's flight and shows or hides them all.
    void CardFlyFinished() const;
    // Shows or hides every card, taking presses only while shown.
    void ShowCards(bool visible) const;
    // Lets every card's picture take presses, or not.
    void EnableCardInput(bool enabled) const;
    // The hand cursor over the cards, or the plain one.
    void SetCardCursor(bool hand) const;
    // Keeps every card's current place as its home.
    void SaveCardHomePositions() const;

    // The card layer at child index `index` of the row, or null when that child is not a card layer.
    Layer3DNode* CardLayer(int index) const;
    // The picture rectangle of a card layer: the first rectangle inside its layouts.
    static RectangleNode* CardPictureOf(const Node& card);
    // Calls `action` on every card layer of the row with its child index.
    void ForEachCard(const std::function<void(Layer3DNode&, int)>& action) const;
    // A card layer's flight animation along "Position.X" or "Position.Y".
    static FloatAnimation* CardFlight(const Node& card, const QString& propertyName);

private:
    void ShowCardPicture(int childIndex) const;
    void LoadCardPicture(Node& card, const QString& name) const;
    void TurnCard(int childIndex, int delayRank) const;
    void FinishPageFlip() const;
    void RedrawPhotoBackground() const;

    const GameContext& m_context;
    MediaPlayer& m_effects;
};

} // namespace velmora
