/*
 * Turns a path into a list of timed pictures. A folder is read entry by entry with the still
 * reader. Any other path goes through the still reader first, and its result becomes the only
 * frame when the animation reader gathers fewer than two. Both ways keep the total within one byte
 * budget, so the list may hold less than the source does.
 */
#include "platform/CameraPictureFrames.h"

#include "platform/PictureCamera.h"

#include <QCollator>
#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QImageReader>

#include <algorithm>

namespace velmora {

namespace {

constexpr int MillisecondsPerSecond = 1000;

// Frames are added while they fit in MaxCameraFramesBytes together.
bool Fits(const std::vector<CameraPictureFrame>& frames, const QImage& next)
{
    // The sum is taken afresh for each candidate, and a total equal to the limit still fits. At
    // four bytes a pixel a 1920 by 1080 picture takes 8,294,400 bytes, so 64 of them fit.
    qint64 bytes = next.sizeInBytes();
    for (const CameraPictureFrame& frame : frames)
        bytes += frame.picture.sizeInBytes();
    return bytes <= MaxCameraFramesBytes;
}

QImage Fitted(QImage picture)
{
    if (picture.width() <= LargestCameraPicture.width() && picture.height() <= LargestCameraPicture.height())
        return picture;
    // Reached when either side is too large, so pictures are shrunk but never enlarged.
    return picture.scaled(LargestCameraPicture, Qt::KeepAspectRatio, Qt::SmoothTransformation);
}

// The pictures in `folder`, ordered as people number them (2 before 10).
CameraPictureFramesRead ReadFolder(const QString& folder)
{
    QStringList filters;
    for (const QByteArray& format : QImageReader::supportedImageFormats())
        filters << QStringLiteral("*.") + QString::fromLatin1(format);
    QStringList names = QDir(folder).entryList(filters, QDir::Files | QDir::Readable);
    QCollator numbered;
    numbered.setNumericMode(true);
    std::sort(names.begin(), names.end(), [&](const QString& a, const QString& b) { return numbered.compare(a, b) < 0; });
    CameraPictureFramesRead read;
    for (const QString& name : names) {
        PictureRead picture = ReadCameraPicture(QDir(folder).filePath(name));
        // A picture that cannot be read or would overrun the budget is skipped without ending the
        // loop, so a smaller one later may still get in.
        if (!picture.problem.isEmpty() || !Fits(read.frames, picture.picture))
            continue;
        read.frames.push_back({ std::move(picture.picture), MillisecondsPerSecond / FolderFramesPerSecond });
    }
    if (read.frames.empty())
        read.problem = QCoreApplication::translate("Reasons", "the folder holds no picture");
    return read;
}

// Every frame of the animated picture at `path`, or just `first` when it does not move.
CameraPictureFramesRead ReadAnimation(const QString& path, QImage first)
{
    QImageReader reader(path);
    reader.setAllocationLimit(CameraPictureDecodeMegabytes);
    CameraPictureFramesRead read;
    // The count can be 0 when the format cannot tell it, so only an exact 1 rules out looking for
    // more frames.
    if (reader.supportsAnimation() && reader.imageCount() != 1) {
        for (QImage frame = reader.read(); !frame.isNull(); frame = reader.read()) {
            frame = Fitted(std::move(frame));
            if (!Fits(read.frames, frame))
                break;
            // Asked after the read, so it is the time the frame just read stands.
            const int delay = reader.nextImageDelay();
            read.frames.push_back({ std::move(frame), delay > 0 ? delay : UntimedFrameMs });
        }
    }
    // Also reached when the budget left room for only one frame.
    if (read.frames.size() < 2)
        read.frames = { { std::move(first), MillisecondsPerSecond / FolderFramesPerSecond } };
    return read;
}

} // namespace

CameraPictureFramesRead ReadCameraPictureFrames(const QString& path)
{
    if (QFileInfo(path).isDir())
        return ReadFolder(path);
    // The still reader checks the file first: a FIFO or a device is refused before anything waits on it.
    PictureRead still = ReadCameraPicture(path);
    if (!still.problem.isEmpty())
        return { {}, still.problem };
    return ReadAnimation(path, std::move(still.picture));
}

} // namespace velmora
