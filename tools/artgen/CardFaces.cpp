#include "Registry.h"

namespace velmora::art {

void registerCardPictures(Registry&) {}

} // namespace velmora::art
