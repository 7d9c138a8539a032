/*
 * Reads a picture file at a bounded cost: the file's length is checked before decoding, and the
 * picture's size, asked for ahead of its pixels, decides whether it is scaled down.
 */
#include "platform/PictureFile.h"

#include "platform/RegularFile.h"

#include <QCoreApplication>
#include <QFile>
#include <QImageReader>

namespace velmora {

namespace {

constexpr qint64 BytesPerMegabyte = 1024 * 1024;

// The size a picture of `size` is decoded at: brought down to fit `within`, never enlarged.
QSize DecodedSize(QSize size, QSize within)
{
    if (within.isEmpty() || !size.isValid() || (size.width() <= within.width() && size.height() <= within.height()))
        return size;
    // 8000 × 6000 within 1280 × 720 gives 960 × 720. A strip of 10000 × 1 would come out 0 high,
    // so each side is held at 1 or more.
    return size.scaled(within, Qt::KeepAspectRatio).expandedTo(QSize(1, 1));
}

} // namespace

PictureRead ReadPictureFile(const QString& path, const PictureLimits& limits)
{
    QFile file;
    const FileOpenResult open = OpenRegularFile(file, path);
    if (!open.ok())
        return { {}, open.reason };
    if (file.size() > limits.maxBytes)
        return { {}, QCoreApplication::translate("Reasons", "it is larger than %1 MB").arg(limits.maxBytes / BytesPerMegabyte) };

    QImageReader reader(&file);
    // The limit is static in QImageReader: it holds for every reader in the process, not just this
    // one.
    reader.setAllocationLimit(limits.decodeMegabytes);
    reader.setAutoTransform(true);
    const QSize size = reader.size();
    const QSize decoded = DecodedSize(size, limits.fitWithin);
    if (decoded != size)
        reader.setScaledSize(decoded);
    QImage picture = reader.read();
    if (picture.isNull())
        return { {}, reader.errorString() };
    return { std::move(picture), {} };
}

} // namespace velmora
