/*
 * Changes the doll by taps and slides, goes back and forward with undo and redo, and compares what
 * came out. Two things are compared: the Outfit the game reports, and a Look gathered from the
 * controls, so a right outfit that is drawn wrongly still fails. A table of changes runs through
 * one shared test, and the others cover the icons, long runs of steps, the dice, a busy doll and
 * the settings file. Most helpers let the manual clock run until everything has settled, because
 * taps and keys are ignored while the doll is busy.
 */
#include "app/settings/IniFile.h"
#include "dressup/OutfitDresser.h"
#include "support/PlayFixture.h"
#include "keep/SeededRandom.h"
#include "platform/Effect.h"
#include "platform/GameHost.h"
#include "platform/effects/FillRGBEffect.h"
#include "platform/effects/HueAdjustEffect.h"
#include "platform/effects/SepiaEffect.h"

#include <algorithm>
#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace velmora {
namespace {

// Play has begun at 640 x 480 and the help is over; a finger changes the doll through the pointer router and taps
// the undo, redo and dice icons, on the manual clock. The dice roll with a fixed seed.
class UndoTest : public testing::PlayFixture {
protected:
    RandomSource* random() override { return &m_random; }

    void SetUp() override
    {
        PlayFixture::SetUp();
        startPlayWithoutHelp(SettleMs);
    }

    Outfit worn() { return WornOutfit(form().context()); }

    // A quick tap, then time for the blur, the flights, the roll and the next press's tap window.
    void tapIcon(Node& icon)
    {
        tap(icon);
        advance(SettleMs);
    }
    void undo() { tapIcon(*ui().UndoIconRectangle); }
    void redo() { tapIcon(*ui().RedoIconRectangle); }
    void rollDice() { tapIcon(*ui().DiceIconRectangle); }
    // The same icon opens and closes the panel. Without the check, a call with the panel already
    // open would close it.
    void openPanel()
    {
        if (!state().ToolsPanelOpen)
            tapIcon(*ui().ToolsIconRectangle);
    }
    void closePanel()
    {
        if (state().ToolsPanelOpen)
            tapIcon(*ui().ToolsIconRectangle);
    }
    // A finger slides along `control` through `shares` of its width, on its middle line, and lifts.
    void slide(Node& control, std::initializer_list<double> shares)
    {
        const auto at = [&control](double share) { return QPointF(control.width() * share, control.height() / 2); };
        // Needs at least one share, as the first and the last are read directly. For 0.2, 0.4, 0.8
        // the finger presses at 0.2, drags to 0.2, 0.4 and 0.8, and lifts at 0.8.
        press(control, at(*shares.begin()));
        for (const double share : shares)
            drag(control, at(share));
        release(control, at(*(shares.end() - 1)));
        advance(SettleMs);
    }

