/*
 * Derives shades from a base colour by scaling lightness and saturation in HSL while keeping the
 * hue; toneOf combines this with a mix towards white to supply the four colours paintShape works
 * with.
 */
#include "Palette.h"

#include <algorithm>

namespace velmora::art {

namespace {

QColor shifted(const QColor& c, double lightness, double saturation)
{
    float h = 0, s = 0, l = 0, a = 0;
    c.getHslF(&h, &s, &l, &a);
    const float nl = static_cast<float>(std::clamp(l * lightness, 0.0, 1.0));
    const float ns = static_cast<float>(std::clamp(s * saturation, 0.0, 1.0));
    // Greys report hue -1; 0 stands in, and with no saturation it gives no tint.
    return QColor::fromHslF(h < 0 ? 0 : h, ns, nl, a);
}

} // namespace

Tone toneOf(const QColor& base)
{
    float h = 0, s = 0, l = 0, a = 0;
    base.getHslF(&h, &s, &l, &a);
    // Light colours need a stronger lift towards white to show a highlight at all.
    const QColor light = mix(base, QColor(255, 255, 255), 0.38);
    const QColor dark = shifted(base, 0.80, 1.05);
    const QColor outline = shifted(base, l > 0.8 ? 0.62 : 0.55, 1.15);
    return {base, light, dark, outline};
}

QColor greyOf(const QColor& colour)
{
    const int y = qGray(colour.rgb());
    return QColor(y, y, y, colour.alpha());
}

QColor withAlpha(QColor colour, double alpha)
{
    // Replaces the colour's own alpha rather than scaling it, so paintPattern multiplies the old
    // alpha in first.
    colour.setAlphaF(static_cast<float>(std::clamp(alpha, 0.0, 1.0)));
    return colour;
}

QColor mix(const QColor& a, const QColor& b, double t)
{
    const auto lerp = [t](int x, int y) { return static_cast<int>(x + (y - x) * t + 0.5); };
    return QColor(lerp(a.red(), b.red()), lerp(a.green(), b.green()), lerp(a.blue(), b.blue()),
                  lerp(a.alpha(), b.alpha()));
}

} // namespace velmora::art
