#pragma once

#include "game/Devices.h"

#include <QPointer>
#include <QWidget>

namespace velmora {

// The main window as the game sees it, over the shell's widget. It exists before the widget (the form needs it while
// it is created, the widget needs the form's scene), so until attach() it answers with the design size.
class WidgetFormWindow final : public FormWindow {
public:
    explicit WidgetFormWindow(QSize designClientSize)
        : m_designClientSize(designClientSize)
    {
    }

    // The widget that shows the form from now on.
    void attach(QWidget* window) { m_window = window; }

    QSize frameSize() const override;
    QSize clientSize() const override;
    QSize screenSize() const override;
    void moveTo(QPoint topLeft) override;
    void requestClose() override;
    bool isFullScreen() const override;
    void showFullScreen() override;
    void showNormalSized(QSize clientSize) override;
    double captionHeight() const override;

private:
    QSize m_designClientSize;
    QPointer<QWidget> m_window;
};

} // namespace velmora
