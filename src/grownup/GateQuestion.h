#pragma once

#include "game/state/GrownUpState.h"

namespace velmora {

class RandomSource;

// The smallest and largest number the question adds; both have words in every language of the game.
inline constexpr int GateSmallestNumber = 2;
inline constexpr int GateLargestNumber = 9;
// How far a wrong answer may lie from the sum: near enough that guessing by size does not help.
inline constexpr int GateWrongAnswerReach = 3;

// A new question: two numbers to add and four different answers in rising order, one of them their sum. `random`
// picks the numbers and the wrong answers; without one every pick is its first possibility.
GateQuestionState MakeGateQuestion(RandomSource* random);

} // namespace velmora
