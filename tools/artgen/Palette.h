#pragma once

#include <QColor>

// One warm, bright palette for the whole game. Every fill is drawn as a Tone: the colour itself, one lighter and
// one darker shade for soft shading, and an outline in the colour's own darker hue.
namespace velmora::art {

struct Tone {
    QColor base;
    QColor light;
    QColor dark;
    QColor outline;
};

// The shading and outline of `base`.
Tone toneOf(const QColor& base);

// The same colour as a shaded grey of equal lightness, for pictures that are recoloured in the game.
QColor greyOf(const QColor& colour);

// `colour` with its alpha set to `alpha` (0..1).
QColor withAlpha(QColor colour, double alpha);

// Linear mix of two colours, t = 0 gives `a`.
QColor mix(const QColor& a, const QColor& b, double t);

namespace palette {

// The game's colours.
inline const QColor Pink{0xff, 0x8f, 0xc1};
inline const QColor HotPink{0xf2, 0x4f, 0x9a};
inline const QColor Coral{0xff, 0x7f, 0x6e};
inline const QColor Peach{0xff, 0xb8, 0x8c};
inline const QColor Sunny{0xff, 0xd3, 0x4e};
inline const QColor Lemon{0xff, 0xee, 0x8a};
inline const QColor Mint{0x7e, 0xe0, 0xb8};
inline const QColor Green{0x5c, 0xc2, 0x6e};
inline const QColor Sky{0x6c, 0xc4, 0xf4};
inline const QColor Blue{0x4a, 0x86, 0xe8};
inline const QColor Navy{0x2f, 0x3f, 0x8f};
inline const QColor Lavender{0xb9, 0x9c, 0xf0};
inline const QColor Purple{0x8e, 0x5c, 0xd6};
inline const QColor Red{0xe8, 0x3a, 0x4f};
inline const QColor Cream{0xff, 0xf4, 0xe0};
inline const QColor White{0xff, 0xff, 0xff};
inline const QColor Ink{0x4a, 0x2c, 0x3e};  // the darkest line colour: lashes, pupils
inline const QColor Gold{0xf2, 0xb8, 0x3a};
inline const QColor Silver{0xc8, 0xd0, 0xdc};
inline const QColor Pearl{0xf8, 0xe4, 0xec};
inline const QColor Brown{0x9a, 0x62, 0x3e};
inline const QColor Teal{0x2f, 0xb5, 0xb0};

// Skin of the light and the dark body: the same drawing in two tones.
inline const QColor SkinLight{0xff, 0xdd, 0xc6};
inline const QColor SkinDark{0x8e, 0x58, 0x3a};
inline const QColor Blush{0xff, 0x8f, 0x9a};

// Natural and fantasy hair colours.
inline const QColor HairBlack{0x3a, 0x30, 0x38};
inline const QColor HairDarkBrown{0x5e, 0x3b, 0x2a};
inline const QColor HairChestnut{0x93, 0x50, 0x2e};
inline const QColor HairAuburn{0xb8, 0x4a, 0x2a};
inline const QColor HairBlond{0xf3, 0xc8, 0x5a};
inline const QColor HairPlatinum{0xf2, 0xe6, 0xc8};
inline const QColor HairHoney{0xd8, 0x96, 0x4a};
inline const QColor HairPink{0xff, 0x86, 0xc0};
inline const QColor HairTeal{0x3c, 0xbf, 0xbf};
inline const QColor HairPurple{0x9a, 0x6a, 0xe0};
inline const QColor HairGrey{0xb0, 0xb0, 0xb0};  // base of the recolourable hair pictures

} // namespace palette
} // namespace velmora::art
