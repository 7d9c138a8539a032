/*
 * Saves one doll picture at a time as a PNG on a worker thread. The job is moved into the thread,
 * which first hands over the small copy, if wanted, and then the outcome of composing, encoding
 * and writing the full picture. Each waits in its own slot until the UI thread takes it. The busy
 * flag is touched only by the calling thread, set in start and cleared in takeResult, so it needs
 * no lock.
 */
#include "keep/PictureSaver.h"

#include "keep/KeptPictureFiles.h"
#include "keep/OutfitText.h"
#include "platform/FileReplacement.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QImageWriter>

namespace velmora {

namespace {

const char* const FolderIsFileText = QT_TRANSLATE_NOOP("Callout", "The picture was not saved: %1 is a file, not a folder.");
const char* const FolderNotMadeText = QT_TRANSLATE_NOOP("Callout", "The picture was not saved: the folder %1 cannot be made.");
const char* const NotWrittenText = QT_TRANSLATE_NOOP("Callout", "The picture was not saved: %1");
const char* const NotEncodedText = QT_TRANSLATE_NOOP("Callout", "The picture was not saved: it could not be made into a PNG.");

// The texts above are only marked for translation; the lookup happens here, under the same
// "Callout" context as the marks.
QString Callout(const char* text)
{
    return QCoreApplication::translate("Callout", text);
}

} // namespace

QByteArray EncodeKeptPicture(const QImage& picture, const QString& outfitText)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    // A text of the picture's own becomes a PNG text chunk of its own, under its key; the writer's texts would all
    // go into one "Description" chunk.
    QImage withText = picture;
    withText.setText(QString(OutfitTextKey), outfitText);
    QImageWriter writer(&buffer, "png");
    // An empty array stands for failure, which WriteKeptPicture tests for.
    if (!writer.write(withText))
        return {};
    return bytes;
}

KeptPictureResult WriteKeptPicture(const PictureToKeep& picture)
{
    // Checked before mkpath so that a file in the folder's place gets its own message; a missing
    // folder passes on to be made.
    const QFileInfo folder(picture.Folder);
    if (folder.exists() && !folder.isDir())
        return { {}, Callout(FolderIsFileText).arg(QDir::toNativeSeparators(picture.Folder)) };
    if (!QDir().mkpath(picture.Folder))
        return { {}, Callout(FolderNotMadeText).arg(QDir::toNativeSeparators(picture.Folder)) };
    const QByteArray bytes = EncodeKeptPicture(ComposeDollPicture(picture.Parts), picture.OutfitText);
    if (bytes.isEmpty())
        return { {}, Callout(NotEncodedText) };
    const QString path = FreeKeptPicturePath(picture.Folder, picture.When);
    const QString failure = ReplaceFileWhole(path, bytes, picture.Writes ? *picture.Writes : SystemFileWriteCalls());
    if (!failure.isEmpty())
        return { {}, Callout(NotWrittenText).arg(failure) };
    return { path, {} };
}

PictureSaver::~PictureSaver()
{
    // Destroying a joinable std::thread ends the program, so a save under way is waited for.
    if (m_worker.joinable())
        m_worker.join();
}

bool PictureSaver::start(PictureToKeep picture)
{
    if (m_busy)
        return false;
    // The last thread has handed over its result but is still joinable, and assigning over it
    // would end the program.
    if (m_worker.joinable())
        m_worker.join();
    m_busy = true;
    // A copy the last save made after its flash had ended is not this picture's.
    m_preview.take();
    m_worker = std::thread([this, picture = std::move(picture)] {
        if (picture.PreviewScale > 0)
            m_preview.put(ComposeDollPicture(picture.Parts, picture.PreviewScale));
        // Put last, so once the result is seen the thread has nothing left to do and the next join
        // is short.
        m_result.put(WriteKeptPicture(picture));
    });
    return true;
}

std::optional<KeptPictureResult> PictureSaver::takeResult()
{
    // A finished save still blocks start until its result is taken here.
    std::optional<KeptPictureResult> result = m_result.take();
    if (result)
        m_busy = false;
    return result;
}

} // namespace velmora
