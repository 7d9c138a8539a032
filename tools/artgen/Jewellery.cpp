#include "Registry.h"

namespace velmora::art {

void registerJewelleryPictures(Registry&) {}

} // namespace velmora::art
