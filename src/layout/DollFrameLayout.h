#pragma once

namespace velmora {

class GameContext;
struct Controls;
struct GameState;

// Stretches every whole-doll picture layer over the doll layer, at its top-left corner.
void PlaceDollPictures(const GameContext& context);

// Scales the hairstyle picture as large as fits the viewer; an empty picture leaves the scale as it was.
void FitHairToViewer(const Controls& ui);

// Sizes the lips to the doll pictures' scale (LipsWidth, LipsHeight) and puts them on the doll's mouth (LipsX, LipsY).
void SizeAndPlaceLips(const GameContext& context);

// Sizes the plain and the coloured eyes at the scale of the body picture and centres them on the doll's eyes.
void PlaceEyes(const GameContext& context);

// StartImageMinSize and StartImageMaxSize for a doll layer of height `dollLayerHeight`.
void UpdateStartPulseBounds(GameState& state, double dollLayerHeight);

} // namespace velmora
