#pragma once

#include "app/MainForm.h"
#include "game/ItemCatalogue.h"
#include "platform/PointerRouter.h"

#include <QSize>
#include <QTemporaryDir>

#include <functional>
#include <memory>

namespace velmora {
class CameraDevice;
class Clock;
class FaceTracker;
class Scene;
} // namespace velmora

namespace velmora::bench {

// The game's main form beside the default content the build generated, with its settings in a throw-away folder, and
// the player's taps on it: the start picture, the cards, the page arrows.
class PlayForm {
public:
    // A form whose window is a stand-in of `view` size that nothing shows; show() shows and lays it out. It films
    // with `camera` and follows the faces of its live picture with `faces` when they are given.
    PlayForm(Clock& clock, QSize view, CameraDevice* camera = nullptr, FaceTracker* faces = nullptr);
    // A form shown by the shell's own devices: the real window shows it and tells it its size.
    PlayForm(Clock& clock, const Devices& devices);
    ~PlayForm();
    PlayForm(const PlayForm&) = delete;
    PlayForm& operator=(const PlayForm&) = delete;

    TVelmoraMainForm& form() { return *m_form; }
    Scene& scene() { return m_form->scene(); }
    GameState& state() { return m_form->state(); }

    // Shows the form in its stand-in window: the start-up load, then the layout for the view. False when the
    // default content did not load.
    bool show();
    // The start tap: the doll dressed, the cards in their row, the help begun. False when the content is not loaded.
    bool tapStart();
    // The start tap with the help ended at once, as a player who taps a card straight away.
    bool beginPlay();

    // A quick press and release on the middle of `node`, through the pointer as a finger's tap arrives.
    void tap(const Node& node);
    // A finger held down on `local` of `node`, moved to other points of it as it stands, and lifted there.
    void press(const Node& node, QPointF local);
    void moveTo(const Node& node, QPointF local);
    void release(const Node& node, QPointF local);
    // A quick tap on the card at child `child` of the row (0 and CardsPerPage + 1 are the page arrows).
    void tapCard(int child);
    // Taps the arrow that turns the page forward or back.
    void turnPage(bool forward);
    bool pageTurning() const;
    bool hairChanging() const;
    // Taps the tools icon, which opens or closes the tool panel.
    void tapTools();
    // Taps the camera icon as the settings overlay shows it; the tool layer takes taps once some release has opened
    // it, so the panel opens and closes first. `wait(ms)` lets time pass on the form's clock. True in camera mode.
    bool enterCameraMode(const std::function<void(int)>& wait);
    // True while the cards or the panel icons fly between their homes and the tools icon.
    bool panelFlying() const;
    // The page that holds item `number` (1-based) of `category`, and its card's child index there.
    int pageOf(ItemCategory category, int number);
    int childOf(ItemCategory category, int number);

private:
    class ViewWindow;
    class ViewScreen;

    QTemporaryDir m_home;
    std::unique_ptr<ViewWindow> m_window;
    std::unique_ptr<ViewScreen> m_screen;
    std::unique_ptr<TVelmoraMainForm> m_form;
    // The player's finger; it must let go of the form's scene before the form goes.
    std::unique_ptr<PointerRouter> m_finger;
};

} // namespace velmora::bench
