#pragma once

#include "Offscreen.h"

#include "shell/LargeAllocations.h"

#include <QApplication>
#include <QSize>
#include <QWidget>

namespace velmora::bench {

// The toolkit alone, set up as the game sets up its process: the offscreen platform unless one was chosen, the
// game's allocator set-up, the application object and an empty window of `size`, shown. The floors the benchmark
// table holds the game against are measured in it.
class EmptyWindowProcess {
public:
    EmptyWindowProcess(int& argc, char** argv, QSize size)
        : m_prepared(prepare())
        , m_app(argc, argv)
    {
        m_window.resize(size);
        m_window.show();
    }

    QApplication& app() { return m_app; }
    QWidget& window() { return m_window; }

private:
    static bool prepare()
    {
        PreferOffscreenPlatform();
        ReturnLargeBlocksToTheSystem();
        return true;
    }

    bool m_prepared;
    QApplication m_app;
    QWidget m_window;
};

} // namespace velmora::bench
