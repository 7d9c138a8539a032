#pragma once

#include "app/Autosave.h"
#include "app/CloseGate.h"
#include "app/FormServices.h"
#include "app/LanguageChoice.h"
#include "assets/EarlyDecode.h"
#include "audio/AudioPlayers.h"
#include "audio/GameAudio.h"
#include "camera/CameraChoices.h"
#include "camera/CameraPhoto.h"
#include "camera/CameraTools.h"
#include "camera/GameCamera.h"
#include "dressup/CardChoice.h"
#include "dressup/ColourTools.h"
#include "dressup/HandPointerHelp.h"
#include "dressup/ItemCards.h"
#include "dressup/OutfitDresser.h"
#include "dressup/StartScreen.h"
#include "game/Controls.h"
#include "game/Devices.h"
#include "game/GameContext.h"
#include "game/GameState.h"
#include "grownup/GrownUpCorner.h"
#include "grownup/GrownUpGate.h"
#include "grownup/RestTime.h"
#include "icons/IconButtons.h"
#include "icons/ToolPanel.h"
#include "keep/BigPictureReader.h"
#include "keep/DollKeeper.h"
#include "keep/KeepControls.h"
#include "keep/PictureGallery.h"
#include "keep/PictureKeeper.h"
#include "keep/PictureSaver.h"
#include "keep/Thumbnails.h"
#include "keep/SeededRandom.h"
#include "overlays/AboutOverlay.h"
#include "overlays/Answers.h"
#include "overlays/ExitQuestion.h"
#include "overlays/SettingsOverlay.h"
#include "platform/GameHost.h"
#include "platform/Scene.h"

#include <QString>

#include <memory>
#include <vector>

namespace velmora {

class Clock;
class Timer;

// Where the form looks for the user's settings home and its own program file; the shell passes the real ones,
// tests pass a temporary tree.
struct FormPaths {
    QString HomePath;
    QString ExecutablePath;
    LocaleEnvironment Locale; // chooses the language of the privacy policy
    QString PicturesPath; // the desktop's pictures folder, in which the kept pictures have a folder of their own
};

// The real places for the program: the user's configuration home (~/.config), the running program's path, the
// locale of this process and the desktop's pictures folder.
FormPaths ProgramFormPaths();

// The main window of the game: owns the scene with every control, the timers, the one GameState and the subsystems,
// and asks each subsystem to bind its handlers to the controls it owns; only the window's own events are handled
// here. Creating it runs Form3DCreate. The window that shows the scene must be destroyed before the form.
class TVelmoraMainForm final : public GameHost {
public:
    TVelmoraMainForm(Clock& clock, Devices devices, FormPaths paths);
    ~TVelmoraMainForm() override;
    TVelmoraMainForm(const TVelmoraMainForm&) = delete;
    TVelmoraMainForm& operator=(const TVelmoraMainForm&) = delete;

    Scene& scene() { return m_scene; }
    GameState& state() { return m_state; }
    Controls& controls() { return m_controls; }
    const GameContext& context() const { return m_context; }
    // The music and effect players; the shell plugs the sound output into their mixer and must drop it first.
    AudioPlayers& audioPlayers() { return m_players; }
    // The window showing the form, once the shell has made it (it needs the scene first).
    void setWindow(FormWindow* window) { m_context.devices.Window = window; }
    // The privacy policy window the privacy icon opens; without one the icon does nothing.
    void setPrivacyWindow(PrivacyPolicyWindow* window) { m_context.devices.Privacy = window; }
    // Start-up pictures being decoded since before the form was made; the load takes them when they come from the
    // pack it opens, and decodes the rest itself.
    void decodeAheadWith(EarlyDecode* early) { m_earlyDecode = early; }

    // --- the window's events ------------------------------------------------------------------------------------
    void shown() override { Form3DShow(); }
    void viewResized(int width, int height) override { Form3DResize(width, height); }
    void onKeyDown(GameKey key) override { Form3DKeyDown(key); }
    void onKeyUp(GameKey key) override { Form3DKeyUp(key); }
    bool closeRequested() override { return Form3DCloseQuery(); }
    void closed() override { Form3DClose(); }
    void endingNow() override;

