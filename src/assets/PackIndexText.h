#pragma once

#include <QByteArrayView>
#include <QList>

#include <optional>

namespace velmora {

// Splits an index block into lines at CR LF, a lone CR or a lone LF. A break after the last line adds no line;
// a NUL byte ends the text.
QList<QByteArrayView> splitIndexLines(QByteArrayView block);

// Reads one index number: optional leading spaces, an optional sign, then decimal digits and nothing else.
// Text of any other form counts as 0; a number outside the signed 32-bit range gives nullopt.
std::optional<qint32> parseIndexNumber(QByteArrayView text);

} // namespace velmora
