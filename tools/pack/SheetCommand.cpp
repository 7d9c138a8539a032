/*
 * Draws a pack's pictures into one grid image, in entry order, left to right and then down.
 * runSheet sizes the sheet from the entry count and decodes one picture per cell; drawCell scales
 * it over a checkerboard and labels it. The file is written only after the last cell is drawn.
 */
#include "AtomicFile.h"
#include "Commands.h"
#include "ToolFault.h"
#include "ToolPack.h"

#include <QFont>
#include <QFontMetrics>
#include <QPainter>
#include <QTextStream>

#include <algorithm>

namespace velmora::packtool {

namespace {

constexpr int Columns = 10;
constexpr int Margin = 12;
constexpr int CellWidth = 190;
constexpr int ThumbBox = 170;
constexpr int LabelHeight = 34;
// 170 + 34 + 12 = 216 pixels from one row to the next.
constexpr int CellHeight = ThumbBox + LabelHeight + Margin;
constexpr int CheckerSquare = 10;
constexpr int LabelPixelSize = 12;
const QColor SheetColour(250, 250, 250);
const QColor CheckerLight(255, 255, 255);
const QColor CheckerDark(222, 222, 228);
const QColor FrameColour(170, 170, 180);
const QColor LabelColour(40, 40, 48);

// Transparent areas show as a checkerboard so an empty or clipped picture stands out.
void drawChecker(QPainter& painter, const QRect& box)
{
    painter.fillRect(box, CheckerLight);
    // Squares count from the box's corner, so each cell has the same pattern: offset (0, 0) is
    // light, (10, 0) dark, (10, 10) light.
    for (int y = box.top(); y <= box.bottom(); y += CheckerSquare)
        for (int x = box.left(); x <= box.right(); x += CheckerSquare)
            if (((x - box.left()) / CheckerSquare + (y - box.top()) / CheckerSquare) % 2 == 1)
                painter.fillRect(QRect(x, y, CheckerSquare, CheckerSquare).intersected(box), CheckerDark);
}

void drawCell(QPainter& painter, const QPoint& origin, const QImage& picture, const QString& name)
{
    const QRect box(origin, QSize(ThumbBox, ThumbBox));
    drawChecker(painter, box);
    // Small pictures are enlarged too. One of 400 x 200 becomes 170 x 85 and is drawn 42 pixels
    // below the box's top.
    const QImage thumb = picture.scaled(box.size(), Qt::KeepAspectRatio, Qt::SmoothTransformation);
    painter.drawImage(box.left() + (ThumbBox - thumb.width()) / 2, box.top() + (ThumbBox - thumb.height()) / 2, thumb);
    painter.setPen(FrameColour);
    // A one-pixel outline reaches one pixel past the rectangle's width and height, hence the -1.
    painter.drawRect(box.adjusted(0, 0, -1, -1));

    painter.setPen(LabelColour);
    const QFontMetrics metrics(painter.font());
    const QRect nameLine(origin.x(), box.bottom() + 2, CellWidth - Margin, LabelHeight / 2);
    painter.drawText(nameLine, Qt::AlignLeft | Qt::AlignVCenter,
                     metrics.elidedText(name, Qt::ElideMiddle, nameLine.width()));
    painter.drawText(nameLine.translated(0, LabelHeight / 2), Qt::AlignLeft | Qt::AlignVCenter,
                     QStringLiteral("%1 x %2").arg(picture.width()).arg(picture.height()));
}

} // namespace

int runSheet(const QStringList& args)
{
    const QString path = args.at(0);
    const QString out = args.at(1);
    ResourcePack pack;
    openOrFail(pack, path);

    const qsizetype count = pack.entryCount();
    // An empty pack must stop here: zero columns would make the row division divide by zero.
    if (count == 0)
        fault(path, QStringLiteral("holds no pictures"));
    const int columns = int(std::min<qsizetype>(Columns, count));
    // Rounds up: 23 entries in 10 columns need 32 / 10 = 3 rows, on a sheet of 1912 x 660.
    const int rows = int((count + columns - 1) / columns);
    QImage sheet(Margin + columns * CellWidth, Margin + rows * CellHeight, QImage::Format_RGB32);
    sheet.fill(SheetColour);

    QPainter painter(&sheet);
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setPixelSize(LabelPixelSize);
    painter.setFont(font);
    for (qsizetype i = 0; i < count; ++i) {
        const QPoint origin(Margin + int(i % columns) * CellWidth, Margin + int(i / columns) * CellHeight);
        drawCell(painter, origin, decodeOrFail(pack, path, i), pack.names().at(i));
    }
    painter.end();

    writePngAtomically(out, sheet);
    QTextStream(stdout) << out << ": " << pictureCount(count) << '\n';
    return 0;
}

} // namespace velmora::packtool
