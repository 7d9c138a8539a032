#pragma once

#include <QString>

namespace velmora {

class Bitmap;

// The few services every handler shares whose work lives in a subsystem (the callout, the pack reader, the resize
// layout). The game floor declares them here; the form fills them in, so that no subsystem reaches another one's
// code through the shared floor.
class GameServices {
public:
    virtual ~GameServices() = default;
    // Shows `text` in the warning callout, fully visible for `ticks` ticks of WarningTimer, then fading.
    virtual void ShowWarning(const QString& text, int ticks) const = 0;
    // Loads the named pack picture into `target`; a missing or unreadable picture leaves it unchanged and warns.
    virtual void LoadAsset(Bitmap& target, const QString& name) const = 0;
    // Lays the whole screen out again for the current view (the form's resize handler, run on demand).
    virtual void LayOutAgain() const = 0;
    // The child changed what the doll wears or how she is coloured: the change becomes a step that can be undone.
    virtual void DollChanged() const { }
};

} // namespace velmora
