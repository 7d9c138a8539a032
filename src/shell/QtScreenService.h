#pragma once

#include "game/Devices.h"

class QWidget;

namespace velmora {

// The screen service from the screen the window is on (the primary screen before the window has one).
class QtScreenService final : public ScreenService {
public:
    explicit QtScreenService(const QWidget* window = nullptr)
        : m_window(window)
    {
    }

    int orientation() const override;
    double scale() const override;

private:
    const QWidget* m_window;
};

} // namespace velmora
