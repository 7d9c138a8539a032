/*
 * Turns the table's raw bytes into numbers in three steps: decode to text, split into lines, parse
 * each line. Nothing here fails outright; problems are noted in the result for the caller to
 * report.
 */
#include "audio/EffectSegmentTable.h"

#include <QRegularExpression>
#include <QStringDecoder>
#include <QStringList>

#include <optional>

namespace velmora {

namespace {

QString DecodeTableText(const QByteArray& text)
{
    const std::optional<QStringConverter::Encoding> encoding = QStringConverter::encodingForData(text);
    if (!encoding)
        return QString::fromLatin1(text);
    QStringDecoder decoder(*encoding, QStringConverter::Flag::ConvertInvalidToNull);
    QString decoded = decoder.decode(text);
    // A mark left in front of the first number would make that line unreadable.
    if (decoded.startsWith(QChar::ByteOrderMark))
        decoded.remove(0, 1);
    return decoded;
}

QStringList SplitLines(const QString& text)
{
    // CR LF is tried before a lone CR, so "1\r\n2" gives two lines and not three.
    static const QRegularExpression lineBreak(QStringLiteral("\r\n|\n|\r"));
    QStringList lines = text.split(lineBreak);
    // A break after the last line ends that line; it does not start another.
    if (!lines.isEmpty() && lines.last().isEmpty())
        lines.removeLast();
    return lines;
}

std::optional<std::int32_t> ParseBoundary(const QString& line)
{
    bool ok = false;
    const int value = line.trimmed().toInt(&ok, 10);
    return ok ? std::optional<std::int32_t>(value) : std::nullopt;
}

} // namespace

EffectSegmentTable ParseEffectSegmentTable(const QByteArray& text)
{
    const QStringList lines = SplitLines(DecodeTableText(text));
    EffectSegmentTable table;
    table.lineCount = static_cast<int>(lines.size());
    // Missing lines never enter the loop: they keep their 0 and show only in lineCount, not as a
    // bad line.
    for (int k = 0; k < EffectBoundaryCount && k < table.lineCount; ++k) {
        const std::optional<std::int32_t> boundary = ParseBoundary(lines[k]);
        table.boundariesMs[static_cast<std::size_t>(k)] = boundary.value_or(0);
        if (!boundary && table.firstBadLine == 0) {
            table.firstBadLine = k + 1;
            table.firstBadText = lines[k];
        }
    }
    return table;
}

} // namespace velmora
