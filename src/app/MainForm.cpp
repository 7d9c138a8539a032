/*
 * Brings the game up in two stages and passes the window's events on to the subsystems.
 * Construction builds the controls, binds the handlers and sets the start values; the first
 * showing then runs the start-up load, which needs the file locations set during construction.
 * Until that load succeeds, a resize only updates the scene's view size. The subsystems share one
 * context, which refers to the single state and the controls, so the order of building, binding
 * and setting up matters throughout.
 */
#include "app/MainForm.h"

#include "app/FileLocations.h"
#include "app/FormDesign.h"
#include "app/MemoryCheck.h"
#include "app/OpenResourcePack.h"
#include "app/SavedSettings.h"
#include "app/StartupLoad.h"
#include "audio/TalkingLips.h"
#include "dressup/CatalogueSetUp.h"
#include "dressup/HairTransition.h"
#include "keep/KeepDesign.h"
#include "game/IconTable.h"
#include "game/LayoutConstants.h"
#include "layout/DollFrameLayout.h"
#include "layout/ResizeLayout.h"
#include "layout/ViewMetrics.h"
#include "overlays/WarningCallout.h"
#include "platform/Clock.h"
#include "platform/Effect.h"
#include "platform/effects/FillRGBEffect.h"
#include "platform/effects/HueAdjustEffect.h"
#include "platform/effects/SepiaEffect.h"
#include "platform/Nodes.h"
#include "platform/animations/BitmapListAnimation.h"
#include "platform/animations/PathAnimation.h"

#include <QStandardPaths>

