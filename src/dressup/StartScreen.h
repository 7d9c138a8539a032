#pragma once

namespace velmora {

class CardChoice;
class GameAudio;
class GameContext;
class HandPointerHelp;
class ItemCards;
class OutfitDresser;
struct Outfit;

// The start screen: lips pulsing on the doll's mouth until the one tap that dresses the doll, starts the sound,
// brings out the cards and runs the help. Holds nothing across events but the references it is given.
class StartScreen {
public:
    StartScreen(const GameContext& context, const GameAudio& audio, const ItemCards& cards,
        const CardChoice& cardChoice, const HandPointerHelp& help, const OutfitDresser& dresser)
        : m_context(context)
        , m_audio(audio)
        , m_cards(cards)
        , m_cardChoice(cardChoice)
        , m_help(help)
        , m_dresser(dresser)
    {
    }

    // Binds the pulse's timer and the press on the start picture.
    void Bind() const;
    // Makes a tap on the start picture start play; bound once the start-up load has filled every control.
    void BindStartImageClick() const;

    // The pulse tick: grows the start picture by 5 % until it is taller than StartImageMaxSize, then shrinks it by
    // 5 % until it is narrower than StartImageMinSize, keeping it centred on the doll's lips.
    void StartImageTimerTimer() const;
    // A press on the start picture restarts the press stopwatch, unless the last press was under the tap window ago.
    void StartImageMouseDown() const;
    // The start tap: the doll dressed from the saved selections (the special hairstyle and the costume dress start
    // as the defaults), the music and a kiss, the cards, the layout, then the hand-pointer help.
    void StartImageClick() const;

private:
    // The saved selections as an outfit; the special hairstyle and the costume dress come back as the defaults.
    Outfit RestoredOutfit() const;
    void ShowDoll() const;

    const GameContext& m_context;
    const GameAudio& m_audio;
    const ItemCards& m_cards;
    const CardChoice& m_cardChoice;
    const HandPointerHelp& m_help;
    const OutfitDresser& m_dresser;
};

} // namespace velmora
