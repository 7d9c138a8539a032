#pragma once

namespace velmora {

class GameContext;

// The dialog icons' share of a complete layout: sizes the privacy, yes and no icons for the current OverlayState and
// centres them on their places in the about picture's frame (settings, about and exit question; other states only
// size them). Runs after PlaceAboutPicture.
void DialogIconLayout(const GameContext& context);

// Gives the privacy, yes and no icons their heights for the current OverlayState; the yes and no icons take their
// widths from their pictures, and so does the privacy icon when `privacyWidthToo`.
void SizeDialogIcons(const GameContext& context, bool privacyWidthToo);

// Centres the dialog icons on their places for the current OverlayState; the privacy icon only when `privacyToo`.
// In osStart and osPlay nothing moves.
void PlaceDialogIcons(const GameContext& context, bool privacyToo);

// The release placement of an answer icon: the about picture placed again, the dialog icons sized again (the privacy
// icon keeps its width) and the answer icons centred on their places for the current OverlayState.
void PlaceAnswerIconsAfterRelease(const GameContext& context);

} // namespace velmora
