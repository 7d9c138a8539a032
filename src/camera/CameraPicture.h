#pragma once

namespace velmora {

class Bitmap;
struct GameState;

// Draws the camera picture as it is shown (ShownCameraFrame: lined up with the doll while a face is followed) into
// `background`: its CameraSourceRect into CameraDestRect, fully opaque and smoothly scaled. What lies outside CameraDestRect is left as it is.
void DrawCameraPictureInto(Bitmap& background, const GameState& state);

// Makes `background` the kept camera picture alone: black, with the picture drawn as DrawCameraPictureInto draws it.
void ShowCameraPictureAlone(Bitmap& background, const GameState& state);

} // namespace velmora
