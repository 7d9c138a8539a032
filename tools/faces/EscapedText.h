#pragma once

#include <QByteArray>

namespace velmora {

// `bytes` made safe for one field of a tab-separated line: a backslash becomes "\\", a tab "\t", a line feed "\n",
// a carriage return "\r" and any other control byte "\xHH" (two lower-case hex digits); every other byte, UTF-8
// included, stays as it is. Whatever a file name holds, it then stays inside its own field of its own line.
QByteArray EscapedText(const QByteArray& bytes);

} // namespace velmora
