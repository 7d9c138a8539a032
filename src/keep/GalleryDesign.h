#pragma once

#include <memory>
#include <vector>

namespace velmora {

class Clock;
class Timer;
struct Controls;
struct GalleryControls;

// How often the gallery looks for new thumbnails and moves the bin's ring on.
inline constexpr int GalleryTickMs = 30;

// Builds the gallery's controls, hidden, on top of the tool layer of `ui`, and its timer on `clock` (handed to
// `timers`), at rest.
void BuildGalleryDesign(
    const Controls& ui, Clock& clock, GalleryControls& gallery, std::vector<std::unique_ptr<Timer>>& timers);

} // namespace velmora
