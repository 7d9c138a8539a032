#pragma once

#include <cstddef>

namespace velmora {

class ExitQuestion;
class GameContext;
class GrownUpCorner;
class RestTime;
class Node;
enum class GateDoor;
enum class GatePurpose;

// What the corner makes of a close request (the window's close button, Escape, Back).
enum class CloseAnswer {
    AsUsual, // the game's own way: at once before play, else the exit question
    Refuse, // the gate stands before it (kiosk), or is already up
    CloseNow, // the child is resting: no question, the window closes
};

// The way into the grown-up corner and out of the kiosk: a door held for three seconds while a ring fills around it,
// then a question a small child cannot answer by chance (two numbers in words to add, four numbers to choose from).
// A wrong answer, or a tap beside the card, closes the gate quietly. The right answer opens what the gate stood
// before: the corner, the exit question, or play after the rest.
class GrownUpGate {
public:
    GrownUpGate(const GameContext& context, const GrownUpCorner& corner, const RestTime& rest)
        : m_context(context)
        , m_corner(corner)
        , m_rest(rest)
    {
    }

    // Binds the hold on the about icon (after its own press, which the icon keeps), the lock, the rest screen's clock,
    // the answers, the veil and the hold timer; and the opening of the about page, where the about icon becomes the
    // corner's door.
    void Bind() const;

    // A door went down: the ring starts to fill. The about icon counts only on the about page, with its press taken.
    void DoorMouseDown(GateDoor door) const;
    // A door came up or the finger slid off it before the ring was full: the ring goes, nothing opens.
    void DoorMouseUp() const;
    // One tick of the hold: the ring fills with the time held; full after three seconds, when the question comes.
    void GateHoldTimerTimer() const;
    // Puts the locked gate up for `purpose`: the lock to be held, then the question.
    void ShowLockedGate(GatePurpose purpose) const;
    // An answer was chosen: the right one opens what the gate stood before, any other closes the gate.
    void GateAnswerButtonClick(std::size_t answer) const;
    // The gate goes without opening anything; what was under it stays as it was.
    void CloseGateQuietly() const;
    // The close request as the corner sees it; see CloseAnswer.
    CloseAnswer TakeCloseRequest() const;
    // The view changed size: the veil, the card and the about page's door follow.
    void Relayout() const;

private:
    void AskQuestion() const;
    void ShowAboutDoor() const;
    // The node the held door is, or null.
    Node* DoorNode(GateDoor door) const;
    void HideRing() const;
    void ShowPlane() const;

    const GameContext& m_context;
    const GrownUpCorner& m_corner;
    const RestTime& m_rest;
};

} // namespace velmora
