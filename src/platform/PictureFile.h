#pragma once

#include <QImage>
#include <QSize>
#include <QString>

class QIODevice;

namespace velmora {

// How much a picture from outside the game may cost.
struct PictureLimits {
    // The most the file may hold.
    qint64 maxBytes = 0;
    // The most the decoder may allocate for the pixels, in megabytes.
    int decodeMegabytes = 0;
    // A larger picture is brought down to fit inside this size, keeping its shape, while it is decoded where the
    // format allows (a JPEG decodes straight to an eighth of its size); an empty size keeps every pixel.
    QSize fitWithin;
};

// A picture read from a file, or why there is none ("it is a named pipe (FIFO), not a file", "larger than ...").
struct PictureRead {
    QImage picture;
    QString problem; // empty when the picture was read
};

// Reads the picture at `path` through the regular-file reader (a FIFO, device or folder is refused at once), turned as
// its own orientation says, within `limits`.
PictureRead ReadPictureFile(const QString& path, const PictureLimits& limits);

} // namespace velmora
