/*
 * Builds a gate question by drawing two numbers, then picking wrong answers from the near misses
 * around their sum and sorting them in with it.
 */
#include "grownup/GateQuestion.h"

#include "game/Devices.h"

#include <algorithm>
#include <vector>

namespace velmora {

namespace {

int Pick(RandomSource* random, int bound)
{
    return random ? random->below(bound) : 0;
}

} // namespace

GateQuestionState MakeGateQuestion(RandomSource* random)
{
    constexpr int numbers = GateLargestNumber - GateSmallestNumber + 1;
    GateQuestionState question;
    question.First = GateSmallestNumber + Pick(random, numbers);
    question.Second = GateSmallestNumber + Pick(random, numbers);
    const int sum = question.First + question.Second;

    // The sum is at least 4, so every wrong answer within reach is a positive number.
    std::vector<int> wrong;
    for (int offset = -GateWrongAnswerReach; offset <= GateWrongAnswerReach; ++offset)
        if (offset != 0)
            wrong.push_back(sum + offset);
    question.Answers[0] = sum;
    for (std::size_t slot = 1; slot < GateAnswerCount; ++slot) {
        const auto at = wrong.begin() + Pick(random, static_cast<int>(wrong.size()));
        question.Answers[slot] = *at;
        // Removing the drawn number keeps the answers different from each other. For 4 + 5 the
        // pool starts as 6, 7, 8, 10, 11, 12.
        wrong.erase(at);
    }
    std::ranges::sort(question.Answers);
    // Sorting has moved the sum out of slot 0, so its index is looked up afterwards: in 6, 9, 10,
    // 12 it is 1.
    question.RightAnswer
        = static_cast<std::size_t>(std::ranges::find(question.Answers, sum) - question.Answers.begin());
    return question;
}

} // namespace velmora
