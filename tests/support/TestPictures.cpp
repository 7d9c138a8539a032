/*
 * Turns images into PNG bytes and paints scenes off screen; RenderScene starts from a black frame
 * and leaves the painting itself to RepaintScene.
 */
#include "support/TestPictures.h"

#include "platform/ScenePainter.h"

#include <QBuffer>
#include <QPaintEngine>
#include <QPainter>

namespace velmora {

QByteArray PngBytes(const QImage& image)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return bytes;
}

QByteArray SolidPng(QSize size, QColor colour)
{
    QImage image(size, QImage::Format_ARGB32);
    image.fill(colour);
    return PngBytes(image);
}

QImage RenderScene(ScenePainter& painter, const Scene& scene, QSize view, const QRegion& repaint, qreal ratio)
{
    // The buffer is sized in device pixels while the scene keeps view units: a 100 by 50 view at
    // ratio 2 gives 200 by 100 pixels.
    QImage image(view * ratio, QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(ratio);
    image.fill(Qt::black);
    RepaintScene(painter, scene, image, repaint);
    return image;
}

void RepaintScene(ScenePainter& painter, const Scene& scene, QImage& frame, const QRegion& repaint)
{
    // The region a window repaints reaches the painter as the paint engine's system clip.
    frame.paintEngine()->setSystemClip(repaint);
    {
        // The inner block ends the painter before the clip is taken off the engine.
        QPainter p(&frame);
        painter.paint(p, scene);
    }
    frame.paintEngine()->setSystemClip({});
}

} // namespace velmora
