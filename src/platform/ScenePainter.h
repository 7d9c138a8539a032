#pragma once

#include "platform/Bitmap.h"
#include "platform/RenderCache.h"

#include <QPainter>
#include <QRectF>

#include <functional>
#include <optional>
#include <unordered_map>
#include <vector>

namespace velmora {

class Node;
class Scene;

// Paints a scene into a QPainter: children back to front (3D siblings by Z), opacity multiplied down the tree,
// hidden subtrees skipped, each node's fill, stroke and content, its effects applied to its rendered content. Scaled
// pictures and effect results are cached, so a frame in which nothing moved only blits.
class ScenePainter {
public:
    // Paints the whole scene over the painter's device, whose size is the scene's view size.
    void paint(QPainter& painter, const Scene& scene);
    // The scene revision the last paint showed; the shell repaints only when the scene's revision differs.
    quint64 paintedRevision() const { return m_paintedRevision; }

    // Renders `node` and its subtree into a picture of the node's size times `scale` (rounded up), with its effects
    // applied. The node's own position, scale, rotation, opacity and Visible are ignored, its hidden children are not
    // drawn. A node without area gives an empty bitmap.
    Bitmap makeScreenshot(const Node& node, qreal scale = 1);

    // Number of pictures kept for blitting (scaled pictures, effect results, generated controls).
    std::size_t cachedPictureCount() const;
    // Bytes of pixels held by those pictures.
    qsizetype cachedPictureBytes() const;

    // Where the last paint drew `node` and everything in it, in device pixels; empty when it drew nothing there.
    // A node the last paint did not reach on its own (inside a composed or filtered picture, or new) answers with
    // its nearest ancestor that it did reach. Nothing before the first paint.
    std::optional<QRectF> paintedBounds(const Node& node) const;

private:
    // Each returns the device area it painted (children included), which the paint remembers per node.
    QRectF paintNode(QPainter& painter, const Node& node, qreal parentOpacity);
    // Fill, stroke, content and children of `node` in its local coordinates, effects included.
    QRectF paintContents(QPainter& painter, const Node& node, qreal opacity);
    void paintSurface(QPainter& painter, const Node& node);
    // A composed node while something in it changes: the changing children one by one, the still ones between them
    // as cached pictures, one per run.
    QRectF paintInRuns(QPainter& painter, const Node& node, qreal opacity, const QRectF& box);
    // One run of still children as a cached picture aligned to device pixels; false when it would be too large.
    bool paintRun(QPainter& painter, const Node& node, const std::vector<const Node*>& run, int runStart,
        qreal opacity, const QRectF& box);
    // Draws what `draw` draws, in the painter's coordinates, as a picture of `box` aligned to device pixels, made
    // once per `source` and `contents` and then blitted; false when it would be too large.
    bool blitAligned(QPainter& painter, const QRectF& box, quint64 source, size_t contents, qreal opacity,
        const std::function<void(QPainter&)>& draw);
    // A transparent picture of `size` holding what `draw` draws through `transform`; where things land in it is not
    // remembered as painted on the view.
    QImage renderOffscreen(QSize size, const QTransform& transform, const std::function<void(QPainter&)>& draw);
    // True when nothing in `node` changed since the last frame that painted it.
    bool stillSinceLastFrame(const Node& node);
    // A composed node as one cached picture aligned to device pixels, blitted unscaled over `box`; false when the
    // picture would be too large, to paint the node directly instead.
    bool paintComposed(QPainter& painter, const Node& node, qreal opacity, const QRectF& box);
    QRectF paintChildren(QPainter& painter, const Node& node, qreal opacity);
    // The node's content, children included, as one picture of `pixels` with its enabled effects applied.
    const QImage& composedImage(const Node& node, QSize pixels);
    // The node's content, children included, as one picture of `pixels` before its effects.
    const QImage& drawnImage(const Node& node, QSize pixels);
    // The largest block of device pixels that one of the root's own children covers whole with an opaque picture:
    // the root's own background would only be painted over there. Empty when there is none.
    QRect opaquePictureOverView(const QPainter& painter, const Node& root);
    // Whether `picture` is opaque all over, worked out once per picture.
    bool isOpaque(const QImage& picture);
    // What the paint drew of `node` where it drew it, when painting the view.
    void remember(const Node& node, const QRectF& bounds, const QTransform& world = {}, qreal opacity = 1);
    // The bounds the last paint left `node` in, when it has not changed since, would be drawn through the same
    // `world` and `opacity`, and lay wholly outside the area being repainted: painting it would all be clipped away.
    std::optional<QRectF> unchangedOutsideRepaint(const Node& node, const QTransform& world, qreal opacity);
    void endFrame();

    RenderCache m_scaledPictures;
    // Pictures of a node's content (filtered or composed), keyed by the node: only its latest is worth keeping.
    RenderCache m_effectResults { RenderCache::Keep::LatestOnly };
    RenderCache m_generated;
    quint64 m_paintedRevision = 0;
    // How a paint of the view left a node.
    struct PaintedNode {
        QRectF bounds;
        quint64 contentStamp = 0;
        QTransform world;
        qreal opacity = 1;
        // The paint that last drew the node or found it unchanged; nodes the latest paint did not reach are dropped.
        quint64 paint = 0;
    };
    // Filled by paint() only: screenshots are drawn elsewhere than the view.
    std::unordered_map<const Node*, PaintedNode> m_painted;
    quint64 m_paintCount = 0;
    bool m_recordingBounds = false;
    // While paint() repaints part of the view: that part, in view units.
    std::optional<QRect> m_repaintArea;
    // The content stamp each composed node had when last painted.
    std::unordered_map<const Node*, quint64> m_composeStamps;
    // What isOpaque found, by picture: a handful of the view's own pictures, asked about every frame.
    std::unordered_map<qint64, bool> m_opaquePictures;
};

// A screenshot of `node` (see ScenePainter::makeScreenshot) made by a painter with its own short-lived caches.
Bitmap makeScreenshot(const Node& node);

} // namespace velmora
