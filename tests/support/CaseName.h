#pragma once

#include <cctype>
#include <string>
#include <string_view>

namespace velmora {

// A test case's name made from its description: its letters and digits, each word capitalised ("a hidden node is
// skipped" gives "AHiddenNodeIsSkipped", "-7" gives "Minus7"); a description with neither gives "Empty".
inline std::string CaseName(std::string_view description)
{
    std::string name;
    bool wordStart = true;
    for (const char c : description) {
        const auto byte = static_cast<unsigned char>(c);
        if (c == '-' && name.empty()) {
            name += "Minus";
            wordStart = false;
        } else if (std::isalnum(byte)) {
            name += wordStart ? static_cast<char>(std::toupper(byte)) : c;
            wordStart = false;
        } else {
            wordStart = true;
        }
    }
    return name.empty() ? std::string("Empty") : name;
}

} // namespace velmora
