#pragma once

#include "game/GrownUpControls.h"

namespace velmora {

class CalloutRectangleNode;
class ColorPanelNode;
class HueTrackBarNode;
class Image3DNode;
class ImageNode;
class ImageViewerNode;
class LabelNode;
class LayoutNode;
class Layer3DNode;
class Layout3DNode;
class Node;
class PieNode;
class RectangleNode;
class TextNode;
class TrackBarNode;
class Timer;
class BlurTransitionEffect;
class FillRGBEffect;
class HueAdjustEffect;
class SepiaEffect;
class BitmapListAnimation;
class FloatAnimation;
class PathAnimation;

// The form's camera: the background frame is derived from its distance to the view plane.
struct FormCamera {
    double AngleOfView = 45;
    double PositionZ = -11;
};

// Every named control of the main form, built once by the form's design. The form owns the nodes (through its scene)
// and the timers; everything here is a borrowed pointer that stays valid as long as the form lives. A pointer that is
// still null belongs to a control no subsystem has made yet.
struct Controls {
    // --- doll layer -------------------------------------------------------------------------------------------
    Layer3DNode* OutputImageLayer3D = nullptr;
    PieNode* LoadingProgressPie = nullptr;
    ImageNode* StartImage = nullptr;
    RectangleNode* FaceRectangle = nullptr;
    FillRGBEffect* FaceFillRGBEffect = nullptr;
    HueAdjustEffect* FaceHueAdjustEffect = nullptr;
    SepiaEffect* FaceSepiaEffect = nullptr;
    ImageViewerNode* HairImageViewer = nullptr;
    velmora::BlurTransitionEffect* BlurTransitionEffect = nullptr;
    FloatAnimation* FaceBitmapScaleFloatAnimation = nullptr;
    HueAdjustEffect* HairHueAdjustEffect = nullptr;
    RectangleNode* ColoredHairRectangle = nullptr;
    FillRGBEffect* ColoredHairFillRGBEffect = nullptr;
    RectangleNode* ColoredEyesRectangle = nullptr;
    FillRGBEffect* ColoredEyesFillRGBEffect = nullptr;
    HueAdjustEffect* ColoredEyesHueAdjustEffect = nullptr;
    RectangleNode* LipsRectangle = nullptr;
    BitmapListAnimation* LipsBitmapListAnimation = nullptr;
    BitmapListAnimation* YawnBitmapListAnimation = nullptr; // plays on the lips when play time is over
    RectangleNode* BlackSkinRectangle = nullptr;
    FillRGBEffect* BlackSkinFillRGBEffect = nullptr;
    HueAdjustEffect* BlackSkinHueAdjustEffect = nullptr;
    SepiaEffect* BlackSkinSepiaEffect = nullptr;
    RectangleNode* CameraRectangle = nullptr;
    RectangleNode* MaskRectangle = nullptr;
    RectangleNode* EarringsRectangle = nullptr;
    RectangleNode* NecklaceRectangle = nullptr;
    RectangleNode* EyesRectangle = nullptr;
    RectangleNode* DressRectangle = nullptr;
    RectangleNode* MakeUpRectangle = nullptr;
    RectangleNode* HatRectangle = nullptr;

    // --- form-level objects -----------------------------------------------------------------------------------
    // The form itself, the scene's root: its colour shows wherever nothing else is drawn.
    Node* Form = nullptr;
    FormCamera MainCamera;
    Layout3DNode* HairStylesLayout3D = nullptr;
    Image3DNode* BackgroundImage3D = nullptr;