    // The window has just been shown: centre it on its screen, then run the start-up load once.
    void Form3DShow();
    // The drawing area changed size; ignored until the start-up load has attached the handler.
    void Form3DResize(double width, double height);
    // The player asked to close the window; true lets the close go through.
    bool Form3DCloseQuery() { return m_closeGate.Form3DCloseQuery(); }
    // The close has gone through; the last chance to save.
    void Form3DClose();
    // A game key went down or came up: Escape asks to close, Enter switches full screen, Back asks to exit.
    void Form3DKeyDown(GameKey key);
    void Form3DKeyUp(GameKey key) { m_closeGate.Form3DKeyUp(key); }

    // The subsystems, for tests and benchmarks that look at what they hold.
    const ItemCards& cards() const { return m_cards; }
    const HandPointerHelp& help() const { return m_help; }
    const KeepControls& keepControls() const { return m_keepControls; }
    const DollKeeper& keeper() const { return m_keeper; }
    PictureSaver& pictureSaver() { return m_pictureSaver; }
    const PictureGallery& gallery() const { return m_gallery; }

private:
    void Form3DCreate();
    void DressControls();
    void LoadStartupAssets();
    void BindHandlers();

    Clock& m_clock;
    FormPaths m_paths;
    EarlyDecode* m_earlyDecode = nullptr;
    Scene m_scene;
    GameState m_state;
    Controls m_controls;
    IconClicks m_iconClicks;
    KeepControls m_keepControls;
    std::vector<std::unique_ptr<Timer>> m_timers;
    // The dice's chance when the devices bring none.
    SeededRandom m_random;
    GameContext m_context;
    AudioPlayers m_players;
    GameAudio m_audio { m_context, m_players };
    ItemCards m_cards { m_context, m_players.SoundEffectsMediaPlayer };
    HandPointerHelp m_help { m_context, m_cards };
    ColourTools m_colourTools { m_context };
    OutfitDresser m_dresser { m_context, m_cards, m_colourTools };
    CardChoice m_cardChoice { m_context, m_cards, m_help, m_dresser };
    StartScreen m_startScreen { m_context, m_audio, m_cards, m_cardChoice, m_help, m_dresser };
    SettingsOverlay m_settings { m_context, m_audio, m_cards };
    AboutOverlay m_about { m_context };
    ExitQuestion m_exitQuestion { m_context, m_cards, m_settings };
    Answers m_answers { m_context, m_cards, m_settings, m_exitQuestion };
    IconButtons m_iconButtons { m_context, m_cards, m_answers };
    ToolPanel m_toolPanel { m_context, m_cards };
    GameCamera m_camera { m_context, m_toolPanel };
    CameraChoices m_cameraChoices { m_context, m_camera };
    CameraPhoto m_cameraPhoto { m_context, m_camera };
    CameraTools m_cameraTools { m_context, m_camera, m_colourTools, m_cameraPhoto };
    RestTime m_restTime { m_context, m_players, m_camera };
    GrownUpCorner m_grownUpCorner { m_context, m_cards, m_players, m_camera, m_restTime };
    GrownUpGate m_grownUpGate { m_context, m_grownUpCorner, m_restTime };
    Autosave m_autosave { m_context };
    CloseGate m_closeGate { m_context, m_exitQuestion, m_grownUpGate };
    DollKeeper m_keeper { m_context, m_keepControls, m_dresser, m_cards };
    // Declared before the keeper that uses it; its thread is joined when the form goes.
    PictureSaver m_pictureSaver;
    PictureKeeper m_pictureKeeper { m_context, m_keepControls, m_pictureSaver };
    ThumbnailMaker m_thumbnailMaker;
    BigPictureReader m_bigPictureReader;
    PictureGallery m_gallery { m_context, m_keepControls.Gallery, m_dresser, m_thumbnailMaker, m_bigPictureReader };
    FormServices m_services { m_context, m_keeper };
    bool m_resizeAttached = false;
};

} // namespace velmora