namespace velmora {

namespace {

constexpr int CardsAnimationTimerMs = 40;
constexpr int TransitionEffectTimerMs = 20;
const QColor FormColour = QColor::fromRgba(layout::FormColourArgb);
// The start picture is drawn at twice the size it is shown at before the first layout.
constexpr qreal StartImageDesignWidth = 320;
constexpr qreal StartImageDesignHeight = 284;
constexpr qreal StartImageShrink = 0.5;
constexpr qreal ProgressPieSize = 300;
constexpr qreal FullCircleDegrees = 360;
constexpr double IconFlightSeconds = 0.3;
constexpr double SwitchCameraFlightSeconds = 0.2;
constexpr double LipsAnimationSeconds = 1.0;

void SetHidden(std::initializer_list<Node*> nodes)
{
    for (Node* node : nodes)
        node->setVisible(false);
}

void SetHandCursor(std::initializer_list<Node*> nodes)
{
    for (Node* node : nodes)
        node->setCursor(CursorShape::HandPoint);
}

// Icons and doll layers show a picture stretched over them, with black behind it and no outline.
void SetPictureFill(Node& node)
{
    // Fill and stroke are changed as copies and set back, so the properties not named here keep
    // their design values.
    Fill fill = node.fill();
    fill.kind = FillKind::Bitmap;
    fill.colour = Qt::black;
    node.setFill(fill);
    Stroke stroke = node.stroke();
    stroke.enabled = false;
    node.setStroke(stroke);
}

} // namespace

FormPaths ProgramFormPaths()
{
    // The order must follow the fields of FormPaths: three of the four are plain strings, so
    // swapping two of them would still compile.
    return { UserConfigurationHome(), RunningExecutablePath(), ReadLocaleEnvironment(),
        QStandardPaths::writableLocation(QStandardPaths::PicturesLocation) };
}

TVelmoraMainForm::TVelmoraMainForm(Clock& clock, Devices devices, FormPaths paths)
    : m_clock(clock)
    , m_paths(std::move(paths))
    , m_state(clock)
    , m_context(m_state, m_controls, clock, m_iconClicks, devices)
{
    // The subsystems are already constructed as members at this point, but the control pointers
    // they work through are only usable after the design is built, so this comes before any
    // binding.
    BuildFormDesign(m_scene, m_clock, m_controls, m_timers);
    BuildKeepDesign(m_controls, m_clock, m_keepControls, m_timers);
    if (!m_context.devices.Random)
        m_context.devices.Random = &m_random;
    m_scene.setViewSize(FormDesignClientSize.width(), FormDesignClientSize.height());
    // These point at members of this form, so they stay valid as long as the form does; they are
    // set before binding so that handlers find them in place.
    m_context.Services = &m_services;
    m_context.Camera = &m_camera;
    m_context.CameraSettings = &m_cameraChoices;
    BindHandlers();
    // Runs after the binding because it clears two handlers again, the mouse move of the lips and
    // the click of the start picture.
    Form3DCreate();
}

void TVelmoraMainForm::BindHandlers()
{
    WarningCallout::Bind(m_context);
    m_audio.Bind();
    m_startScreen.Bind();
    m_help.Bind();
    m_cards.Bind();
    BindHairTransition(m_context);
    BindTalkingLips(m_context);
    m_iconButtons.Bind();
    m_toolPanel.Bind();
    m_colourTools.Bind();
    m_settings.Bind();
    m_camera.Bind();
    m_about.Bind();
    m_cameraTools.Bind();
    m_closeGate.Bind();
    m_keeper.Bind();
    m_pictureKeeper.Bind();
    m_gallery.Bind();
    // After the icons and the about overlay: the gate listens on the about icon after them.
    m_restTime.Bind();
    m_grownUpCorner.Bind();
    m_grownUpGate.Bind();
}

// Defaulted here because the header only declares Timer, and destroying the owned timers needs the
// complete type.
TVelmoraMainForm::~TVelmoraMainForm() = default;

void TVelmoraMainForm::Form3DCreate()
{
    Controls& ui = m_controls;

    // Catalogue counts, the default hairstyle and dress as category numbers, and the lips frame size go first.
    SetItemCounts(m_state);

    ui.WarningCalloutRectangle->setVisible(false);
    ui.WarningCalloutRectangle->setHitTest(false);
    ui.LipsRectangle->onMouseMove = nullptr;

    StartUpMemoryCheck(m_context);

    // The shell normally hands over its window only after the form exists, so unless the devices
    // already bring one, the design size is stored.
    m_state.SavedWindowSize = m_context.devices.Window ? m_context.devices.Window->clientSize() : FormDesignClientSize;

    BuildCardTables(m_state);
    m_state.TapWindowMs = DefaultTapWindowMs;
    // Selections, previous selections, OverlayState, ExitConfirmed, ExitPromptShown and CameraMode keep the start
    // values the GameState was created with; the layout constants are compile-time constants (LayoutConstants.h).

    ui.LoadBitmapsIntoCardsAnimationTimer->setEnabled(false);
    ui.LoadBitmapsIntoCardsAnimationTimer->setInterval(CardsAnimationTimerMs);
    ui.TransitionEffectTimer->setInterval(TransitionEffectTimerMs);

    m_scene.root().setFillColour(FormColour);
    ui.LoadingProgressPie->setFillColour(FormColour);
    Stroke pieStroke = ui.LoadingProgressPie->stroke();
    pieStroke.colour = FormColour;
    ui.LoadingProgressPie->setStroke(pieStroke);

    UpdateViewMetrics(m_context);

    DressControls();

    // The start picture ignores clicks until the start-up load runs its BindStartImageClick step,
    // so play cannot begin before then.
    ui.StartImage->onClick = nullptr;
    // Gives 320 * 0.5 = 160 by 284 * 0.5 = 142.
    ui.StartImage->setSize(StartImageDesignWidth * StartImageShrink, StartImageDesignHeight * StartImageShrink);
    m_state.StartImageGrowing = true;
    UpdateStartPulseBounds(m_state, ui.OutputImageLayer3D->height());
    ui.ExitCameraTimer->setEnabled(false);
    ui.StartImageTimer->setEnabled(false);
    ui.LoadingProgressPie->setSize(ProgressPieSize, ProgressPieSize);
    ui.LoadingProgressPie->setStartAngle(0);
    ui.LoadingProgressPie->setEndAngle(FullCircleDegrees);
    ui.LipsBitmapListAnimation->stop();
    ui.LipsBitmapListAnimation->setDuration(LipsAnimationSeconds);
    ui.LipsRectangle->setVisible(false);

    m_state.AssetsLoaded = false;
    m_audio.SetUpAudio();

    // Resizes stay without layout work until LoadStartupAssets has succeeded.
    m_resizeAttached = false;

    BuildFileLocations(m_state, m_paths.HomePath, m_paths.ExecutablePath, m_paths.Locale);
    m_state.PicturesPath = m_paths.PicturesPath;
    m_state.ThumbnailCacheHome = QStandardPaths::writableLocation(QStandardPaths::GenericCacheLocation);

    // Switched off further up and switched on as the last step, so the timer starts with the whole
    // state set.
    ui.StartImageTimer->setEnabled(true);
}

void TVelmoraMainForm::DressControls()
{
    Controls& ui = m_controls;
    // Each table entry holds pointers to members of Controls, so one loop reaches an icon and its
    // flight animation. Bringing the icons forward in turn leaves later entries above earlier
    // ones.
    for (const IconEntry& entry : IconTable) {
        RectangleNode& icon = *(ui.*entry.Icon);
        icon.bringToFront();
        icon.setCursor(CursorShape::HandPoint);
        icon.setVisible(false);
        icon.setHitTest(entry.HitTestAtCreation);
        SetPictureFill(icon);
        (ui.*entry.Flight)->setDuration(IconFlightSeconds);
    }
    // Has to follow the loop, which gives every icon in the table the hand cursor.
    ui.AboutRectangle->setCursor(CursorShape::Default);
    // The camera switch keeps its quicker design flight.
    ui.SwitchFrontAndBackCameraIconRectanglePathAnimation->setDuration(SwitchCameraFlightSeconds);

    SetHandCursor({ ui.StartImage, ui.CameraResolutionsTrackBar, ui.BackgroundMusicVolumeTrackBar,
        ui.SoundEffectsVolumeTrackBar, ui.BlackSkinTrackBar, ui.HueTrackBar, ui.ColorPanel });
    // Colours start switched off: every effect on the doll waits for its colour tool.
    for (Effect* effect : std::initializer_list<Effect*> { ui.FaceFillRGBEffect, ui.FaceHueAdjustEffect,
             ui.FaceSepiaEffect, ui.HairHueAdjustEffect, ui.ColoredHairFillRGBEffect, ui.ColoredEyesFillRGBEffect,
             ui.ColoredEyesHueAdjustEffect, ui.BlackSkinFillRGBEffect, ui.BlackSkinHueAdjustEffect,
             ui.BlackSkinSepiaEffect })
        effect->setEnabled(false);

    SetHidden({ ui.ColorPanel, ui.HueTrackBar, ui.SoundEffectsVolumeTrackBar, ui.BackgroundMusicVolumeTrackBar,
        ui.SettingsRectangle, ui.BackgroundMusicRectangle, ui.SoundEffectsRectangle, ui.CameraResolutionsRectangle,
        ui.BlackSkinTrackBar, ui.FaceSepiaTrackBar, ui.CameraResolutionsTrackBar, ui.CameraResolutionsLabel,
        ui.CameraRectangle, ui.MaskRectangle, ui.EarringsRectangle, ui.NecklaceRectangle, ui.MakeUpRectangle,
        ui.HatRectangle });
    // Hidden until the colour tools show them, so that their pictures are not decoded before.
    SetHidden({ ui.ColoredEyesRectangle, ui.BlackSkinRectangle });

    for (Node* layer : { ui.FaceRectangle, ui.ColoredHairRectangle, ui.ColoredEyesRectangle, ui.LipsRectangle,
             ui.BlackSkinRectangle, ui.CameraRectangle, ui.MaskRectangle, ui.EarringsRectangle, ui.NecklaceRectangle,
             ui.EyesRectangle, ui.DressRectangle, ui.MakeUpRectangle, ui.HatRectangle }) {
        SetPictureFill(*layer);
        // The layers lie over one another on the doll; without hit testing they do not catch
        // presses meant for other controls.
        layer->setHitTest(false);
    }
    ui.SettingsRectangle->setFillKind(FillKind::None);
    m_colourTools.SetUpColours();
}

void TVelmoraMainForm::Form3DShow()
{
    if (FormWindow* window = m_context.devices.Window) {
        const QSize screen = window->screenSize();
        const QSize form = window->frameSize();
        // Half of the space left over goes before the window: a 1280 by 720 frame on a 1920 by
        // 1080 screen lands at (320, 180).
        window->moveTo({ (screen.width() - form.width()) / 2, (screen.height() - form.height()) / 2 });
    }
    // The window may be shown again later; it is centred each time, but assets that are already
    // loaded are not loaded twice.
    if (!m_state.AssetsLoaded)
        LoadStartupAssets();
}

void TVelmoraMainForm::LoadStartupAssets()
{
    // The load reaches the subsystems only through these callbacks. They capture this form and are
    // used during the call below, while the form is alive.
    StartupLoadSteps steps;
    steps.BuildResolutionList = [this] { m_camera.BuildResolutionList(); };
    steps.ShowSavedVolumes = [this] { m_audio.ShowVolumes(); };
    steps.LoadEffectSegmentTable = [this] { m_audio.LoadEffectSegmentTable(); };
    steps.BindStartImageClick = [this] { m_startScreen.BindStartImageClick(); };
    steps.TakeDecodedEarly = [this] {
        // Compared when the load asks, not when the early decoding began. Pictures from another
        // pack are left alone, and the empty list also covers the case of no early decoding at
        // all.
        const bool samePack = m_earlyDecode && m_earlyDecode->packPath() == ResourcePackPath(m_state.ResourceFolder);
        return samePack ? m_earlyDecode->take() : std::vector<NamedPicture> {};
    };
    // The qualifier selects the free function; the unqualified name would find this method
    // instead, as it would in Form3DResize. On failure the resize handler stays detached and
    // autosave is not started.
    if (!velmora::LoadStartupAssets(m_context, steps))
        return;
    m_resizeAttached = true;
    m_gallery.LoadPictures();
    m_grownUpCorner.ApplySavedChoices();
    m_autosave.Start();
}

void TVelmoraMainForm::Form3DResize(double width, double height)
{
    // Recorded even before the load, so that the scene knows its real size when the layout first
    // runs.
    m_scene.setViewSize(width, height);
    if (!m_resizeAttached)
        return;
    // The main layout goes first; the keeper's icons, the gallery and the grown-up parts are
    // placed after it.
    velmora::Form3DResize(m_context);
    m_keeper.PlaceIcons();
    m_gallery.PlaceGallery();
    m_restTime.Relayout();
    m_grownUpCorner.Relayout();
    m_grownUpGate.Relayout();
}

void TVelmoraMainForm::Form3DKeyDown(GameKey key)
{
    // A key goes to the first taker: the picture keeper sees it only if the doll keeper declined
    // it, and the close gate only if both did.
    if (!m_keeper.KeyDown(key) && !m_pictureKeeper.KeyDown(key))
        m_closeGate.Form3DKeyDown(key);
}

void TVelmoraMainForm::Form3DClose()
{
    SaveSettings(m_context);
}

void TVelmoraMainForm::endingNow()
{
    // Saves directly, without asking the close gate, since this path does not wait for an answer
    // from the player.
    SaveSettings(m_context);
}

} // namespace velmora
