#include "Registry.h"

namespace velmora::art {

void registerHairPictures(Registry&) {}

} // namespace velmora::art
