#pragma once

#include <QByteArray>
#include <QColor>
#include <QImage>
#include <QRegion>
#include <QSize>

namespace velmora {

class Scene;
class ScenePainter;

// The bytes of `image` as a PNG file.
QByteArray PngBytes(const QImage& image);

// A PNG file's bytes: a picture of `size` filled with `colour` (alpha kept as given).
QByteArray SolidPng(QSize size, QColor colour);

// What `painter` paints of `scene` into a black premultiplied picture of `view`; with a `repaint` region, only that
// region is repainted, as a window repaints part of itself. At a `ratio` above 1 the picture has that many device
// pixels per view unit, as on a high-density screen.
QImage RenderScene(ScenePainter& painter, const Scene& scene, QSize view, const QRegion& repaint = {}, qreal ratio = 1);

// Paints `repaint` of `frame` again, as a window repaints part of what it shows.
void RepaintScene(ScenePainter& painter, const Scene& scene, QImage& frame, const QRegion& repaint);

} // namespace velmora
