#include "Registry.h"

namespace velmora::art {

void registerScenePictures(Registry&) {}

} // namespace velmora::art
