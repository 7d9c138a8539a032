#pragma once

#include "Registry.h"

#include <QImage>
#include <QRectF>

// Turning drawings into pictures: the doll-canvas picture of an item and its card.
namespace velmora::art {

// What stands behind an item on its card.
enum class CardBacking {
    None,
    Head,  // a faint head and shoulders, for hairstyles
    Face,  // the doll's own face, for masks and make-up
};

// The drawing on a transparent doll canvas.
QImage dollCanvasPicture(const Drawing& draw);

// The item large and centred on the card background.
QImage itemCard(const Drawing& draw, CardBacking backing = CardBacking::None);

// A card whose content is drawn by `draw` into the card's content rectangle, for items that need their own layout.
QImage customCard(const std::function<void(QPainter&, const QRectF&)>& draw);

// Where the card's rounded frame sits inside a card picture.
QRectF cardFrame();

// The smallest rectangle of the doll canvas holding every visible pixel of `draw`.
QRectF drawingBounds(const Drawing& draw);

// The soft rounded background every card shares; `pressed` darkens it.
void paintCardBackground(QPainter& p, const QRectF& card, bool pressed = false);

// Registers `name_big` and `name_small` for an item drawn by `draw`.
void registerItem(Registry& registry, const QString& bigName, const QString& smallName, const Drawing& draw,
                  CardBacking backing = CardBacking::None);

} // namespace velmora::art
