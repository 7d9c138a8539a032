#pragma once

#include <QStringView>

#include <functional>

namespace velmora {

class Bitmap;
class Node;

using FloatSetter = std::function<void(double)>;
using BitmapSetter = std::function<void(const Bitmap&)>;

// The setter of a node's number property named as the form names it ("Position.X", "Position.Y", "Position.Z",
// "Width", "Height", "Opacity", "RotationAngle", "RotationAngle.Y", "Scale.X", "Scale.Y", "BitmapScale" on a
// picture viewer); empty for a name the node does not have.
FloatSetter floatPropertySetter(Node& node, QStringView name);

// The setter of a node's picture property: "Fill.Bitmap.Bitmap" (the fill picture, which makes the fill a bitmap
// fill) or "Bitmap" on a picture control; empty for a name the node does not have.
BitmapSetter bitmapPropertySetter(Node& node, QStringView name);

} // namespace velmora
