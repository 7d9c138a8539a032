#pragma once

#include "platform/Bitmap.h"

#include <QColor>
#include <QMarginsF>
#include <QPainterPath>
#include <QPointF>
#include <QRectF>
#include <QString>
#include <QTransform>

#include <functional>
#include <memory>
#include <vector>

namespace velmora {

class Scene;
class Effect;
class Animation;

// What kind of control a node is; the renderer and the input router switch on it.
enum class NodeKind {
    Rectangle,
    CalloutRectangle,
    Text,
    Label,
    Image,
    ImageViewer,
    Pie,
    TrackBar,
    HueTrackBar,
    ColorPanel,
    Button,
    Layer3D,
    Layout3D,
    Image3D,
    Layout,
};

// How a node places itself in its parent whenever either changes size.
enum class Align { None, Center, Client, Contents };

enum class CursorShape { Default, HandPoint };

enum class FillKind { None, Solid, Bitmap };

struct Fill {
    FillKind kind = FillKind::Solid;
    QColor colour = Qt::white;
    Bitmap bitmap; // stretched over the node when kind is Bitmap
};

struct Stroke {
    bool enabled = true;
    QColor colour = Qt::black;
    qreal thickness = 1.0;
};

enum class MouseButton { Left, Right, Middle };

// A pointer event in the receiving node's local coordinates.
struct PointerEvent {
    MouseButton button = MouseButton::Left;
    QPointF local;
    // The left button is down (the ssLeft of a move's shift state).
    bool leftButtonHeld = false;
};

// One control of the retained scene: a rectangle in its parent's coordinates with a fill, children in paint order,
// effects and animations. 3D nodes (layers, layouts, 3D images) are screen-projected planes whose Position is their
// centre; a 2D node's Position is its top-left corner.
class Node {
public:
    Node(NodeKind kind, QString name);
    virtual ~Node();
    Node(const Node&) = delete;
    Node& operator=(const Node&) = delete;

    NodeKind kind() const { return m_kind; }
    const QString& name() const { return m_name; }
    // True for the screen-projected kinds, whose Position is their centre and whose Z orders them.
    bool is3D() const;

    // --- tree -----------------------------------------------------------------------------------------------
    Node* parent() const { return m_parent; }
    const std::vector<std::unique_ptr<Node>>& children() const { return m_children; }
    // The children from back to front as they are painted (and hit-tested in reverse): 3D children ordered by Z,
    // the larger Z further back; equal Z and 2D children keep their child order.
    std::vector<Node*> childrenInPaintOrder() const;
    // Adds a child on top of its siblings and returns it.
    template <class T> T* add(std::unique_ptr<T> child)
    {
        T* raw = child.get();
        addChild(std::unique_ptr<Node>(std::move(child)));
        return raw;
    }
    // Creates a node of kind T (constructor arguments forwarded), adds it on top and returns it.
    template <class T, class... Args> T* create(Args&&... args)
    {
        return add(std::make_unique<T>(std::forward<Args>(args)...));
    }
    void addChild(std::unique_ptr<Node> child);
    // Detaches a child and hands it back (the caller decides when it dies).
    std::unique_ptr<Node> takeChild(Node* child);
    // Moves this node above its siblings (painted last, hit first).
    void bringToFront();
    // Moves this node below its siblings.
    void sendToBack();
    // The first node of this subtree with the name, depth first; nullptr if none.
    Node* find(const QString& name);
    Scene* scene() const;

    // --- geometry -------------------------------------------------------------------------------------------
    qreal x() const { return m_position.x(); }
    qreal y() const { return m_position.y(); }
    qreal z() const { return m_z; }
    QPointF position() const { return m_position; }
    void setPosition(QPointF position);
    void setX(qreal x) { setPosition({x, m_position.y()}); }
    void setY(qreal y) { setPosition({m_position.x(), y}); }
    void setZ(qreal z);
    qreal width() const { return m_width; }
    qreal height() const { return m_height; }
    void setWidth(qreal width) { setSize(width, m_height); }
    void setHeight(qreal height) { setSize(m_width, height); }
    void setSize(qreal width, qreal height);
    QPointF scale() const { return m_scale; }
    void setScale(QPointF scale);
    void setScale(qreal uniform) { setScale(QPointF(uniform, uniform)); }
    // Rotation about the node's centre in the screen plane, degrees clockwise.
    qreal rotationAngle() const { return m_rotation; }
    void setRotationAngle(qreal degrees);
    // Rotation of a 3D node about its vertical axis, degrees; painted with perspective.
    qreal rotationY() const { return m_rotationY; }
    void setRotationY(qreal degrees);
    Align align() const { return m_align; }
    void setAlign(Align align);
    QMarginsF padding() const { return m_padding; }
    void setPadding(QMarginsF padding);

    // Top-left of the node's untransformed box in its parent (the centre-based Position of 3D nodes made a corner).
    QPointF topLeftInParent() const;
    // Maps a point of this node to the parent's coordinates: scale and rotation about the centre, then offset.
    QTransform toParent() const;
    // Maps a local point to root (view) coordinates.
    QPointF localToAbsolute(QPointF local) const;
    // Maps a root (view) point to this node's local coordinates.
    QPointF absoluteToLocal(QPointF absolute) const;
    // The local box: (0, 0, Width, Height).
    QRectF localRect() const { return {0, 0, m_width, m_height}; }

