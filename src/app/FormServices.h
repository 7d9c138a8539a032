#pragma once

#include "game/GameServices.h"

namespace velmora {

class GameContext;

// The shared services as the form provides them: the warning callout, the pack reader and the resize layout, each
// run on the context it is given.
class FormServices final : public GameServices {
public:
    explicit FormServices(const GameContext& context)
        : m_context(context)
    {
    }

    // Shows the message through the warning callout.
    void ShowWarning(const QString& text, int ticks) const override;
    // Loads the picture through the pack reader.
    void LoadAsset(Bitmap& target, const QString& name) const override;
    // Runs the form's resize layout.
    void LayOutAgain() const override;

private:
    const GameContext& m_context;
};

} // namespace velmora
