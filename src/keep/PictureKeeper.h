#pragma once

#include "platform/GameHost.h"

namespace velmora {

class GameContext;
class PictureSaver;
struct KeepControls;

// Keeping the doll as a picture: the save icon and Ctrl+S compose her as she stands, and a thread of its own encodes
// and writes the PNG into the pictures folder while a white flash and the picture shrinking into the gallery icon
// show that it was kept. In camera mode only a photo can be kept: the icon hides while the live picture runs, and
// for good when the grown-up corner keeps no photos.
// Holds nothing across events but its references; the save under way lives in the saver.
class PictureKeeper {
public:
    PictureKeeper(const GameContext& context, const KeepControls& keep, PictureSaver& saver)
        : m_context(context)
        , m_keep(keep)
        , m_saver(saver)
    {
    }

    // Registers the save icon's tap and binds the kept-picture timer; run after DollKeeper::Bind, whose icon timer
    // also shows the save icon when the camera's live picture stops or starts.
    void Bind() const;
    // Ctrl+S keeps a picture; true for that key, which nothing else hears.
    bool KeyDown(GameKey key) const;

    // Keeps the doll as a picture; false (nothing done) outside play, in the gallery, before the start tap, in
    // camera mode while the live picture runs (or always, when the grown-ups keep no photos) or while the last
    // picture is still being written.
    bool SavePictureIconRectangleClick() const;
    // Moves the flash and the shrinking picture on, and takes the finished save's result: a failure is said in the
    // callout.
    void KeptPictureTimerTimer() const;
    // The save and gallery icons show with the panel in play; the save icon not while the camera's live picture runs.
    void ShowKeptPictureIcons() const;

private:
    const GameContext& m_context;
    const KeepControls& m_keep;
    PictureSaver& m_saver;
};

} // namespace velmora
