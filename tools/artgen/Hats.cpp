#include "Registry.h"

namespace velmora::art {

void registerHatPictures(Registry&) {}

} // namespace velmora::art
