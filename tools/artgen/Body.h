#pragma once

#include <QColor>
#include <QPainter>
#include <QPainterPath>

// The doll: body outlines shared by every family (for fitting clothes and hiding hair behind the head), the body
// pictures in two skin tones, the eyes behind them and the recolourable irises.
namespace velmora::art::body {

enum class Side { Left, Right };  // as the viewer sees the picture

QPainterPath headPath();
QPainterPath earPath(Side side);
QPainterPath neckPath();
QPainterPath torsoPath();
QPainterPath armPath(Side side);
QPainterPath handPath(Side side);
QPainterPath legPath(Side side);
QPainterPath eyeOpening(Side side);

// Head, ears and neck: where a face paint or a hood may go.
QPainterPath headAndNeck();

// Where hair that falls behind the doll is hidden by her head, body and clothes.
QPainterPath behindHairCover();

// The whole doll body with eye openings left transparent; `skin` is the one colour that differs between tones.
void drawBody(QPainter& p, const QColor& skin);

// The eyes that show through the openings, drawn on the doll canvas.
void drawEyes(QPainter& p);

// Irises only, in a single colour with transparent pupils and glints, for the game to tint.
void drawColouredIrises(QPainter& p);

// A faint featureless head and shoulders, behind hairstyles on their cards.
void drawGhostHead(QPainter& p);

} // namespace velmora::art::body
