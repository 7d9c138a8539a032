/*
 * Turns the text of a pack index into lines and numbers. The lines are views into the caller's
 * block, not copies, so the block must outlive them. Each line can then be given to the number
 * parser, which keeps malformed text (0) apart from a number out of range (nullopt).
 */
#include "assets/PackIndexText.h"

#include <limits>

namespace velmora {

namespace {

constexpr char CarriageReturn = '\r';
constexpr char LineFeed = '\n';

bool isLineBreak(char c)
{
    return c == CarriageReturn || c == LineFeed;
}

bool isDigit(char c)
{
    return c >= '0' && c <= '9';
}

} // namespace

QList<QByteArrayView> splitIndexLines(QByteArrayView block)
{
    const qsizetype nul = block.indexOf('\0');
    const QByteArrayView text = nul < 0 ? block : block.first(nul);

    QList<QByteArrayView> lines;
    qsizetype pos = 0;
    while (pos < text.size()) {
        const qsizetype start = pos;
        while (pos < text.size() && !isLineBreak(text[pos]))
            ++pos;
        lines.append(text.sliced(start, pos - start));
        // CR and LF are skipped in two steps so that a pair counts as one break: "a\r\n\r\nb"
        // gives "a", an empty line and "b".
        if (pos < text.size() && text[pos] == CarriageReturn)
            ++pos;
        if (pos < text.size() && text[pos] == LineFeed)
            ++pos;
    }
    return lines;
}

std::optional<qint32> parseIndexNumber(QByteArrayView text)
{
    qsizetype pos = 0;
    while (pos < text.size() && text[pos] == ' ')
        ++pos;
    bool negative = false;
    if (pos < text.size() && (text[pos] == '-' || text[pos] == '+')) {
        negative = text[pos] == '-';
        ++pos;
    }
    // Empty text, spaces alone or a lone sign end here as 0.
    if (pos == text.size())
        return 0;

    // One past the largest magnitude is allowed so that the most negative 32-bit value still parses.
    constexpr qint64 magnitudeLimit = qint64(std::numeric_limits<qint32>::max()) + 1;
    qint64 magnitude = 0;
    bool tooLarge = false;
    for (; pos < text.size(); ++pos) {
        if (!isDigit(text[pos]))
            return 0;
        magnitude = magnitude * 10 + (text[pos] - '0');
        // Clamping keeps the sum bounded however many digits follow; the verdict is already out of range.
        if (magnitude > magnitudeLimit) {
            // The loop goes on after this, because a later non-digit still turns the whole text
            // into 0.
            tooLarge = true;
            magnitude = magnitudeLimit + 1;
        }
    }
    const qint64 value = negative ? -magnitude : magnitude;
    // 2147483648 passes the limit in the loop and is refused here, while -2147483648 is kept.
    if (tooLarge || value > std::numeric_limits<qint32>::max() || value < std::numeric_limits<qint32>::min())
        return std::nullopt;
    return qint32(value);
}

} // namespace velmora
