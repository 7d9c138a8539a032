#pragma once

#include "platform/Bitmap.h"

#include <QString>

#include <atomic>
#include <latch>
#include <thread>
#include <utility>
#include <vector>

namespace velmora {

// A pack picture decoded ahead of its load, by name.
using NamedPicture = std::pair<QString, Bitmap>;

// Decodes pictures of the pack at `packPath` on a thread of its own from the moment it is made, so that the decoding
// runs while the toolkit and the form are still being made; the biggest pictures go first. Names the pack lacks or
// cannot give, and pictures that do not decode, are left out for the load to report as it always has.
class EarlyDecode {
public:
    EarlyDecode(QString packPath, std::vector<QString> names);
    ~EarlyDecode();
    EarlyDecode(const EarlyDecode&) = delete;
    EarlyDecode& operator=(const EarlyDecode&) = delete;

    const QString& packPath() const { return m_packPath; }
    // Decodes what is left alongside the helper thread, waits for it and hands the decoded pictures over; a second
    // call hands over nothing.
    std::vector<NamedPicture> take();

private:
    // Reads the wanted entries, then decodes.
    void readAndDecode();
    // Decodes the next picture nobody has taken, until none is left.
    void decodeUntilDone();

    QString m_packPath;
    std::vector<QString> m_names;
    std::vector<QByteArray> m_encoded;
    std::vector<Bitmap> m_decoded;
    std::latch m_read { 1 };
    std::atomic<std::size_t> m_next { 0 };
    bool m_taken = false;
    std::jthread m_helper;
};

} // namespace velmora
