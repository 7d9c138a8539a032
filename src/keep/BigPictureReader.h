#pragma once

#include "platform/NewestValue.h"

#include <QImage>
#include <QSize>
#include <QString>

#include <condition_variable>
#include <cstdint>
#include <mutex>
#include <optional>
#include <thread>

namespace velmora {

// How reading a picture for the gallery's big view ended.
enum class BigPictureReading { Read, Gone, Damaged };

// A picture read for the big view: the picture decoded to fit, and the text its outfit is kept in (empty when it
// has none), both only when Read.
struct BigPicture {
    QString Path;
    BigPictureReading Reading = BigPictureReading::Damaged;
    QImage Picture;
    QString OutfitText;
    // Which ask this answers; the UI thread takes only the answer to its newest ask.
    std::uint64_t Ask = 0;
};

// The picture at `path`, decoded no larger than `fit` (keeping its shape), with its outfit text.
BigPicture ReadBigPicture(const QString& path, QSize fit);

// Reads the gallery's big picture on a thread of its own, one ask at a time; an ask made while another is read waits
// for it and replaces any ask still waiting, and only the answer to the newest ask is ever taken.
class BigPictureReader {
public:
    BigPictureReader();
    ~BigPictureReader();
    BigPictureReader(const BigPictureReader&) = delete;
    BigPictureReader& operator=(const BigPictureReader&) = delete;

    // Asks for the picture at `path`, fitted into `fit`; earlier asks will not be answered.
    void ask(QString path, QSize fit);
    // Forgets every ask: nothing is answered until the next.
    void forget();
    // The answer to the newest ask, once it is read; nothing before, or after forget.
    std::optional<BigPicture> take();
    // True from an ask until its answer has been taken or the ask forgotten.
    bool answerDue() const { return m_answerDue; }

private:
    struct Ask {
        QString Path;
        QSize Fit;
        std::uint64_t Number = 0;
    };
    void run();

    std::mutex m_mutex;
    std::condition_variable m_wake;
    std::optional<Ask> m_waiting;
    bool m_stopping = false;
    // Counted and kept on the UI thread only.
    std::uint64_t m_newestAsk = 0;
    bool m_answerDue = false;
    NewestValue<BigPicture> m_answer;
    std::thread m_worker;
};

} // namespace velmora
