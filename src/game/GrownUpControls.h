#pragma once

#include "game/state/GrownUpState.h"

#include <array>
#include <cstddef>

namespace velmora {

class ButtonNode;
class Layer3DNode;
class PieNode;
class RectangleNode;
class TextNode;
class Timer;

// One switch of the grown-up corner: its text and the button that shows and flips it.
struct CornerSwitchControls {
    TextNode* Label = nullptr;
    ButtonNode* Button = nullptr;
};

// One row of choices of the grown-up corner: its text and a button for each choice.
template <std::size_t Count> struct CornerChoiceControls {
    TextNode* Label = nullptr;
    std::array<ButtonNode*, Count> Buttons {};
};

// The grown-up corner's controls, on a plane of their own in front of the cards and the tool layer: the ring that fills
// while the way in is held, the gate's question, the corner's page and the time-to-rest screen.
struct GrownUpControls {
    Layer3DNode* GrownUpLayer3D = nullptr;

    // The ring around a held door: a faint whole ring, and the same ring shown as far as the hold has come.
    RectangleNode* GateRingTrackRectangle = nullptr;
    PieNode* GateRingPie = nullptr;
    Timer* GateHoldTimer = nullptr;

    // The gate: a veil over the game, a card with a lock, the question (or, before it, how to open the lock) and the
    // four answers.
    RectangleNode* GateVeilRectangle = nullptr;
    RectangleNode* GateCardRectangle = nullptr;
    RectangleNode* GateLockRectangle = nullptr;
    TextNode* GateQuestionText = nullptr;
    std::array<ButtonNode*, GateAnswerCount> GateAnswerButtons {};

    // The corner's page.
    RectangleNode* CornerRectangle = nullptr;
    TextNode* CornerTitleText = nullptr;
    RectangleNode* CornerDoneIconRectangle = nullptr;
    CornerSwitchControls LockClosingSwitch;
    CornerSwitchControls CameraAllowedSwitch;
    CornerSwitchControls KeepPhotosSwitch;
    CornerSwitchControls FaceTrackingSwitch;
    CornerSwitchControls RememberAllSwitch;
    // Not a switch: a button that deletes every kept picture on its second tap.
    CornerSwitchControls DeleteAllPictures;
    CornerChoiceControls<VolumeCeilingChoices.size()> VolumeCeilingChoice;
    CornerChoiceControls<PlayMinuteChoices.size()> PlayTimeChoice;

    // The time-to-rest screen: the sleeping doll, the clock a grown-up holds to give play back, and its words.
    RectangleNode* RestRectangle = nullptr;
    RectangleNode* RestDollRectangle = nullptr;
    RectangleNode* RestClockRectangle = nullptr;
    TextNode* RestText = nullptr;
    // Counts play time once a second and fades the music when it runs out.
    Timer* PlayTimeTimer = nullptr;
    Timer* MusicFadeTimer = nullptr;
};

} // namespace velmora
