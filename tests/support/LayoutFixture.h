#pragma once

#include "support/PlayFixture.h"
#include "game/IconTable.h"
#include "game/LayoutConstants.h"
#include "platform/Nodes.h"

namespace velmora::testing {

// A desktop form beside the real content, shown in a window of the size a test chooses, so that the start-up load
// lays it out there for the first time; a finger then begins play as a child who knows the game, and the window is
// resized as a desktop resizes it.
class LayoutFixture : public PlayFixture {
protected:
    // Shows the form in a window of `view`; the start picture pulses, waiting for its tap.
    void showIn(QSize view)
    {
        resize(view.width(), view.height());
        show();
        ASSERT_TRUE(state().AssetsLoaded);
    }

    // Shows the form in a window of `view`, taps the start picture and ends the help.
    void playIn(QSize view)
    {
        showIn(view);
        startPlayWithoutHelp(SettleMs);
    }

    // The window's drawing area becomes `width` x `height`, as a desktop resize reports it.
    void resize(int width, int height)
    {
        window().size = { width, height };
        form().viewResized(width, height);
    }

    // Longer than the start's kiss and the icons' flights.
    static constexpr int SettleMs = 2000;
};

} // namespace velmora::testing
