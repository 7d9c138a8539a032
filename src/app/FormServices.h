#pragma once

#include "game/GameServices.h"

namespace velmora {

class DollKeeper;
class GameContext;

// The shared services as the form provides them: the warning callout, the pack reader and the resize layout, each
// run on the context it is given.
class FormServices final : public GameServices {
public:
    explicit FormServices(const GameContext& context)
        : m_context(context)
    {
    }
    // The same with the undo history, which hears of every change of the doll.
    FormServices(const GameContext& context, const DollKeeper& keeper)
        : m_context(context)
        , m_keeper(&keeper)
    {
    }

    // Shows the message through the warning callout.
    void ShowWarning(const QString& text, int ticks) const override;
    // Loads the picture through the pack reader.
    void LoadAsset(Bitmap& target, const QString& name) const override;
    // Runs the form's resize layout, the undo and dice icons' places included.
    void LayOutAgain() const override;
    // Keeps the change in the undo history.
    void DollChanged() const override;

private:
    const GameContext& m_context;
    const DollKeeper* m_keeper = nullptr;
};

} // namespace velmora
