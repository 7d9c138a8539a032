#pragma once

#include <QByteArray>
#include <QImage>
#include <QSize>

#include <functional>
#include <memory>
#include <mutex>

namespace velmora {

// An encoded picture whose size is read from its header at once and whose pixels are decoded only when first asked
// for, once, whoever of its holders asks first. Until then it costs its encoded bytes alone.
class DeferredPicture {
public:
    // The picture encoded in `bytes`, or null when no reader knows the format or the header gives no size.
    // `onFailure` runs once, on the thread that asks first, if the pixels then do not decode.
    static std::shared_ptr<DeferredPicture> fromBytes(QByteArray bytes, std::function<void()> onFailure = {});

    // The size the header gives, whether or not the pixels are decoded yet.
    QSize size() const { return m_size; }
    // The pixels in premultiplied ARGB32, decoded on the first call; a null image when they do not decode.
    QImage pixels();

    DeferredPicture(QByteArray bytes, QSize size, std::function<void()> onFailure);

private:
    QByteArray m_bytes;
    QSize m_size;
    std::function<void()> m_onFailure;
    std::once_flag m_decoded;
    QImage m_pixels;
};

// Decodes `bytes` (a PNG by its signature, any other format the readers know) with the offset a file may carry
// dropped: pictures are placed by the game alone. A null image when they do not decode.
QImage DecodePictureBytes(const QByteArray& bytes);

} // namespace velmora
