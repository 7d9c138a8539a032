// A drawing recorded on one thread and played on another must come out as the same painter calls drawn straight
// away would have: every picture in its place, through the state it was drawn in, and through the player's own
// transform when it plays smaller.
#include "platform/RecordedDrawing.h"

#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>

#include <functional>
#include <string>
#include <thread>

namespace velmora {
namespace {

constexpr QSize Canvas { 120, 90 };
constexpr int PictureSide = 40;

// Something different in every pixel, half transparent at the bottom.
QImage varied()
{
    QImage picture(PictureSide, PictureSide, QImage::Format_ARGB32_Premultiplied);
    for (int y = 0; y < PictureSide; ++y)
        for (int x = 0; x < PictureSide; ++x) {
            const int alpha = y < PictureSide / 2 ? 255 : 128;
            picture.setPixel(x, y, qPremultiply(qRgba(x * 6, y * 6, (x + y) * 3, alpha)));
        }
    return picture;
}

struct Drawn {
    std::string name;
    std::function<void(QPainter&)> draw;
};

void PrintTo(const Drawn& drawn, std::ostream* out)
{
    *out << drawn.name;
}

QImage canvas()
{
    QImage picture(Canvas, QImage::Format_ARGB32_Premultiplied);
    picture.fill(Qt::darkCyan);
    return picture;
}

// What `draw` gives drawn straight onto the canvas, through `scale`.
QImage drawnStraight(const Drawn& drawn, qreal scale)
{
    QImage picture = canvas();
    QPainter painter(&picture);
    painter.scale(scale, scale);
    drawn.draw(painter);
    return picture;
}

// What `draw` gives recorded, then played on a thread of its own through `scale`.
QImage recordedAndPlayed(const Drawn& drawn, qreal scale)
{
    DrawingRecorder recorder(Canvas);
    {
        QPainter painter(&recorder);
        drawn.draw(painter);
    }
    const RecordedDrawing recording = recorder.take();
    QImage picture = canvas();
    std::thread player([&] {
        QPainter painter(&picture);
        painter.scale(scale, scale);
        recording.play(painter);
    });
    player.join();
    return picture;
}

class RecordedDrawingTest : public ::testing::TestWithParam<Drawn> { };

TEST_P(RecordedDrawingTest, PlaysAsTheSameCallsDrawnStraight)
{
    for (const qreal scale : { 1.0, 0.5 }) {
        const QImage straight = drawnStraight(GetParam(), scale);
        ASSERT_NE(straight, canvas()) << "the case draws something";
        EXPECT_EQ(recordedAndPlayed(GetParam(), scale), straight) << "through a scale of " << scale;
    }
}

INSTANTIATE_TEST_SUITE_P(Cases, RecordedDrawingTest,
    ::testing::Values(
        Drawn { "PictureUnscaled", [](QPainter& p) { p.drawImage(QPointF(7, 5), varied()); } },
        Drawn { "PictureScaledSmoothlyThroughOpacity",
            [](QPainter& p) {
                p.setRenderHint(QPainter::SmoothPixmapTransform);
                p.setOpacity(0.6);
                p.translate(10, 4);
                p.scale(1.7, 1.3);
                p.drawImage(QRectF(0, 0, PictureSide, PictureSide), varied());
            } },
        Drawn { "PartOfAPictureTurned",
            [](QPainter& p) {
                p.translate(60, 20);
                p.rotate(30);
                p.drawImage(QRectF(0, 0, 30, 30), varied(), QRectF(5, 5, 20, 20));
            } },
        Drawn { "PictureClippedWhereTheClipWasSet",
            [](QPainter& p) {
                p.translate(20, 10);
                p.setClipRect(QRect(5, 5, 25, 20));
                p.translate(-10, 0);
                p.drawImage(QPointF(0, 0), varied());
            } },
        Drawn { "PictureReplacingWhatIsUnder",
            [](QPainter& p) {
                p.setCompositionMode(QPainter::CompositionMode_Source);
                p.drawImage(QPointF(30, 30), varied());
            } },
        Drawn { "ShapesFilledAndOutlined",
            [](QPainter& p) {
                p.setRenderHint(QPainter::Antialiasing);
                p.setPen(QPen(Qt::yellow, 3));
                p.setBrush(Qt::magenta);
                p.drawEllipse(QRectF(10, 10, 50, 30));
                p.fillRect(QRectF(70, 40, 30, 30), QColor(255, 0, 0, 128));
                p.setBrush(Qt::NoBrush);
                p.drawPolyline(QPolygonF({ QPointF(5, 80), QPointF(60, 60), QPointF(110, 85) }));
            } }),
    [](const ::testing::TestParamInfo<Drawn>& info) { return info.param.name; });

} // namespace
} // namespace velmora
