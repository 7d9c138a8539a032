#pragma once

#include <QPainter>

// Items drawn by number on the doll canvas, for pictures that show the doll dressed.
namespace velmora::art {

// Hairstyle `number` (1-40) in its own colours; nothing for another number.
void drawHairstyle(QPainter& p, int number);

// Dress `number` (1-24); nothing for another number.
void drawDress(QPainter& p, int number);

} // namespace velmora::art
