#pragma once

namespace velmora {

class GameContext;
class ItemCards;
struct IconEntry;

// Whether the doll may be kept as a picture now: always out of camera mode; in camera mode only a photo (not the
// live picture), and only while the grown-ups let photos be kept. The save icon shows with the panel when it may.
bool PictureMayBeKept(const GameContext& context);

// The tool panel behind the tools icon: a tap opens it (the cards fly into the tools icon, the colour, settings and
// photo icons fly out of it to their homes) or closes it (the icons fly back in and vanish, the cards fly out).
class ToolPanel {
public:
    ToolPanel(const GameContext& context, const ItemCards& cards)
        : m_context(context)
        , m_cards(cards)
    {
    }

    // Binds the tools icon's tap and the finish of every flight that goes with the panel.
    void Bind() const;

    // A tap on the tools icon: ignored after a hold or while a transition or page flip runs; otherwise the panel
    // opens or closes, the icons of the current mode show and fly, and the click sounds.
    void ToolsIconRectangleClick() const;
    // The end of a panel icon's flight: it stays shown at its home once the panel is open, hidden once it is closed
    // or when an overlay has come up meanwhile (leaving the overlay shows the panel's icons again).
    void IconRectanglePathAnimationFinish(const IconEntry& entry) const;
    // Shows the panel icons of the current mode (colours in doll mode, photo in camera mode) and hides the rest.
    void ShowPanelIcons() const;

private:
    void FlyIcons() const;

    const GameContext& m_context;
    const ItemCards& m_cards;
};

} // namespace velmora
