#include "grownup/GrownUpLayout.h"

#include "game/GameContext.h"
#include "game/LayoutConstants.h"
#include "layout/PictureSizing.h"
#include "layout/Placement.h"
#include "platform/Nodes.h"

#include <algorithm>

namespace velmora {

namespace {

// Shares of the view or of the card they stand on.
constexpr double GateCardHeightShare = 0.8; // of the view height
constexpr double GateCardAspect = 1.25; // width / height, narrowed to the view where it must be
constexpr double GateCardWidthShare = 0.94; // of the view width at most
constexpr double GateLockShare = 0.3; // of the card height
constexpr double GateLockCentreY = 0.22;
constexpr double GateQuestionTop = 0.4;
constexpr double GateQuestionHeight = 0.22;
constexpr double GateTextSize = 0.065; // font size, of the card height
constexpr double GateAnswersTop = 0.68;
constexpr double GateAnswerHeight = 0.24;
constexpr double GateMargin = 0.05; // of the card width, at both sides and between the answers
constexpr double GateAnswerTextSize = 0.11;

constexpr double CornerMargin = 0.03; // of the view's smaller side
constexpr double CornerTitleShare = 0.1; // of the view height
constexpr double CornerDoneShare = 0.13;
constexpr double CornerRowCount = 8;
constexpr double CornerLabelShare = 0.4; // of the page width, for the words of each row
constexpr double CornerButtonHeight = 0.8; // of the row height
constexpr double CornerGap = 0.012; // of the page width, between the buttons of a row
constexpr double CornerTextSize = 0.36; // of the row height
constexpr double CornerTitleTextSize = 0.55; // of the title's height
constexpr double SwitchWidthShare = 0.22; // of the page width
// A button's words fit its width: about this many characters' widths across at most.
constexpr double ButtonTextWidths = 4.2;

constexpr double RestDollHeightShare = 0.86; // of the view height
constexpr double RestDollCentreX = 0.3; // of the view width
constexpr double RestClockShare = 0.3; // of the view height
constexpr double RestClockCentreX = 0.72;
constexpr double RestClockCentreY = 0.42;
constexpr double RestTextTop = 0.64;
constexpr double RestTextHeight = 0.16;
constexpr double RestTextSize = 0.09; // of the view height

// The ring's diameter for a door of this height: round a door grown by its press, with room for the beads.
constexpr double RingPerDoorHeight = layout::PressedScale * 1.45;
constexpr double AboutDoorX = 0.9; // of the about picture's width
constexpr double AboutDoorY = 0.07; // of its height

void Box(Node& node, double x, double y, double width, double height)
{
    node.setPosition({ x, y });
    node.setSize(width, height);
}

// A row of the corner: its words on the left, `buttons` sharing the right-hand part.
template <class Buttons>
void PlaceRow(TextNode& label, const Buttons& buttons, double pageWidth, double top, double rowHeight, double width)
{
    const double margin = CornerGap * pageWidth;
    const double labelWidth = CornerLabelShare * pageWidth;
    Box(label, margin, top, labelWidth - margin, rowHeight);
    label.setFontSize(CornerTextSize * rowHeight);
    label.setHorizontalAlign(TextAlign::Leading);
    const double buttonHeight = CornerButtonHeight * rowHeight;
    double x = labelWidth + margin;
    for (ButtonNode* button : buttons) {
        Box(*button, x, top + (rowHeight - buttonHeight) / 2, width, buttonHeight);
        button->setFontSize(std::min(CornerTextSize * rowHeight, width / ButtonTextWidths));
        x += width + margin;
    }
}

} // namespace

void PlaceGrownUpLayer(const GameContext& context)
{
    context.controls.GrownUp.GrownUpLayer3D->setSize(context.state.ViewWidth, context.state.ViewHeight);
}

void ShowGrownUpLayerWhenUsed(const GameContext& context)
{
    const GrownUpControls& ui = context.controls.GrownUp;
    bool used = false;
    for (const Node* page : std::initializer_list<const Node*> {
             ui.GateRingTrackRectangle, ui.GateVeilRectangle, ui.CornerRectangle, ui.RestRectangle })
        used = used || page->visible();
    ui.GrownUpLayer3D->setVisible(used);
}

void PlaceGate(const GameContext& context)
{
    const GrownUpControls& ui = context.controls.GrownUp;
    const double viewWidth = context.state.ViewWidth;
    const double viewHeight = context.state.ViewHeight;
    Box(*ui.GateVeilRectangle, 0, 0, viewWidth, viewHeight);
    const double height = GateCardHeightShare * viewHeight;
    const double width = std::min(GateCardAspect * height, GateCardWidthShare * viewWidth);
    Node& card = *ui.GateCardRectangle;
    Box(card, (viewWidth - width) / 2, (viewHeight - height) / 2, width, height);

    FitPictureHeight(*ui.GateLockRectangle, GateLockShare * height);
    CentreAt(*ui.GateLockRectangle, { width / 2, GateLockCentreY * height });
    const double margin = GateMargin * width;
    Box(*ui.GateQuestionText, margin, GateQuestionTop * height, width - 2 * margin, GateQuestionHeight * height);
    ui.GateQuestionText->setFontSize(GateTextSize * height);

    const double count = static_cast<double>(ui.GateAnswerButtons.size());
    const double answerWidth = (width - (count + 1) * margin) / count;
    double x = margin;
    for (ButtonNode* answer : ui.GateAnswerButtons) {
        Box(*answer, x, GateAnswersTop * height, answerWidth, GateAnswerHeight * height);
        answer->setFontSize(GateAnswerTextSize * height);
        x += answerWidth + margin;
    }
}

void PlaceCorner(const GameContext& context)
{
    const GrownUpControls& ui = context.controls.GrownUp;
    const double viewWidth = context.state.ViewWidth;
    const double viewHeight = context.state.ViewHeight;
    const double margin = CornerMargin * std::min(viewWidth, viewHeight);
    Box(*ui.CornerRectangle, 0, 0, viewWidth, viewHeight);
    const double width = viewWidth - 2 * margin;
    const double titleHeight = CornerTitleShare * viewHeight;
    Box(*ui.CornerTitleText, margin, margin, width, titleHeight);
    ui.CornerTitleText->setFontSize(CornerTitleTextSize * titleHeight);

    const double doneHeight = CornerDoneShare * viewHeight;
    const double rowHeight = (viewHeight - 2 * margin - titleHeight - doneHeight) / CornerRowCount;
    double top = margin + titleHeight;
    const double gap = CornerGap * viewWidth;
    const double rightPart = viewWidth - CornerLabelShare * viewWidth - gap;
    for (const CornerSwitchControls* row : { &ui.LockClosingSwitch, &ui.CameraAllowedSwitch, &ui.KeepPhotosSwitch,
             &ui.FaceTrackingSwitch, &ui.RememberAllSwitch, &ui.DeleteAllPictures }) {
        PlaceRow(*row->Label, std::array<ButtonNode*, 1> { row->Button }, viewWidth, top, rowHeight,
            SwitchWidthShare * viewWidth);
        top += rowHeight;
    }
    const auto choiceWidth = [&](std::size_t count) { return rightPart / static_cast<double>(count) - gap; };
    PlaceRow(*ui.VolumeCeilingChoice.Label, ui.VolumeCeilingChoice.Buttons, viewWidth, top, rowHeight,
        choiceWidth(ui.VolumeCeilingChoice.Buttons.size()));
    top += rowHeight;
    PlaceRow(*ui.PlayTimeChoice.Label, ui.PlayTimeChoice.Buttons, viewWidth, top, rowHeight,
        choiceWidth(ui.PlayTimeChoice.Buttons.size()));

    FitPictureHeight(*ui.CornerDoneIconRectangle, doneHeight * CornerButtonHeight);
    CentreAt(*ui.CornerDoneIconRectangle, { viewWidth / 2, viewHeight - margin - doneHeight / 2 });
}

void PlaceRest(const GameContext& context)
{
    const GrownUpControls& ui = context.controls.GrownUp;
    const double viewWidth = context.state.ViewWidth;
    const double viewHeight = context.state.ViewHeight;
    Box(*ui.RestRectangle, 0, 0, viewWidth, viewHeight);
    FitPictureHeight(*ui.RestDollRectangle, RestDollHeightShare * viewHeight);
    CentreAt(*ui.RestDollRectangle, { RestDollCentreX * viewWidth, viewHeight / 2 });
    FitPictureHeight(*ui.RestClockRectangle, RestClockShare * viewHeight);
    CentreAt(*ui.RestClockRectangle, { RestClockCentreX * viewWidth, RestClockCentreY * viewHeight });
    const double textLeft = ui.RestDollRectangle->x() + ui.RestDollRectangle->width();
    Box(*ui.RestText, textLeft, RestTextTop * viewHeight, std::max(0.0, viewWidth - textLeft),
        RestTextHeight * viewHeight);
    ui.RestText->setFontSize(RestTextSize * viewHeight);
}

void PlaceRing(const GameContext& context, const Node& door)
{
    const GrownUpControls& ui = context.controls.GrownUp;
    // The door's own centre, unmoved by the growth of a press, in the view (which the plane covers exactly).
    const QPointF centre = door.localToAbsolute({ door.width() / 2, door.height() / 2 });
    const double size = RingPerDoorHeight * door.height();
    for (Node* ring : std::initializer_list<Node*> { ui.GateRingTrackRectangle, ui.GateRingPie }) {
        ring->setSize(size, size);
        CentreAt(*ring, centre);
    }
}

void PlaceAboutDoor(const GameContext& context)
{
    const Controls& ui = context.controls;
    const Node& about = *ui.AboutRectangle;
    FitPictureHeight(*ui.AboutIconRectangle, about.height() * layout::IconHeightFraction);
    CentreAt(
        *ui.AboutIconRectangle, { about.x() + AboutDoorX * about.width(), about.y() + AboutDoorY * about.height() });
}

} // namespace velmora
