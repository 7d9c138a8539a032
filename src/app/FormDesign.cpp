/*
 * Builds the window's scene in code: a doll layer, a plane for the hair styles, a background plane
 * and a tool layer, with their effects, animations and timers. BuildFormDesign drives it all and
 * records each control in Controls, which the later steps then read. Effects and icon flights are
 * hung on controls that already exist, so each layer has to be built before the step that
 * decorates it. The scene's nodes own what is added to them and the caller's vector owns the
 * timers, so the pointers in Controls are only borrowed. Most sizes and places are left to the
 * layout that runs later.
 */
#include "app/FormDesign.h"

#include "game/AssetNames.h"
#include "game/Controls.h"
#include "game/IconTable.h"
#include "grownup/GrownUpDesign.h"
#include "overlays/WarningCallout.h"
#include "platform/Clock.h"
#include "platform/Nodes.h"
#include "platform/animations/BitmapListAnimation.h"
#include "platform/animations/FloatAnimation.h"
#include "platform/animations/PathAnimation.h"
#include "platform/effects/BlurTransitionEffect.h"
#include "platform/effects/FillRGBEffect.h"
#include "platform/effects/HueAdjustEffect.h"
#include "platform/effects/SepiaEffect.h"

#include "platform/Scene.h"

#include <QCoreApplication>
#include <QFile>
#include <QImage>

