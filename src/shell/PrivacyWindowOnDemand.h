#pragma once

#include "game/Devices.h"
#include "shell/PrivacyWindow.h"

#include <QPointer>

#include <memory>

class QWidget;

namespace velmora {

// The privacy policy window, made the first time the game asks for it rather than at start: a text browser costs the
// start-up time of a second window, and most games never open the policy.
class PrivacyWindowOnDemand final : public PrivacyPolicyWindow {
public:
    // The main window whose size the privacy window follows.
    void attach(QWidget* mainWindow) { m_mainWindow = mainWindow; }
    // Makes the window if it is not made yet, then shows the policy at `path` in it, modally.
    void showPolicy(const QString& path) override;

private:
    QPointer<QWidget> m_mainWindow;
    std::unique_ptr<PrivacyWindow> m_window;
};

} // namespace velmora
