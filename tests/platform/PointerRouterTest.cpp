/*
 * Drives a pointer router with made-up presses, moves and releases and checks which scene nodes
 * hear of them, and in what order. Most tests build a few boxes whose handlers write to a shared
 * log, then compare the whole log with an expected list, so an extra event fails as surely as a
 * missing one. A press captures the pointer until the release, and hovering, leaving and clicking
 * are judged against that. Later tests change the scene from inside handlers, and the last ones
 * work a track bar and a colour panel through the same router.
 */
#include "platform/PointerRouter.h"
#include "platform/Nodes.h"
#include "platform/Scene.h"
#include "support/CaseName.h"

#include <gtest/gtest.h>

#include <QStringList>

namespace velmora {
namespace {

// Records every pointer event a node receives as "name:event".
class PointerLog {
public:
    // Sets all six handlers at once. A test that assigns its own handler afterwards replaces the
    // one set here, so it must write to the log itself if the event is to be seen.
    void watch(Node* node)
    {
        const QString name = node->name();
        node->onMouseDown = [this, name](Node&, const PointerEvent&) { events << name + ":down"; };
        node->onMouseMove = [this, name](Node&, const PointerEvent&) { events << name + ":move"; };
        node->onMouseUp = [this, name](Node&, const PointerEvent&) { events << name + ":up"; };
        node->onMouseLeave = [this, name](Node&) { events << name + ":leave"; };
        node->onClick = [this, name](Node&) { events << name + ":click"; };
        node->onDoubleClick = [this, name](Node&) { events << name + ":double"; };
    }
    QStringList events;
};

class PointerRouterTest : public ::testing::Test {
protected:
    PointerRouterTest() { scene.setViewSize(640, 480); }

    RectangleNode* box(Node& parent, const char* name, QRectF rect)
    {
        auto* node = parent.create<RectangleNode>(QString::fromLatin1(name));
        node->setPosition(rect.topLeft());
        node->setSize(rect.width(), rect.height());
        log.watch(node);
        return node;
    }

