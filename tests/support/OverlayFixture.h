#pragma once

#include "support/PlayFixture.h"

namespace velmora::testing {

// Play has begun at 640 x 480, the help is over and the tool panel is open; a finger opens and answers the overlays
// through the pointer router, leaving time between taps for flights and the tap window.
class OverlayFixture : public PlayFixture {
protected:
    void SetUp() override
    {
        PlayFixture::SetUp();
        startPlayWithoutHelp(SettleMs);
        tapAndSettle(*ui().ToolsIconRectangle);
        ASSERT_TRUE(state().ToolsPanelOpen);
    }

    // A quick tap on `node`, then time for the flights and the next press's tap window.
    void tapAndSettle(Node& node)
    {
        tap(node);
        advance(SettleMs);
    }
    void openSettings()
    {
        tapAndSettle(*ui().SettingsIconRectangle);
        ASSERT_EQ(state().OverlayState, osSettings);
    }
    void openAbout()
    {
        openSettings();
        tapAndSettle(*ui().AboutIconRectangle);
        ASSERT_EQ(state().OverlayState, osAbout);
    }

    // Where on `bar` a finger puts its thumb at `value` (0 … 1).
    static QPointF PlaceOf(const TrackBarNode& bar, double value)
    {
        return { bar.thumbSize() / 2 + value * (bar.width() - bar.thumbSize()), bar.height() / 2 };
    }
    // A finger presses `bar` where its thumb stands at `value` and lifts there.
    void setByFinger(TrackBarNode& bar, double value)
    {
        press(bar, PlaceOf(bar, value));
        release(bar, PlaceOf(bar, value));
    }

    AudioPlayers& players() { return form().audioPlayers(); }

    // Longer than a flight, the tap window and the lips' sample.
    static constexpr int SettleMs = 1200;
};

} // namespace velmora::testing