    // --- appearance -----------------------------------------------------------------------------------------
    qreal opacity() const { return m_opacity; }
    void setOpacity(qreal opacity);
    bool visible() const { return m_visible; }
    void setVisible(bool visible);
    const Fill& fill() const { return m_fill; }
    void setFill(const Fill& fill);
    void setFillKind(FillKind kind);
    void setFillColour(QColor colour);
    // Sets the picture stretched over the node and makes the fill a bitmap fill.
    void setFillBitmap(const Bitmap& bitmap);
    // The fill picture, to be loaded or drawn into in place; marks the node changed (the repaint follows the event).
    Bitmap& editFillBitmap();
    const Stroke& stroke() const { return m_stroke; }
    void setStroke(const Stroke& stroke);
    qreal cornerRadius() const { return m_cornerRadius; }
    void setCornerRadius(qreal radius);
    // Paint this node and everything in it as one picture, made again only when something in it changes: for a
    // stack of layers that mostly stands still. Children are clipped to the node's box.
    bool composeCached() const { return m_composeCached; }
    void setComposeCached(bool on);
    // The shape the fill and the stroke follow, in local coordinates (a rectangle with the corner radius here).
    virtual QPainterPath outline() const;

    // --- input ----------------------------------------------------------------------------------------------
    bool hitTest() const { return m_hitTest; }
    void setHitTest(bool on) { m_hitTest = on; }
    CursorShape cursor() const { return m_cursor; }
    void setCursor(CursorShape cursor) { m_cursor = cursor; }
    // True if the local point lies on the node's shape.
    virtual bool containsLocal(QPointF local) const;

    std::function<void(Node&, const PointerEvent&)> onMouseDown;
    std::function<void(Node&, const PointerEvent&)> onMouseMove;
    std::function<void(Node&, const PointerEvent&)> onMouseUp;
    std::function<void(Node&)> onMouseLeave;
    std::function<void(Node&)> onClick;
    std::function<void(Node&)> onDoubleClick;

    // Delivery from the input router. Controls with a behaviour of their own (track bars, colour panel) override
    // these and still raise the callbacks above; a handler may hide, reorder or defer-delete the node.
    virtual void handleMouseDown(const PointerEvent& event);
    virtual void handleMouseMove(const PointerEvent& event);
    virtual void handleMouseUp(const PointerEvent& event);
    virtual void handleMouseLeave();
    virtual void handleClick();
    virtual void handleDoubleClick();

    // --- user data ------------------------------------------------------------------------------------------
    int tag() const { return m_tag; }
    void setTag(int tag) { m_tag = tag; }
    void* tagObject() const { return m_tagObject; }
    void setTagObject(void* object) { m_tagObject = object; }

    // --- effects and animations (owned children that are not nodes) ----------------------------------------
    const std::vector<std::unique_ptr<Effect>>& effects() const { return m_effects; }
    template <class T> T* addEffect(std::unique_ptr<T> effect)
    {
        T* raw = effect.get();
        attachEffect(std::unique_ptr<Effect>(std::move(effect)));
        return raw;
    }
    void attachEffect(std::unique_ptr<Effect> effect);
    const std::vector<std::unique_ptr<Animation>>& animations() const { return m_animations; }
    template <class T> T* addAnimation(std::unique_ptr<T> animation)
    {
        T* raw = animation.get();
        m_animations.push_back(std::move(animation));
        return raw;
    }

    // Tells the scene that this node looks different now (repaint needed).
    void markChanged();
    // Tells the scene that one of this node's own effects changed: the node looks different, but what it draws
    // before its effects does not.
    void markEffectChanged();
    // Changes whenever this node or anything below it changed; unique across nodes, so render caches key on it.
    quint64 contentStamp() const { return m_contentStamp; }
    // Like contentStamp, but kept when only the node's own effects change: a picture of what the node draws, made
    // before its effects, stays good across the frames of an effect's animation.
    quint64 drawnStamp() const { return m_drawnStamp; }
    // Places this node in its parent by its Align, and its children in it.
    void realign();

private:
    // Gives this node and its ancestors a new content stamp, and a new drawn stamp to all of them but this node when
    // `ownEffectOnly` (an effect's change is a change of what its ancestors draw).
    void stampChange(bool ownEffectOnly);

protected:
    // Called after the size changed, before children realign.
    virtual void sizeChanged() {}
    // No fill and no stroke: for controls without a surface of their own (texts, pictures, containers).
    void removeSurface();

private:
    void realignChildren();

    NodeKind m_kind;
    QString m_name;
    Node* m_parent = nullptr;
    std::vector<std::unique_ptr<Node>> m_children;
    QPointF m_position;
    qreal m_z = 0;
    qreal m_width = 0;
    qreal m_height = 0;
    QPointF m_scale{1, 1};
    qreal m_rotation = 0;
    qreal m_rotationY = 0;
    Align m_align = Align::None;
    QMarginsF m_padding;
    qreal m_opacity = 1;
    bool m_visible = true;
    bool m_composeCached = false;
    Fill m_fill;
    Stroke m_stroke;
    qreal m_cornerRadius = 0;
    bool m_hitTest = true;
    CursorShape m_cursor = CursorShape::Default;
    int m_tag = 0;
    void* m_tagObject = nullptr;
    std::vector<std::unique_ptr<Effect>> m_effects;
    std::vector<std::unique_ptr<Animation>> m_animations;
    quint64 m_contentStamp;
    quint64 m_drawnStamp;

    friend class Scene;
    Scene* m_scene = nullptr; // set on the root only
};

} // namespace velmora
