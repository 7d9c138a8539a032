#pragma once

#include <QByteArray>
#include <QImage>
#include <QString>

namespace velmora::packtool {

// Writes `bytes` to `path` through a temporary file in the same folder, so a failure leaves no partial file.
void writeFileAtomically(const QString& path, const QByteArray& bytes);

// Encodes `image` as PNG and writes it the same way.
void writePngAtomically(const QString& path, const QImage& image);

} // namespace velmora::packtool
