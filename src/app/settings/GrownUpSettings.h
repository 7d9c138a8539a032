#pragma once

#include <vector>

namespace velmora {

class IniFile;
struct GrownUpState;

// Reads the grown-up's choices from the file's [GrownUp] section. A key the file lacks keeps its default quietly; a
// value out of its range, or no number at all, falls back to the default with one line on standard error.
void ReadGrownUpSettings(const IniFile& file, GrownUpState& state);

// Writes the grown-up's choices into the [GrownUp] section, touching only keys whose value differs from what the file
// holds; a missing key counts as its default, so a grown-up who changed nothing leaves the file as it was.
void WriteGrownUpSettings(IniFile& file, const GrownUpState& state);

// Appends every choice the file keeps, in a fixed order, to `values` (see SavedValuesOf).
void AppendGrownUpValues(const GrownUpState& state, std::vector<double>& values);

} // namespace velmora
