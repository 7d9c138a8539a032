/*
 * Finds thumbnails in a cache on disk or makes them anew. A cached PNG is named by a hash of the
 * picture's URI and accepted only if the URI and time stored inside it match; otherwise the
 * picture is decoded and the cache entry replaced. The page maker runs this picture by picture on
 * a worker thread, handing over a copy of the growing page after each, and joins the old thread
 * before a new one starts.
 */
#include "keep/Thumbnails.h"

#include "platform/FileReplacement.h"

#include <QBuffer>
#include <QCryptographicHash>
#include <QDir>
#include <QFileInfo>
#include <QImageReader>
#include <QImageWriter>
#include <QUrl>

#include <utility>

namespace velmora {

namespace {

const QString UriKey = QStringLiteral("Thumb::URI");
const QString TimeKey = QStringLiteral("Thumb::MTime");

// The cache name is a hash of this text, so a relative path is made absolute first and a space
// becomes %20.
QString FileUri(const QString& path)
{
    return QUrl::fromLocalFile(QFileInfo(path).absoluteFilePath()).toString(QUrl::FullyEncoded);
}

QString ModificationTime(const QString& path)
{
    return QString::number(QFileInfo(path).lastModified().toSecsSinceEpoch());
}

QImage MakeThumbnail(const QString& path, int side)
{
    QImageReader reader(path);
    const QSize size = reader.size();
    // A 4000 x 3000 picture at side 256 is read as 256 x 192. Smaller pictures are not enlarged,
    // and one whose size the reader cannot tell beforehand is read at full size.
    if (size.isValid() && (size.width() > side || size.height() > side))
        reader.setScaledSize(size.scaled(side, side, Qt::KeepAspectRatio));
    return reader.read();
}

void WriteToCache(const QImage& thumbnail, const QString& cachePath, const QString& uri, const QString& time)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QImage withTexts = thumbnail;
    withTexts.setText(UriKey, uri);
    withTexts.setText(TimeKey, time);
    QImageWriter writer(&buffer, "png");
    // The outcome of the write is ignored, as the caller already holds the image.
    if (writer.write(withTexts) && QDir().mkpath(QFileInfo(cachePath).absolutePath()))
        ReplaceFileWhole(cachePath, bytes);
}

} // namespace

const ThumbnailSize& ThumbnailSizeShowing(int shownSide)
{
    // The sizes stand in rising order, so the first that fits is the smallest: 200 gives 256, and
    // 2000 falls through to the last.
    for (const ThumbnailSize& size : ThumbnailSizes) {
        if (size.Side >= shownSide)
            return size;
    }
    return ThumbnailSizes.back();
}

QString ThumbnailFolder(const QString& cacheHome, const ThumbnailSize& size)
{
    return QDir(cacheHome).filePath(QStringLiteral("thumbnails/") + QLatin1String(size.Folder));
}

QImage ThumbnailOf(const QString& path, const QString& cacheHome, const ThumbnailSize& size)
{
    const QString uri = FileUri(path);
    const QString time = ModificationTime(path);
    const QString cachePath = QDir(ThumbnailFolder(cacheHome, size))
                                  .filePath(QString::fromLatin1(
                                      QCryptographicHash::hash(uri.toUtf8(), QCryptographicHash::Md5).toHex())
                                      + QStringLiteral(".png"));
    // The texts are looked up in the decoded thumbnail: the reader's own text() cuts a key at its first colon, so it
    // never finds "Thumb::URI".
    const QImage cached = QImageReader(cachePath).read();
    if (!cached.isNull() && cached.text(UriKey) == uri && cached.text(TimeKey) == time)
        return cached;
    QImage thumbnail = MakeThumbnail(path, size.Side);
    // A failed read leaves nothing in the cache, so the picture is tried again next time.
    if (!thumbnail.isNull())
        WriteToCache(thumbnail, cachePath, uri, time);
    return thumbnail;
}

ThumbnailMaker::~ThumbnailMaker()
{
    stop();
}

void ThumbnailMaker::stop()
{
    m_stop = true;
    if (m_worker.joinable())
        m_worker.join();
    // Cleared only after the join; earlier, the old thread could miss the request and run on.
    m_stop = false;
}

void ThumbnailMaker::forget()
{
    // The thread must have ended before the slot is emptied, or it could still put a page of the
    // old paths there.
    stop();
    m_page.take();
}

void ThumbnailMaker::start(QStringList paths, QString cacheHome, const ThumbnailSize& size)
{
    forget();
    // The size is captured as a copy, so the thread does not depend on the caller's reference.
    m_worker = std::thread([this, paths = std::move(paths), cacheHome = std::move(cacheHome), size] {
        ThumbnailPage page { paths, std::vector<QImage>(static_cast<std::size_t>(paths.size())),
            std::vector<bool>(static_cast<std::size_t>(paths.size())), false };
        for (qsizetype i = 0; i < paths.size() && !m_stop; ++i) {
            const auto slot = static_cast<std::size_t>(i);
            page.Thumbnails[slot] = ThumbnailOf(paths[i], cacheHome, size);
            page.Unreadable[slot] = page.Thumbnails[slot].isNull();
            // True only at the last slot, so a page cut short before it is never marked done.
            page.Done = i + 1 == paths.size();
            m_page.put(page);
        }
        // With no paths the loop hands over nothing, so the finished empty page is put here.
        if (paths.isEmpty()) {
            page.Done = true;
            m_page.put(page);
        }
    });
}

} // namespace velmora
