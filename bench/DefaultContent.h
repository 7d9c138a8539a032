#pragma once

#include "app/FileLocations.h"

#include <QByteArray>
#include <QString>

#include <optional>

namespace velmora::bench {

// The program of this build; the default content lies beside it.
QString ProgramPath();
// Where the program of this build finds its files, as it works them out itself, with the settings folder under `home`.
FileLocations ProgramLocations(const QString& home);
// The default picture pack the build generated beside the program.
QString DefaultPackPath();
// The bytes of the default pack's entry `name`, or nothing when the pack or that entry cannot be read.
std::optional<QByteArray> DefaultPackBytes(const QString& name);

} // namespace velmora::bench
