#include "app/StartupLoad.h"

#include "app/OpenResourcePack.h"
#include "app/SavedSettings.h"
#include "assets/DecodeAhead.h"
#include "assets/LoadAsset.h"
#include "game/AssetNames.h"
#include "game/GameContext.h"
#include "game/IconTable.h"
#include "game/LayoutConstants.h"
#include "layout/StartFrames.h"
#include "layout/ViewMetrics.h"
#include "platform/effects/FillRGBEffect.h"
#include "platform/Nodes.h"
#include "platform/Scene.h"

#include <array>
#include <vector>

namespace velmora {

namespace {

// Text controls get one height per kind and one font size, whatever their style says.
constexpr qreal LabelHeight = 20;
constexpr qreal ButtonHeight = 35;
constexpr qreal TextControlFontSize = 12;

// The translucent backdrop behind every overlay.
constexpr qreal OverlayBackdropOpacity = 0.8;
const QColor OverlayBackdropColour = QColor::fromRgba(0xFFFFF2F5);

// One control of the start-up picture table that is not an icon (the icons' pictures are in the icon table): its
// picture (none for a control that gets one later), whether it takes the pointer, the colour effect that must
// start switched off once the picture is in, and whether the picture stays undecoded until it is first shown.
struct ControlPicture {
    RectangleNode* Controls::*control;
    QLatin1StringView asset;
    bool hitTest;
    FillRGBEffect* Controls::*disabledEffect;
    bool decodedWhenShown = false;
};

// Loaded after the icons, in this order: when several are missing, the last one named stays in the callout.
const std::array<ControlPicture, 8> ControlPictures { {
    { &Controls::BackgroundMusicRectangle, assets::MusicVolumeIcon, false, nullptr },
    { &Controls::SoundEffectsRectangle, assets::SoundEffectsVolumeIcon, false, nullptr },
    { &Controls::CameraResolutionsRectangle, assets::CameraResolutionsIcon, false, nullptr },
    // The two colour layers stay hidden until the colour tools show them; the layout needs only their sizes.
    { &Controls::ColoredEyesRectangle, assets::ColoredEyes, false, &Controls::ColoredEyesFillRGBEffect, true },
    { &Controls::EyesRectangle, assets::Eyes, false, nullptr },
    { &Controls::BlackSkinRectangle, assets::BodyBlack, false, &Controls::BlackSkinFillRGBEffect, true },
    { &Controls::CameraRectangle, {}, false, nullptr }, // the camera picture is drawn into the background instead
    { &Controls::LipsRectangle, {}, true, nullptr }, // its frames come from the lips animation
} };

// The icons first, each with the picture and pointer setting of its row; then the other controls.
std::vector<ControlPicture> controlPicturesInLoadOrder()
{
    std::vector<ControlPicture> pictures;
    for (const IconEntry* icon : IconsInLoadOrder())
        pictures.push_back({ icon->Icon, icon->Picture, icon->HitTestAtCreation, nullptr });
    pictures.insert(pictures.end(), ControlPictures.begin(), ControlPictures.end());
    return pictures;
}

void setAlignments(const Controls& ui)
{
    ui.HairImageViewer->setAlign(Align::Client);
    // From here on the layout places these itself.
    for (Node* node : std::initializer_list<Node*> { ui.ColoredHairRectangle, ui.FaceRectangle, ui.DressRectangle,
             ui.EyesRectangle, ui.LipsRectangle, ui.ColoredEyesRectangle, ui.BlackSkinRectangle, ui.StartImage })
        node->setAlign(Align::None);
}

void forEachNode(Node& node, const std::function<void(Node&)>& visit)
{
    visit(node);
    for (const auto& child : node.children())
        forEachNode(*child, visit);
}

void sizeTextControls(const Controls& ui)
{
    forEachNode(ui.ToolsLayer3D->scene()->root(), [](Node& node) {
        if (node.kind() != NodeKind::Label && node.kind() != NodeKind::Button)
            return;
        auto& text = static_cast<TextNode&>(node);
        text.setHeight(node.kind() == NodeKind::Label ? LabelHeight : ButtonHeight);
        text.setFontSize(TextControlFontSize);
    });
}

void resetStopwatches(GameState& state)
{
    for (Stopwatch* stopwatch : { &state.TapStopwatch, &state.CameraToggleStopwatch, &state.PressStopwatch,
             &state.EffectStopwatch, &state.TransitionStopwatch, &state.PageFlipStopwatch, &state.HelpStopwatch }) {
        stopwatch->stop();
        stopwatch->reset();
    }
    // The first press counts only once a tap window has passed since the load.
    state.PressStopwatch.start();
}

void createWorkBitmaps(GameState& state)
{
    for (Bitmap* bitmap : { &state.BodyBitmap, &state.StartHairBitmap, &state.NextHairBitmap, &state.ColouredHairBitmap,
             &state.BodyWhiteBitmap, &state.CameraFrameBitmap, &state.AlignedPhotoBitmap })
        *bitmap = Bitmap();
}

void loadStartBackground(const GameContext& context)
{
    GameState& state = context.state;
    Image3DNode& background = *context.controls.BackgroundImage3D;
    background.setZ(layout::BackgroundZ);
    context.LoadAsset(background.editBitmap(), assets::BackgroundStart);
    state.BackgroundPixelWidth = background.bitmap().width();
    state.BackgroundPixelHeight = background.bitmap().height();
    const QRectF wholePicture(0, 0, state.BackgroundPixelWidth, state.BackgroundPixelHeight);
    state.CameraDestRect = wholePicture;
    state.PhotoSourceRect = wholePicture;
    state.PhotoDestRect = wholePicture;
}

void loadControlPictures(const GameContext& context)
{
    const Controls& ui = context.controls;
    for (const ControlPicture& entry : controlPicturesInLoadOrder()) {
        RectangleNode& control = *(ui.*entry.control);
        Stroke stroke = control.stroke();
        stroke.enabled = false;
        control.setStroke(stroke);
        control.setFillKind(FillKind::Bitmap);
        if (entry.decodedWhenShown)
            LoadAssetWhenShown(context, control.editFillBitmap(), entry.asset);
        else if (!entry.asset.isEmpty())
            context.LoadAsset(control.editFillBitmap(), entry.asset);
        control.setHitTest(entry.hitTest);
        if (entry.disabledEffect && ui.*entry.disabledEffect)
            (ui.*entry.disabledEffect)->setEnabled(false);
    }
}

void dressOverlayBackdrop(const Controls& ui)
{
    RectangleNode& backdrop = *ui.SettingsRectangle;
    backdrop.setHitTest(false);
    backdrop.setAlign(Align::Client);
    backdrop.setOpacity(OverlayBackdropOpacity);
    backdrop.setFillColour(OverlayBackdropColour);
    backdrop.setFillKind(FillKind::Solid);
    Stroke stroke = backdrop.stroke();
    stroke.enabled = true;
    stroke.colour = OverlayBackdropColour;
    backdrop.setStroke(stroke);
    backdrop.setVisible(false);
}

void createCardArrays(GameState& state)
{
    const auto count = static_cast<std::size_t>(std::max(state.ItemCount, 0));
    state.CardHomeX.assign(count, 0.0);
    state.CardHomeY.assign(count, 0.0);
    state.CardHomeZ.assign(count, 0.0);
    state.CardFlipState.assign(count, 0);
}

void run(const std::function<void()>& step)
{
    if (step)
        step();
}

void makeStartImageClickable(const Controls& ui, const StartupLoadSteps& steps)
{
    ImageNode& start = *ui.StartImage;
    run(steps.BindStartImageClick);
    start.bringToFront();
    start.setVisible(true);
    start.setHitTest(true);
}

} // namespace

std::vector<QString> StartupPictureNames()
{
    std::vector<QString> names { assets::BackgroundStart, assets::BodyWhite };
    for (const ControlPicture& entry : controlPicturesInLoadOrder())
        if (!entry.asset.isEmpty() && !entry.decodedWhenShown)
            names.push_back(entry.asset);
    return names;
}

bool LoadStartupAssets(const GameContext& context, const StartupLoadSteps& steps)
{
    GameState& state = context.state;
    const Controls& ui = context.controls;

    // The callout is left as form creation left it: hidden, or holding the memory check's warning, which must be
    // read for its whole time.
    if (state.AssetsLoaded)
        return true;

    setAlignments(ui);
    sizeTextControls(ui);
    state.CardMaxWidth = layout::CardMaxWidth;
    state.CardMaxHeight = layout::CardMaxHeight;

    // Opening the pack also reads its index; without a pack nothing else can be loaded.
    if (!OpenResourcePack(context))
        return false;

    state.CameraEnabled = true;
    run(steps.BuildResolutionList);
    ui.HairStylesLayout3D->setVisible(false);
    resetStopwatches(state);
    UpdateViewMetrics(context);
    LoadSavedSettings(context);
    run(steps.ShowSavedVolumes);
    createWorkBitmaps(state);
    state.DeviceKind = context.devices.Device;
    // Measured again now that the device is known: a desktop measures its outer window size.
    UpdateViewMetrics(context);

    // Held until the loads below have shared them.
    const std::vector<NamedPicture> decodedEarly
        = steps.TakeDecodedEarly ? steps.TakeDecodedEarly() : std::vector<NamedPicture> {};
    const std::vector<Bitmap> decodedAhead = DecodeAhead(context, StartupPictureNames(), decodedEarly);
    loadStartBackground(context);
    PlaceStartBackground(context);
    PlaceStartDollFrame(context);
    run(steps.LoadEffectSegmentTable);

    loadControlPictures(context);
    dressOverlayBackdrop(ui);
    state.CardAspect = state.CardMaxHeight == 0 ? 1 : state.CardMaxWidth / state.CardMaxHeight;
    context.LoadAsset(state.BodyBitmap, assets::BodyWhite);
    createCardArrays(state);
    ui.OutputImageLayer3D->setVisible(true);
    ui.HairStylesLayout3D->setVisible(true);
    makeStartImageClickable(ui, steps);

    state.AssetsLoaded = true;
    return true;
}

} // namespace velmora
