/*
 * Keeps a tree of nodes, places them in their parents and turns changes of their looks into new
 * stamps and a notice to the scene. Size changes run down the tree, as setSize and realign place a
 * node and then its children; stamps run up it, as stampChange climbs the parent links to the
 * root. Both point mappings are built on toParent, so they agree on scale, turn and offset. A tree
 * without a scene is stamped in the same way, but nobody is notified.
 */
#include "platform/Node.h"

#include "platform/Animation.h"
#include "platform/Effect.h"
#include "platform/PropertyHelpers.h"
#include "platform/Scene.h"

#include <QtMath>

#include <algorithm>
#include <cmath>

namespace velmora {

namespace {

// One counter for all nodes, so a stamp never repeats even when a freed node's address is reused.
quint64 nextContentStamp()
{
    // The first stamp handed out is 1, so 0 is never the stamp of a node.
    static quint64 counter = 0;
    return ++counter;
}

// How far the viewer stands from a turning 3D plane, in multiples of the plane's larger side: close enough that
// the near edge visibly grows, like a card turned over in front of the camera.
constexpr qreal TurnViewDistanceFactor = 2.5;

// Rotation about the vertical axis through the origin, seen in perspective by a viewer `distance` away.
QTransform turnAboutVerticalAxis(qreal degrees, qreal distance)
{
    const qreal radians = qDegreesToRadians(degrees);
    const qreal c = std::cos(radians);
    const qreal s = std::sin(radians);
    // A point at x maps to x * c / w and y / w with w = 1 - x * s / distance. At 30 degrees and
    // distance 250, x = 50 gives w = 0.9 and heights grow by about 1.11, while x = -50 gives w =
    // 1.1 and they shrink.
    return QTransform(c, 0, -s / distance, 0, 1, 0, 0, 0, 1);
}

} // namespace

// The drawn stamp copies the content stamp, which relies on m_contentStamp being declared first in
// the class.
Node::Node(NodeKind kind, QString name)
    : m_kind(kind)
    , m_name(std::move(name))
    , m_contentStamp(nextContentStamp())
    , m_drawnStamp(m_contentStamp)
{
}

// Defined here, where Effect and Animation are included: the header only declares them, and the
// owning pointers need the full types to delete them.
Node::~Node() = default;

bool Node::is3D() const
{
    return m_kind == NodeKind::Layer3D || m_kind == NodeKind::Layout3D || m_kind == NodeKind::Image3D;
}

// Only the root holds the scene pointer, so the result is null for a subtree that hangs under no
// scene.
Scene* Node::scene() const
{
    const Node* node = this;
    while (node->m_parent)
        node = node->m_parent;
    return node->m_scene;
}

void Node::addChild(std::unique_ptr<Node> child)
{
    if (!child)
        return;
    child->m_parent = this;
    m_children.push_back(std::move(child));
    // Needs the parent link set above, since realign reads the parent's box. It does nothing for
    // Align::None, hence the separate markChanged below.
    m_children.back()->realign();
    markChanged();
}

std::unique_ptr<Node> Node::takeChild(Node* child)
{
    auto it = std::find_if(m_children.begin(), m_children.end(), [child](const auto& c) { return c.get() == child; });
    if (it == m_children.end())
        return nullptr;
    // Told while the child is still linked into the tree; after the detach below, scene() on the
    // child would no longer lead here.
    if (Scene* s = scene())
        s->nodeRemoved(child);
    std::unique_ptr<Node> owned = std::move(*it);
    m_children.erase(it);
    owned->m_parent = nullptr;
    markChanged();
    return owned;
}

std::vector<Node*> Node::childrenInPaintOrder() const
{
    std::vector<Node*> order;
    order.reserve(m_children.size());
    for (const auto& child : m_children)
        order.push_back(child.get());
    const auto depth = [](const Node* node) { return node->is3D() ? node->z() : 0.0; };
    // 2D children count as depth 0, so Z values of 5 and -3 put one 3D child behind its 2D
    // siblings and the other in front. The sort must be stable to keep child order among equals.
    std::stable_sort(order.begin(), order.end(), [&](const Node* a, const Node* b) { return depth(a) > depth(b); });
    return order;
}

void Node::bringToFront()
{
    if (!m_parent)
        return;
    auto& siblings = m_parent->m_children;
    auto it = std::find_if(siblings.begin(), siblings.end(), [this](const auto& c) { return c.get() == this; });
    if (it == siblings.end() || it + 1 == siblings.end())
        return;
    // Shifts the later siblings down by one: B of A, B, C, D gives A, C, D, B. Among 3D siblings a
    // differing Z still outranks this order when painting.
    std::rotate(it, it + 1, siblings.end());
    markChanged();
}

void Node::sendToBack()
{
    if (!m_parent)
        return;
    auto& siblings = m_parent->m_children;
    auto it = std::find_if(siblings.begin(), siblings.end(), [this](const auto& c) { return c.get() == this; });
    if (it == siblings.end() || it == siblings.begin())
        return;
    std::rotate(siblings.begin(), it, it + 1);
    markChanged();
}

Node* Node::find(const QString& name)
{
    if (m_name == name)
        return this;
    for (const auto& child : m_children)
        if (Node* hit = child->find(name))
            return hit;
    return nullptr;
}

void Node::setPosition(QPointF position)
{
    // QPointF compares approximately, so a move too small to tell apart is dropped without a
    // repaint.
    if (position == m_position)
        return;
    m_position = position;
    markChanged();
}

void Node::setZ(qreal z)
{
    if (z == m_z)
        return;
    m_z = z;
    markChanged();
}

void Node::setSize(qreal width, qreal height)
{
    if (width == m_width && height == m_height)
        return;
    m_width = width;
    m_height = height;
    sizeChanged();
    // The alignment has the last word: a Client node set to width 50 in an area 200 wide returns
    // to 200, and sizeChanged runs a second time. Children are realigned after this, against the
    // final size.
    realign();
    realignChildren();
    markChanged();
}

void Node::setScale(QPointF scale)
{
    if (scale == m_scale)
        return;
    m_scale = scale;
    markChanged();
}

void Node::setRotationAngle(qreal degrees)
{
    if (degrees == m_rotation)
        return;
    m_rotation = degrees;
    markChanged();
}

void Node::setComposeCached(bool on)
{
    if (on == m_composeCached)
        return;
    m_composeCached = on;
    markChanged();
}

void Node::setRotationY(qreal degrees)
{
    if (degrees == m_rotationY)
        return;
    m_rotationY = degrees;
    markChanged();
}

// Changing to Align::None leaves position and size as they are and stamps nothing.
void Node::setAlign(Align align)
{
    if (align == m_align)
        return;
    m_align = align;
    realign();
}

void Node::setPadding(QMarginsF padding)
{
    if (padding == m_padding)
        return;
    m_padding = padding;
    // Padding shows only through the children it moves, and each aligned child stamps this node on
    // its way to the root.
    realignChildren();
}

void Node::realign()
{
    if (!m_parent || m_align == Align::None)
        return;
    const QRectF area = m_align == Align::Contents ? m_parent->localRect()
                                                    : m_parent->localRect().marginsRemoved(m_parent->m_padding);
    if (m_align == Align::Client || m_align == Align::Contents) {
        // Written directly, as setSize would call realign again. The test spares the whole subtree
        // a new layout when the area is unchanged.
        if (m_width != area.width() || m_height != area.height()) {
            m_width = area.width();
            m_height = area.height();
            sizeChanged();
            realignChildren();
        }
    }
    const QPointF centre = area.center();
    setPosition(is3D() ? centre : QPointF(centre.x() - m_width / 2, centre.y() - m_height / 2));
    // setPosition stamps only a move; this covers a new size at the same position.
    markChanged();
}

void Node::realignChildren()
{
    for (const auto& child : m_children)
        child->realign();
}

QPointF Node::topLeftInParent() const
{
    return is3D() ? QPointF(m_position.x() - m_width / 2, m_position.y() - m_height / 2) : m_position;
}

QTransform Node::toParent() const
{
    // A 2D control scales from its top-left corner; a 3D plane scales about its centre. Both rotate about the
    // centre of what they show.
    QTransform t;
    if (is3D()) {
        const QPointF centre(m_width / 2, m_height / 2);
        // Each product is applied after those before it. A plane of 100 by 50 at scale 2 and
        // position (300, 200) takes its corner (0, 0) to (-50, -25), then (-100, -50), then (200,
        // 150).
        t.translate(-centre.x(), -centre.y());
        t *= QTransform::fromScale(m_scale.x(), m_scale.y());
        if (m_rotationY != 0) {
            // With positive scales a point lies at most half the larger side from the axis, so the
            // perspective divisor stays at 0.8 or more. The 1.0 keeps the distance above zero for
            // an empty plane.
            const qreal distance = TurnViewDistanceFactor * std::max({m_width * m_scale.x(), m_height * m_scale.y(), 1.0});
            t *= turnAboutVerticalAxis(m_rotationY, distance);
        }
        t *= QTransform().rotate(m_rotation);
        t *= QTransform::fromTranslate(m_position.x(), m_position.y());
        return t;
    }
    // The centre is taken after scaling, because the rotation follows the scale: 100 by 50 at
    // scale 2 turns about (100, 50).
    const QPointF centre(m_width * m_scale.x() / 2, m_height * m_scale.y() / 2);
    t = QTransform::fromScale(m_scale.x(), m_scale.y());
    if (m_rotation != 0) {
        t *= QTransform::fromTranslate(-centre.x(), -centre.y());
        t *= QTransform().rotate(m_rotation);
        t *= QTransform::fromTranslate(centre.x(), centre.y());
    }
    t *= QTransform::fromTranslate(m_position.x(), m_position.y());
    return t;
}

QPointF Node::localToAbsolute(QPointF local) const
{
    QPointF p = local;
    // Stops before the root's own transform, as the root's coordinates are the absolute ones.
    for (const Node* node = this; node && node->m_parent; node = node->m_parent)
        p = node->toParent().map(p);
    return p;
}

QPointF Node::absoluteToLocal(QPointF absolute) const
{
    QTransform total;
    for (const Node* node = this; node && node->m_parent; node = node->m_parent)
        total *= node->toParent();
    bool invertible = false;
    const QTransform inverse = total.inverted(&invertible);
    // A node or ancestor scaled to zero has no inverse; the far-off point then falls outside
    // ordinary boxes.
    return invertible ? inverse.map(absolute) : QPointF(-1e9, -1e9);
}

void Node::setOpacity(qreal opacity)
{
    if (opacity == m_opacity)
        return;
    m_opacity = opacity;
    markChanged();
}

void Node::setVisible(bool visible)
{
    if (visible == m_visible)
        return;
    m_visible = visible;
    markChanged();
}

void Node::setFill(const Fill& fill)
{
    m_fill = fill;
    markChanged();
}

void Node::setFillKind(FillKind kind)
{
    if (kind == m_fill.kind)
        return;
    m_fill.kind = kind;
    markChanged();
}

void Node::setFillColour(QColor colour)
{
    if (colour == m_fill.colour)
        return;
    m_fill.colour = colour;
    markChanged();
}

void Node::setFillBitmap(const Bitmap& bitmap)
{
    m_fill.bitmap.assign(bitmap);
    m_fill.kind = FillKind::Bitmap;
    markChanged();
}

// Leaves the fill kind alone, so the picture shows only once the kind is Bitmap.
Bitmap& Node::editFillBitmap()
{
    markChanged();
    return m_fill.bitmap;
}

void Node::removeSurface()
{
    m_fill.kind = FillKind::None;
    m_stroke.enabled = false;
    markChanged();
}

void Node::setStroke(const Stroke& stroke)
{
    m_stroke = stroke;
    markChanged();
}

void Node::setCornerRadius(qreal radius)
{
    if (radius == m_cornerRadius)
        return;
    m_cornerRadius = radius;
    markChanged();
}

bool Node::containsLocal(QPointF local) const { return localRect().contains(local); }

QPainterPath Node::outline() const
{
    QPainterPath path;
    // Limited to half the shorter side: radius 30 on 100 by 20 becomes 10, giving round ends.
    const qreal radius = std::min({m_cornerRadius, m_width / 2, m_height / 2});
    if (radius > 0)
        path.addRoundedRect(localRect(), radius, radius);
    else
        path.addRect(localRect());
    return path;
}

void Node::handleMouseDown(const PointerEvent& event) { raise(onMouseDown, *this, event); }

void Node::handleMouseMove(const PointerEvent& event) { raise(onMouseMove, *this, event); }

void Node::handleMouseUp(const PointerEvent& event) { raise(onMouseUp, *this, event); }

void Node::handleMouseLeave() { raise(onMouseLeave, *this); }

void Node::handleClick() { raise(onClick, *this); }

void Node::handleDoubleClick() { raise(onDoubleClick, *this); }

// The effect must not be null, unlike a child given to addChild. Until the owner is set here,
// changes to the effect notify nobody.
void Node::attachEffect(std::unique_ptr<Effect> effect)
{
    effect->m_owner = this;
    m_effects.push_back(std::move(effect));
    markChanged();
}

void Node::markChanged() { stampChange(false); }

void Node::markEffectChanged() { stampChange(true); }

void Node::stampChange(bool ownEffectOnly)
{
    const quint64 stamp = nextContentStamp();
    Node* top = this;
    // All nodes on the path share one stamp. If an effect of C changes, with C in B in A, C keeps
    // its drawn stamp while B and A get new ones, since their pictures contain C with its effect.
    for (Node* node = this; node; node = node->m_parent) {
        node->m_contentStamp = stamp;
        if (node != this || !ownEffectOnly)
            node->m_drawnStamp = stamp;
        top = node;
    }
    if (top->m_scene)
        top->m_scene->nodeChanged(this);
}

void Effect::setEnabled(bool on)
{
    if (on == m_enabled)
        return;
    m_enabled = on;
    changed();
}

void Effect::changed()
{
    if (m_owner)
        m_owner->markEffectChanged();
}

} // namespace velmora
