#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

namespace velmora {

// The play times a grown-up may choose, in minutes; 0 lets the child play without a limit.
inline constexpr std::array<int, 5> PlayMinuteChoices { 0, 10, 20, 30, 60 };
// The volume ceilings the corner offers, in per cent of full volume; the settings file takes any whole per cent.
inline constexpr std::array<int, 4> VolumeCeilingChoices { 25, 50, 75, 100 };
inline constexpr int FullVolumeCeilingPercent = 100;
// How many answers the gate's question offers.
inline constexpr std::size_t GateAnswerCount = 4;

// What the gate stands before: the corner (from the about page), a close in kiosk mode, or play after the rest.
enum class GatePurpose { Corner, Close, Rest };
// Where the gate stands: closed (a door may be held all the same), the lock waiting for its hold, the question up.
enum class GateStage { Closed, Locked, Question };
// What is held to open the gate.
enum class GateDoor { None, AboutIcon, Lock, Clock };

// The gate's question: what is asked, the four answers offered and which of them is right.
struct GateQuestionState {
    int First = 0;
    int Second = 0;
    std::array<int, GateAnswerCount> Answers {};
    std::size_t RightAnswer = 0;
};

// The grown-up corner's share of the GameState: what a grown-up allowed (kept in the settings file; the start values
// are the defaults a missing or damaged key falls back to), the gate, and the play-time clock.
struct GrownUpState {
    // Kiosk: the window starts and stays full screen, and a close request meets the gate instead of the exit question.
    bool LockClosing = false;
    // Off hides the camera switch of the settings overlay and ends camera mode.
    bool CameraAllowed = true;
    // Photos taken in camera mode may be kept.
    bool KeepPhotos = true;
    // The camera may follow the child's face.
    bool FaceTracking = true;
    // Music and effects play at most this loud, in per cent of their own volumes.
    int VolumeCeilingPercent = FullVolumeCeilingPercent;
    // Minutes of play before the time-to-rest screen; 0 for no limit.
    int PlayMinutes = 0;
    // The corner's delete button was tapped once and waits for the second tap that deletes every kept picture.
    bool DeleteAllAsked = false;
    // What the last deleting left: -1 before any in this visit to the corner, else how many could not be deleted.
    int DeleteAllLeft = -1;

    GatePurpose GateFor = GatePurpose::Corner;
    GateStage GateAt = GateStage::Closed;
    // The door held now while the ring fills; None when no hold runs.
    GateDoor GateHeldDoor = GateDoor::None;
    // When the held door was pressed, in clock milliseconds.
    std::int64_t GateHoldStartMs = 0;
    GateQuestionState GateQuestion;
    // The gate was passed for a close: the next close request goes the game's usual way, once.
    bool GatePassedForClose = false;

    // Play counted towards the limit since play began, the limit was chosen or play was given back.
    std::int64_t PlayTimeUsedMs = 0;
    // The time-to-rest screen is up.
    bool Resting = false;
    // How loud the music still plays while it fades for the rest, 1 to 0.
    double MusicFadeLevel = 1.0;
};

} // namespace velmora
