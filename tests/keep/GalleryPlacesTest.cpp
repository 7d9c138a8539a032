#include "game/Controls.h"
#include "keep/GalleryControls.h"
#include "keep/GalleryDesign.h"
#include "keep/GalleryPlaces.h"
#include "platform/Clock.h"
#include "platform/Containers.h"
#include "platform/Nodes.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace velmora {
namespace {

// A page of thumbnails at a window's size, and how much of the view its thumbnails must cover at the least: wide
// windows are filled, not left with wide margins, and a tall one still shows them at a useful size.
struct PageCase {
    QSizeF View;
    double LeastCover;
};

class GalleryPlacesTest : public testing::TestWithParam<PageCase> {
protected:
    GalleryPlacesTest()
    {
        m_ui.ToolsLayer3D = &m_layer;
        BuildGalleryDesign(m_ui, m_clock, m_gallery, m_timers);
    }

    static QRectF Place(const Node& node) { return QRectF(node.position(), QSizeF(node.width(), node.height())); }

    Layer3DNode m_layer { QStringLiteral("ToolsLayer3D") };
    Controls m_ui;
    ManualClock m_clock;
    std::vector<std::unique_ptr<Timer>> m_timers;
    GalleryControls m_gallery;
};

TEST_P(GalleryPlacesTest, ThumbnailsFillThePageWithoutTouchingTheArrowsOrTheCross)
{
    const QSizeF view = GetParam().View;
    PlaceGalleryPage(m_gallery, view);
    const QRectF inView(QPointF(0, 0), view);
    const QRectF buttons[] = { Place(*m_gallery.GalleryPreviousRectangle), Place(*m_gallery.GalleryNextRectangle),
        Place(*m_gallery.GalleryCloseRectangle) };
    for (const QRectF& button : buttons)
        EXPECT_TRUE(inView.contains(button));
    double covered = 0;
    for (std::size_t i = 0; i < GalleryPageSize; ++i) {
        const QRectF thumbnail = Place(*m_gallery.GalleryThumbnailRectangles.at(i));
        EXPECT_TRUE(inView.contains(thumbnail)) << i;
        for (const QRectF& button : buttons)
            EXPECT_FALSE(thumbnail.intersects(button)) << i;
        for (std::size_t j = 0; j < i; ++j)
            EXPECT_FALSE(thumbnail.intersects(Place(*m_gallery.GalleryThumbnailRectangles.at(j)))) << i << ", " << j;
        covered += thumbnail.width() * thumbnail.height();
    }
    EXPECT_GE(covered / (view.width() * view.height()), GetParam().LeastCover);
}

INSTANTIATE_TEST_SUITE_P(Views, GalleryPlacesTest,
    testing::Values(PageCase { { 640, 480 }, 0.4 }, PageCase { { 1280, 720 }, 0.45 },
        PageCase { { 1920, 1080 }, 0.45 }, PageCase { { 600, 1000 }, 0.25 }));

} // namespace
} // namespace velmora