    Scene scene;
    // Stands after the scene because it is built from it, and members are built in the order they
    // are declared.
    PointerRouter router { scene };
    PointerLog log;
};

// --- hit testing --------------------------------------------------------------------------------------------------

struct HitCase {
    const char* what;
    bool frontVisible;
    bool frontHitTest;
    bool backHitTest;
    const char* expected; // nullptr: nothing takes the press
};

// Takes its parameters through WithParamInterface because the fixture it extends is already a test
// class; TestWithParam would bring in a second one.
class HitTestTable : public PointerRouterTest, public ::testing::WithParamInterface<HitCase> { };

TEST_P(HitTestTable, TheTopmostVisibleHitTestableNodeTakesThePress)
{
    const HitCase& c = GetParam();
    RectangleNode* back = box(scene.root(), "back", { 0, 0, 100, 100 });
    RectangleNode* front = box(scene.root(), "front", { 50, 50, 100, 100 });
    front->setVisible(c.frontVisible);
    front->setHitTest(c.frontHitTest);
    back->setHitTest(c.backHitTest);

    // The boxes overlap from 50 to 100 in both directions, so this point lies in both and only the
    // flags and the painting order decide.
    const Node* hit = router.nodeAt({ 75, 75 });

    if (c.expected)
        EXPECT_EQ(hit ? hit->name() : QString(), QString::fromLatin1(c.expected)) << c.what;
    else
        EXPECT_EQ(hit, nullptr) << c.what;
}

INSTANTIATE_TEST_SUITE_P(Overlap, HitTestTable,
    ::testing::Values(HitCase { "the node painted last wins", true, true, true, "front" },
        HitCase { "a hidden node is skipped", false, true, true, "back" },
        HitCase { "HitTest false lets the press through", true, false, true, "back" },
        HitCase { "nothing hit-testable, nothing hit", true, false, false, nullptr }),
    [](const auto& info) { return CaseName(info.param.what); });

TEST_F(PointerRouterTest, ChildrenOfHiddenParentsAreNeverHitAndChildrenJudgeTheirOwnTransformedBox)
{
    auto* hidden = scene.root().create<LayoutNode>(QStringLiteral("hidden"));
    hidden->setSize(640, 480);
    box(*hidden, "inHidden", { 0, 0, 100, 100 });
    hidden->setVisible(false);

    auto* scaled = scene.root().create<LayoutNode>(QStringLiteral("scaled"));
    scaled->setPosition({ 200, 200 });
    scaled->setSize(10, 10); // the child sticks far out of its parent: not clipped
    // Unscaled, the child would end at 250, so the hit at 290 shows that the parent's scale is
    // applied. The miss at 305 lies beyond even the doubled width of 100.
    scaled->setScale(2);
    box(*scaled, "inScaled", { 0, 0, 50, 50 });

    EXPECT_EQ(router.nodeAt({ 50, 50 }), nullptr);
    ASSERT_NE(router.nodeAt({ 290, 290 }), nullptr);
    EXPECT_EQ(router.nodeAt({ 290, 290 })->name(), QStringLiteral("inScaled"));
    EXPECT_EQ(router.nodeAt({ 305, 250 }), nullptr);
}

TEST_F(PointerRouterTest, ThreeDimensionalSiblingsAreHitInZOrderNotChildOrder)
{
    auto* front = scene.root().create<Layer3DNode>(QStringLiteral("frontLayer"));
    auto* back = scene.root().create<Layer3DNode>(QStringLiteral("backLayer"));
    for (Layer3DNode* layer : { front, back }) {
        layer->setSize(200, 200);
        layer->setPosition({ 320, 240 });
    }
    // This layer was created first, so by child order the other would be on top. Both share one
    // place and size, which leaves Z to decide, and the smaller Z is nearer the viewer.
    front->setZ(-50);
    back->setZ(0);
    box(*front, "onFront", { 0, 0, 200, 200 });
    box(*back, "onBack", { 0, 0, 200, 200 });

    ASSERT_NE(router.nodeAt({ 320, 240 }), nullptr);
    EXPECT_EQ(router.nodeAt({ 320, 240 })->name(), QStringLiteral("onFront"));
}

// --- capture, leave, click ------------------------------------------------------------------------------------------

TEST_F(PointerRouterTest, ADragKeepsReachingThePressedNodeWithLocalCoordinates)
{
    RectangleNode* pressed = box(scene.root(), "pressed", { 0, 0, 50, 50 });
    box(scene.root(), "other", { 100, 0, 50, 50 });
    QPointF lastLocal;
    bool leftHeld = false;
    // Replaces the logging handler from box() to keep the coordinates as well, and so adds the log
    // entry by hand.
    pressed->onMouseMove = [&](Node&, const PointerEvent& e) {
        lastLocal = e.local;
        leftHeld = e.leftButtonHeld;
        log.events << "pressed:move";
    };

    router.press({ 10, 10 }, MouseButton::Left);
    router.move({ 120, 20 }); // over "other"
    router.move({ 400, 300 }); // outside everything
    router.release({ 400, 300 }, MouseButton::Left);

    // The first move brings both a move and the leave, because the pointer is now off the node.
    // The second brings only a move, since the leave has been told. "other" hears nothing, and the
    // release away from the pressed node makes no click.
    EXPECT_EQ(
        log.events, QStringList({ "pressed:down", "pressed:move", "pressed:leave", "pressed:move", "pressed:up" }));
    // The node sits at the view's origin, so local and view coordinates agree; they are not
    // clamped to its 50 × 50 box.
    EXPECT_EQ(lastLocal, QPointF(400, 300));
    EXPECT_TRUE(leftHeld);
    EXPECT_EQ(router.pressedNode(), nullptr);
}

TEST_F(PointerRouterTest, LeaveFiresOnceWhenThePointerLeavesAHoveredNode)
{
    box(scene.root(), "a", { 0, 0, 50, 50 });
    box(scene.root(), "b", { 100, 0, 50, 50 });

    router.move({ 10, 10 });
    router.move({ 20, 10 });
    router.move({ 300, 300 });
    router.move({ 310, 300 });
    router.move({ 120, 10 });
    router.leaveView();
    router.leaveView();

    // The move to (310, 300) adds nothing because no node is hovered any more, and the second
    // leaveView adds nothing because the first already ended the hover on "b".
    EXPECT_EQ(log.events, QStringList({ "a:move", "a:move", "a:leave", "b:move", "b:leave" }));
}

TEST_F(PointerRouterTest, AClickFollowsAReleaseOverThePressedNodeOnly)
{
    box(scene.root(), "target", { 0, 0, 50, 50 });

    router.press({ 10, 10 }, MouseButton::Left);
    router.release({ 20, 20 }, MouseButton::Left);
    router.press({ 10, 10 }, MouseButton::Left);
    // No move comes before this release, so the release itself has to notice that the pointer is
    // off the node: the leave follows the up, and no click is made.
    router.release({ 200, 200 }, MouseButton::Left);

    EXPECT_EQ(log.events,
        QStringList({ "target:down", "target:up", "target:click", "target:down", "target:up", "target:leave" }));
}

TEST_F(PointerRouterTest, APressOnEmptySpaceCapturesSoADragReachesNoNodeOnItsWay)
{
    box(scene.root(), "card", { 100, 0, 50, 50 });

    router.press({ 10, 10 }, MouseButton::Left);
    router.move({ 120, 10 });
    router.release({ 120, 10 }, MouseButton::Left);
    // The button is up, so the capture is over and the same card now gets its move.
    router.move({ 125, 10 });

    EXPECT_EQ(log.events, QStringList({ "card:move" }));
}

TEST_F(PointerRouterTest, ADoubleClickIsAPressFollowedByTheDoubleClickEvent)
{
    box(scene.root(), "target", { 0, 0, 50, 50 });

    router.press({ 10, 10 }, MouseButton::Left);
    router.release({ 10, 10 }, MouseButton::Left);
    // Stands in for the second press, so the node gets a down before the double. The release after
    // it then clicks as usual, which makes two clicks in all.
    router.doubleClick({ 10, 10 }, MouseButton::Left);
    router.release({ 10, 10 }, MouseButton::Left);

    EXPECT_EQ(log.events,
        QStringList({ "target:down", "target:up", "target:click", "target:down", "target:double", "target:up",
            "target:click" }));
}

TEST_F(PointerRouterTest, TheCursorIsInheritedFromTheNearestAncestorThatSetsOne)
{
    auto* layout = scene.root().create<LayoutNode>(QStringLiteral("layout"));
    layout->setSize(100, 100);
    layout->setCursor(CursorShape::HandPoint);
    // The picture sets no cursor of its own, so the hand must come from the layout around it.
    box(*layout, "picture", { 0, 0, 100, 100 });

    router.move({ 10, 10 });
    EXPECT_EQ(router.cursor(), CursorShape::HandPoint);
    router.move({ 300, 300 });
    EXPECT_EQ(router.cursor(), CursorShape::Default);
}

// --- structural changes during dispatch ---------------------------------------------------------------------------

TEST_F(PointerRouterTest, ANodeFreedInsideItsOwnPressHandlerGetsNothingMore)
{
    RectangleNode* doomed = box(scene.root(), "doomed", { 0, 0, 50, 50 });
    doomed->onMouseDown = [this](Node& self, const PointerEvent&) {
        log.events << "doomed:down";
        // The node's own handler is still running, so it is only marked for deletion here. By the
        // time press() returns it has left the tree, and the router must not hold on to it as the
        // pressed node.
        scene.deferDelete(&self);
    };

    router.press({ 10, 10 }, MouseButton::Left);
    EXPECT_EQ(scene.root().find(QStringLiteral("doomed")), nullptr);
    router.move({ 20, 20 });
    router.release({ 20, 20 }, MouseButton::Left);
    router.doubleClick({ 20, 20 }, MouseButton::Left);

    EXPECT_EQ(log.events, QStringList({ "doomed:down" }));
}

TEST_F(PointerRouterTest, AHandlerMayFreeItsParentOrHideAndReorderNodesWhileAnEventIsDelivered)
{
    auto* layer = scene.root().create<LayoutNode>(QStringLiteral("layer"));
    layer->setSize(640, 480);
    RectangleNode* icon = box(*layer, "icon", { 0, 0, 50, 50 });
    RectangleNode* other = box(scene.root(), "other", { 0, 0, 50, 50 });
    // Puts the box below the icon, which covers the same place, so that the icon takes the press.
    other->sendToBack();
    icon->onMouseUp = [&](Node&, const PointerEvent&) {
        log.events << "icon:up";
        other->bringToFront();
        other->setVisible(false);
        // Frees the icon along with its parent while the icon's own up handler is running; the
        // click that would come next has lost its node.
        scene.deferDelete(layer);
    };

    router.press({ 10, 10 }, MouseButton::Left);
    router.release({ 10, 10 }, MouseButton::Left); // the click must not reach the freed icon
    router.move({ 10, 10 });

    EXPECT_EQ(log.events, QStringList({ "icon:down", "icon:up" }));
    // The layer is gone and the other box is hidden, so the last move finds nothing to hover.
    EXPECT_EQ(router.hoveredNode(), nullptr);
}

TEST_F(PointerRouterTest, AnyPointerSequenceOnAnEmptyOrChangingSceneIsSafe)
{
    // Presses with nothing under them, releases outside the view, buttons in odd orders, leaving mid-press.
    router.release({ -50, 900 }, MouseButton::Left);
    router.press({ 10, 10 }, MouseButton::Right);
    router.press({ 10, 10 }, MouseButton::Left);
    router.leaveView();
    router.move({ -1000, -1000 });
    router.release({ 5000, 5000 }, MouseButton::Left);
    router.release({ 5000, 5000 }, MouseButton::Right);
    router.doubleClick({ 1e9, -1e9 }, MouseButton::Middle);
    router.release({ 1e9, -1e9 }, MouseButton::Middle);

    // Added only now, so the presses above ran on a scene without any box; this is the one node
    // that could write to the log.
    RectangleNode* node = box(scene.root(), "late", { 0, 0, 10, 10 });
    node->setScale(0); // a collapsed node cannot be mapped into
    router.press({ 0, 0 }, MouseButton::Left);
    router.move({ 1, 1 });
    router.release({ 1, 1 }, MouseButton::Left);

    EXPECT_EQ(router.pressedNode(), nullptr);
    EXPECT_TRUE(log.events.isEmpty());
}

// --- controls driven by the pointer ---------------------------------------------------------------------------------

struct TrackingCase {
    bool tracking;
    // With tracking on, each of the two moves reports a change and the release adds none. With it
    // off, the moves report none and the release reports one.
    int changesWhileDragging;
    int changesAtRelease;
};

class TrackBarDragTest : public PointerRouterTest, public ::testing::WithParamInterface<TrackingCase> { };

TEST_P(TrackBarDragTest, DraggingReportsTrackingWhileMovingAndChangeByTheTrackingRule)
{
    const TrackingCase& c = GetParam();
    auto* bar = scene.root().create<TrackBarNode>(QStringLiteral("bar"));
    bar->setPosition({ 0, 0 });
    bar->setSize(120, 20); // thumb 20: the value runs over x = 10 … 110
    bar->setMax(1);
    bar->setTracking(c.tracking);
    int changes = 0;
    int tracks = 0;
    bar->onChange = [&](Node&) { ++changes; };
    bar->onTracking = [&](Node&) { ++tracks; };

    router.press({ 10, 10 }, MouseButton::Left); // on the thumb at 0: no change yet
    // The value becomes (60 - 10) / 100 = 0.5; the next move would give 4.9 and is held at 1.
    router.move({ 60, 10 });
    router.move({ 500, 10 }); // far right, clamped to Max
    EXPECT_EQ(changes, c.changesWhileDragging);
    router.release({ 500, 10 }, MouseButton::Left);

    EXPECT_EQ(changes, c.changesWhileDragging + c.changesAtRelease);
    // The same in both cases: tracking is reported for each move, whatever the rule for changes,
    // and neither press nor release adds to it.
    EXPECT_EQ(tracks, 2);
    EXPECT_DOUBLE_EQ(bar->value(), 1.0);
}

INSTANTIATE_TEST_SUITE_P(Rule, TrackBarDragTest,
    ::testing::Values(TrackingCase { true, 2, 0 }, TrackingCase { false, 0, 1 }),
    [](const auto& info) { return info.param.tracking ? "TrackingOn" : "TrackingOff"; });

TEST_F(PointerRouterTest, ColourPanelPicksFromItsSquareAndItsHueStrip)
{
    auto* panel = scene.root().create<ColorPanelNode>(QStringLiteral("panel"));
    panel->setSize(130, 100);
    panel->setUseAlpha(false);
    // Starts half transparent although the panel does not use alpha, so the 255 expected below
    // shows that picking gives an opaque colour.
    panel->setColorSilently(QColor::fromRgba(0x80FF0000));
    int changes = 0;
    panel->onChange = [&](Node&) { ++changes; };

    const QRectF strip = panel->hueStripRect();
    // The hue runs down the strip from 0 to 1, so a third of the way down is 1/3, or 120 degrees.
    router.press({ strip.center().x(), strip.top() + strip.height() / 3 }, MouseButton::Left);
    router.release({ strip.center().x(), strip.top() + strip.height() / 3 }, MouseButton::Left);
    EXPECT_NEAR(panel->hue(), 1.0 / 3, 0.02); // green
    const QRectF quad = panel->quadRect();
    router.press({ quad.right(), quad.top() + quad.height() * 0.6 }, MouseButton::Left); // saturated, lightness 0.4

    const QColor picked = panel->color();
    EXPECT_EQ(picked.alpha(), 255);
    // Full saturation at lightness 0.4 gives green 0.8 × 255 = 204 and red near 0. The limits
    // leave a little room for the hue being off by a pixel.
    EXPECT_GT(picked.green(), 200);
    EXPECT_LT(picked.red(), 60);
    // One change for each pick. The second press is not released, so its change must already come
    // with the press.
    EXPECT_EQ(changes, 2);
}

} // namespace
} // namespace velmora
