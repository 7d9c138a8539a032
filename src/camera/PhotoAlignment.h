#pragma once

namespace velmora {

class GameContext;

// When the last photo had a face: turns and scales the photo in the background so that the kept face's eyes meet
// the doll's eyes (EyesPhotoRect), black where the turned photo leaves the background uncovered. The result is kept
// in AlignedPhotoBitmap, which the background then shows. Nothing happens without a face.
void ComposeAlignedPhoto(const GameContext& context);

} // namespace velmora
