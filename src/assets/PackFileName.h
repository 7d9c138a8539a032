#pragma once

#include <QString>

namespace velmora {

// The file name of the picture pack: "main.0000001." + the build's package identifier + ".obb".
QString PackFileName();

} // namespace velmora
