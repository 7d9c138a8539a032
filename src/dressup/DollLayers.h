#pragma once

#include "dressup/ItemCatalogue.h"

namespace velmora {

class GameContext;
class Node;
class RectangleNode;
struct Controls;
struct GameState;

// The worn hairstyle's category number for its picture names; a selection outside the hairstyles gives the first.
int HairstyleNumber(const GameState& state);

// True when the worn hairstyle has pictures of its own (a plain or the special hairstyle).
bool WearsHairstyle(const GameState& state);

// The name of the worn hairstyle's picture with `suffix` ("_big" or the grey "_big_black").
QString HairstylePictureName(const GameState& state, const char* suffix);

// True while the doll wears the costume dress, which covers hair, ears, neck and mouth.
bool WearsCostume(const GameState& state);

// Puts the doll's layers into their stacking order: eyes behind the body, then skin, make-up, dress, necklace,
// hairstyle and its coloured copy, earrings, lips, coloured eyes, mask, hat, and the start picture in front.
void ArrangeDollLayers(const Controls& ui);

// True when the doll's lips are to be seen: out of camera mode, with neither the costume dress nor a lip-painting
// make-up over them.
bool LipsShown(const GameState& state);

// True for the layers of the doll's own face and body (face, eyes, lips, dress) while camera mode puts the child's
// picture in their place.
bool HiddenByCameraMode(const GameContext& context, const Node& layer);

// Shows or hides the layers that depend on the dress, the make-up and camera mode: the lips as LipsShown says; in
// camera mode the face, eyes and dress stay hidden; the costume dress also hides hair, coloured hair, earrings and
// necklace and switches coloured hair off, loading the plain hairstyle into the (hidden) viewer. Without the costume,
// hair shows, and the earrings and the necklace show when they are worn.
void ApplyVisibilityRules(const GameContext& context);

// Scales the hairstyle picture as large as fits the viewer; an empty picture leaves the scale as it was.
void FitHairToViewer(const Controls& ui);

// Loads the coloured-hair copy of the worn hairstyle (the grey base while coloured hair is on) into
// ColoredHairRectangle, keeping its colour effect as it was, and leaves that layer hidden until the transition ends.
void PrepareColouredHairLayer(const GameContext& context);

// Puts LipsRectangle on the doll's mouth for the doll layer's current size (LipsX, LipsY).
void PlaceLips(const GameContext& context);

// Loads the "_big" picture of `categoryNumber` of `category` into `layer` and shows the layer (also when the picture
// is missing: the warning says so and the layer keeps what it had); a dress waits hidden while camera mode is on.
void LoadItemIntoLayer(const GameContext& context, Node& layer, ItemCategory category, int categoryNumber);

// The layer that shows the items of `category`; the hairstyle has no rectangle of its own (nullptr).
RectangleNode* ItemLayer(const Controls& ui, ItemCategory category);

} // namespace velmora