    // What a person sees of the doll, fact by fact: each picture layer's picture and whether it shows, the colour
    // effects and their colours, the lips.
    using Look = std::vector<std::pair<std::string, std::string>>;
    // The hash is taken over the pixels, so a picture loaded again counts as the same one. A null
    // image has no pixels to hash and gets a word of its own.
    static std::string Picture(const Bitmap& bitmap)
    {
        const QImage& image = bitmap.image();
        return image.isNull() ? "none" : std::to_string(qHashBits(image.constBits(), std::size_t(image.sizeInBytes())));
    }
    static std::string Colour(const FillRGBEffect* fill)
    {
        return !fill->enabled() ? "off" : fill->color().name(QColor::HexArgb).toStdString();
    }
    // Anything hidden or switched off is noted by that word alone, or left out for coloured hair.
    // A value left behind in a control that does not show therefore makes no difference between
    // two looks.
    Look look()
    {
        const Controls& c = ui();
        Look facts;
        const auto layer = [&facts](const char* name, const Node& node) {
            facts.emplace_back(name, node.visible() ? Picture(node.fill().bitmap) : "hidden");
        };
        facts.emplace_back("hair", c.HairImageViewer->visible() ? Picture(c.HairImageViewer->bitmap()) : "hidden");
        // Without its colour the copy only repeats the hairstyle under it.
        if (c.ColoredHairFillRGBEffect->enabled())
            layer("coloured hair", *c.ColoredHairRectangle);
        layer("dress", *c.DressRectangle);
        layer("mask", *c.MaskRectangle);
        layer("make-up", *c.MakeUpRectangle);
        layer("earrings", *c.EarringsRectangle);
        layer("necklace", *c.NecklaceRectangle);
        layer("hat", *c.HatRectangle);
        facts.emplace_back("lips", c.LipsRectangle->visible() ? "shown" : "hidden");
        facts.emplace_back("coloured eyes", c.ColoredEyesRectangle->visible() ? "shown" : "hidden");
        facts.emplace_back("dark skin",
            c.BlackSkinRectangle->visible() ? std::to_string(c.BlackSkinRectangle->opacity()) : "hidden");
        facts.emplace_back("hair colour", Colour(c.ColoredHairFillRGBEffect));
        facts.emplace_back("hair hue",
            c.HairHueAdjustEffect->enabled()
                ? std::to_string(c.HairHueAdjustEffect->hue())
                : "off");
        facts.emplace_back("eye colour", Colour(c.ColoredEyesFillRGBEffect));
        facts.emplace_back("sepia",
            c.FaceSepiaEffect->enabled()
                ? std::to_string(c.FaceSepiaEffect->amount())
                : "off");
        return facts;
    }
    // The cards of the page shown say what the doll wears: a worn item's card shows the doll.
    void expectCardsTellTheTruth(const std::string& when)
    {
        const Outfit now = worn();
        // While the special dress shows, the ordinary dress's card is not expected to count as
        // worn. No card has item -1, so that entry matches nothing.
        const int shownDress = now.SpecialDressShown ? -1 : now.Dress;
        const int wornItems[] { now.Hairstyle, now.Mask, now.Makeup, now.Earrings, now.Necklace, shownDress, now.Hat };
        for (int child = 1; child <= state().CardsPerPage; ++child) {
            // Items count from 1 across all pages. With 8 cards to a page, card 3 on page 2 would
            // be item 11.
            const int item = (state().CurrentPage - 1) * state().CardsPerPage + child;
            const bool isWorn = std::find(std::begin(wornItems), std::end(wornItems), item) != std::end(wornItems);
            EXPECT_EQ(state().CardSlotShown[std::size_t(child)], isWorn ? -1 : item) << when << ", card " << child;
        }
    }
    static void ExpectAlike(const Look& seen, const Look& expected, const std::string& when)
    {
        // Coloured hair adds an entry only while its colour is on, so two looks can differ in
        // length. The sizes must agree before the entries are compared by index.
        ASSERT_EQ(seen.size(), expected.size()) << when;
        for (std::size_t i = 0; i < seen.size(); ++i)
            EXPECT_EQ(seen[i], expected[i]) << when;
    }

    // A dimmed arrow is still visible, so a false result does not mean the icon is gone. Tests
    // that care about that check visible() as well.
    bool ready(const Node& icon) { return icon.visible() && icon.hitTest() && icon.opacity() == 1; }

