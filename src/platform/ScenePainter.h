#pragma once

#include "platform/Bitmap.h"
#include "platform/RecordedDrawing.h"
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
    // What makeScreenshot would draw of `node`, through `transform` onto a picture of `pixels`, recorded for playing
    // later on any thread: the node's effects are worked out now, its pictures are shared rather than scaled or
    // blended.
    RecordedDrawing recordScreenshot(const Node& node, const QTransform& transform, QSize pixels);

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
    // What a node paints under its children, and a key that changes whenever that does.
    struct Under {
        size_t key = 0;
        std::function<void(QPainter&)> draw;
    };
    // The children of `node` over `box`, the changing ones one by one; a run of still ones as one cached picture when
    // `composes` says the run is worth it, child by child otherwise. What is `under` them is painted first, inside
    // the first run's picture when that run starts the children.
    QRectF paintChildrenInRuns(QPainter& painter, const Node& node, qreal opacity, const QRectF& box,
        const Under* under, const std::function<bool(const std::vector<const Node*>&)>& composes);
    // One run of still children, over what is `under` them when given, as a cached picture aligned to device
    // pixels; false when it would be too large.
    bool paintRun(QPainter& painter, const Node& node, const std::vector<const Node*>& run, int runStart,
        qreal opacity, const QRectF& box, const Under* under = nullptr);
    // Where a node inside a run's picture landed in it, in the picture's pixels.
    struct RunMember {
        const Node* node = nullptr;
        QRectF bounds;
        QTransform world;
        qreal opacity = 1;
    };
    // The nodes the latest picture of a run holds, the key that picture is kept under and the view paint that last
    // showed it.
    struct RunRecord {
        RenderKey key;
        std::vector<RunMember> members;
        quint64 shownInPaint = 0;
    };
    // Draws what `draw` draws, in the painter's coordinates, as a picture of `box` aligned to device pixels, made
    // once per `source` and `contents` and then blitted; false when it would be too large. With a `record`, where
    // the nodes inside the picture land is remembered as painted, whenever the picture is blitted.
    bool blitAligned(QPainter& painter, const QRectF& box, quint64 source, size_t contents, qreal opacity,
        const std::function<void(QPainter&)>& draw, RunRecord* record = nullptr);
    // A transparent picture of `size` holding what `draw` draws through `transform`, in the memory of `replaced`
    // (the picture it replaces) when that fits. Where things land in it is remembered in `members` when they are
    // given, not at all otherwise.
    QImage renderOffscreen(QSize size, const QTransform& transform, const std::function<void(QPainter&)>& draw,
        QImage replaced, std::vector<RunMember>* members = nullptr);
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
    // One of the root's own children covering a block of the view whole with an opaque picture.
    struct OpaqueCover {
        const Node* node = nullptr;
        // In device pixels.
        QRect pixels;
    };
    // The root's child covering the largest block of device pixels whole with an opaque picture: the root's own
    // background would only be painted over there. Its block is empty when there is none.
    OpaqueCover opaquePictureOverView(const QPainter& painter, const Node& root);
    // The root's own fill and stroke, where they show past the opaque picture covering the `hidden` device pixels.
    void paintViewSurface(QPainter& painter, const Node& root, const QRect& hidden);
    // Whether `picture` is opaque all over, worked out once per picture.
    bool isOpaque(const QImage& picture);
    // What the paint drew of `node` where it drew it, when painting the view.
    void remember(const Node& node, const QRectF& bounds, const QTransform& world = {}, qreal opacity = 1);
    // The bounds the last paint left `node` in, when it has not changed since, would be drawn through the same
    // `world` and `opacity`, and lay wholly outside the area being repainted: painting it would all be clipped away.
    std::optional<QRectF> unchangedOutsideRepaint(const Node& node, const QTransform& world, qreal opacity);
    void endFrame();
    // After a paint of the view: a run's picture that the paint did not show is let go, as what it held has changed;
    // the largest of them is kept as the next paint's spare canvas.
    void releaseUnshownPictures();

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
    // While a run's picture is drawn: where the nodes inside it land in it.
    std::vector<RunMember>* m_runMembers = nullptr;
    // The run pictures' contents, by the run.
    std::unordered_map<quint64, RunRecord> m_runs;
    // The largest run picture the last paint of the view let go, kept until the end of the next paint in case a new
    // picture of its size is made there (a page turn's end lets the view's picture go, then composes the still view).
    QImage m_spareCanvas;
    // While paint() repaints part of the view: that part, in view units.
    std::optional<QRect> m_repaintArea;
    // The content stamp a node had when a frame last asked whether it held still, and the answer.
    struct Stillness {
        quint64 stamp = 0;
        quint64 frame = 0;
        bool still = false;
    };
    std::unordered_map<const Node*, Stillness> m_stillness;
    // Paints and screenshots so far.
    quint64 m_frame = 0;
    // What isOpaque found, by picture: a handful of the view's own pictures, asked about every frame.
    std::unordered_map<qint64, bool> m_opaquePictures;
};

// A screenshot of `node` (see ScenePainter::makeScreenshot) made by a painter with its own short-lived caches.
Bitmap makeScreenshot(const Node& node);

} // namespace velmora
