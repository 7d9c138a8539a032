/*
 * Sizes the privacy, yes and no icons and centres them from a table of places per overlay state.
 * Sizing has to run before placing, because centring works from the icon's current width and
 * height. Both steps read the about picture's node, so it must already have its frame: the full
 * layout relies on its caller for that, while the release path places it itself.
 */
#include "layout/DialogIcons.h"

#include "game/GameContext.h"
#include "game/LayoutConstants.h"
#include "layout/AboutPicture.h"
#include "layout/PictureSizing.h"
#include "layout/Placement.h"
#include "platform/Nodes.h"

#include <span>

namespace velmora {

namespace {

// An icon's centre: X a fraction of the doll width from the doll's X, Y a fraction of the about picture's height
// below its top.
struct DialogPlace {
    RectangleNode* Controls::*icon;
    double fx;
    double fy;
};

using namespace layout;

constexpr DialogPlace SettingsPlaces[] = {
    { &Controls::YesIconRectangle, SettingsYesX, SettingsYesY },
    { &Controls::NoIconRectangle, SettingsNoX, SettingsNoY },
};
constexpr DialogPlace AboutPlaces[] = {
    { &Controls::PrivacyIconRectangle, AboutPrivacyX, AboutPrivacyY },
    { &Controls::YesIconRectangle, AboutYesX, AboutYesY },
    { &Controls::NoIconRectangle, AboutNoX, AboutNoY },
};
constexpr DialogPlace ExitPlaces[] = {
    { &Controls::YesIconRectangle, ExitYesX, ExitYesY },
    { &Controls::NoIconRectangle, ExitNoX, ExitNoY },
};

std::span<const DialogPlace> PlacesFor(OverlayKind overlayState)
{
    // The arrays have static storage, so the returned spans stay valid; the empty span of the
    // default case makes the placing loop do nothing.
    switch (overlayState) {
    case osSettings:
        return SettingsPlaces;
    case osAbout:
        return AboutPlaces;
    case osExitConfirm:
        return ExitPlaces;
    default:
        return {};
    }
}

} // namespace

void SizeDialogIcons(const GameContext& context, bool privacyWidthToo)
{
    const Controls& ui = context.controls;
    const bool settings = context.state.OverlayState == osSettings;
    const double scale = settings ? SettingsAnswerScale : DialogIconScale;
    const double aboutHeight = ui.AboutRectangle->height();
    // In the settings overlay the about picture is hidden, so the answers are measured against the whole layer.
    const double answerReference = settings ? ui.ToolsLayer3D->height() : aboutHeight;
    // The privacy icon is measured against the about picture in every state; only the answers
    // switch to the layer.
    const double privacyHeight = aboutHeight * IconHeightFraction * scale;
    const double answerHeight = answerReference * IconHeightFraction * scale;
    if (privacyWidthToo)
        FitPictureHeight(*ui.PrivacyIconRectangle, privacyHeight);
    else
        ui.PrivacyIconRectangle->setHeight(privacyHeight);
    FitPictureHeight(*ui.YesIconRectangle, answerHeight);
    FitPictureHeight(*ui.NoIconRectangle, answerHeight);
}

void PlaceDialogIcons(const GameContext& context, bool privacyToo)
{
    const Controls& ui = context.controls;
    const Node& doll = *ui.OutputImageLayer3D;
    const Node& about = *ui.AboutRectangle;
    for (const DialogPlace& place : PlacesFor(context.state.OverlayState)) {
        Node& icon = *(ui.*place.icon);
        // Only the about table lists the privacy icon, so this skip matters in osAbout alone.
        if (&icon == ui.PrivacyIconRectangle && !privacyToo)
            continue;
        // With the doll at x 100 and 400 wide, fx 0.25 gives 200; with the about picture at y 96
        // and 1728 high, fy 0.5 gives 960.
        CentreAt(icon, { doll.x() + place.fx * doll.width(), about.y() + place.fy * about.height() });
    }
}

void PlaceAnswerIconsAfterRelease(const GameContext& context)
{
    PlaceAboutPicture(context);
    SizeDialogIcons(context, false);
    PlaceDialogIcons(context, false);
}

void DialogIconLayout(const GameContext& context)
{
    SizeDialogIcons(context, true);
    PlaceDialogIcons(context, true);
}

} // namespace velmora
