#include "layout/ResizeLayout.h"

#include "game/AssetNames.h"
#include "game/CameraLayoutPort.h"
#include "game/GameContext.h"
#include "game/LayoutConstants.h"
#include "layout/AboutPicture.h"
#include "layout/CardRow.h"
#include "layout/DialogIcons.h"
#include "layout/DollFrameLayout.h"
#include "layout/PanelControls.h"
#include "layout/Placement.h"
#include "layout/StartFrames.h"
#include "layout/ToolIcons.h"
#include "layout/ViewMetrics.h"
#include "platform/Clock.h"
#include "platform/Nodes.h"
#include "platform/animations/FloatAnimation.h"

#include <cmath>

namespace velmora {

namespace {

// The doll layer's centre is the view size divided by these plus a margin that shrinks as the view grows:
// MarginX / sqrt(ScreenScale) / ViewWidth, and likewise for Y.
constexpr double PlacementDivisor = 2;
constexpr double MarginX = 31.5;
constexpr double MarginY = 86;
// The narrow doll is a little smaller than the view's width.
constexpr double NarrowDollShrink = 0.97;
// The run's first wide layout gives the doll layer a larger frame; only views up to 16:9 get the extra height.
constexpr double FirstWideHeightFactor = 1.2;
constexpr double FirstWideWidthFactor = 2;
constexpr double FirstWideTallestAspect = 16.0 / 9.0;
// The body zoom runs from this much of the view height (in body picture pixels) to a fifth of it.
constexpr double FaceZoomStart = 1.18;
constexpr double FaceZoomStopDivisor = 5;

class Layout {
public:
    explicit Layout(const GameContext& context)
        : m_context(context)
        , m_state(context.state)
        , m_ui(context.controls)
        , m_camera(context.Camera)
    {
    }

    void Run() const
    {
        if (!m_state.AssetsLoaded)
            return;
        UpdateViewMetrics(m_context);
        PlaceBackground();
        m_state.DollHeight = m_state.ViewHeight * m_state.DollHeightFraction;
        m_state.DollWidth = layout::DollAspect * m_state.DollHeight;
        if (m_ui.StartImageTimer->enabled()) {
            // The pulsing start picture sits on a centred doll; nothing else is shown yet. The pulse follows the
            // doll's size, so a large window pulses large lips.
            PlaceStartDollFrame(m_context);
            UpdateStartPulseBounds(m_state, m_ui.OutputImageLayer3D->height());
            return;
        }
        m_ui.OutputImageLayer3D->setAlign(Align::None);
        if (IsNarrowView(m_state.ViewAspect))
            PlaceNarrowDoll();
        else
            PlaceWideDoll();
        PlaceAboutPicture(m_context);
        PlaceCardAndToolLayers();
        if (CameraActive())
            ClearBackgroundToBlack();
        if (m_camera && m_camera->hasCaptureSettings()) {
            m_camera->ApplyCaptureSetting();
            m_camera->UpdateCameraFrameGeometry();
        }
        FitHairToViewer(m_ui);
        SetFaceZoom();
        PlaceDollPictures(m_context);
        SizeAndPlaceLips(m_context);
        PlaceEyes(m_context);
        PlaceToolIcons(m_context);
        PlaceAboutPicture(m_context);
        DialogIconLayout(m_context);
        PlaceColourControls(m_context);
        PlaceSettingsControls(m_context);
        PlaceSettingsIcons(m_context);
        UpdateStartPulseBounds(m_state, m_ui.OutputImageLayer3D->height());
        if (m_camera)
            m_camera->RecomposeShownPhoto();
        PlaceCardRow(m_context);
    }

private:
    bool CameraActive() const { return m_camera && m_camera->cameraActive(); }

    // The painted background is reloaded over a camera picture only when the camera is neither running nor on.
    void ReloadBackground() const
    {
        if (!CameraActive() && m_state.CameraMode == CameraModeSwitch::Off)
            m_context.LoadAsset(m_ui.BackgroundImage3D->editBitmap(), assets::Background);
    }

