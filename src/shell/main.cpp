#include "app/FormDesign.h"
#include "app/MainForm.h"
#include "app/SystemMemoryQuery.h"
#include "shell/GameWindow.h"
#include "shell/QtAudioSinkOutput.h"
#include "shell/QtScreenService.h"
#include "shell/RealClock.h"
#include "shell/WidgetFormWindow.h"

#include <QApplication>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    velmora::RealClock clock;
    velmora::SystemMemoryQuery memory;
    velmora::QtScreenService screen;
    velmora::WidgetFormWindow formWindow(velmora::FormDesignClientSize);
    const velmora::Devices devices { &memory, &screen, velmora::DeviceClass::Desktop, &formWindow };

    // The form owns the scene; the window that shows it goes first at the end.
    velmora::TVelmoraMainForm form(clock, devices, velmora::ProgramFormPaths());
    // Made after the form's players and, declared later, dropped before them.
    const auto audioOutput = velmora::StartAudioOutput(form.audioPlayers().Mixer, clock);
    velmora::GameWindow window(form.scene());
    formWindow.attach(&window);
    window.setHost(&form);
    window.placeCentred(velmora::FormDesignClientSize);
    window.show();
    return app.exec();
}
