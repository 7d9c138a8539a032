#include "EscapedText.h"

namespace velmora {

namespace {

// The first byte that is no control character, and the one control byte above it.
constexpr unsigned char FirstPrintable = 0x20;
constexpr unsigned char Delete = 0x7f;
constexpr int HexBase = 16;
constexpr int HexDigits = 2;

} // namespace

QByteArray EscapedText(const QByteArray& bytes)
{
    QByteArray escaped;
    escaped.reserve(bytes.size());
    for (const char c : bytes) {
        const auto byte = static_cast<unsigned char>(c);
        if (c == '\\')
            escaped += "\\\\";
        else if (c == '\t')
            escaped += "\\t";
        else if (c == '\n')
            escaped += "\\n";
        else if (c == '\r')
            escaped += "\\r";
        else if (byte < FirstPrintable || byte == Delete)
            escaped += "\\x" + QByteArray::number(byte, HexBase).rightJustified(HexDigits, '0');
        else
            escaped += c;
    }
    return escaped;
}

} // namespace velmora
