/*
 * Turns the text of a settings value into an int, or into nothing when a character is left over or
 * the number does not fit. ParseIniInteger takes off the prefix or sign, and parseDigits converts
 * and checks the range for both bases.
 */
#include "app/settings/IniInteger.h"

#include <charconv>
#include <limits>

namespace velmora {

namespace {

std::optional<int> parseDigits(std::string_view digits, int base, bool negative)
{
    if (digits.empty())
        return std::nullopt;
    // Parsed wide so that the most negative int, whose magnitude does not fit an int, still reads.
    long long magnitude = 0;
    const char* end = digits.data() + digits.size();
    const auto [stop, error] = std::from_chars(digits.data(), end, magnitude, base);
    // from_chars accepts a minus sign itself, so "--5" arrives here as -5 and is turned away by
    // the magnitude test.
    if (error != std::errc() || stop != end || magnitude < 0)
        return std::nullopt;
    const long long value = negative ? -magnitude : magnitude;
    if (value < std::numeric_limits<int>::min() || value > std::numeric_limits<int>::max())
        return std::nullopt;
    return static_cast<int>(value);
}

} // namespace

std::optional<int> ParseIniInteger(std::string_view text)
{
    // A sign is not expected before the prefix: "-0x10" is read as decimal and fails at the x.
    if (text.size() > 2 && text[0] == '0' && (text[1] == 'x' || text[1] == 'X'))
        return parseDigits(text.substr(2), 16, false);
    bool negative = false;
    if (!text.empty() && (text.front() == '-' || text.front() == '+')) {
        negative = text.front() == '-';
        text.remove_prefix(1);
    }
    return parseDigits(text, 10, negative);
}

} // namespace velmora
