#include "platform/DeferredPicture.h"

#include <QBuffer>
#include <QImageReader>

namespace velmora {

namespace {

const QByteArray PngSignature = QByteArrayLiteral("\x89PNG\r\n\x1a\n");

// Named, a PNG is read by the built-in reader at once; left unnamed, the first picture would load every
// picture-format plugin to ask which of them reads it.
QByteArray FormatOf(const QByteArray& bytes)
{
    return bytes.startsWith(PngSignature) ? QByteArrayLiteral("PNG") : QByteArray();
}

// The size the header of the picture in `bytes` gives; an invalid size when no reader knows it.
QSize HeaderSize(const QByteArray& bytes)
{
    QBuffer buffer;
    buffer.setData(bytes);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer, FormatOf(bytes));
    return reader.canRead() ? reader.size() : QSize();
}

} // namespace

QImage DecodePictureBytes(const QByteArray& bytes)
{
    QImage decoded;
    const QByteArray format = FormatOf(bytes);
    if (!decoded.loadFromData(bytes, format.isEmpty() ? nullptr : format.constData()) || decoded.isNull())
        return {};
    decoded.setOffset({});
    if (decoded.format() != QImage::Format_ARGB32_Premultiplied)
        decoded.convertTo(QImage::Format_ARGB32_Premultiplied);
    return decoded;
}

DeferredPicture::DeferredPicture(QByteArray bytes, QSize size, std::function<void()> onFailure)
    : m_bytes(std::move(bytes))
    , m_size(size)
    , m_onFailure(std::move(onFailure))
{
}

std::shared_ptr<DeferredPicture> DeferredPicture::fromBytes(QByteArray bytes, std::function<void()> onFailure)
{
    const QSize size = HeaderSize(bytes);
    if (!size.isValid() || size.isEmpty())
        return nullptr;
    return std::make_shared<DeferredPicture>(std::move(bytes), size, std::move(onFailure));
}

QImage DeferredPicture::pixels()
{
    std::call_once(m_decoded, [this] {
        m_pixels = DecodePictureBytes(m_bytes);
        m_bytes.clear();
        if (m_pixels.isNull() && m_onFailure)
            m_onFailure();
        m_onFailure = nullptr;
    });
    return m_pixels;
}

} // namespace velmora
