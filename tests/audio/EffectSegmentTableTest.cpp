/*
 * Feeds raw bytes to ParseEffectSegmentTable and compares the seven boundaries and the line count
 * it returns. The rows of the case list all pass through one parameterised test body. They pin
 * down how tolerant the parser is: an unusable or absent line becomes 0 instead of failing the
 * parse.
 */
#include "audio/EffectSegmentTable.h"

#include <gtest/gtest.h>

namespace velmora {
namespace {

using Boundaries = std::array<std::int32_t, EffectBoundaryCount>;

struct TableCase {
    const char* label;
    QByteArray text;
    Boundaries boundaries;
    int lineCount;
};

class EffectSegmentTableTest : public ::testing::TestWithParam<TableCase> {};

TEST_P(EffectSegmentTableTest, ReadsTheFirstSevenLines)
{
    const EffectSegmentTable table = ParseEffectSegmentTable(GetParam().text);
    EXPECT_EQ(table.boundariesMs, GetParam().boundaries);
    EXPECT_EQ(table.lineCount, GetParam().lineCount);
}

const Boundaries kExample{0, 500, 1200, 2000, 2600, 3500, 4000};

// Literals are split where an escape would swallow the next digit, as after \xBF in utf8Bom. Texts
// with zero bytes pass their length, 14 or 5, because a plain C string would end at the first
// zero. A final line break adds no line: crlf and lfNoFinalBreak both count 7.
INSTANTIATE_TEST_SUITE_P(Cases, EffectSegmentTableTest,
    ::testing::Values(
        TableCase{"crlf", "0\r\n500\r\n1200\r\n2000\r\n2600\r\n3500\r\n4000\r\n", kExample, 7},
        TableCase{"lfNoFinalBreak", "0\n500\n1200\n2000\n2600\n3500\n4000", kExample, 7},
        TableCase{"eighthLineIgnored", "0\n500\n1200\n2000\n2600\n3500\n4000\n99999\n", kExample, 8},
        TableCase{"utf8Bom", "\xEF\xBB\xBF" "0\n500\n1200\n2000\n2600\n3500\n4000\n", kExample, 7},
        TableCase{"utf16Bom", QByteArray("\xFF\xFE" "0\0\n\0" "5\0" "0\0" "0\0\n\0", 14),
                  {0, 500, 0, 0, 0, 0, 0}, 2},
        TableCase{"abcIsZero", "0\nabc\n1200\n2000\n2600\n3500\n4000\n", {0, 0, 1200, 2000, 2600, 3500, 4000}, 7},
        TableCase{"spacesAndSigns", " 7 \n-20\n+30\n1.5\n12abc\n\n0x10\n", {7, -20, 30, 0, 0, 0, 0}, 7},
        TableCase{"outOfRangeIsZero", "2147483647\n2147483648\n-2147483648\n-2147483649\n",
                  {2147483647, 0, -2147483647 - 1, 0, 0, 0, 0}, 4},
        TableCase{"shortTableMissingIsZero", "100\n200\n", {100, 200, 0, 0, 0, 0, 0}, 2},
        TableCase{"empty", "", {0, 0, 0, 0, 0, 0, 0}, 0},
        TableCase{"binary", QByteArray("\x00\x01\xFF\n\x80", 5), {0, 0, 0, 0, 0, 0, 0}, 2}),
    [](const auto& info) { return std::string(info.param.label); });

} // namespace
} // namespace velmora
