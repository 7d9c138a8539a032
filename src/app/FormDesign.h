#pragma once

#include <QSize>
#include <QString>

#include <memory>
#include <vector>

namespace velmora {

class Clock;
class Scene;
class Timer;
struct Controls;

// The main window's design settings.
inline const QString FormCaption = QStringLiteral("Velmora");
inline constexpr QSize FormDesignClientSize { 640, 480 };
// The background plane is designed square; the start-up load derives the background's aspect from it.
inline constexpr QSize BackgroundDesignSize { 1000, 1000 };

// Timers as the design leaves them: all disabled, each at its design interval.
inline constexpr int StartImageTimerDesignMs = 30;
inline constexpr int WarningTimerDesignMs = 100;
inline constexpr int TransitionEffectTimerDesignMs = 10;
inline constexpr int LoadBitmapsIntoCardsAnimationTimerDesignMs = 100;
inline constexpr int BackgroundMusicTimerDesignMs = 10;
inline constexpr int HandPointHelpTimerDesignMs = 1000;
inline constexpr int ExitCameraTimerDesignMs = 100;

// Builds the form's whole design-time scene under the scene's root, creates its timers on `clock` (handed to
// `timers`, which owns them) and points every field of `controls` at its control. Handlers are not bound here.
void BuildFormDesign(Scene& scene, Clock& clock, Controls& controls, std::vector<std::unique_ptr<Timer>>& timers);

} // namespace velmora
