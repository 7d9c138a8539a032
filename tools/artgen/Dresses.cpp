#include "Registry.h"

namespace velmora::art {

void registerDressPictures(Registry&) {}

} // namespace velmora::art
