#pragma once

#include "support/PlayFixture.h"
#include "support/FakeCamera.h"

namespace velmora::testing {

inline CaptureSetting At(int width, int height, double rate)
{
    return { width, height, rate, rate, rate };
}

// A camera picture whose left half is red and right half blue, so a mirrored picture is told from a plain one.
inline QImage RedLeftBlueRight(QSize size)
{
    QImage picture(size, QImage::Format_RGB32);
    picture.fill(Qt::blue);
    for (int y = 0; y < size.height(); ++y)
        for (int x = 0; x < size.width() / 2; ++x)
            picture.setPixelColor(x, y, Qt::red);
    return picture;
}

// Play has begun at 640 × 480 with a 640 × 480 camera (one setting, 30 frames a second) and the help is over. The
// camera icon and its switch are reached as a child reaches them: the tools icon opens the panel, its settings icon
// the settings overlay, and a finger taps them there through the router.
class CameraFixture : public PlayFixture {
protected:
    CameraDevice* camera() override { return &m_camera; }

    void SetUp() override
    {
        PlayFixture::SetUp();
        startPlayWithoutHelp(SettleMs);
    }

    void tapAndSettle(Node& icon)
    {
        tap(icon);
        advance(SettleMs);
    }
    // Opens the tool panel and its settings overlay.
    void openSettings()
    {
        tapAndSettle(*ui().ToolsIconRectangle);
        tapAndSettle(*ui().SettingsIconRectangle);
        ASSERT_EQ(state().OverlayState, osSettings);
    }
    // Keeps the settings with the tick and closes the panel again: play stands as it did before openSettings.
    void closeSettings()
    {
        tapAndSettle(*ui().YesIconRectangle);
        tapAndSettle(*ui().ToolsIconRectangle);
        ASSERT_EQ(state().OverlayState, osPlay);
        ASSERT_FALSE(state().ToolsPanelOpen);
    }
    // Taps `icon` of the settings overlay, opened for it and closed after it.
    void tapInSettings(Node& icon)
    {
        openSettings();
        tapAndSettle(icon);
        closeSettings();
    }
    // Turns camera mode on or off, as the settings overlay's camera icon does.
    void tapCameraIcon() { tapInSettings(*ui().CameraIconRectangle); }

    const QImage& background() { return ui().BackgroundImage3D->bitmap().image(); }
    QColor backgroundAt(QPointF point) { return background().pixelColor(point.toPoint()); }
    // A point in the left and in the right quarter of where the camera picture is drawn, half way down.
    QPointF leftOfPicture()
    {
        const QRectF dest = form().state().CameraDestRect;
        return { dest.left() + dest.width() / 4, dest.center().y() };
    }
    QPointF rightOfPicture()
    {
        const QRectF dest = form().state().CameraDestRect;
        return { dest.right() - dest.width() / 4, dest.center().y() };
    }

    static constexpr int SettleMs = 600;
    FakeCamera m_camera { { At(640, 480, 30) } };
};

} // namespace velmora::testing
