#pragma once

namespace velmora {

class GameContext;

// The about overlay (osAbout), opened from the settings overlay: the about picture over the backdrop with the privacy
// icon and Yes beneath it. Yes goes straight back to play; there is no No here.
class AboutOverlay {
public:
    explicit AboutOverlay(const GameContext& context)
        : m_context(context)
    {
    }

    // Binds the taps on the about and privacy icons and the press on the about picture.
    void Bind() const;

    // A tap on the about icon replaces the settings overlay with the about overlay and plays the about sound.
    void AboutIconRectangleClick() const;
    // A press on the about picture changes nothing; a picture that could not be loaded is named in the callout.
    void AboutRectangleMouseDown() const;
    // The privacy icon opens the privacy policy in its own modal window; without the document it does nothing.
    void PrivacyIconRectangleClick() const;

private:
    const GameContext& m_context;
};

} // namespace velmora
