#include "layout/PanelControls.h"

#include "game/GameContext.h"
#include "game/LayoutConstants.h"
#include "layout/PictureSizing.h"
#include "layout/Placement.h"
#include "platform/Nodes.h"

#include <algorithm>
#include <utility>

namespace velmora {

namespace {

// --- colour controls: fractions of the doll frame ---------------------------------------------------------------
constexpr double ColourControlsCentreX = 0.05; // of the doll width, from the doll's X
constexpr double BelowDollFraction = 0.94; // of the view height the doll leaves free
constexpr double ColorPanelWidth = 0.6;
constexpr double ColorPanelHeight = 0.3;
constexpr double ColorPanelCentreY = 0.78;
constexpr double ColourBarWidth = 0.5;
constexpr double HueBarCentreY = 0.62;
constexpr double SkinBarCentreY = 0.83;
constexpr double SepiaBarCentreY = 0.8;
constexpr double HueBarGap = 4; // view pixels between the hue bar and the panel below it

// --- settings controls: fractions of the tool layer -------------------------------------------------------------
constexpr double SettingsLeft = 0.25;
constexpr double ResolutionsLabelWidth = 0.9;
constexpr double SettingsBarWidth = 0.5;
constexpr double ResolutionsLabelCentreY = 0.31;
constexpr double ResolutionsBarCentreY = 0.35;
constexpr double ResolutionsPictureCentreY = 0.25;
constexpr double EffectsBarCentreY = 0.52;
constexpr double MusicBarCentreY = 0.69;
constexpr double EffectsPictureCentreY = 0.45;
constexpr double MusicPictureCentreY = 0.63;

// A control spanning `widthFraction` of the layer from its left quarter, centred vertically at `centreY` of it.
struct SettingsRow {
    Node* control;
    double widthFraction;
    double centreY;
};

// A picture standing above `bar`, flush with its left edge.
struct SettingsPicture {
    Node* picture;
    const Node* bar;
    double centreY;
};

} // namespace

void PlaceColourControls(const GameContext& context)
{
    const GameState& state = context.state;
    const Controls& ui = context.controls;
    const double freeHeight = state.ViewHeight - state.DollHeight;
    const double centreX = ui.OutputImageLayer3D->x() + ColourControlsCentreX * state.DollWidth;
    const auto centreY = [&](double fraction) { return BelowDollFraction * freeHeight + fraction * state.DollHeight; };

    Node& panel = *ui.ColorPanel;
    panel.setSize(ColorPanelWidth * state.DollWidth, ColorPanelHeight * state.DollHeight);
    CentreAt(panel, { centreX, centreY(ColorPanelCentreY) });
    for (auto [bar, fraction] : { std::pair<Node*, double> { ui.HueTrackBar, HueBarCentreY },
             { ui.BlackSkinTrackBar, SkinBarCentreY }, { ui.FaceSepiaTrackBar, SepiaBarCentreY } }) {
        bar->setWidth(ColourBarWidth * state.DollWidth);
        CentreAt(*bar, { centreX, centreY(fraction) });
    }
    // The hue bar is shown with the panel: a finger-high bar stands just above it rather than over its top colours.
    Node& hue = *ui.HueTrackBar;
    hue.setY(std::min(hue.y(), panel.y() - hue.height() - HueBarGap));
}

void PlaceSettingsControls(const GameContext& context)
{
    const Controls& ui = context.controls;
    const Node& layer = *ui.ToolsLayer3D;
    const double layerWidth = layer.width();
    const double layerHeight = layer.height();
    // A bar takes a press anywhere along it, so a band as high as an icon is one a child's finger finds.
    const double iconHeight = layerHeight * layout::IconHeightFraction;
    for (Node* bar : std::initializer_list<Node*> {
             ui.CameraResolutionsTrackBar, ui.SoundEffectsVolumeTrackBar, ui.BackgroundMusicVolumeTrackBar })
        bar->setHeight(iconHeight);

    for (const SettingsRow& row :
        { SettingsRow { ui.CameraResolutionsLabel, ResolutionsLabelWidth, ResolutionsLabelCentreY },
            SettingsRow { ui.CameraResolutionsTrackBar, SettingsBarWidth, ResolutionsBarCentreY },
            SettingsRow { ui.SoundEffectsVolumeTrackBar, SettingsBarWidth, EffectsBarCentreY },
            SettingsRow { ui.BackgroundMusicVolumeTrackBar, SettingsBarWidth, MusicBarCentreY } }) {
        row.control->setWidth(row.widthFraction * layerWidth);
        row.control->setX(SettingsLeft * layerWidth);
        CentreYAt(*row.control, row.centreY * layerHeight);
    }
    for (const SettingsPicture& item :
        { SettingsPicture { ui.CameraResolutionsRectangle, ui.CameraResolutionsTrackBar, ResolutionsPictureCentreY },
            SettingsPicture { ui.SoundEffectsRectangle, ui.SoundEffectsVolumeTrackBar, EffectsPictureCentreY },
            SettingsPicture { ui.BackgroundMusicRectangle, ui.BackgroundMusicVolumeTrackBar, MusicPictureCentreY } }) {
        FitPictureHeight(*item.picture, iconHeight);
        item.picture->setX(item.bar->x());
        CentreYAt(*item.picture, item.centreY * layerHeight);
    }
}

} // namespace velmora
