#pragma once

#include <QImage>
#include <QString>

#include <functional>
#include <map>

// Which drawing makes which picture: each family registers a renderer under every picture name it draws.
namespace velmora::art {

struct Renderer {
    std::function<QImage()> render;
    // Text is laid out with the application's fonts, which only the main thread may use.
    bool needsMainThread = false;
};

using Registry = std::map<QString, Renderer>;

// A drawing in doll-canvas coordinates.
using Drawing = std::function<void(QPainter&)>;

void registerBodyPictures(Registry& registry);
void registerHairPictures(Registry& registry);
void registerDressPictures(Registry& registry);
void registerFacePictures(Registry& registry);       // masks and make-ups
void registerJewelleryPictures(Registry& registry);  // earrings and necklaces
void registerHatPictures(Registry& registry);
void registerCardPictures(Registry& registry);       // arrows, the worn-item doll, the pointing hand
void registerIconPictures(Registry& registry);
void registerScenePictures(Registry& registry);      // backgrounds, about and exit
void registerGrownUpPictures(Registry& registry);    // ring, lock, clock and the sleeping doll

} // namespace velmora::art
