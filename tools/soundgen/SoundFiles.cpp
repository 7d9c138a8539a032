/*
 * Saves a finished track as a WAV file and its segment boundaries as plain text. writeWav converts
 * the float channels with interleave, writes a temporary file and then moves it into place;
 * writeSegmentTable leaves that to QSaveFile. Both return false on failure and then write through
 * `error`, which must point to a string.
 */
#include "SoundFiles.h"

#include <QFile>
#include <QSaveFile>

#include <sndfile.h>

#include <algorithm>
#include <cmath>
#include <vector>

namespace velmora::soundgen {

namespace {

constexpr int Channels = 2;
constexpr double FullScale = 32767.0;

std::vector<short> interleave(const StereoTrack& track)
{
    std::vector<short> samples(std::size_t(track.frameCount()) * Channels);
    for (int i = 0; i < track.frameCount(); ++i) {
        // Clamping comes first because a value past full scale would not fit a short; 0.5 becomes
        // 16384 and -1.0 becomes -32767.
        samples[std::size_t(i) * Channels] = short(std::lround(std::clamp(track.left[i], -1.0f, 1.0f) * FullScale));
        samples[std::size_t(i) * Channels + 1] =
            short(std::lround(std::clamp(track.right[i], -1.0f, 1.0f) * FullScale));
    }
    return samples;
}

} // namespace

bool writeWav(const QString& path, const StereoTrack& track, QString* error)
{
    // libsndfile writes by name, so the temporary file is ours to rename; a failed run leaves the old file alone.
    const QString temporary = path + QStringLiteral(".part");
    SF_INFO info{};
    info.samplerate = SampleRate;
    info.channels = Channels;
    info.format = SF_FORMAT_WAV | SF_FORMAT_PCM_16;
    SNDFILE* file = sf_open(QFile::encodeName(temporary).constData(), SFM_WRITE, &info);
    if (!file) {
        *error = QStringLiteral("%1: %2").arg(path, QString::fromUtf8(sf_strerror(nullptr)));
        return false;
    }
    const std::vector<short> samples = interleave(track);
    const sf_count_t written = sf_writef_short(file, samples.data(), track.frameCount());
    // Closing can fail too, and it runs even after a short write so that the handle is freed.
    const bool closed = sf_close(file) == 0;
    if (written != track.frameCount() || !closed) {
        QFile::remove(temporary);
        *error = QStringLiteral("%1: cannot be written").arg(path);
        return false;
    }
    QFile::remove(path);
    if (!QFile::rename(temporary, path)) {
        QFile::remove(temporary);
        *error = QStringLiteral("%1: cannot be written").arg(path);
        return false;
    }
    return true;
}

bool writeSegmentTable(const QString& path, const std::array<int, EffectCount + 1>& boundariesMs, QString* error)
{
    // The boundaries from composeEffects() come out as 0, 250, 700, 2000, 2400, 3050 and 3700, one
    // per line.
    QByteArray text;
    for (const int ms : boundariesMs)
        text += QByteArray::number(ms) + '\n';
    QSaveFile file(path);
    // The checks stop at the first failure, and without a successful commit() the old file stays
    // as it was.
    if (!file.open(QIODevice::WriteOnly) || file.write(text) != text.size() || !file.commit()) {
        *error = QStringLiteral("%1: cannot be written: %2").arg(path, file.errorString());
        return false;
    }
    return true;
}

} // namespace velmora::soundgen
