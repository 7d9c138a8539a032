/*
 * Checks when the desktop form lets its window close, and what Enter does to the window's size and
 * background. Keys and taps go to the form; a close that it asks for comes back through the
 * window's onRequestClose, which puts the question to closeRequested and runs closed only on a
 * yes. The tests then read the closed flag, the game state and the nodes on show. Tests that skip
 * beginPlay act on the start screen, where Escape needs no answer.
 */
#include "support/PlayFixture.h"

#include "platform/GameHost.h"

#include <QFileInfo>

namespace velmora {
namespace {

// A shown desktop form whose window runs the close gate when asked to close, as the real window does.
class CloseGateTest : public testing::PlayFixture {
protected:
    void SetUp() override
    {
        PlayFixture::SetUp();
        // A refused request returns before closed() and leaves m_closed false, so a test can tell
        // a form that ended from one that is held by the exit question.
        window().onRequestClose = [this] {
            if (!form().closeRequested())
                return;
            form().closed();
            m_closed = true;
        };
        show();
    }

    void beginPlay()
    {
        tap(*ui().StartImage);
        form().help().StopHelp();
        advance(2000);
    }

    void key(GameKey key)
    {
        form().onKeyDown(key);
        form().onKeyUp(key);
    }

    bool closed() const { return m_closed; }

private:
    bool m_closed = false;
};

TEST_F(CloseGateTest, EscapeOnTheStartScreenClosesAtOnceAndSaves)
{
    key(GameKey::Escape);
    EXPECT_TRUE(closed());
    EXPECT_TRUE(QFileInfo::exists(state().IniPath));
}

TEST_F(CloseGateTest, EscapeInPlayAsksOnceAndASecondEscapeChangesNothing)
{
    beginPlay();
    key(GameKey::Escape);
    EXPECT_FALSE(closed());
    EXPECT_EQ(state().OverlayState, osExitConfirm);
    EXPECT_EQ(state().ExitPromptShown, 1);
    for (const Node* shown : { static_cast<Node*>(ui().AboutRectangle), static_cast<Node*>(ui().YesIconRectangle),
             static_cast<Node*>(ui().NoIconRectangle), static_cast<Node*>(ui().SettingsRectangle) })
        EXPECT_TRUE(shown->visible()) << shown->name().toStdString();
    EXPECT_FALSE(card(3).visible());
    EXPECT_FALSE(ui().ToolsIconRectangle->hitTest());
    EXPECT_EQ(ui().AboutRectangle->fill().bitmap.image(), PackPicture(QStringLiteral("exit_001")));

    // The test advances no time between the two Escapes, so a changed place could come only from
    // the second key starting the prompt over.
    const QPointF yesPlace = ui().YesIconRectangle->position();
    key(GameKey::Escape);
    EXPECT_FALSE(closed());
    EXPECT_EQ(state().ExitPromptShown, 1);
    EXPECT_EQ(ui().YesIconRectangle->position(), yesPlace);
}

TEST_F(CloseGateTest, YesClosesWithoutAClickAndSaves)
{
    beginPlay();
    key(GameKey::Escape);
    advance(1000);
    // Set once the question is up: a -1 that is still there after the tap shows that Yes itself
    // asked for no effect.
    state().PendingEffect = -1;
    tap(*ui().YesIconRectangle);
    EXPECT_TRUE(closed());
    EXPECT_EQ(state().PendingEffect, -1);
    EXPECT_TRUE(QFileInfo::exists(state().IniPath));
}

TEST_F(CloseGateTest, NoBringsPlayAndTheCardsBack)
{
    beginPlay();
    key(GameKey::Escape);
    advance(1000);
    tap(*ui().NoIconRectangle);
    EXPECT_FALSE(closed());
    EXPECT_EQ(state().OverlayState, osPlay);
    EXPECT_EQ(state().ExitPromptShown, 0);
    EXPECT_FALSE(ui().AboutRectangle->visible());
    EXPECT_TRUE(card(3).visible());
    EXPECT_TRUE(ui().ToolsIconRectangle->hitTest());
    key(GameKey::Escape);
    EXPECT_EQ(state().OverlayState, osExitConfirm) << "the question comes again";
}

TEST_F(CloseGateTest, TheQuestionTakesThePressesBeforeTheCards)
{
    beginPlay();
    key(GameKey::Escape);
    // In play a tap on this card picks a hairstyle; an unchanged number means that the open
    // question kept the tap from it.
    const int hairstyle = state().SelectedHairstyle;
    tap(cardPicture(8));
    EXPECT_EQ(state().SelectedHairstyle, hairstyle);
}

TEST_F(CloseGateTest, EnterTwiceComesBackToTheSavedSizeCentred)
{
    beginPlay();
    window().size = { 800, 600 };
    form().viewResized(800, 600);
    key(GameKey::Enter);
    EXPECT_TRUE(window().fullScreen);
    EXPECT_EQ(state().SavedWindowSize, QSize(800, 600));
    // A place that centring cannot give here, so the check below sees only a move made on leaving
    // full screen.
    window().movedTo = { -1, -1 };
    key(GameKey::Enter);
    EXPECT_FALSE(window().fullScreen);
    EXPECT_EQ(window().size, QSize(800, 600));
    // On the 1920 by 1080 screen an 800 by 600 window belongs at (560, 240).
    EXPECT_EQ(window().movedTo, QPoint((1920 - 800) / 2, (1080 - 600) / 2));
    EXPECT_EQ(ui().BackgroundImage3D->bitmap().image(), PackPicture(QStringLiteral("background_001")));
}

TEST_F(CloseGateTest, EnterOnTheStartScreenKeepsTheStartBackground)
{
    key(GameKey::Enter);
    EXPECT_EQ(ui().BackgroundImage3D->bitmap().image(), PackPicture(QStringLiteral("background_start_001")));
}

} // namespace
} // namespace velmora
