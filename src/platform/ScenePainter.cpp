#include "platform/ScenePainter.h"

#include "platform/Animation.h"
#include "platform/ControlPainters.h"
#include "platform/DirtyRegion.h"
#include "platform/Effect.h"
#include "platform/Node.h"
#include "platform/ImageNode.h"
#include "platform/PictureBlit.h"
#include "platform/Scene.h"
#include "platform/VisibleBounds.h"

#include <QHashFunctions>
#include <QPaintDevice>
#include <QPaintEngine>

#include <algorithm>
#include <functional>
#include <optional>
#include <utility>
#include <vector>
#include <cmath>

namespace velmora {

namespace {

// Effects work on a picture of the node at its painted resolution, within limits that keep memory sane.
constexpr qreal MaxEffectSide = 4096;

bool hasEnabledEffects(const Node& node)
{
    return std::any_of(node.effects().begin(), node.effects().end(), [](const auto& e) { return e->enabled(); });
}

// The smallest share of its painted size that any of the node's effects may be worked out at.
double workScale(const Node& node, QSize pixels)
{
    double scale = 1;
    for (const auto& effect : node.effects())
        if (effect->enabled())
            scale = std::min(scale, std::clamp(effect->workScale(pixels), 0.0, 1.0));
    return scale;
}

quint64 effectsKey(const Node& node)
{
    size_t seed = 0;
    for (const auto& effect : node.effects())
        if (effect->enabled())
            seed = qHashMulti(seed, effect.get(), effect->cacheKey());
    return seed;
}

// What a node's own fill and stroke look like, for telling pictures that hold them apart.
size_t surfaceKey(const Node& node)
{
    const Fill& fill = node.fill();
    const Stroke& stroke = node.stroke();
    return qHashMulti(0, static_cast<int>(fill.kind), fill.colour.rgba(),
        fill.kind == FillKind::Bitmap ? fill.bitmap.cacheKey() : 0, stroke.enabled, stroke.colour.rgba(),
        stroke.thickness, node.width(), node.height(), node.cornerRadius());
}

// True when an animation runs on `node` or on anything shown in it.
bool animatesShown(const Node& node)
{
    if (!node.visible())
        return false;
    const auto& animations = node.animations();
    if (std::any_of(animations.begin(), animations.end(), [](const auto& a) { return a->running(); }))
        return true;
    const auto& children = node.children();
    return std::any_of(children.begin(), children.end(), [](const auto& child) { return animatesShown(*child); });
}

bool isDrawable(const QTransform& t)
{
    const qreal entries[] = { t.m11(), t.m12(), t.m13(), t.m21(), t.m22(), t.m23(), t.m31(), t.m32(), t.m33() };
    return std::all_of(std::begin(entries), std::end(entries), [](qreal v) { return std::isfinite(v); })
        && t.isInvertible();
}

// Tells a node's picture before its effects from the picture after them, which is kept under the node's identity.
constexpr quint64 DrawnPictureTag = 1;

// Pictures made of a node's content are kept per node.
quint64 NodeIdentity(const Node& node)
{
    return static_cast<quint64>(reinterpret_cast<quintptr>(&node));
}

int pixelSide(qreal side)
{
    return std::isfinite(side) ? static_cast<int>(std::ceil(std::clamp(side, 0.0, MaxEffectSide))) : 0;
}

// The pixel size a node's local box covers under `world`.
QSize paintedPixels(const Node& node, const QTransform& world, qreal ratio)
{
    const qreal scaleX = std::hypot(world.m11(), world.m12()) * ratio;
    const qreal scaleY = std::hypot(world.m21(), world.m22()) * ratio;
    return { pixelSide(node.width() * scaleX), pixelSide(node.height() * scaleY) };
}

// The bounds of the area a window is repainting, in view units; nothing when the whole device is painted.
std::optional<QRect> repaintedArea(const QPainter& painter)
{
    const QRegion repainted = painter.paintEngine() ? painter.paintEngine()->systemClip() : QRegion();
    if (repainted.isEmpty())
        return std::nullopt;
    // The region comes in device pixels.
    const qreal ratio = devicePixelRatio(painter);
    const QRectF box = repainted.boundingRect();
    return QRectF(box.topLeft() / ratio, box.size() / ratio).toAlignedRect();
}

// True when a new picture of `size` may be drawn in the memory of `old`: it is of `size`, whole (not cut by trimming),
// held nowhere else and laid out as premultiplied ARGB (an opaque picture kept as RGB32 has the same bytes).
bool fitsAsCanvas(QImage& old, QSize size)
{
    const bool sameLayout = old.format() == QImage::Format_ARGB32_Premultiplied || old.format() == QImage::Format_RGB32;
    return old.size() == size && sameLayout && old.isDetached() && old.offset().isNull()
        && old.reinterpretAsFormat(QImage::Format_ARGB32_Premultiplied);
}

// A picture of `size` to draw a new picture in: the memory of `replaced`, the picture it replaces, or else of
// `spare`, a picture let go lately, when one fits; new memory otherwise, with the spare let go first, so that it
// never adds to what is held. A view-sized picture's memory comes fresh from the system, and touching its pages cost
// most of the time of composing a still view at 1920 x 1080.
QImage canvasFrom(QImage replaced, QSize size, QImage& spare)
{
    if (fitsAsCanvas(replaced, size))
        return replaced;
    QImage spared = std::exchange(spare, QImage());
    if (fitsAsCanvas(spared, size))
        return spared;
    replaced = QImage();
    spared = QImage();
    return QImage(size, QImage::Format_ARGB32_Premultiplied);
}

// `part` back on a clear picture of `pixels`, for an effect that wants the whole picture.
QImage onClear(const QImage& part, QSize pixels)
{
    if (part.size() == pixels && part.offset().isNull())
        return part;
    QImage whole(pixels, QImage::Format_ARGB32_Premultiplied);
    whole.fill(Qt::transparent);
    if (!part.isNull())
        QPainter(&whole).drawImage(part.offset(), part);
    return whole;
}

} // namespace

void ScenePainter::paint(QPainter& painter, const Scene& scene)
{
    const Node& root = scene.root();
    ++m_paintCount;
    ++m_frame;
    m_recordingBounds = true;
    m_repaintArea = repaintedArea(painter);
    // The root is the view itself: its box is the device, so its own transform is not applied (as in
    // LocalToAbsolute).
    painter.save();
    const qreal opacity = std::clamp(root.opacity(), 0.0, 1.0);
    if (hasEnabledEffects(root)) {
        paintContents(painter, root, opacity);
    } else {
        const OpaqueCover cover = opacity == 1 ? opaquePictureOverView(painter, root) : OpaqueCover();
        const Under surface { surfaceKey(root), [&](QPainter& onto) { paintViewSurface(onto, root, cover.pixels); } };
        // A still stretch of the view's layers that holds the opaque picture under them all is one opaque picture,
        // blitted as a plain copy; layers over the view without it are left sparse: a picture of them all would be
        // blended over the whole of the view.
        paintChildrenInRuns(painter, root, opacity, root.localRect(), &surface,
            [&cover](const std::vector<const Node*>& run) {
                return std::find(run.begin(), run.end(), cover.node) != run.end();
            });
    }
    painter.restore();
    remember(root, root.localRect());
    m_recordingBounds = false;
    m_repaintArea.reset();
    std::erase_if(m_painted, [this](const auto& item) { return item.second.paint != m_paintCount; });
    m_paintedRevision = scene.revision();
    releaseUnshownPictures();
    endFrame();
}

void ScenePainter::paintViewSurface(QPainter& painter, const Node& root, const QRect& hidden)
{
    if (hidden.isEmpty()) {
        paintSurface(painter, root);
        return;
    }
    // Where an opaque picture covers the view, its own background is painted only where that leaves it showing: on
    // the view, not at all when only a part under the picture is repainted.
    if (!m_runMembers && m_repaintArea && hidden.contains(*m_repaintArea))
        return;
    painter.save();
    painter.setClipRegion(
        QRegion(0, 0, painter.device()->width(), painter.device()->height()) - hidden, Qt::IntersectClip);
    paintSurface(painter, root);
    painter.restore();
}

ScenePainter::OpaqueCover ScenePainter::opaquePictureOverView(const QPainter& painter, const Node& root)
{
    if (!painter.device())
        return {};
    OpaqueCover largest;
    for (const Node* child : root.childrenInPaintOrder()) {
        const auto* image = dynamic_cast<const ImageNode*>(child);
        if (!image || !child->visible() || child->opacity() < 1 || hasEnabledEffects(*child) || image->bitmap().isEmpty())
            continue;
        const QTransform world = child->toParent() * painter.worldTransform();
        if (world.type() > QTransform::TxScale)
            continue;
        // Only the device pixels the picture covers whole.
        const QRectF covered = world.mapRect(image->localRect() & image->pictureRect());
        const QRect whole = wholePixelsIn(covered);
        // A placed picture is opaque: over opaque pixels it leaves them opaque, and asking about them does not
        // draw it in.
        if (qint64(whole.width()) * whole.height() > qint64(largest.pixels.width()) * largest.pixels.height()
            && isOpaque(image->bitmap().pixelsUnderPlaced()))
            largest = { child, whole };
    }
    return largest;
}

bool ScenePainter::isOpaque(const QImage& picture)
{
    // Pictures that were replaced leave their answers behind; a few are harmless, more are started afresh.
    constexpr std::size_t MaxRemembered = 16;
    if (m_opaquePictures.size() > MaxRemembered)
        m_opaquePictures.clear();
    const auto [found, added] = m_opaquePictures.try_emplace(picture.cacheKey(), false);
    if (added)
        found->second = IsOpaque(picture);
    return found->second;
}

Bitmap ScenePainter::makeScreenshot(const Node& node, qreal scale)
{
    const QSize pixels(pixelSide(node.width() * scale), pixelSide(node.height() * scale));
    if (pixels.isEmpty())
        return {};
    ++m_frame;
    QImage shot(pixels, QImage::Format_ARGB32_Premultiplied);
    shot.fill(Qt::transparent);
    {
        QPainter painter(&shot);
        painter.scale(scale, scale);
        paintContents(painter, node, 1.0);
    }
    endFrame();
    return Bitmap(std::move(shot));
}

RecordedDrawing ScenePainter::recordScreenshot(const Node& node, const QTransform& transform, QSize pixels)
{
    ++m_frame;
    DrawingRecorder recorder(pixels);
    {
        QPainter painter(&recorder);
        painter.setTransform(transform);
        paintContents(painter, node, 1.0);
    }
    endFrame();
    return recorder.take();
}

std::size_t ScenePainter::cachedPictureCount() const
{
    return m_scaledPictures.size() + m_effectResults.size() + m_generated.size();
}

qsizetype ScenePainter::cachedPictureBytes() const
{
    return m_scaledPictures.pictureBytes() + m_effectResults.pictureBytes() + m_generated.pictureBytes();
}

std::optional<QRectF> ScenePainter::paintedBounds(const Node& node) const
{
    for (const Node* n = &node; n; n = n->parent())
        if (const auto found = m_painted.find(n); found != m_painted.end())
            return found->second.bounds;
    return std::nullopt;
}

void ScenePainter::remember(const Node& node, const QRectF& bounds, const QTransform& world, qreal opacity)
{
    if (!m_recordingBounds)
        return;
    if (m_runMembers)
        m_runMembers->push_back({ &node, bounds, world, opacity });
    else
        m_painted[&node] = { bounds, node.contentStamp(), world, opacity, m_paintCount };
}

std::optional<QRectF> ScenePainter::unchangedOutsideRepaint(const Node& node, const QTransform& world, qreal opacity)
{
    // A run's picture holds all of its nodes, wherever the repaint is.
    if (!m_recordingBounds || !m_repaintArea || m_runMembers)
        return std::nullopt;
    const auto found = m_painted.find(&node);
    if (found == m_painted.end())
        return std::nullopt;
    PaintedNode& last = found->second;
    if (last.contentStamp != node.contentStamp() || last.world != world || last.opacity != opacity
        || PaintedArea(last.bounds).intersects(*m_repaintArea))
        return std::nullopt;
    last.paint = m_paintCount;
    return last.bounds;
}

void ScenePainter::releaseUnshownPictures()
{
    // A spare the paint did not use is let go; a picture let go now is the next paint's spare.
    m_spareCanvas = QImage();
    std::erase_if(m_runs, [this](const auto& item) {
        if (item.second.shownInPaint == m_paintCount)
            return false;
        QImage released = m_effectResults.take(item.second.key);
        if (released.sizeInBytes() > m_spareCanvas.sizeInBytes())
            m_spareCanvas = std::move(released);
        return true;
    });
}

void ScenePainter::endFrame()
{
    m_scaledPictures.endFrame();
    m_effectResults.endFrame();
    m_generated.endFrame();
}

QRectF ScenePainter::paintNode(QPainter& painter, const Node& node, qreal parentOpacity)
{
    const qreal opacity = parentOpacity * std::clamp(node.opacity(), 0.0, 1.0);
    const QTransform world = node.toParent() * painter.worldTransform();
    // Most repaints cover a small part of the view: what lies elsewhere and did not change is left as it is.
    if (const std::optional<QRectF> kept = unchangedOutsideRepaint(node, world, opacity))
        return *kept;
    QRectF painted;
    // A plane seen exactly edge-on (a card turned by 90 degrees) has no area to show; a node placed with values that
    // are not numbers shows nothing either.
    if (node.visible() && opacity > 0 && isDrawable(world)) {
        painter.save();
        painter.setTransform(world);
        painted = paintContents(painter, node, opacity);
        painter.restore();
    }
    remember(node, painted, world, opacity);
    return painted;
}

QRectF ScenePainter::paintContents(QPainter& painter, const Node& node, qreal opacity)
{
    const QTransform world = painter.worldTransform();
    const QRectF box = world.mapRect(node.localRect());
    if (hasEnabledEffects(node)) {
        const QSize painted = paintedPixels(node, world, devicePixelRatio(painter));
        const double scale = workScale(node, painted);
        const QSize pixels = scale < 1 ? (QSizeF(painted) * scale).toSize() : painted;
        if (pixels.isEmpty())
            return {};
        const QImage& filtered = composedImage(node, pixels);
        if (filtered.isNull())
            return box;
        painter.setOpacity(opacity);
        const QRectF target = placedPart(node.localRect(), QSizeF(pixels), filtered);
        // A result worked out smaller changes with the effect; drawn larger once, it is not worth keeping.
        if (pixels != painted)
            drawSampled(painter, filtered, target);
        else if (!blitAtNearestPixel(painter, filtered, target))
            drawPicture(painter, m_scaledPictures, filtered, target);
        return box;
    }
    if (node.composeCached() && world.type() <= QTransform::TxScale) {
        if (stillSinceLastFrame(node) && paintComposed(painter, node, opacity, box))
            return box;
        return paintInRuns(painter, node, opacity, box);
    }
    painter.setOpacity(opacity);
    paintSurface(painter, node);
    return box | paintChildren(painter, node, opacity);
}

QRectF ScenePainter::paintInRuns(QPainter& painter, const Node& node, qreal opacity, const QRectF& box)
{
    // Something inside is changing: only what changes is painted picture by picture; the still children between
    // the changing ones are blitted as one cached picture per run.
    painter.setOpacity(opacity);
    paintSurface(painter, node);
    return box
        | paintChildrenInRuns(
            painter, node, opacity, box, nullptr, [](const std::vector<const Node*>&) { return true; });
}

QRectF ScenePainter::paintChildrenInRuns(QPainter& painter, const Node& node, qreal opacity, const QRectF& box,
    const Under* under, const std::function<bool(const std::vector<const Node*>&)>& composes)
{
    QRectF painted;
    const auto drawUnder = [&] {
        if (!under)
            return;
        painter.save();
        painter.setOpacity(opacity);
        under->draw(painter);
        painter.restore();
        under = nullptr;
    };
    std::vector<const Node*> run;
    int runStart = 0;
    int index = 0;
    const auto flush = [&] {
        if (run.empty())
            return;
        // What lies under the children goes into the first run's picture when nothing was painted before it.
        if (run.size() > 1 && composes(run) && paintRun(painter, node, run, runStart, opacity, box, under)) {
            under = nullptr;
        } else {
            drawUnder();
            for (const Node* child : run)
                painted |= paintNode(painter, *child, opacity);
        }
        run.clear();
    };
    for (const Node* child : node.childrenInPaintOrder()) {
        if (stillSinceLastFrame(*child)) {
            if (run.empty())
                runStart = index;
            run.push_back(child);
        } else {
            flush();
            drawUnder();
            painted |= paintNode(painter, *child, opacity);
        }
        ++index;
    }
    flush();
    drawUnder();
    return painted;
}

bool ScenePainter::paintRun(QPainter& painter, const Node& node, const std::vector<const Node*>& run, int runStart,
    qreal opacity, const QRectF& box, const Under* under)
{
    size_t contents = under ? under->key : 0;
    for (const Node* child : run)
        contents = qHashMulti(contents, child, child->contentStamp());
    const quint64 source = qHashMulti(NodeIdentity(node), runStart);
    return blitAligned(
        painter, box, source, contents, opacity,
        [&](QPainter& inner) {
            if (under)
                under->draw(inner);
            for (const Node* child : run)
                paintNode(inner, *child, 1.0);
        },
        &m_runs[source]);
}

bool ScenePainter::stillSinceLastFrame(const Node& node)
{
    // While something in the node changes from frame to frame, a picture of it would be made and thrown away every
    // frame; it is painted directly until it holds still. An animation whose steps come a little slower than the
    // frames (the lips' 23 ms steps under the hair change's 20 ms ticks) shows the same step in two frames now and
    // then: a changing node whose animation still runs is not still yet.
    // Asked again within one frame (about a composed child of the view), it answers as it did the first time.
    const quint64 stamp = node.contentStamp();
    const auto [seen, first] = m_stillness.try_emplace(&node, Stillness { stamp, m_frame, false });
    Stillness& last = seen->second;
    if (!first && last.frame != m_frame)
        last = { stamp, m_frame, last.stamp == stamp && (last.still || !animatesShown(node)) };
    return last.still;
}

bool ScenePainter::paintComposed(QPainter& painter, const Node& node, qreal opacity, const QRectF& box)
{
    return blitAligned(painter, box, NodeIdentity(node), node.contentStamp(), opacity, [&](QPainter& inner) {
        paintSurface(inner, node);
        paintChildren(inner, node, 1.0);
    });
}

bool ScenePainter::blitAligned(QPainter& painter, const QRectF& box, quint64 source, size_t contents, qreal opacity,
    const std::function<void(QPainter&)>& draw, RunRecord* record)
{
    // The picture covers whole device pixels (of a high-density screen too, not of the view) and keeps the box's
    // fraction of a pixel inside it, so blitting it unscaled gives exactly what drawing straight onto the view would
    // have given.
    const qreal ratio = devicePixelRatio(painter);
    const QTransform toDevice = QTransform::fromScale(ratio, ratio);
    const QRect pixels = toDevice.mapRect(box).toAlignedRect();
    if (pixels.isEmpty() || std::max(pixels.width(), pixels.height()) > MaxEffectSide)
        return false;
    const QTransform placed
        = painter.worldTransform() * toDevice * QTransform::fromTranslate(-pixels.left(), -pixels.top());
    // Most of a picture of the doll is clear: where that changes nothing, only the rest is kept.
    const bool trim = trimsExactly(painter, ratio);
    const RenderKey key { source, qHashMulti(contents, placed.m11(), placed.m22(), placed.dx(), placed.dy(), trim),
        pixels.width(), pixels.height() };
    const QImage* picture = m_effectResults.find(key);
    if (!picture || (record && record->key != key)) {
        std::vector<RunMember>* members = record ? &record->members : nullptr;
        if (record) {
            record->key = key;
            record->members.clear();
        }
        QImage replaced = m_effectResults.takeLatest(source);
        picture = &m_effectResults.store(
            key, keptForBlitting(renderOffscreen(pixels.size(), placed, draw, std::move(replaced), members), trim));
    }
    painter.save();
    painter.setWorldTransform(toDevice.inverted());
    painter.setOpacity(opacity);
    painter.drawImage(placedPart(QRectF(pixels), QSizeF(pixels.size()), *picture).topLeft(), *picture);
    painter.restore();
    if (record) {
        record->shownInPaint = m_paintCount;
        // From the picture's pixels back to where the painter's own world transform takes things.
        const QTransform toPainter = (toDevice * QTransform::fromTranslate(-pixels.left(), -pixels.top())).inverted();
        for (const RunMember& member : record->members)
            remember(*member.node, toPainter.mapRect(member.bounds), member.world * toPainter, member.opacity);
    }
    return true;
}

QImage ScenePainter::renderOffscreen(QSize size, const QTransform& transform,
    const std::function<void(QPainter&)>& draw, QImage replaced, std::vector<RunMember>* members)
{
    QImage picture = canvasFrom(std::move(replaced), size, m_spareCanvas);
    picture.fill(Qt::transparent);
    // What is drawn into the picture is not drawn on the view: the paint remembers the picture's place, and where
    // the nodes inside land only when the picture is a run's.
    const bool recording = std::exchange(m_recordingBounds, members != nullptr);
    std::vector<RunMember>* outerMembers = std::exchange(m_runMembers, members);
    {
        QPainter painter(&picture);
        painter.setTransform(transform);
        draw(painter);
    }
    m_runMembers = outerMembers;
    m_recordingBounds = recording;
    return picture;
}

const QImage& ScenePainter::composedImage(const Node& node, QSize pixels)
{
    const RenderKey key { NodeIdentity(node), qHashMulti(0, node.contentStamp(), effectsKey(node)), pixels.width(),
        pixels.height() };
    if (const QImage* cached = m_effectResults.find(key))
        return *cached;
    m_effectResults.eraseLatest(key.source);
    QImage filtered = drawnImage(node, pixels);
    for (const auto& effect : node.effects())
        if (effect->enabled())
            filtered = effect->apply(onClear(filtered, pixels));
    return m_effectResults.store(key, std::move(filtered));
}

const QImage& ScenePainter::drawnImage(const Node& node, QSize pixels)
{
    // While an effect animates, what the node draws under it stays the same: it is drawn once, not every frame.
    const RenderKey key { qHashMulti(NodeIdentity(node), DrawnPictureTag), node.drawnStamp(), pixels.width(),
        pixels.height() };
    if (const QImage* cached = m_effectResults.find(key))
        return *cached;
    QImage replaced = m_effectResults.takeLatest(key.source);
    const QTransform toPixels = QTransform::fromScale(
        pixels.width() / std::max(node.width(), 1e-9), pixels.height() / std::max(node.height(), 1e-9));
    const auto draw = [&](QPainter& inner) {
        paintSurface(inner, node);
        paintChildren(inner, node, 1.0);
    };
    return m_effectResults.store(key, renderOffscreen(pixels, toPixels, draw, std::move(replaced)));
}

void ScenePainter::paintSurface(QPainter& painter, const Node& node)
{
    const Fill& fill = node.fill();
    const Stroke& stroke = node.stroke();
    const bool fills = fill.kind == FillKind::Solid || (fill.kind == FillKind::Bitmap && !fill.bitmap.isEmpty());
    const bool strokes = stroke.enabled && stroke.thickness > 0 && stroke.colour.alpha() > 0;
    if (fills || strokes) {
        const QPainterPath outline = node.outline();
        QPainterPath box;
        box.addRect(node.localRect());
        const bool plainBox = outline == box;
        painter.save();
        painter.setRenderHint(QPainter::Antialiasing, !plainBox);
        if (fill.kind == FillKind::Solid && plainBox) {
            painter.fillRect(node.localRect(), fill.colour);
        } else if (fill.kind == FillKind::Solid) {
            painter.fillPath(outline, fill.colour);
        } else if (fills) {
            painter.save();
            if (!plainBox)
                painter.setClipPath(outline, Qt::IntersectClip);
            drawPicture(painter, m_scaledPictures, fill.bitmap.image(), node.localRect());
            painter.restore();
        }
        if (strokes)
            painter.strokePath(outline, QPen(stroke.colour, stroke.thickness));
        painter.restore();
    }
    PaintCaches caches { m_scaledPictures, m_generated };
    painter.save();
    paintControl(painter, node, caches);
    painter.restore();
}

QRectF ScenePainter::paintChildren(QPainter& painter, const Node& node, qreal opacity)
{
    QRectF painted;
    for (const Node* child : node.childrenInPaintOrder())
        painted |= paintNode(painter, *child, opacity);
    return painted;
}

Bitmap makeScreenshot(const Node& node)
{
    ScenePainter painter;
    return painter.makeScreenshot(node);
}

} // namespace velmora
