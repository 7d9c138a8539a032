#pragma once

#include <QString>

namespace velmora::packtool {

// A fault in the input or output of a command; main() prints it as one line and exits non-zero.
struct ToolFault {
    QString file;
    QString what;
};

// Stops the command with a fault naming `file`.
[[noreturn]] inline void fault(const QString& file, const QString& what)
{
    throw ToolFault{file, what};
}

} // namespace velmora::packtool
