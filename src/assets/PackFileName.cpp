/*
 * Joined from literals at compile time, so the identifier macro must be one.
 */
#include "assets/PackFileName.h"

namespace velmora {

QString PackFileName()
{
    return QStringLiteral("main.0000001." VELMORA_PACKAGE_IDENTIFIER ".obb");
}

} // namespace velmora
