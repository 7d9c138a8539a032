/*
 * Builds the node tree for the rest screen, the corner's page, the gate and the hold ring on one
 * 3D layer, and leaves pointers to the nodes in GrownUpControls. The nodes belong to the tree and
 * the timers to the caller's vector, so those pointers are borrowed. A page's root stays hidden
 * while the children that belong to its normal look are made visible here; showing the page later
 * takes one call on its root. Pages are added from back to front, which is why the build order
 * matters.
 */
#include "grownup/GrownUpDesign.h"

#include "game/GrownUpControls.h"
#include "grownup/GrownUpTexts.h"
#include "platform/Clock.h"
#include "platform/Nodes.h"

namespace velmora {

namespace {

// In front of the tool layer (-50) and the cards (-55): nothing of the game shows through the corner's pages.
constexpr qreal GrownUpLayerZ = -70;
constexpr int GateHoldTimerMs = 30;
constexpr int PlayTimeTimerMs = 1000;
constexpr int MusicFadeTimerMs = 50;
constexpr qreal TrackOpacity = 0.3;
// The ring starts at twelve o'clock and fills clockwise.
constexpr qreal RingStartAngle = -90;
// The fourth value is the alpha: 0xb0 is 176 of 255, so about 69 percent opaque, and the page
// under the gate still shimmers through.
const QColor VeilColour { 0x2a, 0x1a, 0x30, 0xb0 };
const QColor CardColour { 0xff, 0xf8, 0xfb };
const QColor CardFrame { 0xd8, 0x9a, 0xc0 };
const QColor TextColour { 0x4a, 0x2c, 0x3e };
const QColor RestColour { 0x2e, 0x2a, 0x6a };
const QColor RestTextColour { 0xff, 0xf4, 0xc0 };
constexpr qreal CardCornerRadius = 24;
constexpr qreal ButtonCornerRadius = 16;
constexpr qreal FrameThickness = 3;

// The parent takes ownership and the returned pointer is only borrowed. Every node starts hidden,
// so a caller that wants it seen together with its page has to make it visible itself.
template <class T> T* Add(Node& parent, const QString& name)
{
    T* node = parent.add(std::make_unique<T>(name));
    node->setVisible(false);
    return node;
}

// Unlike AddText and AddButton, this leaves the node hidden. The bitmap is filled in later, for
// instance by the gate when it puts up its lock.
RectangleNode* AddPicture(Node& parent, const char* name)
{
    auto* picture = Add<RectangleNode>(parent, QString::fromLatin1(name));
    picture->setFillKind(FillKind::Bitmap);
    picture->setFillColour(Qt::transparent);
    // Changing a copy of the present stroke switches off the outline and leaves its other settings
    // as they are.
    Stroke none = picture->stroke();
    none.enabled = false;
    picture->setStroke(none);
    return picture;
}

RectangleNode* AddPanel(Node& parent, const char* name, QColor colour, qreal cornerRadius)
{
    auto* panel = Add<RectangleNode>(parent, QString::fromLatin1(name));
    panel->setFillColour(colour);
    panel->setCornerRadius(cornerRadius);
    Stroke frame;
    frame.colour = CardFrame;
    frame.thickness = FrameThickness;
    // A radius of 0 marks a panel meant to cover the view, such as the veil or the corner's page,
    // which gets no frame. The gate's card with its radius of 24 gets one.
    frame.enabled = cornerRadius > 0;
    panel->setStroke(frame);
    return panel;
}

TextNode* AddText(Node& parent, const QString& name, const QString& text, QColor colour)
{
    auto* node = Add<TextNode>(parent, name);
    node->setText(text);
    node->setTextColour(colour);
    node->setVisible(true);
    return node;
}

ButtonNode* AddButton(Node& parent, const QString& name)
{
    auto* button = Add<ButtonNode>(parent, name);
    button->setCornerRadius(ButtonCornerRadius);
    button->setTextColour(TextColour);
    button->setCursor(CursorShape::HandPoint);
    button->setVisible(true);
    return button;
}

// The button comes without a text, because its wording depends on the state and is set by
// GrownUpCorner::ShowChoices. The stem "LockClosing" yields the node names LockClosingText and
// LockClosingButton.
CornerSwitchControls AddSwitch(Node& page, const char* name, const QString& text)
{
    const QString stem = QString::fromLatin1(name);
    return { AddText(page, stem + QStringLiteral("Text"), text, TextColour),
        AddButton(page, stem + QStringLiteral("Button")) };
}

// Count fixes the length of the row at compile time, so it has to be the size of the array of
// values it offers. Names count from 1: index 0 of "PlayTime" becomes PlayTimeButton1.
template <std::size_t Count> CornerChoiceControls<Count> AddChoices(Node& page, const char* name, const QString& text)
{
    const QString stem = QString::fromLatin1(name);
    CornerChoiceControls<Count> row;
    row.Label = AddText(page, stem + QStringLiteral("Text"), text, TextColour);
    for (std::size_t i = 0; i < Count; ++i)
        row.Buttons[i] = AddButton(page, stem + QStringLiteral("Button%1").arg(i + 1));
    return row;
}

void BuildGate(Node& layer, GrownUpControls& ui)
{
    // The veil is the root of the gate, with the card inside it and the lock, question and answers
    // inside the card. Hiding the veil is therefore enough to take the whole gate away.
    ui.GateVeilRectangle = AddPanel(layer, "GateVeilRectangle", VeilColour, 0);
    ui.GateCardRectangle = AddPanel(*ui.GateVeilRectangle, "GateCardRectangle", CardColour, CardCornerRadius);
    ui.GateCardRectangle->setVisible(true);
    ui.GateLockRectangle = AddPicture(*ui.GateCardRectangle, "GateLockRectangle");
    ui.GateLockRectangle->setVisible(true);
    ui.GateLockRectangle->setCursor(CursorShape::HandPoint);
    ui.GateQuestionText = AddText(*ui.GateCardRectangle, QStringLiteral("GateQuestionText"), {}, TextColour);
    for (std::size_t i = 0; i < ui.GateAnswerButtons.size(); ++i)
        ui.GateAnswerButtons[i] = AddButton(*ui.GateCardRectangle, QStringLiteral("GateAnswerButton%1").arg(i + 1));
}

void BuildCorner(Node& layer, GrownUpControls& ui)
{
    namespace texts = grownup_texts;
    // The assignment inside the expression stores the page for the handlers and at the same time
    // gives the parent for the nodes below.
    Node& page = *(ui.CornerRectangle = AddPanel(layer, "CornerRectangle", CardColour, 0));
    ui.CornerTitleText = AddText(page, QStringLiteral("CornerTitleText"), texts::CornerTitle(), TextColour);
    ui.LockClosingSwitch = AddSwitch(page, "LockClosing", texts::LockClosing());
    ui.CameraAllowedSwitch = AddSwitch(page, "CameraAllowed", texts::CameraAllowed());
    ui.KeepPhotosSwitch = AddSwitch(page, "KeepPhotos", texts::KeepPhotos());
    ui.FaceTrackingSwitch = AddSwitch(page, "FaceTracking", texts::FaceTracking());
    ui.RememberAllSwitch = AddSwitch(page, "RememberAll", texts::RememberAll());
    ui.DeleteAllPictures = AddSwitch(page, "DeleteAllPictures", texts::DeleteAllPictures());
    ui.VolumeCeilingChoice = AddChoices<VolumeCeilingChoices.size()>(page, "VolumeCeiling", texts::VolumeCeiling());
    // These captions are fixed for the run; ShowChoices later changes only the colours of the
    // choice buttons.
    for (std::size_t i = 0; i < VolumeCeilingChoices.size(); ++i)
        ui.VolumeCeilingChoice.Buttons[i]->setText(texts::CeilingChoice(VolumeCeilingChoices[i]));
    ui.PlayTimeChoice = AddChoices<PlayMinuteChoices.size()>(page, "PlayTime", texts::PlayTime());
    for (std::size_t i = 0; i < PlayMinuteChoices.size(); ++i)
        ui.PlayTimeChoice.Buttons[i]->setText(texts::PlayTimeChoice(PlayMinuteChoices[i]));
    ui.CornerDoneIconRectangle = AddPicture(page, "CornerDoneIconRectangle");
    ui.CornerDoneIconRectangle->setVisible(true);
    ui.CornerDoneIconRectangle->setCursor(CursorShape::HandPoint);
}

void BuildRest(Node& layer, GrownUpControls& ui)
{
    Node& page = *(ui.RestRectangle = AddPanel(layer, "RestRectangle", RestColour, 0));
    ui.RestDollRectangle = AddPicture(page, "RestDollRectangle");
    ui.RestDollRectangle->setVisible(true);
    // The doll is mere decoration and takes no taps. The clock below keeps its hit test because it
    // is the door that is held to end the rest.
    ui.RestDollRectangle->setHitTest(false);
    ui.RestClockRectangle = AddPicture(page, "RestClockRectangle");
    ui.RestClockRectangle->setVisible(true);
    ui.RestText = AddText(page, QStringLiteral("RestText"), grownup_texts::TimeToRest(), RestTextColour);
}

// The ring is two nodes with the same picture: a faint track that is seen whole, and a pie over it
// that uncovers the picture as its end angle grows. Neither takes part in hit tests, since a ring
// in front of a door could otherwise pull the pointer off it and so break the hold.
void BuildRing(Node& layer, GrownUpControls& ui)
{
    ui.GateRingTrackRectangle = AddPicture(layer, "GateRingTrackRectangle");
    ui.GateRingTrackRectangle->setOpacity(TrackOpacity);
    ui.GateRingTrackRectangle->setHitTest(false);
    ui.GateRingPie = Add<PieNode>(layer, QStringLiteral("GateRingPie"));
    ui.GateRingPie->setFillKind(FillKind::Bitmap);
    Stroke none = ui.GateRingPie->stroke();
    none.enabled = false;
    ui.GateRingPie->setStroke(none);
    ui.GateRingPie->setStartAngle(RingStartAngle);
    // Equal start and end angles make an empty pie. During a hold the end runs from -90 to 270
    // degrees.
    ui.GateRingPie->setEndAngle(RingStartAngle);
    ui.GateRingPie->setHitTest(false);
}

Timer* AddTimer(Clock& clock, std::vector<std::unique_ptr<Timer>>& timers, int intervalMs)
{
    timers.push_back(std::make_unique<Timer>(clock, intervalMs));
    // The returned pointer stays valid when the vector grows, because only the owning pointers
    // move, not the timers.
    return timers.back().get();
}

} // namespace

void BuildGrownUpDesign(Node& root, Clock& clock, GrownUpControls& ui, std::vector<std::unique_ptr<Timer>>& timers)
{
    auto* layer = root.add(std::make_unique<Layer3DNode>(QStringLiteral("GrownUpLayer3D")));
    layer->setAlign(Align::Center);
    layer->setZ(GrownUpLayerZ);
    // The layer only carries the pages; its children do their own hit tests, so its empty area
    // does not swallow taps meant for the game.
    layer->setHitTest(false);
    layer->setVisible(false);
    ui.GrownUpLayer3D = layer;
    BuildRest(*layer, ui);
    BuildCorner(*layer, ui);
    BuildGate(*layer, ui);
    // The ring stands in front of all of them: it surrounds a door on any page, and the about icon below the plane.
    BuildRing(*layer, ui);
    ui.GateHoldTimer = AddTimer(clock, timers, GateHoldTimerMs);
    ui.PlayTimeTimer = AddTimer(clock, timers, PlayTimeTimerMs);
    ui.MusicFadeTimer = AddTimer(clock, timers, MusicFadeTimerMs);
}

} // namespace velmora
