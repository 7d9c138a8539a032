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
// camera icon and its switch are shown as the settings overlay shows them, and a finger taps them through the router.
class CameraFixture : public PlayFixture {
protected:
    CameraDevice* camera() override { return &m_camera; }

    void SetUp() override
    {
        PlayFixture::SetUp();
        startPlayWithoutHelp(SettleMs);
        // The settings icons take taps once some release has opened the tool layer: the panel opens and closes.
        tapAndSettle(*ui().ToolsIconRectangle);
        tapAndSettle(*ui().ToolsIconRectangle);
        for (Node* icon : { ui().CameraIconRectangle, ui().SwitchFrontAndBackCameraIconRectangle }) {
            icon->setVisible(true);
            icon->bringToFront();
        }
        // The switch shares a slot with the settings-set icons; put it apart so each tap lands on its own icon.
        ui().SwitchFrontAndBackCameraIconRectangle->setX(0);
        ui().SwitchFrontAndBackCameraIconRectangle->setY(0);
    }

    void tapAndSettle(Node& icon)
    {
        tap(icon);
        advance(SettleMs);
    }
    void tapCameraIcon() { tapAndSettle(*ui().CameraIconRectangle); }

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
