#include "Registry.h"

namespace velmora::art {

void registerFacePictures(Registry&) {}

} // namespace velmora::art
