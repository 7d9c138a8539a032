/*
 * Turns a property name into a function that sets that property on a given node, so the name is
 * looked up once and not at each step of an animation. Names common to nodes come from a table;
 * those belonging to one kind of node are matched separately after a dynamic_cast. The returned
 * functions refer to the node without owning it, so they must not be called after it is gone.
 */
#include "platform/animations/AnimatedProperty.h"

#include "platform/ImageNode.h"
#include "platform/Node.h"

#include <array>
#include <utility>

namespace velmora {

namespace {

using NodeFloatSetter = void (*)(Node&, double);

// The two Scale entries read the other axis at the time of the call, so animations of X and Y can
// run together: setting X to 3 on a scale of (1, 2) gives (3, 2).
const std::array<std::pair<QStringView, NodeFloatSetter>, 10> NodeFloatProperties { {
    { u"Position.X", [](Node& n, double v) { n.setX(v); } },
    { u"Position.Y", [](Node& n, double v) { n.setY(v); } },
    { u"Position.Z", [](Node& n, double v) { n.setZ(v); } },
    { u"Width", [](Node& n, double v) { n.setWidth(v); } },
    { u"Height", [](Node& n, double v) { n.setHeight(v); } },
    { u"Opacity", [](Node& n, double v) { n.setOpacity(v); } },
    { u"RotationAngle", [](Node& n, double v) { n.setRotationAngle(v); } },
    { u"RotationAngle.Y", [](Node& n, double v) { n.setRotationY(v); } },
    { u"Scale.X", [](Node& n, double v) { n.setScale(QPointF(v, n.scale().y())); } },
    { u"Scale.Y", [](Node& n, double v) { n.setScale(QPointF(n.scale().x(), v)); } },
} };

} // namespace

FloatSetter floatPropertySetter(Node& node, QStringView name)
{
    for (const auto& property : NodeFloatProperties)
        if (name == property.first)
            return [&node, setter = property.second](double value) { setter(node, value); };
    if (name == u"BitmapScale")
        if (auto* viewer = dynamic_cast<ImageViewerNode*>(&node))
            return [viewer](double value) { viewer->setBitmapScale(value); };
    // An unknown name, or a node of the wrong type, gives an empty std::function; calling that
    // throws, so test it first.
    return {};
}

BitmapSetter bitmapPropertySetter(Node& node, QStringView name)
{
    if (name == u"Fill.Bitmap.Bitmap")
        return [&node](const Bitmap& bitmap) { node.setFillBitmap(bitmap); };
    if (name == u"Bitmap")
        if (auto* image = dynamic_cast<ImageNode*>(&node))
            return [image](const Bitmap& bitmap) { image->setBitmap(bitmap); };
    return {};
}

} // namespace velmora