namespace velmora {

namespace {

// The planes of the form are designed at the size of the window, so a message is centred before any layout has run.
constexpr qreal ToolsLayerZ = -50;
// Between the tool layer at -50 and the doll and background planes at 0.
constexpr qreal HairStylesLayoutZ = -2;
// These three shape the warning callout alone; its overall size comes from WarningCalloutSize.
constexpr qreal CalloutCornerRadius = 20;
constexpr qreal CalloutPointerWidth = 23;
constexpr qreal CalloutPointerLength = 11;
constexpr qreal PieDesignEndAngle = -90;
constexpr qreal HueTrackBarDesignMin = -1;
constexpr qreal SkinTrackBarDesignMax = 1;
// The colour bars are made for a child's finger; the layout sets only their widths.
constexpr qreal ColourBarDesignHeight = 44;
// Starting hue of the face and hair effects; the coloured eyes and the black skin start at 0
// instead.
constexpr double OppositeHue = 0.5;
constexpr double SepiaDesignAmount = 0.5;
// Where the hair's blur transition rests while it is disabled.
constexpr double TransitionDesignProgress = 30;
constexpr double FaceZoomDesignSeconds = 0.2;
constexpr double LipsDesignSeconds = 0.2;
// A yawn is slow: the mouth opens, holds and closes over two and a half seconds.
constexpr double YawnSeconds = 2.5;
constexpr double IconFlightDesignSeconds = 0.2;
// The pictures the form carries itself rather than the pack.
const QString StartPictureResource = QStringLiteral(":/form/start_picture.png");
// The leading ":/" makes these Qt resource paths, so they are looked up inside the program and not
// on disk.
const QString LipsStripResource = QStringLiteral(":/form/lips_strip.png");
const QString YawnStripResource = QStringLiteral(":/form/yawn_strip.png");
const QString WarningDesignText = QStringLiteral("Warning");
// The by-line on the about picture: a softer purple than the studio's name drawn under it.
const QColor AboutByLineColour { 0x7a, 0x4a, 0x8a };
// The macro only marks the text for the translation tools and leaves the literal as it is, since
// no translator can be installed yet when constants are set up. BuildToolLayer does the
// translating, and has to name the same "Settings" context or the lookup finds nothing.
const char* const CameraResolutionsLabelText = QT_TRANSLATE_NOOP("Settings", "Camera resolution");

// Adds a control of type T called `name` on top of `parent`'s children.
template <class T> T* Add(Node& parent, const char* name, Align align = Align::None)
{
    // The parent takes ownership and hands back a plain pointer, valid as long as the node stays
    // in the scene. Names go through Latin-1, so keep them to plain ASCII.
    T* node = parent.add(std::make_unique<T>(QString::fromLatin1(name)));
    node->setAlign(align);
    return node;
}

// Gives a centred plane the 640 by 480 design size. A plane that needs another size has to set it
// after this call, as the background does.
template <class T> T* AddPlane(Node& parent, const char* name, qreal z)
{
    T* plane = Add<T>(parent, name, Align::Center);
    plane->setSize(FormDesignClientSize.width(), FormDesignClientSize.height());
    plane->setZ(z);
    return plane;
}

// Creates a timer owned by the vector and returns a borrowed pointer. Each timer has its own heap
// allocation, so earlier pointers stay good when the vector grows; storing Timer objects directly
// would break them.
Timer* AddTimer(Clock& clock, std::vector<std::unique_ptr<Timer>>& timers, int intervalMs)
{
    timers.push_back(std::make_unique<Timer>(clock, intervalMs));
    return timers.back().get();
}

// The node owns the effect; the pointer returned is for Controls, through which the hue can be
// changed later.
HueAdjustEffect* AddHueAdjust(Node& node, double hue)
{
    auto* effect = node.addEffect(std::make_unique<HueAdjustEffect>());
    effect->setHue(hue);
    return effect;
}

// The amount is set although the effect is off, so enabling it is enough to show a half-strength
// sepia.
SepiaEffect* AddDisabledSepia(Node& node)
{
    auto* effect = node.addEffect(std::make_unique<SepiaEffect>());
    effect->setAmount(SepiaDesignAmount);
    effect->setEnabled(false);
    return effect;
}

// A picture the form carries; empty when this build has none.
Bitmap FormPicture(const QString& resource)
{
    // Decodes on the spot, which is why just the start picture comes this way and the lips strips
    // use the deferred loader below.
    return Bitmap(QImage(resource));
}

// A picture the form carries, decoded only when it is first played: the yawn waits for the end of play time and the
// kiss for the start tap. Empty when this build has none or its pixels do not decode.
Bitmap FormPictureWhenPlayed(const QString& resource)
{
    QFile file(resource);
    Bitmap picture;
    // The file's bytes are read now and only their decoding waits, so the resource need not stay
    // open. When opening fails the bitmap stays as constructed, and the caller still gets a
    // usable, empty value.
    if (file.open(QIODevice::ReadOnly))
        picture.loadDeferred(DeferredPicture::fromBytes(file.readAll()));
    return picture;
}

// A strip of lips frames played on `lips` over `seconds`: the kiss and the yawn share the strip's layout.
BitmapListAnimation* AddLipsStrip(Clock& clock, RectangleNode& lips, const QString& resource, double seconds)
{
    // Called twice for the same rectangle, which then owns two independent animations, one for the
    // kiss and one for the yawn.
    auto* strip = lips.addAnimation(std::make_unique<BitmapListAnimation>(clock, lips));
    strip->setAnimationBitmap(FormPictureWhenPlayed(resource));
    // Both strips are cut by the same frame and row counts, so a new picture for either has to
    // keep that grid.
    strip->setAnimationCount(assets::LipsFrameCount);
    strip->setAnimationRowCount(assets::LipsStripRows);
    // The frame count is shared, so duration alone sets the pace: at 2.5 s against 0.2 s, a yawn
    // frame stays up 12.5 times as long as a kiss frame.
    strip->setDuration(seconds);
    // The target is named by text, so the compiler will not catch a misspelling. Both strips write
    // this one property, and would overwrite each other's frames if they ran together.
    strip->setPropertyName(QStringLiteral("Fill.Bitmap.Bitmap"));
    return strip;
}

// Dereferences the doll's controls without checking them, so BuildDollLayer has to come first.
void BuildDollEffects(Clock& clock, Controls& ui)
{
    ui.FaceFillRGBEffect = ui.FaceRectangle->addEffect(std::make_unique<FillRGBEffect>());
    ui.FaceHueAdjustEffect = AddHueAdjust(*ui.FaceRectangle, OppositeHue);
    ui.FaceSepiaEffect = AddDisabledSepia(*ui.FaceRectangle);

    auto* blur = ui.HairImageViewer->addEffect(std::make_unique<BlurTransitionEffect>());
    blur->setProgress(TransitionDesignProgress);
    // Off at rest, so the hair is drawn unblurred until a transition enables the effect.
    blur->setEnabled(false);
    ui.BlurTransitionEffect = blur;
    // The field that receives this is named after the face, but the scale it animates is that of
    // HairImageViewer. No start or stop value is set here.
    auto* zoom = ui.HairImageViewer->addAnimation(std::make_unique<FloatAnimation>(clock, *ui.HairImageViewer));
    zoom->setPropertyName(QStringLiteral("BitmapScale"));
    zoom->setDuration(FaceZoomDesignSeconds);
    ui.FaceBitmapScaleFloatAnimation = zoom;
    ui.HairHueAdjustEffect = AddHueAdjust(*ui.HairImageViewer, OppositeHue);

    ui.ColoredHairFillRGBEffect = ui.ColoredHairRectangle->addEffect(std::make_unique<FillRGBEffect>());
    ui.ColoredEyesFillRGBEffect = ui.ColoredEyesRectangle->addEffect(std::make_unique<FillRGBEffect>());
    // Hue 0 leaves the eyes' colour unshifted at first, unlike the face and hair.
    ui.ColoredEyesHueAdjustEffect = AddHueAdjust(*ui.ColoredEyesRectangle, 0);

    ui.LipsBitmapListAnimation = AddLipsStrip(clock, *ui.LipsRectangle, LipsStripResource, LipsDesignSeconds);
    ui.YawnBitmapListAnimation = AddLipsStrip(clock, *ui.LipsRectangle, YawnStripResource, YawnSeconds);

    // The same three effects as on the face, attached in the same order, but with the hue at 0 and
    // not 0.5.
    ui.BlackSkinFillRGBEffect = ui.BlackSkinRectangle->addEffect(std::make_unique<FillRGBEffect>());
    ui.BlackSkinHueAdjustEffect = AddHueAdjust(*ui.BlackSkinRectangle, 0);
    ui.BlackSkinSepiaEffect = AddDisabledSepia(*ui.BlackSkinRectangle);
}

// Every icon flies along a path of its own when the tool panel opens or closes.
void BuildIconFlights(Clock& clock, Controls& ui)
{
    // The table pairs two members of Controls for each icon: the control to read and the flight to
    // fill in. An icon missing from the table gets no flight, and one listed before its control is
    // created would be a null dereference here.
    for (const IconEntry& entry : IconTable) {
        // The brackets are needed: unary * binds tighter than .*, so without them the star would
        // apply to ui itself.
        RectangleNode& icon = *(ui.*entry.Icon);
        auto* flight = icon.addAnimation(std::make_unique<PathAnimation>(clock, icon));
        // Only the duration is known at this point; the path depends on where the icons are laid
        // out.
        flight->setDuration(IconFlightDesignSeconds);
        ui.*entry.Flight = flight;
    }
}

// Each Add puts its control above the ones before it, so the order of these calls is the doll's
// stacking order. Moving a line changes what covers what: the lips lie over the face, and the hat,
// added last, over everything else in the layer.
void BuildDollLayer(Node& root, Controls& ui)
{
    // The assignment inside the brackets stores the pointer in Controls and gives the reference
    // used below in one step.
    Node& layer = *(ui.OutputImageLayer3D = AddPlane<Layer3DNode>(root, "OutputImageLayer3D", 0));
    // The doll is a dozen stacked pictures that mostly stand still: one picture of them all is blitted instead.
    layer.setComposeCached(true);
    ui.LoadingProgressPie = Add<PieNode>(layer, "LoadingProgressPie", Align::Center);
    // Hidden from the start, like the start picture and the hair viewer below; whoever needs them
    // has to show them.
    ui.LoadingProgressPie->setVisible(false);
    ui.LoadingProgressPie->setEndAngle(PieDesignEndAngle);
    ui.StartImage = Add<ImageNode>(layer, "StartImage", Align::Center);
    ui.StartImage->setVisible(false);
    ui.StartImage->setBitmap(FormPicture(StartPictureResource));
    ui.FaceRectangle = Add<RectangleNode>(layer, "FaceRectangle", Align::Center);
    ui.HairImageViewer = Add<ImageViewerNode>(layer, "HairImageViewer", Align::Center);
    ui.HairImageViewer->setVisible(false);
    ui.ColoredHairRectangle = Add<RectangleNode>(layer, "ColoredHairRectangle", Align::Center);
    ui.ColoredEyesRectangle = Add<RectangleNode>(layer, "ColoredEyesRectangle", Align::Center);
    ui.LipsRectangle = Add<RectangleNode>(layer, "LipsRectangle", Align::Center);
    ui.BlackSkinRectangle = Add<RectangleNode>(layer, "BlackSkinRectangle", Align::Center);
    ui.CameraRectangle = Add<RectangleNode>(layer, "CameraRectangle", Align::Center);
    ui.MaskRectangle = Add<RectangleNode>(layer, "MaskRectangle", Align::Center);
    ui.EarringsRectangle = Add<RectangleNode>(layer, "EarringsRectangle", Align::Center);
    ui.NecklaceRectangle = Add<RectangleNode>(layer, "NecklaceRectangle", Align::Center);
    ui.EyesRectangle = Add<RectangleNode>(layer, "EyesRectangle", Align::Center);
    ui.DressRectangle = Add<RectangleNode>(layer, "DressRectangle", Align::Center);
    // Make-up and hat leave out the alignment and so get Align::None: they are not centred with
    // the rest of the doll and keep whatever position they are given.
    ui.MakeUpRectangle = Add<RectangleNode>(layer, "MakeUpRectangle");
    ui.HatRectangle = Add<RectangleNode>(layer, "HatRectangle");
}

void BuildWarningCallout(Node& layer, Controls& ui)
{
    CalloutRectangleNode& callout
        = *(ui.WarningCalloutRectangle = Add<CalloutRectangleNode>(layer, "WarningCalloutRectangle", Align::Center));
    // The size is fixed here because the callout is centred by it, and a message may come before
    // the first layout.
    callout.setSize(WarningCalloutSize.width(), WarningCalloutSize.height());
    callout.setFillColour(Qt::white);
    callout.setCornerRadius(CalloutCornerRadius);
    callout.setCalloutWidth(CalloutPointerWidth);
    callout.setCalloutLength(CalloutPointerLength);
    callout.setCalloutPosition(CalloutPosition::Bottom);
    // A child of the callout that fills it, so the text moves, hides and resizes along with its
    // frame.
    ui.WarningText = Add<TextNode>(callout, "WarningText", Align::Client);
    ui.WarningText->setText(WarningDesignText);
}

// Again the order of calls is the stacking order. Apart from the callout, the controls added
// straight to this layer have no alignment, so the resize layout has to place them.
void BuildToolLayer(Node& root, Controls& ui)
{
    Node& layer = *(ui.ToolsLayer3D = AddPlane<Layer3DNode>(root, "ToolsLayer3D", ToolsLayerZ));
    ui.ColorPanel = Add<ColorPanelNode>(layer, "ColorPanel");
    // Colours are picked without transparency.
    ui.ColorPanel->setUseAlpha(false);
    ui.HueTrackBar = Add<HueTrackBarNode>(layer, "HueTrackBar");
    // Lets the hue go below zero, down to -1; the upper end keeps the control's default.
    ui.HueTrackBar->setMin(HueTrackBarDesignMin);
    ui.HueTrackBar->setHeight(ColourBarDesignHeight);
    ui.SoundEffectsVolumeTrackBar = Add<TrackBarNode>(layer, "SoundEffectsVolumeTrackBar");
    ui.BackgroundMusicVolumeTrackBar = Add<TrackBarNode>(layer, "BackgroundMusicVolumeTrackBar");
    ui.AboutIconRectangle = Add<RectangleNode>(layer, "AboutIconRectangle");
    ui.PrivacyIconRectangle = Add<RectangleNode>(layer, "PrivacyIconRectangle");
    ui.ColoredHairIconRectangle = Add<RectangleNode>(layer, "ColoredHairIconRectangle");
    ui.ColoredEyeIconRectangle = Add<RectangleNode>(layer, "ColoredEyeIconRectangle");
    ui.BlackSkinIconRectangle = Add<RectangleNode>(layer, "BlackSkinIconRectangle");
    ui.SettingsIconRectangle = Add<RectangleNode>(layer, "SettingsIconRectangle");
    ui.ToolsIconRectangle = Add<RectangleNode>(layer, "ToolsIconRectangle");
    ui.CameraIconRectangle = Add<RectangleNode>(layer, "CameraIconRectangle");
    ui.TakePhotoIconRectangle = Add<RectangleNode>(layer, "TakePhotoIconRectangle");
    ui.SwitchFrontAndBackCameraIconRectangle = Add<RectangleNode>(layer, "SwitchFrontAndBackCameraIconRectangle");
    ui.SoundMuteIconRectangle = Add<RectangleNode>(layer, "SoundMuteIconRectangle");
    ui.YesIconRectangle = Add<RectangleNode>(layer, "YesIconRectangle");
    ui.NoIconRectangle = Add<RectangleNode>(layer, "NoIconRectangle");
    ui.SavePictureIconRectangle = Add<RectangleNode>(layer, "SavePictureIconRectangle");
    ui.GalleryIconRectangle = Add<RectangleNode>(layer, "GalleryIconRectangle");
    // Undo, redo and dice hang on this layout and not on the layer, so their positions are
    // relative to it and they can be moved or hidden as a group.
    ui.KeepIconsLayout = Add<LayoutNode>(layer, "KeepIconsLayout");
    ui.UndoIconRectangle = Add<RectangleNode>(*ui.KeepIconsLayout, "UndoIconRectangle");
    ui.RedoIconRectangle = Add<RectangleNode>(*ui.KeepIconsLayout, "RedoIconRectangle");
    ui.DiceIconRectangle = Add<RectangleNode>(*ui.KeepIconsLayout, "DiceIconRectangle");
    ui.AboutRectangle = Add<RectangleNode>(layer, "AboutRectangle");
    // A child of the about picture, so it shows and hides with it and is placed relative to it.
    ui.AboutByLineText = Add<TextNode>(*ui.AboutRectangle, "AboutByLineText");
    // Translated once, while the form is built, so the translator has to be installed before then;
    // a later change of language would not reach this text.
    ui.AboutByLineText->setText(QCoreApplication::translate("About", "a dress-up game by"));
    ui.AboutByLineText->setTextColour(AboutByLineColour);
    // Keeps the by-line on a single line, however long its translation.
    ui.AboutByLineText->setWordWrap(false);
    ui.SettingsRectangle = Add<RectangleNode>(layer, "SettingsRectangle");
    ui.BackgroundMusicRectangle = Add<RectangleNode>(layer, "BackgroundMusicRectangle");
    ui.SoundEffectsRectangle = Add<RectangleNode>(layer, "SoundEffectsRectangle");
    ui.CameraResolutionsRectangle = Add<RectangleNode>(layer, "CameraResolutionsRectangle");
    ui.BlackSkinTrackBar = Add<TrackBarNode>(layer, "BlackSkinTrackBar");
    // Both skin bars run up to 1; only the upper end is set here.
    ui.BlackSkinTrackBar->setMax(SkinTrackBarDesignMax);
    ui.BlackSkinTrackBar->setHeight(ColourBarDesignHeight);
    ui.FaceSepiaTrackBar = Add<TrackBarNode>(layer, "FaceSepiaTrackBar");
    ui.FaceSepiaTrackBar->setMax(SkinTrackBarDesignMax);
    ui.FaceSepiaTrackBar->setHeight(ColourBarDesignHeight);
    // Built at this point so that it lies above the icons and panels already added; the two camera
    // resolution controls that follow lie above it.
    BuildWarningCallout(layer, ui);
    ui.CameraResolutionsTrackBar = Add<TrackBarNode>(layer, "CameraResolutionsTrackBar");
    ui.CameraResolutionsLabel = Add<LabelNode>(layer, "CameraResolutionsLabel");
    ui.CameraResolutionsLabel->setText(QCoreApplication::translate("Settings", CameraResolutionsLabelText));
}

} // namespace

// The order of the calls matters: BuildDollEffects needs the doll layer and BuildIconFlights the
// tool layer, and both would dereference null controls if moved ahead. Nothing guards against a
// second call, which would add every node again.
void BuildFormDesign(Scene& scene, Clock& clock, Controls& ui, std::vector<std::unique_ptr<Timer>>& timers)
{
    Node& root = scene.root();
    // The form is the scene's root itself, not a node of its own.
    ui.Form = &root;
    BuildDollLayer(root, ui);
    BuildDollEffects(clock, ui);
    ui.TransitionEffectTimer = AddTimer(clock, timers, TransitionEffectTimerDesignMs);
    ui.HairStylesLayout3D = AddPlane<Layout3DNode>(root, "HairStylesLayout3D", HairStylesLayoutZ);
    ui.BackgroundImage3D = AddPlane<Image3DNode>(root, "BackgroundImage3D", 0);
    // Replaces the 640 by 480 that AddPlane has just set. Width and height are equal, so an aspect
    // derived from this size starts out as 1.
    ui.BackgroundImage3D->setSize(BackgroundDesignSize.width(), BackgroundDesignSize.height());
    ui.BackgroundImage3D->setWrapMode(ImageWrapMode::Fit);
    ui.BackgroundMusicTimer = AddTimer(clock, timers, BackgroundMusicTimerDesignMs);
    ui.StartImageTimer = AddTimer(clock, timers, StartImageTimerDesignMs);
    BuildToolLayer(root, ui);
    BuildIconFlights(clock, ui);
    ui.WarningTimer = AddTimer(clock, timers, WarningTimerDesignMs);
    ui.ExitCameraTimer = AddTimer(clock, timers, ExitCameraTimerDesignMs);
    ui.LoadBitmapsIntoCardsAnimationTimer = AddTimer(clock, timers, LoadBitmapsIntoCardsAnimationTimerDesignMs);
    ui.HandPointHelpTimer = AddTimer(clock, timers, HandPointHelpTimerDesignMs);
    // Adds the grown-up corner's nodes under the same root and its timers to the same vector, so
    // both share the owners and lifetime of the rest of the form.
    BuildGrownUpDesign(root, clock, ui.GrownUp, timers);
}

} // namespace velmora
