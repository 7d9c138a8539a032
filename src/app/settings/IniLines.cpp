/*
 * Cuts a settings text into lines and sorts them by kind, so that a caller can tell which ones a
 * save would lose. The line ends are found first, then the outer blanks are dropped and the rest
 * is judged by its first character and its bracket or equals sign. The lines are views into the
 * given text, which must outlive them.
 */
#include "app/settings/IniLines.h"

namespace velmora {

namespace {

constexpr QByteArrayView Utf8Signature { "\xEF\xBB\xBF" };

bool isBlank(char c)
{
    return c == ' ' || c == '\t';
}

QByteArrayView trimmed(QByteArrayView line)
{
    while (!line.empty() && isBlank(line.front()))
        line = line.sliced(1);
    while (!line.empty() && isBlank(line.back()))
        line.chop(1);
    return line;
}

IniLineKind kindOf(QByteArrayView line)
{
    if (line.empty())
        return IniLineKind::Blank;
    if (line.front() == ';' || line.front() == '#')
        return IniLineKind::Comment;
    if (line.front() == '[') {
        const qsizetype close = line.indexOf(']');
        // The first closing bracket must be the last character: "[a]" is an entry, "[a] x" is not.
        return close >= 0 && close == line.size() - 1 ? IniLineKind::Entry : IniLineKind::Unkept;
    }
    const qsizetype equals = line.indexOf('=');
    return equals > 0 ? IniLineKind::Entry : IniLineKind::Unkept;
}

} // namespace

QList<IniLine> SplitIniLines(QByteArrayView text)
{
    QList<IniLine> lines;
    qsizetype start = 0;
    // Offsets still count from the start of the text, signature included, so a line's end can cut
    // that same text.
    while (text.sliced(start).startsWith(Utf8Signature))
        start += Utf8Signature.size();
    while (start < text.size()) {
        qsizetype stop = start;
        while (stop < text.size() && text[stop] != '\r' && text[stop] != '\n')
            ++stop;
        qsizetype next = stop;
        if (next < text.size())
            next += text[next] == '\r' && next + 1 < text.size() && text[next + 1] == '\n' ? 2 : 1;
        const QByteArrayView line = trimmed(text.sliced(start, stop - start));
        lines.append({ line, next, kindOf(line) });
        start = next;
    }
    return lines;
}

} // namespace velmora
