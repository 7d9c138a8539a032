/*
 * Hands picture reading to a worker thread through a single waiting slot guarded by the mutex, and
 * brings the result back through m_answer. Each ask carries a number, by which the UI thread tells
 * the newest answer from an outdated one.
 */
#include "keep/BigPictureReader.h"

#include "keep/OutfitText.h"

#include <QFileInfo>
#include <QImageReader>

#include <utility>

namespace velmora {

BigPicture ReadBigPicture(const QString& path, QSize fit)
{
    BigPicture read;
    read.Path = path;
    if (!QFileInfo::exists(path)) {
        read.Reading = BigPictureReading::Gone;
        return read;
    }
    QImageReader reader(path);
    // Decoded at the size it is shown at, not larger.
    const QSize size = reader.size();
    // Only shrinks: 4000 by 3000 into 800 by 800 decodes at 800 by 600, while 200 by 150 stays as
    // it is.
    if (size.isValid() && (size.width() > fit.width() || size.height() > fit.height()))
        reader.setScaledSize(size.scaled(fit, Qt::KeepAspectRatio));
    read.OutfitText = reader.text(QString(OutfitTextKey));
    read.Picture = reader.read();
    // Into the pixel format the scene draws, here rather than on the UI thread.
    read.Picture.convertTo(QImage::Format_ARGB32_Premultiplied);
    // A file removed while it was being read is gone, not damaged.
    if (read.Picture.isNull())
        read.Reading = QFileInfo::exists(path) ? BigPictureReading::Damaged : BigPictureReading::Gone;
    else
        read.Reading = BigPictureReading::Read;
    return read;
}

// The thread starts here, so m_worker must stay the last member: run() uses the ones declared
// before it.
BigPictureReader::BigPictureReader()
    : m_worker([this] { run(); })
{
}

// Waits for a read under way to finish; an ask still waiting is dropped.
BigPictureReader::~BigPictureReader()
{
    {
        const std::lock_guard lock(m_mutex);
        m_stopping = true;
    }
    m_wake.notify_one();
    m_worker.join();
}

void BigPictureReader::ask(QString path, QSize fit)
{
    {
        const std::lock_guard lock(m_mutex);
        m_waiting = Ask { std::move(path), fit, ++m_newestAsk };
    }
    m_answerDue = true;
    m_wake.notify_one();
}

void BigPictureReader::forget()
{
    const std::lock_guard lock(m_mutex);
    m_waiting.reset();
    // Makes the answer of a read already under way outdated.
    ++m_newestAsk;
    m_answerDue = false;
}

std::optional<BigPicture> BigPictureReader::take()
{
    std::optional<BigPicture> answer = m_answer.take();
    // If ask 2 came while 1 was being read, answer 1 is dropped here and the answer stays due.
    if (!answer || answer->Ask != m_newestAsk)
        return std::nullopt;
    m_answerDue = false;
    return answer;
}

void BigPictureReader::run()
{
    std::unique_lock lock(m_mutex);
    for (;;) {
        m_wake.wait(lock, [this] { return m_stopping || m_waiting; });
        if (m_stopping)
            return;
        const Ask asked = *std::exchange(m_waiting, std::nullopt);
        // Reading without the lock lets ask() and forget() go on during a slow decode.
        lock.unlock();
        BigPicture read = ReadBigPicture(asked.Path, asked.Fit);
        read.Ask = asked.Number;
        m_answer.put(std::move(read));
        lock.lock();
    }
}

} // namespace velmora