    SeededRandom m_random { 41 };
    // Has to outlast whatever a helper sets going. A hairstyle's blur and a page turn are both
    // still running after 600 ms, and a tap made too early would be ignored.
    static constexpr int SettleMs = 2500;
    static constexpr int QuickMs = 50;
};

// Declared ahead because ChangeCase takes the fixture in its functions while the fixture takes
// ChangeCase as its parameter.
class UndoEachChange;

// One kind of change the child makes: what sets the scene for it (may be nothing) and the change itself.
struct ChangeCase {
    // Also becomes the end of the test's name, so it must be unique in the table and made of
    // letters, digits or underscores.
    const char* name;
    std::function<void(UndoEachChange&)> setUp;
    std::function<void(UndoEachChange&)> change;
};

class UndoEachChange : public UndoTest, public ::testing::WithParamInterface<ChangeCase> {
public:
    // The fixture's helpers, for the case table.
    using UndoTest::chooseCard;
    using UndoTest::closePanel;
    using UndoTest::openPanel;
    using UndoTest::rollDice;
    using UndoTest::slide;
    using UndoTest::tapIcon;
    using UndoTest::ui;
    using UndoTest::worn;
};

TEST_P(UndoEachChange, UndoBringsBackWhatWasAndRedoWhatCameAfter)
{
    const ChangeCase& c = GetParam();
    if (c.setUp)
        c.setUp(*this);
    // Taken after the set-up, so one undo has to stop here and not go back through the set-up's
    // own steps.
    const Look before = look();
    const Outfit wornBefore = worn();
    c.change(*this);
    const Look after = look();
    const Outfit wornAfter = worn();
    // Without a real change, the comparisons after the undo and redo would pass even if neither
    // did anything.
    ASSERT_NE(wornAfter, wornBefore) << "the change changed the doll";

    // Read after the change, since reaching the card may itself have turned pages.
    const int page = state().CurrentPage;

    undo();
    EXPECT_EQ(worn(), wornBefore);
    ExpectAlike(look(), before, "after the undo");
    EXPECT_EQ(state().CurrentPage, page) << "the page stays where it is";
    expectCardsTellTheTruth("after the undo");
    EXPECT_TRUE(ready(*ui().RedoIconRectangle));

    redo();
    EXPECT_EQ(worn(), wornAfter);
    ExpectAlike(look(), after, "after the redo");
    expectCardsTellTheTruth("after the redo");
}

INSTANTIATE_TEST_SUITE_P(Changes, UndoEachChange,
    ::testing::Values(
        ChangeCase { "Hairstyle", {}, [](UndoEachChange& t) { t.chooseCard(icHairstyle, 3); } },
        ChangeCase { "Dress", {}, [](UndoEachChange& t) { t.chooseCard(icDress, 7); } },
        ChangeCase { "MaskOn", {}, [](UndoEachChange& t) { t.chooseCard(icMask, 2); } },
        ChangeCase { "MaskOff", [](UndoEachChange& t) { t.chooseCard(icMask, 2); },
            [](UndoEachChange& t) { t.chooseCard(icMask, 2); } },
        ChangeCase { "LipPaintingMakeUp", {}, [](UndoEachChange& t) { t.chooseCard(icMakeup, 4); } },
        ChangeCase { "Costume", [](UndoEachChange& t) { t.chooseCard(icEarrings, 3); },
            [](UndoEachChange& t) { t.chooseCard(icDress, catalogue::CostumeDress); } },
        ChangeCase { "HairstyleOverTheCostume", [](UndoEachChange& t) {
                        // Puts a chosen dress under the costume, so the undo has to bring back the
                        // costume together with the dress it replaced.
                        t.chooseCard(icDress, 5);
                        t.chooseCard(icDress, catalogue::CostumeDress);
                    },
            [](UndoEachChange& t) { t.chooseCard(icHairstyle, 4); } },
        ChangeCase { "SpecialHairstyle", {},
            [](UndoEachChange& t) { t.chooseCard(icHairstyle, catalogue::SpecialHairstyle); } },
        ChangeCase { "HairColourOn", [](UndoEachChange& t) { t.openPanel(); },
            [](UndoEachChange& t) { t.tapIcon(*t.ui().ColoredHairIconRectangle); } },
        ChangeCase { "EyeColourOnThenPanelClosed", [](UndoEachChange& t) { t.openPanel(); },
            [](UndoEachChange& t) {
                // Two taps but one undo: closing the panel must not add a step of its own, or the
                // undo would leave the eye colour on.
                t.tapIcon(*t.ui().ColoredEyeIconRectangle);
                t.closePanel();
            } },
        ChangeCase { "SkinColourOn", [](UndoEachChange& t) { t.openPanel(); },
            [](UndoEachChange& t) { t.tapIcon(*t.ui().BlackSkinIconRectangle); } },
        ChangeCase { "HairColourDragged",
            [](UndoEachChange& t) {
                // The colour is switched on beforehand so that only the slide is undone. The slide
                // passes four points, and a single undo must return to the colour before the
                // press, not to the third point.
                t.openPanel();
                t.tapIcon(*t.ui().ColoredHairIconRectangle);
            },
            [](UndoEachChange& t) { t.slide(*t.ui().ColorPanel, { 0.1, 0.3, 0.5, 0.6 }); } },
        ChangeCase { "HueDragged",
            [](UndoEachChange& t) {
                t.openPanel();
                t.tapIcon(*t.ui().ColoredHairIconRectangle);
            },
            [](UndoEachChange& t) { t.slide(*t.ui().HueTrackBar, { 0.2, 0.4, 0.8 }); } },
        ChangeCase { "SkinSlid",
            [](UndoEachChange& t) {
                t.openPanel();
                t.tapIcon(*t.ui().BlackSkinIconRectangle);
            },
            [](UndoEachChange& t) { t.slide(*t.ui().BlackSkinTrackBar, { 0.2, 0.5, 0.7, 0.9 }); } },
        ChangeCase { "Surprise", {}, [](UndoEachChange& t) { t.rollDice(); } }),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(UndoTest, TheArrowsAreDimAndDeafWithNowhereToGo)
{
    const Node& back = *ui().UndoIconRectangle;
    const Node& forward = *ui().RedoIconRectangle;
    EXPECT_TRUE(back.visible() && forward.visible() && ready(*ui().DiceIconRectangle));
    EXPECT_FALSE(ready(back));
    EXPECT_FALSE(ready(forward));
    // Looks up what a tap at the arrow's place would reach, which shows that the dimmed arrow is
    // passed over by the router and not merely drawn paler.
    EXPECT_NE(router().nodeAt(OnScreen(back)), &back) << "a dimmed arrow takes no tap";

    chooseCard(icMask, 1);
    EXPECT_TRUE(ready(back));
    EXPECT_FALSE(ready(forward));
    undo();
    EXPECT_FALSE(ready(back));
    EXPECT_TRUE(ready(forward));
}

TEST_F(UndoTest, ANewChangeForgetsTheWayForward)
{
    chooseCard(icHairstyle, 5);
    chooseCard(icDress, 3);
    undo();
    ASSERT_TRUE(ready(*ui().RedoIconRectangle));
    chooseCard(icNecklace, 2);
    EXPECT_FALSE(ready(*ui().RedoIconRectangle));
    const Outfit now = worn();
    // The key does not go through the icon, so a dimmed icon alone would not stop it. The outfit
    // staying the same shows that the undone dress is really forgotten.
    form().onKeyDown(GameKey::Redo);
    EXPECT_EQ(worn(), now);
    undo();
    EXPECT_EQ(worn().Necklace, -1);
    EXPECT_EQ(worn().Hairstyle, item(icHairstyle, 5)) << "the step before the necklace is the hairstyle";
}

TEST_F(UndoTest, AHundredStepsBackAndForwardEndWhereTheyBegan)
{
    const Look first = look();
    const Outfit firstOutfit = worn();
    constexpr int Steps = 100;
    // Accessories change at once, with no blur to wait for.
    for (int step = 0; step < Steps; ++step) {
        // Even steps put on masks 1, 3, 5 up to 15 and odd steps earrings 2, 4, 6 up to 16, then
        // both start over. No category gets the same card twice running, which would take the item
        // off, so each tap puts on something new.
        tap(cardPicture(childOf(step % 2 == 0 ? icMask : icEarrings, step % 16 + 1)));
        advance(QuickMs);
    }
    const Look last = look();
    const Outfit lastOutfit = worn();

    for (int step = 0; step < Steps; ++step)
        form().onKeyDown(GameKey::Undo);
    EXPECT_EQ(worn(), firstOutfit);
    ExpectAlike(look(), first, "a hundred steps back");
    expectCardsTellTheTruth("a hundred steps back");
    // A hundred undos use up the history exactly: none of the steps was dropped, and none was
    // recorded twice.
    EXPECT_FALSE(ready(*ui().UndoIconRectangle));

    for (int step = 0; step < Steps; ++step)
        form().onKeyDown(GameKey::Redo);
    EXPECT_EQ(worn(), lastOutfit);
    ExpectAlike(look(), last, "a hundred steps forward");
    EXPECT_FALSE(ready(*ui().RedoIconRectangle));
}

TEST_F(UndoTest, EverySurpriseIsNewAndOneStepBack)
{
    for (int roll = 0; roll < 10; ++roll) {
        const Outfit before = worn();
        rollDice();
        const Outfit surprise = worn();
        ASSERT_NE(surprise, before) << "roll " << roll;
        undo();
        ASSERT_EQ(worn(), before) << "roll " << roll;
        // Puts the surprise back on, so the next roll starts from it and the history grows by one
        // step each time round.
        redo();
        ASSERT_EQ(worn(), surprise) << "roll " << roll;
    }
}

TEST_F(UndoTest, TheDieRollsWithARattleBeforeTheSurprise)
{
    const Outfit before = worn();
    // Cleared first, so the rattle found after the tap must have been asked for by that tap.
    state().PendingEffect = -1;
    tap(*ui().DiceIconRectangle);
    EXPECT_EQ(state().PendingEffect, DiceRattleEffect);
    advance(200);
    EXPECT_NE(ui().DiceIconRectangle->rotationAngle(), 0) << "the die turns";
    EXPECT_EQ(worn(), before) << "not yet";
    advance(SettleMs);
    EXPECT_NE(worn(), before);
    EXPECT_EQ(ui().DiceIconRectangle->rotationAngle(), 0);
}

TEST_F(UndoTest, TapsAndKeysWhileTheDollIsBusyChangeNothing)
{
    chooseCard(icHairstyle, 6);
    const Outfit sixth = worn();

    // A new hairstyle blurs in: the arrows wait like the cards.
    tap(cardPicture(childOf(icHairstyle, 9)));
    advance(600);
    ASSERT_TRUE(ui().TransitionEffectTimer->enabled());
    // The outfit changes before the blur is over, so an undo let through here would show at once
    // as the sixth hairstyle.
    const Outfit ninth = worn();
    tap(*ui().UndoIconRectangle);
    form().onKeyDown(GameKey::Undo);
    EXPECT_EQ(worn(), ninth);
    advance(SettleMs);

    // A page turns.
    tap(cardPicture(9));
    advance(600);
    ASSERT_TRUE(ui().LoadBitmapsIntoCardsAnimationTimer->enabled());
    tap(*ui().UndoIconRectangle);
    EXPECT_EQ(worn(), ninth);
    advance(SettleMs);

    // The die rolls.
    tap(*ui().DiceIconRectangle);
    // Pressed with no time passed since the tap. If it were obeyed or kept for later, the two
    // undos at the end would not land on the ninth and then the sixth hairstyle.
    form().onKeyDown(GameKey::Undo);
    advance(SettleMs);
    EXPECT_NE(worn(), ninth);
    undo();
    EXPECT_EQ(worn(), ninth) << "the surprise is the only step the roll made";
    undo();
    EXPECT_EQ(worn(), sixth);
}

TEST_F(UndoTest, TheSettingsFileHoldsTheOutfitTheUndoGaveBack)
{
    // Opens the file anew for each value. The file holds an item's number within its category, so
    // the eighth dress is expected as 8 and not as its catalogue item number.
    const auto saved = [this](const char* key) { return IniFile(state().IniPath).readInteger("SavedSettings", key); };
    chooseCard(icHairstyle, 3);
    chooseCard(icDress, 8);
    advance(2000);
    ASSERT_EQ(saved("selected_dress"), 8);
    undo();
    advance(2000);
    EXPECT_EQ(saved("selected_dress"), catalogue::DefaultDress);
    // The first undo takes back only the dress, so the hairstyle chosen before it must still be in
    // the file.
    EXPECT_EQ(saved("selected_hairstyle"), 3);
    undo();
    advance(2000);
    EXPECT_EQ(saved("selected_hairstyle"), catalogue::DefaultHairstyle);
}

} // namespace
} // namespace velmora