    void PlaceBackground() const
    {
        // The plane stays centred by its alignment; only its size follows the view.
        const double height = m_state.ViewHeight * m_state.BackgroundScale;
        m_ui.BackgroundImage3D->setSize(m_state.BackgroundAspect * height, height);
    }

    double DivisorX() const { return MarginX / std::sqrt(m_state.ScreenScale) / m_state.ViewWidth + PlacementDivisor; }

    double DivisorY() const { return MarginY / std::sqrt(m_state.ScreenScale) / m_state.ViewHeight + PlacementDivisor; }

    void PlaceWideDoll() const
    {
        Node& doll = *m_ui.OutputImageLayer3D;
        m_state.DollHeight = m_state.DollHeightFraction * m_ui.BackgroundImage3D->height();
        m_state.DollWidth = layout::DollAspect * m_state.DollHeight;
        if (m_state.FirstWideLayoutDone) {
            doll.setSize(m_state.DollWidth, m_state.DollHeight);
        } else {
            const bool upTo16By9 = m_state.ViewAspect <= FirstWideTallestAspect;
            doll.setSize(FirstWideWidthFactor * m_state.DollWidth,
                upTo16By9 ? FirstWideHeightFactor * m_state.DollHeight : m_state.DollHeight);
            m_state.FirstWideLayoutDone = true;
        }
        doll.setPosition({ m_state.ViewWidth / DivisorX(), m_state.ViewHeight / DivisorY() });
        if (m_state.WasNarrow == 1) {
            m_state.NarrowLayout = false;
            ReloadBackground();
            m_state.WasNarrow = 0;
        }
    }

    void PlaceNarrowDoll() const
    {
        Node& doll = *m_ui.OutputImageLayer3D;
        m_state.DollWidth = m_state.ViewWidth;
        m_state.DollHeight = m_state.DollWidth / layout::DollAspect;
        doll.setSize(NarrowDollShrink * m_state.DollWidth, NarrowDollShrink * m_state.DollHeight);
        // Twice the view height less the doll's puts her near the bottom of the view.
        doll.setPosition(
            { m_state.ViewWidth / DivisorX(), (2 * m_state.ViewHeight - m_state.DollHeight) / DivisorY() });
        m_state.NarrowLayout = true;
        m_state.WasNarrow = 1;
        ReloadBackground();
    }

    void PlaceCardAndToolLayers() const
    {
        // Both planes keep their centring alignment, so with the view's size they cover the view.
        m_ui.HairStylesLayout3D->setZ(layout::CardLayoutZ);
        m_ui.HairStylesLayout3D->setSize(m_state.ViewWidth, m_state.ViewHeight);
        m_ui.ToolsLayer3D->setSize(m_state.ViewWidth, m_state.ViewHeight);
    }

    void ClearBackgroundToBlack() const
    {
        Bitmap& background = m_ui.BackgroundImage3D->editBitmap();
        if (!background.beginScene())
            return;
        background.clear(Qt::black);
        background.endScene();
    }

    void SetFaceZoom() const
    {
        FloatAnimation* zoom = m_ui.FaceBitmapScaleFloatAnimation;
        if (!zoom)
            return;
        const double start = RatioOrZero(FaceZoomStart * m_state.ViewHeight, m_state.BodyBitmap.height());
        zoom->setStartValue(start);
        zoom->setStopValue(start / FaceZoomStopDivisor);
    }

    const GameContext& m_context;
    GameState& m_state;
    const Controls& m_ui;
    CameraLayoutPort* m_camera;
};

} // namespace

bool IsNarrowView(double viewAspect)
{
    // The same test as "ViewWidth x DollHeightFraction is not above the preliminary DollWidth", made on the aspects
    // so that rounding in those products cannot tip a view of exactly the doll's aspect into the wide arrangement.
    return !(viewAspect > layout::DollAspect);
}

void Form3DResize(const GameContext& context)
{
    Layout(context).Run();
}

} // namespace velmora
