#pragma once

#include <QImage>

// The game's own icon, the one a parent finds in the menu: the start picture's glossy lips on a round badge.
namespace velmora::art {

// The sizes a desktop's icon theme asks for, in pixels a side.
inline constexpr int AppIconSides[] = {16, 24, 32, 48, 64, 128, 256, 512};

// The icon drawn afresh at `side` pixels a side, so small sizes are sharp rather than shrunk.
QImage renderAppIcon(int side);

} // namespace velmora::art
