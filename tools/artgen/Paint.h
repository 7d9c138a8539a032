#pragma once

#include "Palette.h"

#include <QPainter>
#include <QPainterPath>

#include <functional>
#include <vector>

// Drawing helpers every picture family shares: smooth outlines, shaded fills with outlines, fabric patterns and a
// few stock shapes.
namespace velmora::art {

enum class Pattern { Plain, Dots, Stripes, Stars, Hearts, Flowers, Checks };

// A closed, smooth outline through `points` (a Catmull-Rom spline).
QPainterPath smoothClosed(const std::vector<QPointF>& points);

// An open, smooth line through `points`.
QPainterPath smoothOpen(const std::vector<QPointF>& points);

QPainterPath circlePath(QPointF centre, double radius);
QPainterPath ellipsePath(QPointF centre, double rx, double ry);

// A star with `points` tips, the first pointing at `rotationDeg` (-90 is straight up).
QPainterPath starPath(QPointF centre, double outer, double inner, int points = 5, double rotationDeg = -90);

// A heart of total height about `size`, centred on `centre`.
QPainterPath heartPath(QPointF centre, double size);

// A flower of `petals` round petals around a centre, `radius` to the petal tips.
QPainterPath flowerPath(QPointF centre, double radius, int petals);

// A limb: two circles joined by their common tangents.
QPainterPath limbPath(QPointF a, QPointF b, double widthA, double widthB);

// A teardrop hanging from `top` with its round end of `radius` at `bottomCentre`.
QPainterPath dropPath(QPointF top, QPointF bottomCentre, double radius);

// `path` mirrored across the doll's centre line.
QPainterPath mirroredPath(const QPainterPath& path);

// `path` together with its mirror image.
QPainterPath withMirror(const QPainterPath& path);

// `path` grown outwards by `by` (negative shrinks).
QPainterPath grownPath(const QPainterPath& path, double by);

// Fills `path` in the tone's colour with an optional pattern, soft light from the upper left and an outline.
void paintShape(QPainter& p, const QPainterPath& path, const Tone& tone, double outlineWidth = 4,
                Pattern pattern = Pattern::Plain, const QColor& ink = Qt::white, double patternSize = 34);

// Only the soft light and shadow of paintShape, over whatever `path` already shows.
void paintShading(QPainter& p, const QPainterPath& path, const Tone& tone, double strength = 1.0);

// Only the outline.
void paintOutline(QPainter& p, const QPainterPath& path, const QColor& colour, double width);

// A line in `colour` with round ends.
void paintLine(QPainter& p, const QPainterPath& path, const QColor& colour, double width);

// A ribbon bow of width about 2 x `size` tied at `at`.
void paintBow(QPainter& p, QPointF at, double size, const Tone& tone);

// A round gem or pearl with a glint.
void paintGem(QPainter& p, QPointF centre, double radius, const QColor& colour);

// A four-pointed twinkle.
void paintSparkle(QPainter& p, QPointF centre, double size, const QColor& colour);

// Draws `draw` into a transparent layer of the painter's device size and then onto the painter, so a drawing can
// erase parts of itself without erasing what lies below.
void withLayer(QPainter& p, const std::function<void(QPainter&)>& draw);

// A painter on `image` with antialiasing on.
void beginPainter(QPainter& p, QImage& image);

// A transparent ARGB image.
QImage transparentImage(int width, int height);

} // namespace velmora::art
