#pragma once

namespace velmora::bench {

class PlayFrames;

// Plays about a minute of game time on `frames`, painting as it goes: the start tap and the whole help, then
// hairstyles, a hat, dresses, a necklace, earrings, a make-up and a mask chosen on their pages (the pages turned
// forward and back the shorter way round the book), the mask and the make-up taken off again, and the rest of the
// minute spent looking. The form must be shown and waiting for the start tap. Returns the milliseconds played.
int PlayAMinute(PlayFrames& frames);

} // namespace velmora::bench
