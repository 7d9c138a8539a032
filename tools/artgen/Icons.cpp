#include "Registry.h"

namespace velmora::art {

void registerIconPictures(Registry&) {}

} // namespace velmora::art
