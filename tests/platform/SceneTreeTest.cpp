/*
 * Checks the scene tree by building small scenes and reading back what callers see: paint order,
 * revision and content counters, removal notices, coordinate mapping and alignment. Each test
 * makes its own Scene and creates nodes under its root, so no state passes between tests. The
 * mapping tests run one body over a table of cases, going from a child's local point to the view
 * and back. The counter tests read their baseline only after the tree is built, so that just the
 * change under test lies between the two readings.
 */
#include "platform/Nodes.h"
#include "platform/Scene.h"
#include "support/CaseName.h"

#include <gtest/gtest.h>

#include <QStringList>

namespace velmora {
namespace {

// Takes the direct children only, in the order the parent paints them, so the first name is the
// one farthest back and the last ends up on top.
QStringList paintOrderNames(const Node& parent)
{
    QStringList names;
    for (const Node* child : parent.childrenInPaintOrder())
        names << child->name();
    return names;
}

TEST(SceneTreeTest, BringToFrontAndSendToBackChangeThePaintOrder)
{
    Scene scene;
    Node& root = scene.root();
    Node* a = root.create<RectangleNode>(QStringLiteral("a"));
    root.create<RectangleNode>(QStringLiteral("b"));
    Node* c = root.create<RectangleNode>(QStringLiteral("c"));

    a->bringToFront();
    // Creation order a, b, c is the starting paint order; moving a to the end gives b, c, a, and
    // moving c to the start then gives c, b, a.
    EXPECT_EQ(paintOrderNames(root), QStringList({ "b", "c", "a" }));
    c->sendToBack();
    EXPECT_EQ(paintOrderNames(root), QStringList({ "c", "b", "a" }));
    a->bringToFront(); // already in front: nothing changes
    EXPECT_EQ(paintOrderNames(root), QStringList({ "c", "b", "a" }));
}

TEST(SceneTreeTest, ThreeDimensionalSiblingsPaintByZFromBackToFrontWithTiesInChildOrder)
{
    Scene scene;
    Node& root = scene.root();
    root.create<Layer3DNode>(QStringLiteral("tools"))->setZ(-50);
    root.create<Layout3DNode>(QStringLiteral("cards"))->setZ(-2);
    root.create<Layer3DNode>(QStringLiteral("doll"))->setZ(0);
    root.create<Image3DNode>(QStringLiteral("background"))->setZ(10);
    root.create<Layer3DNode>(QStringLiteral("alsoAtZero"))->setZ(0);

    // A larger Z lies farther back and is painted first: 10, then the two at 0, then -2, then -50.
    // The two at 0 keep the order in which they were created.
    EXPECT_EQ(paintOrderNames(root), QStringList({ "background", "doll", "alsoAtZero", "cards", "tools" }));

    // BringToFront reorders among equal Z only; Z still wins.
    root.find(QStringLiteral("doll"))->bringToFront();
    EXPECT_EQ(paintOrderNames(root), QStringList({ "background", "alsoAtZero", "doll", "cards", "tools" }));
}

TEST(SceneTreeTest, ChangesCountRevisionsButSettersThatChangeNothingDoNot)
{
    Scene scene;
    Node* node = scene.root().create<RectangleNode>(QStringLiteral("r"));
    const quint64 before = scene.revision();
    node->setOpacity(0.5);
    // Only growth is required, not a step of exactly one, so a setter may count more than one
    // revision for a change.
    EXPECT_GT(scene.revision(), before);
    const quint64 after = scene.revision();
    node->setOpacity(0.5);
    // Passing a node its own position back has to be recognised as no change, just like repeating
    // the opacity.
    node->setPosition(node->position());
    EXPECT_EQ(scene.revision(), after);
}

TEST(SceneTreeTest, ContentStampsChangeUpTheTreeOnly)
{
    Scene scene;
    Node* parent = scene.root().create<LayoutNode>(QStringLiteral("parent"));
    Node* child = parent->create<RectangleNode>(QStringLiteral("child"));
    Node* sibling = scene.root().create<RectangleNode>(QStringLiteral("sibling"));
    const quint64 parentStamp = parent->contentStamp();
    const quint64 siblingStamp = sibling->contentStamp();

    child->setFillColour(Qt::red);

    // Stamps are compared for being different, not for being larger; the order of their values is
    // no part of what is checked.
    EXPECT_NE(parent->contentStamp(), parentStamp);
    EXPECT_EQ(sibling->contentStamp(), siblingStamp);
}

TEST(SceneTreeTest, DeferredDeleteDetachesAtOnceAndTellsListenersAboutTheWholeSubtree)
{
    Scene scene;
    Node* parent = scene.root().create<LayoutNode>(QStringLiteral("parent"));
    parent->create<RectangleNode>(QStringLiteral("child"));
    QStringList removed;
    // The listener writes into a local list by reference. That list is destroyed before the scene,
    // which was declared earlier, so the listener must not stay registered beyond this test.
    const int handle = scene.addNodeRemovedListener([&](Node* node) { removed << node->name(); });

    scene.deferDelete(parent);
    // The node is out of the tree before flushDeleted runs, and the listener has already heard of
    // the parent first and its child second. The parent pointer must not be used after the flush.
    EXPECT_EQ(scene.root().find(QStringLiteral("parent")), nullptr);
    EXPECT_EQ(removed, QStringList({ "parent", "child" }));
    scene.flushDeleted();

    scene.removeNodeRemovedListener(handle);
    scene.deferDelete(scene.root().create<RectangleNode>(QStringLiteral("later")));
    // The third removal happens with no listener registered, so the list stays at the two names
    // from before.
    EXPECT_EQ(removed.size(), 2);
}

// LocalToAbsolute and AbsoluteToLocal under position and scale: each case maps a local point to the view and back.
struct MappingCase {
    const char* what;
    // Chooses a Layer3DNode as the parent, whose position is its centre; otherwise a LayoutNode,
    // whose position is its top-left corner.
    bool threeD;
    QPointF parentPosition;
    QPointF parentScale;
    QPointF childPosition;
    QPointF childScale;
    QPointF local;
    QPointF expectedAbsolute;
};

class NodeMappingTest : public ::testing::TestWithParam<MappingCase> { };

TEST_P(NodeMappingTest, LocalToAbsoluteAndBackUndoEachOther)
{
    const MappingCase& c = GetParam();
    Scene scene;
    scene.setViewSize(640, 480);
    // The cast gives both branches of the conditional the common type Node*.
    Node* parent = c.threeD ? static_cast<Node*>(scene.root().create<Layer3DNode>(QStringLiteral("p")))
                            : scene.root().create<LayoutNode>(QStringLiteral("p"));
    // The size matters to the expected values only for a 3D parent, where half of it, 100 by 50,
    // separates the centre from the top-left corner.
    parent->setSize(200, 100);
    parent->setPosition(c.parentPosition);
    parent->setScale(c.parentScale);
    Node* child = parent->create<RectangleNode>(QStringLiteral("c"));
    child->setSize(40, 20);
    child->setPosition(c.childPosition);
    child->setScale(c.childScale);

    const QPointF absolute = child->localToAbsolute(c.local);
    EXPECT_NEAR(absolute.x(), c.expectedAbsolute.x(), 1e-9) << c.what;
    EXPECT_NEAR(absolute.y(), c.expectedAbsolute.y(), 1e-9) << c.what;
    // The way back starts from the computed point, not the expected one, so it tests the inverse
    // by itself. It needs scales other than zero, since a zero scale cannot be undone.
    const QPointF back = child->absoluteToLocal(absolute);
    EXPECT_NEAR(back.x(), c.local.x(), 1e-9) << c.what;
    EXPECT_NEAR(back.y(), c.local.y(), 1e-9) << c.what;
}

// With a 2D parent the result is parentPosition + parentScale * (childPosition + childScale *
// local). The uneven case gives x = -30 + 0.5 * 38 = -11 and y = 7 + 4 * 8 = 39. With a 3D parent,
// half its size is subtracted before scaling: 320 - 100 = 220 across in the plain case, while in
// the scaled one the child sits on the centre, 1.5 * (100 - 100) = 0, and stays at 320.
INSTANTIATE_TEST_SUITE_P(PositionAndScale, NodeMappingTest,
    ::testing::Values(
        MappingCase { "plain offsets add", false, { 10, 20 }, { 1, 1 }, { 5, 6 }, { 1, 1 }, { 1, 2 }, { 16, 28 } },
        MappingCase { "a 2D child scales from its top-left", false, { 10, 20 }, { 1, 1 }, { 5, 6 }, { 2, 3 }, { 1, 2 },
            { 17, 32 } },
        MappingCase { "a scaled 2D parent scales its child's offset", false, { 10, 20 }, { 2, 2 }, { 5, 6 }, { 1, 1 },
            { 1, 2 }, { 22, 36 } },
        MappingCase { "a 3D parent is placed by its centre", true, { 320, 240 }, { 1, 1 }, { 0, 0 }, { 1, 1 }, { 0, 0 },
            { 220, 190 } },
        MappingCase { "a 3D parent scales about its centre", true, { 320, 240 }, { 1.5, 1.5 }, { 100, 50 }, { 1, 1 },
            { 0, 0 }, { 320, 240 } },
        MappingCase { "uneven scales on both levels", false, { -30, 7 }, { 0.5, 4 }, { 8, -2 }, { 3, 0.25 }, { 10, 40 },
            { -30 + 0.5 * (8 + 3 * 10), 7 + 4 * (-2 + 0.25 * 40) } }),
    [](const auto& info) { return CaseName(info.param.what); });

TEST(NodeAlignTest, CenterClientAndContentsFollowTheParent)
{
    Scene scene;
    Node* parent = scene.root().create<LayoutNode>(QStringLiteral("p"));
    parent->setPadding({ 10, 10, 10, 10 });
    Node* centred = parent->create<RectangleNode>(QStringLiteral("centred"));
    centred->setSize(20, 10);
    centred->setAlign(Align::Center);
    Node* client = parent->create<RectangleNode>(QStringLiteral("client"));
    client->setAlign(Align::Client);
    Node* contents = parent->create<RectangleNode>(QStringLiteral("contents"));
    contents->setAlign(Align::Contents);

    // The parent is sized after the children have been aligned, so the alignment has to be worked
    // out again on a resize.
    parent->setSize(200, 100);

    // Centred, (200 - 20) / 2 = 90 and (100 - 10) / 2 = 45; the padding is equal on all sides and
    // does not shift it. Client fills what the padding leaves, 200 - 20 by 100 - 20, whereas
    // Contents ignores the padding and covers the whole parent.
    EXPECT_EQ(centred->position(), QPointF(90, 45));
    EXPECT_EQ(client->position(), QPointF(10, 10));
    EXPECT_EQ(client->localRect(), QRectF(0, 0, 180, 80));
    EXPECT_EQ(contents->position(), QPointF(0, 0));
    EXPECT_EQ(contents->localRect(), QRectF(0, 0, 200, 100));
}

} // namespace
} // namespace velmora
