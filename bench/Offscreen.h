#pragma once

#include <QByteArray>
#include <QtGlobal>

namespace velmora::bench {

// Makes the application object that follows use the offscreen platform, which needs no display, unless the caller
// chose a platform.
inline void PreferOffscreenPlatform()
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
}

} // namespace velmora::bench
