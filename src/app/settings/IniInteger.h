#pragma once

#include <optional>
#include <string_view>

namespace velmora {

// Reads a settings value as a whole number: decimal with an optional sign, or "0x"/"0X" followed by hexadecimal
// digits. Anything else, or a number outside the int range, is no number at all.
std::optional<int> ParseIniInteger(std::string_view text);

} // namespace velmora