    // --- tool layer -------------------------------------------------------------------------------------------
    Layer3DNode* ToolsLayer3D = nullptr;
    ColorPanelNode* ColorPanel = nullptr;
    HueTrackBarNode* HueTrackBar = nullptr;
    TrackBarNode* SoundEffectsVolumeTrackBar = nullptr;
    TrackBarNode* BackgroundMusicVolumeTrackBar = nullptr;
    // The icon rectangles, each with the path animation it flies along with the tool panel; the icon table
    // (game/IconTable.h) says how each behaves.
    RectangleNode* AboutIconRectangle = nullptr;
    PathAnimation* AboutIconRectanglePathAnimation = nullptr;
    RectangleNode* PrivacyIconRectangle = nullptr;
    PathAnimation* PrivacyIconRectanglePathAnimation = nullptr;
    RectangleNode* ColoredHairIconRectangle = nullptr;
    PathAnimation* ColoredHairIconRectanglePathAnimation = nullptr;
    RectangleNode* ColoredEyeIconRectangle = nullptr;
    PathAnimation* ColoredEyeIconRectanglePathAnimation = nullptr;
    RectangleNode* BlackSkinIconRectangle = nullptr;
    PathAnimation* BlackSkinIconRectanglePathAnimation = nullptr;
    RectangleNode* SettingsIconRectangle = nullptr;
    PathAnimation* SettingsIconRectanglePathAnimation = nullptr;
    RectangleNode* ToolsIconRectangle = nullptr;
    PathAnimation* ToolsIconRectanglePathAnimation = nullptr;
    RectangleNode* CameraIconRectangle = nullptr;
    PathAnimation* CameraIconRectanglePathAnimation = nullptr;
    RectangleNode* TakePhotoIconRectangle = nullptr;
    PathAnimation* TakePhotoIconRectanglePathAnimation = nullptr;
    RectangleNode* SwitchFrontAndBackCameraIconRectangle = nullptr;
    PathAnimation* SwitchFrontAndBackCameraIconRectanglePathAnimation = nullptr;
    RectangleNode* SoundMuteIconRectangle = nullptr;
    PathAnimation* SoundMuteIconRectanglePathAnimation = nullptr;
    RectangleNode* YesIconRectangle = nullptr;
    PathAnimation* YesIconRectanglePathAnimation = nullptr;
    RectangleNode* NoIconRectangle = nullptr;
    PathAnimation* NoIconRectanglePathAnimation = nullptr;
    // The kept pictures' icons: save the doll as a picture, open the gallery of saved pictures.
    RectangleNode* SavePictureIconRectangle = nullptr;
    PathAnimation* SavePictureIconRectanglePathAnimation = nullptr;
    RectangleNode* GalleryIconRectangle = nullptr;
    PathAnimation* GalleryIconRectanglePathAnimation = nullptr;
    // The history's icons (back, forward, the surprise die) stand in a group of their own on the tool layer, so
    // that the layer's press rule, which lets every other icon rest while one is held, leaves their faint, deaf state
    // alone. Their flights never run: they stay in the view's top corners.
    LayoutNode* KeepIconsLayout = nullptr;
    RectangleNode* UndoIconRectangle = nullptr;
    PathAnimation* UndoIconRectanglePathAnimation = nullptr;
    RectangleNode* RedoIconRectangle = nullptr;
    PathAnimation* RedoIconRectanglePathAnimation = nullptr;
    RectangleNode* DiceIconRectangle = nullptr;
    PathAnimation* DiceIconRectanglePathAnimation = nullptr;
    RectangleNode* AboutRectangle = nullptr;
    TextNode* AboutByLineText = nullptr;
    PathAnimation* AboutRectanglePathAnimation = nullptr;
    RectangleNode* SettingsRectangle = nullptr;
    RectangleNode* BackgroundMusicRectangle = nullptr;
    RectangleNode* SoundEffectsRectangle = nullptr;
    RectangleNode* CameraResolutionsRectangle = nullptr;
    TrackBarNode* BlackSkinTrackBar = nullptr;
    TrackBarNode* FaceSepiaTrackBar = nullptr;
    CalloutRectangleNode* WarningCalloutRectangle = nullptr;
    TextNode* WarningText = nullptr;
    TrackBarNode* CameraResolutionsTrackBar = nullptr;
    LabelNode* CameraResolutionsLabel = nullptr;

    // --- the grown-up corner: its own plane in front of everything -------------------------------------------
    GrownUpControls GrownUp;

    // --- timers -----------------------------------------------------------------------------------------------
    Timer* TransitionEffectTimer = nullptr;
    Timer* BackgroundMusicTimer = nullptr;
    Timer* StartImageTimer = nullptr;
    Timer* WarningTimer = nullptr;
    Timer* ExitCameraTimer = nullptr;
    Timer* LoadBitmapsIntoCardsAnimationTimer = nullptr;
    Timer* HandPointHelpTimer = nullptr;
};

} // namespace velmora
