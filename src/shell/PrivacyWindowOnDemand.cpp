/*
 * Keeps one policy window for every request; it receives the main window only when built, so
 * attach must come before the first showPolicy.
 */
#include "shell/PrivacyWindowOnDemand.h"

namespace velmora {

void PrivacyWindowOnDemand::showPolicy(const QString& path)
{
    if (!m_window) {
        m_window = std::make_unique<PrivacyWindow>();
        m_window->attach(m_mainWindow);
    }
    m_window->showPolicy(path);
}

} // namespace velmora
