/*
 * Writes whole files through QSaveFile, which replaces the target only at commit(); images are
 * encoded in memory first, then take the same path.
 */
#include "AtomicFile.h"

#include "ToolFault.h"

#include <QBuffer>
#include <QSaveFile>

namespace velmora::packtool {

void writeFileAtomically(const QString& path, const QByteArray& bytes)
{
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        fault(path, QStringLiteral("cannot be written: %1").arg(file.errorString()));
    // After a short write commit() is not reached, and QSaveFile's destructor discards the
    // temporary file.
    if (file.write(bytes) != bytes.size() || !file.commit())
        fault(path, QStringLiteral("cannot be written: %1").arg(file.errorString()));
}

void writePngAtomically(const QString& path, const QImage& image)
{
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    if (!image.save(&buffer, "PNG"))
        fault(path, QStringLiteral("cannot be encoded as PNG"));
    writeFileAtomically(path, png);
}

} // namespace velmora::packtool
