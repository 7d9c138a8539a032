/*
 * Fits the pictures that make up the doll to the size of the doll layer. The whole-doll layers
 * have to be stretched first, since the lips and eyes take their scale from the heights of
 * BlackSkinRectangle and FaceRectangle against their bitmaps. The lips are rounded to whole
 * numbers and kept in the state, while the eyes stay fractional.
 */
#include "layout/DollFrameLayout.h"

#include "game/GameContext.h"
#include "game/LayoutConstants.h"
#include "layout/PictureSizing.h"
#include "layout/Placement.h"
#include "platform/Nodes.h"

#include <algorithm>

namespace velmora {

namespace {

// The pulse bounds in units of StartPulseUnit of the doll layer height.
constexpr double StartPulseMinUnits = 60;
constexpr double StartPulseMaxUnits = 150;

// Sizes an eye picture at the body picture's scale and centres it at `centre`.
void PlaceEyePicture(Node& eyes, const Node& face, QPointF centre)
{
    // A face 800 high showing a bitmap 1600 high scales by 0.5, so an eye bitmap 200 high becomes
    // 100; without a face bitmap the height is 0.
    const double height = RatioOrZero(face.height() * eyes.fill().bitmap.height(), face.fill().bitmap.height());
    FitPictureHeight(eyes, height);
    CentreAt(eyes, centre);
}

} // namespace

void PlaceDollPictures(const GameContext& context)
{
    const Controls& ui = context.controls;
    const Node& doll = *ui.OutputImageLayer3D;
    for (Node* layer : { ui.ColoredHairRectangle, ui.DressRectangle, ui.FaceRectangle, ui.BlackSkinRectangle,
             ui.MaskRectangle, ui.MakeUpRectangle, ui.HatRectangle, ui.NecklaceRectangle, ui.EarringsRectangle }) {
        layer->setSize(doll.width(), doll.height());
        layer->setPosition({ 0, 0 });
    }
}

void FitHairToViewer(const Controls& ui)
{
    ImageViewerNode& viewer = *ui.HairImageViewer;
    const Bitmap& picture = viewer.bitmap();
    if (picture.isEmpty())
        return;
    // The smaller ratio wins: a 300 x 200 picture in a 600 x 800 viewer gives min(2, 4) = 2,
    // filling the width and staying inside the height.
    const double fit = std::min(viewer.width() / picture.width(), viewer.height() / picture.height());
    viewer.setBitmapScale(static_cast<float>(fit));
}

void SizeAndPlaceLips(const GameContext& context)
{
    GameState& state = context.state;
    const Controls& ui = context.controls;
    const Node& doll = *ui.OutputImageLayer3D;
    // Layer pixels per pixel of the doll pictures; the lips frames are drawn at the doll pictures' scale.
    const double dollScale = FillPictureScale(*ui.BlackSkinRectangle);
    state.LipsHeight = RoundToInt(state.LipsFrameHeight * dollScale * layout::LipsScale);
    // The width follows the already rounded height: a 120 x 80 frame at a height of 40 gives 120 *
    // 40 / 80 = 60.
    state.LipsWidth
        = RoundToInt(RatioOrZero(static_cast<double>(state.LipsFrameWidth) * state.LipsHeight, state.LipsFrameHeight));
    ui.LipsRectangle->setSize(state.LipsWidth, state.LipsHeight);
    // The half is truncated, so a centre of 200 and a width of 61 give 200 - 30 = 170.
    state.LipsX = RoundToInt(doll.width() * layout::LipsCentreX) - Div(state.LipsWidth, 2);
    state.LipsY = RoundToInt(doll.height() * layout::LipsCentreY) - Div(state.LipsHeight, 2);
    ui.LipsRectangle->setPosition({ static_cast<double>(state.LipsX), static_cast<double>(state.LipsY) });
}

void PlaceEyes(const GameContext& context)
{
    const Controls& ui = context.controls;
    const Node& doll = *ui.OutputImageLayer3D;
    const Node& face = *ui.FaceRectangle;
    PlaceEyePicture(
        *ui.EyesRectangle, face, { doll.width() * layout::EyesCentreX, doll.height() * layout::EyesCentreY });
    PlaceEyePicture(*ui.ColoredEyesRectangle, face,
        { doll.width() * layout::LipsCentreX, doll.height() * layout::ColouredEyesCentreY });
}

void UpdateStartPulseBounds(GameState& state, double dollLayerHeight)
{
    // Before rounding, the upper bound is 150 / 60 = 2.5 times the lower one at any layer height.
    state.StartImageMinSize = RoundToInt(dollLayerHeight * layout::StartPulseUnit * StartPulseMinUnits);
    state.StartImageMaxSize = RoundToInt(dollLayerHeight * layout::StartPulseUnit * StartPulseMaxUnits);
}

} // namespace velmora
