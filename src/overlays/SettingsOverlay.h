#pragma once

namespace velmora {

class GameAudio;
class GameContext;
class ItemCards;

// The settings overlay (osSettings): a pale backdrop over the doll with the volume bars, the mute icon, the camera
// controls, the about icon and the answers. Sound and camera changes act at once; the resolution is applied by Yes,
// and No puts the sound and the camera back as they were when the overlay opened.
class SettingsOverlay {
public:
    SettingsOverlay(const GameContext& context, const GameAudio& audio, const ItemCards& cards)
        : m_context(context)
        , m_audio(audio)
        , m_cards(cards)
    {
    }

    // Binds the tap on the settings icon.
    void Bind() const;

    // A tap on the settings icon opens the overlay; a hold, or a tap during a transition or page flip, does not.
    void SettingsIconRectangleClick() const;
    // Takes the snapshot, shows the overlay's controls over the backdrop, hides the tool panel's and clicks.
    void OpenSettingsOverlay() const;
    // Yes in the overlay: back to play, with a resolution chosen on the bar applied.
    void SettingsYes() const;
    // No in the overlay: sound and camera as they were at opening, then back to play.
    void SettingsNo() const;

private:
    void ShowCameraControls() const;
    void ShowResolutionControls() const;

    const GameContext& m_context;
    const GameAudio& m_audio;
    const ItemCards& m_cards;
};

} // namespace velmora
