#pragma once

#include <QByteArrayView>
#include <QList>

namespace velmora {

// What a line of a settings text is to the settings library: nothing, a comment, a section or a key, or a line it
// reads only in part or not at all (text after a section's closing bracket, a bracket never closed, a key without
// "=", a value without a key). An unkept line would be lost on saving.
enum class IniLineKind { Blank, Comment, Entry, Unkept };

struct IniLine {
    QByteArrayView text; // without its line break, trimmed of the blanks the library skips
    qsizetype end = 0;   // where the next line starts
    IniLineKind kind = IniLineKind::Blank;
};

// Splits `text` into lines as the library does: a line ends at CR LF, a lone CR or a lone LF, only spaces and tabs
// count as blank, and a UTF-8 signature at the start belongs to no line.
QList<IniLine> SplitIniLines(QByteArrayView text);

} // namespace velmora
