#include "assets/PackFileName.h"
#include "assets/ResourcePackWriter.h"
#include "support/LayoutFixture.h"
#include "support/LoadedFormFixture.h"
#include "layout/Placement.h"
#include "support/TestPictures.h"

#include <vector>

namespace velmora {
namespace {

constexpr double Tolerance = 0.006; // the expected numbers are given to two decimals

// The window the form is shown in, then a run of sizes it is resized to; the expectations hold after the last.
// With no resize, the expectations are those of the start-up load's own first layout.
struct ResizeCase {
    const char* name;
    std::vector<QSize> views;
    bool startPicturePulses; // play has not begun: the start picture still waits for its tap
    double backgroundHeight;
    double dollHeight;
    double dollWidth;
    double layerHeight;
    double layerWidth;
    double centreX;
    double centreY;
    bool narrow;
    bool reloadsBackground; // the last layout loads "background_001" again
    bool placesControls; // the last layout moves icons and cards
    double cardWidth;
    double cardHeight;
    double firstCardX;
};

class Form3DResizeTable : public testing::LayoutFixture, public ::testing::WithParamInterface<ResizeCase> {
protected:
    static constexpr int CardCount = 10;
};

TEST_P(Form3DResizeTable, LaysTheScreenOut)
{
    const ResizeCase& c = GetParam();
    if (c.startPicturePulses)
        showIn(c.views.front());
    else
        playIn(c.views.front());
    for (std::size_t i = 1; i + 1 < c.views.size(); ++i)
        resize(c.views[i].width(), c.views[i].height());
    // Marks that show what the last layout touched.
    // Before play the card row holds no cards yet.
    const auto& row = ui().HairStylesLayout3D->children();
    Node* firstCard = row.empty() ? nullptr : row.front().get();
    const bool resized = c.views.size() > 1;
    if (resized) {
        ui().BackgroundImage3D->setBitmap(Bitmap(2, 2));
        ui().ToolsIconRectangle->setPosition({ -999, -999 });
        if (firstCard)
            firstCard->setPosition({ -999, -999 });
        resize(c.views.back().width(), c.views.back().height());
    }

    const GameState& s = state();
    const Node& doll = *ui().OutputImageLayer3D;
    EXPECT_NEAR(ui().BackgroundImage3D->height(), c.backgroundHeight, Tolerance);
    EXPECT_NEAR(ui().BackgroundImage3D->width(), c.backgroundHeight, Tolerance);
    EXPECT_NEAR(s.DollHeight, c.dollHeight, Tolerance);
    EXPECT_NEAR(s.DollWidth, c.dollWidth, Tolerance);
    EXPECT_NEAR(doll.height(), c.layerHeight, Tolerance);
    EXPECT_NEAR(doll.width(), c.layerWidth, Tolerance);
    EXPECT_NEAR(doll.x(), c.centreX, Tolerance);
    EXPECT_NEAR(doll.y(), c.centreY, Tolerance);
    EXPECT_EQ(s.NarrowLayout, c.narrow);
    if (resized) {
        EXPECT_EQ(ui().BackgroundImage3D->bitmap().width() != 2, c.reloadsBackground);
        EXPECT_EQ(ui().ToolsIconRectangle->x() != -999, c.placesControls);
        if (firstCard) {
            EXPECT_EQ(firstCard->x() != -999, c.placesControls);
        }
    }
    if (!c.placesControls)
        return;
    EXPECT_NEAR(s.CardWidth, c.cardWidth, Tolerance);
    EXPECT_NEAR(s.CardHeight, c.cardHeight, Tolerance);
    const double rowY = c.views.back().height() * layout::CardRowFraction;
    const auto& cards = ui().HairStylesLayout3D->children();
    for (int i = 0; i < CardCount; ++i) {
        const Node& card = *cards[static_cast<std::size_t>(i)];
        const double x = c.firstCardX + i * 1.1 * c.cardWidth;
        EXPECT_NEAR(card.x(), x, Tolerance) << "card " << i;
        EXPECT_NEAR(card.y(), rowY, Tolerance) << "card " << i;
        EXPECT_EQ(card.z(), layout::CardZ);
        EXPECT_NEAR(card.width(), c.cardWidth, Tolerance);
        EXPECT_NEAR(s.CardHomeX[static_cast<std::size_t>(i)], x, Tolerance);
    }
}

// 640 x 480: the background is 480 x 19/11 = 829.09 square; the doll 0.56 of it.
using ResizeHook = testing::FormFixture;

const ResizeCase Cases[] = {
    { "StartTapLeavesTheDollFrameFitted", { { 640, 480 } }, false, 829.09, 464.29, 317.75, 464.29, 317.75, 312.31,
        220.27, false, false, true, 49.5, 72, 77.45 },
    { "LaterWideLayoutsFitTheDollFrame", { { 640, 480 }, { 640, 480 } }, false, 829.09, 464.29, 317.75, 464.29, 317.75,
        312.31, 220.27, false, false, true, 49.5, 72, 77.45 },
    { "TallViewIsNarrow", { { 480, 800 } }, false, 1381.82, 701.37, 480, 680.33, 465.6, 232.38, 426.4, true, true, true,
        82.5, 120, -164.25 },
    { "ExactDollAspectIsNarrow", { { 876, 1280 } }, false, 2210.91, 1280, 876, 1241.6, 849.72, 430.26, 619.2, true,
        true, true, 110, 160, -101 },
    { "NarrowToWideReloadsTheBackground", { { 480, 800 }, { 640, 480 } }, false, 829.09, 464.29, 317.75, 557.15, 635.5,
        312.31, 220.27, false, true, true, 49.5, 72, 77.45 },
    { "SecondWideAfterNarrowDoesNotReload", { { 480, 800 }, { 640, 480 }, { 640, 480 } }, false, 829.09, 464.29, 317.75,
        464.29, 317.75, 312.31, 220.27, false, false, true, 49.5, 72, 77.45 },
    { "WideBeyond16By9", { { 2000, 800 } }, false, 1381.82, 773.82, 529.58, 773.82, 529.58, 992.19, 379.6, false, false,
        true, 82.5, 120, 595.75 },
    { "ViewHeight1200ClampsCardsTo110By160", { { 1600, 1200 }, { 1600, 1200 } }, false, 2072.73, 1160.73, 794.37,
        1160.73, 794.37, 792.2, 579.24, false, false, true, 110, 160, 261 },
    { "PulsingStartPictureMovesOnlyBackgroundAndDoll", { { 640, 480 }, { 800, 600 } }, true, 1036.36, 580.36, 397.19,
        580.36, 397.19, 400, 300, false, false, false, 0, 0, 0 },
};

INSTANTIATE_TEST_SUITE_P(Views, Form3DResizeTable, ::testing::ValuesIn(Cases),
    [](const ::testing::TestParamInfo<ResizeCase>& info) { return info.param.name; });

// The run's first wide layout, which the start tap's second layout fits again at once, gives the doll layer a larger
// frame: twice as wide, and 1.2 times as high up to 16:9.
struct FirstWideCase {
    const char* name;
    QSize view;
    double layerHeight;
    double layerWidth;
};

class FirstWideLayout : public testing::LoadedFormFixture, public ::testing::WithParamInterface<FirstWideCase> { };

TEST_P(FirstWideLayout, EnlargesTheDollLayer)
{
    const FirstWideCase& c = GetParam();
    resize(c.view.width(), c.view.height());
    EXPECT_NEAR(ui().OutputImageLayer3D->height(), c.layerHeight, Tolerance);
    EXPECT_NEAR(ui().OutputImageLayer3D->width(), c.layerWidth, Tolerance);
}

INSTANTIATE_TEST_SUITE_P(Views, FirstWideLayout,
    ::testing::Values(FirstWideCase { "UpTo16By9", { 640, 480 }, 557.15, 635.5 },
        FirstWideCase { "Beyond16By9KeepsItsHeight", { 2000, 800 }, 773.82, 1059.16 }),
    [](const ::testing::TestParamInfo<FirstWideCase>& info) { return std::string(info.param.name); });

using StartPulse = testing::LayoutFixture;

TEST_F(StartPulse, BoundsFollowTheDollOnEveryLayoutWhileThePicturePulses)
{
    showIn({ 640, 480 });
    for (const QSize view : { QSize(640, 480), QSize(1920, 1080), QSize(800, 600) }) {
        resize(view.width(), view.height());
        const double dollHeight = ui().OutputImageLayer3D->height();
        EXPECT_EQ(state().StartImageMinSize, RoundToInt(dollHeight * layout::StartPulseUnit * 60)) << view.width();
        EXPECT_EQ(state().StartImageMaxSize, RoundToInt(dollHeight * layout::StartPulseUnit * 150)) << view.width();
    }
}

// The start-up load attaches the layout to the form's resize: before it the form only follows the view size.
TEST_F(ResizeHook, LayoutRunsOnResizeOnceTheStartupLoadHasAttachedIt)
{
    const QString resources = programFolder() + QStringLiteral("Velmora_resources");
    QDir().mkpath(resources);
    ResourcePackWriter writer;
    writer.add(QStringLiteral("background_start_001"), SolidPng({ 16, 9 }, Qt::blue));
    QFile file(resources + u'/' + PackFileName());
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(*writer.build(nullptr));
    file.close();

    TVelmoraMainForm& form = createForm();
    const Node& background = *form.controls().BackgroundImage3D;
    const double designHeight = background.height();
    form.Form3DResize(800, 600);
    EXPECT_EQ(background.height(), designHeight);

    form.Form3DShow();
    ASSERT_TRUE(form.state().AssetsLoaded);
    form.Form3DResize(800, 600);
    // The start picture still pulses: only the background and the centred doll follow the view.
    EXPECT_NEAR(background.height(), 600 * 19.0 / 11, 1e-9);
    EXPECT_NEAR(form.controls().OutputImageLayer3D->height(), 0.56 * 600 * 19.0 / 11, 1e-9);
    EXPECT_EQ(form.controls().OutputImageLayer3D->position(), QPointF(400, 300));
}

} // namespace
} // namespace velmora
