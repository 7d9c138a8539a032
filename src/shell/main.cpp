#include "shell/GameWindow.h"
#include "shell/RealClock.h"

#include "platform/Scene.h"

#include <QApplication>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    velmora::RealClock clock;
    // The scene outlives the window, which routes pointer events into it.
    velmora::Scene scene;
    velmora::GameWindow window(scene);
    window.placeCentred({velmora::GameWindow::DefaultClientWidth, velmora::GameWindow::DefaultClientHeight});
    window.show();
    return app.exec();
}
