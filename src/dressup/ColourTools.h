#pragma once

namespace velmora {

class GameContext;

// The three colour tools of the panel: hair, eyes and skin. For now a tap on their icons passes the tap test and
// clicks; the colour modes themselves are still to come.
class ColourTools {
public:
    explicit ColourTools(const GameContext& context)
        : m_context(context)
    {
    }

    // Binds the taps on the three colour icons.
    void Bind() const;

    void ColoredHairIconRectangleClick() const;
    void ColoredEyeIconRectangleClick() const;
    void BlackSkinIconRectangleClick() const;

private:
    const GameContext& m_context;
};

} // namespace velmora
