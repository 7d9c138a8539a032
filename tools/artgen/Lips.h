#pragma once

#include <QImage>
#include <QPainter>
#include <QPointF>

// The doll's lips: resting, puckering and kissing, used by the lips strip, the start picture and painted make-up.
namespace velmora::art {

struct LipColours {
    QColor upper;
    QColor lower;
};

// Natural rosy lips.
LipColours naturalLips();

// The bright glossy lips of the start picture and the game's icon.
LipColours glossyLips();

// Draws the lips centred on `centre` in doll-canvas units; `pucker` 0 rests in a smile, 1 is a full kiss.
void drawLips(QPainter& p, QPointF centre, double pucker, const LipColours& colours, double scale = 1.0);

// The start picture: big glossy lips to tap.
QImage renderStartPicture();

// The 43 frames of the kiss animation in 9 rows of 5.
QImage renderLipsStrip();

// The yawn, in frames laid out as the kiss's: the mouth opens wide into a sleepy O, holds, and closes back into the
// resting smile.
QImage renderYawnStrip();

} // namespace velmora::art
