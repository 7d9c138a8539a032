#pragma once

#include <QPointF>

namespace velmora {

class Node;

// Moves a 2D control so that its centre lies at `centre` (its size stays).
void CentreAt(Node& control, QPointF centre);

// Moves a 2D control vertically so that its centre lies at `y`.
void CentreYAt(Node& control, double y);

// A point named by fractions of the doll frame: X is `fx` of the doll layer's width from the layer's Position.X,
// Y is `fy` of its height. The icons around the doll are centred on such points.
QPointF DollSlot(const Node& dollLayer, double fx, double fy);

// Vertical control pixels per pixel of the control's fill picture; 0 when the picture is empty, so whatever is sized
// from it collapses instead of dividing by zero.
double FillPictureScale(const Node& control);

// `numerator` / `denominator`, or 0 when the denominator is 0 (an empty picture measures 0).
double RatioOrZero(double numerator, double denominator);

// A rounded layout value as a whole number, halves to even; clamped into the range of int (NaN gives 0), since the
// values come from picture sizes the game does not control.
int RoundToInt(double value);

// Integer division truncating towards zero.
inline int Div(int numerator, int denominator)
{
    return denominator == 0 ? 0 : numerator / denominator;
}

} // namespace velmora
