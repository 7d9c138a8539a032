#pragma once

#include "keep/DollPicture.h"
#include "platform/NewestValue.h"

#include <QByteArray>
#include <QDateTime>
#include <QImage>
#include <QString>

#include <thread>

namespace velmora {

class FileWriteCalls;

// A picture to keep, taken by value by the thread that composes and writes it.
struct PictureToKeep {
    DollPictureParts Parts;
    QString OutfitText;
    QString Folder;
    QDateTime When;
    // How the bytes reach the disk; null writes through the system directly.
    const FileWriteCalls* Writes = nullptr;
    // The scale of the small copy the player sees while the picture is kept; none at 0.
    qreal PreviewScale = 0;
};

// How a save ended: the file written, or why none was (already worded for the player, naming the path at fault).
struct KeptPictureResult {
    QString Path;
    QString Failure;
};

// The PNG of `picture` carrying `outfitText` in its OutfitTextKey text chunk.
QByteArray EncodeKeptPicture(const QImage& picture, const QString& outfitText);

// Makes the folder when missing, composes and encodes the picture and writes it whole under a free name, or not at
// all.
KeptPictureResult WriteKeptPicture(const PictureToKeep& picture);

// Composes, encodes and writes one picture at a time on a thread of its own; the UI thread polls for the result.
class PictureSaver {
public:
    PictureSaver() = default;
    ~PictureSaver();
    PictureSaver(const PictureSaver&) = delete;
    PictureSaver& operator=(const PictureSaver&) = delete;

    // Starts composing and writing `picture` off the UI thread, its small copy first when it asks for one; false (and
    // nothing done) while the last save still runs.
    bool start(PictureToKeep picture);
    // The small copy of the picture being kept, once, as soon as it is made; nothing before that or when none was
    // asked for.
    std::optional<QImage> takePreview() { return m_preview.take(); }
    // True from start until the result has been taken.
    bool busy() const { return m_busy; }
    // The finished save's result, once; nothing while it runs or when none was started.
    std::optional<KeptPictureResult> takeResult();

private:
    std::thread m_worker;
    NewestValue<KeptPictureResult> m_result;
    NewestValue<QImage> m_preview;
    bool m_busy = false;
};

} // namespace velmora
