/*
 * Small arithmetic shared by the layout code, with zero denominators and NaN turned into 0 instead
 * of spreading. Centring reads the control's current size, so the size has to be set first.
 */
#include "layout/Placement.h"

#include "layout/Rounding.h"
#include "platform/Node.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace velmora {

void CentreAt(Node& control, QPointF centre)
{
    control.setPosition({ centre.x() - control.width() / 2, centre.y() - control.height() / 2 });
}

void CentreYAt(Node& control, double y)
{
    control.setY(y - control.height() / 2);
}

QPointF DollSlot(const Node& dollLayer, double fx, double fy)
{
    // Only x is offset by the layer's position; the layer's own y is not added.
    return { dollLayer.x() + fx * dollLayer.width(), fy * dollLayer.height() };
}

double FillPictureScale(const Node& control)
{
    return RatioOrZero(control.height(), control.fill().bitmap.height());
}

double RatioOrZero(double numerator, double denominator)
{
    return denominator == 0 ? 0 : numerator / denominator;
}

int RoundToInt(double value)
{
    // Clamping does not catch NaN, and converting it to int is undefined.
    if (std::isnan(value))
        return 0;
    constexpr double Lowest = std::numeric_limits<int>::lowest();
    constexpr double Highest = std::numeric_limits<int>::max();
    return static_cast<int>(std::clamp(layout::Round(value), Lowest, Highest));
}

} // namespace velmora
