#pragma once

namespace velmora {

class GameContext;

// The settings overlay and the about overlay it leads to. For now a tap on the settings, about and privacy icons
// passes its tap test and clicks (the privacy icon has no test); the overlays themselves are still to come.
class SettingsOverlay {
public:
    explicit SettingsOverlay(const GameContext& context)
        : m_context(context)
    {
    }

    // Binds the taps on the settings, about and privacy icons.
    void Bind() const;

    void SettingsIconRectangleClick() const;
    void AboutIconRectangleClick() const;
    void PrivacyIconRectangleClick() const;

private:
    const GameContext& m_context;
};

} // namespace velmora
