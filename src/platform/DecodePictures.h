#pragma once

#include "platform/Bitmap.h"

#include <QByteArray>

#include <vector>

namespace velmora {

// Decodes every encoded picture, on all of the machine's cores at once; entry i of the result is picture i, or an
// empty bitmap where it could not be decoded.
std::vector<Bitmap> DecodePictures(const std::vector<QByteArray>& encoded);

} // namespace velmora
