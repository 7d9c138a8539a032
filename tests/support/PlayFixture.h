#pragma once

#include "support/FormFixture.h"
#include "assets/PackFileName.h"
#include "assets/ResourcePack.h"
#include "dressup/ItemCards.h"
#include "game/ItemCatalogue.h"
#include "platform/Nodes.h"
#include "support/FakeDevices.h"

#include <QFile>
#include <QTextStream>

namespace velmora::testing {

// A desktop form beside the content the build generated (the real pictures and sounds), shown, so the start-up load
// has run and the start picture waits for its tap. Saved settings may be written before it is shown.
class PlayFixture : public FormFixture {
protected:
    void SetUp() override
    {
        QDir().mkpath(programFolder());
        ASSERT_TRUE(QFile::link(QStringLiteral(VELMORA_BUILD_DIR "/Velmora_resources"),
            programFolder() + QStringLiteral("Velmora_resources")));
        createForm(Devices { memory(), &m_screen, DeviceClass::Desktop, &m_window, camera(), nullptr, faceTracker(),
            fileWrites(), random(), localTime() });
        // The window reports its drawing area before it is shown, as the real one does.
        form().viewResized(m_window.size.width(), m_window.size.height());
    }

    // Writes the settings file the start-up load reads: key = value lines of its one section.
    void writeSettings(const QString& lines)
    {
        QDir().mkpath(state().SettingsFolder);
        QFile file(state().IniPath);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        QTextStream(&file) << "[SavedSettings]\n" << lines;
    }

    // The memory query, the camera and the face tracker the form gets; none unless a fixture brings them.
    virtual const MemoryQuery* memory() { return nullptr; }
    virtual CameraDevice* camera() { return nullptr; }
    virtual FaceTracker* faceTracker() { return nullptr; }
    // How the settings file is written; as the system writes unless a fixture brings a sick disk.
    virtual const FileWriteCalls* fileWrites() { return nullptr; }
    // Where the dice's chance comes from; the form's own unless a fixture brings a seeded one.
    virtual RandomSource* random() { return nullptr; }
    // The date and time kept pictures are named by; the system's unless a fixture brings a fixed one.
    virtual const LocalTime* localTime() { return nullptr; }

    void show() { form().Form3DShow(); }

    // Shows the form and taps the start picture.
    void startPlay()
    {
        show();
        ASSERT_TRUE(state().AssetsLoaded);
        tap(*ui().StartImage);
        ASSERT_EQ(state().OverlayState, osPlay) << "the start tap reached the start picture";
    }

    // Shows the form, taps the start picture, ends the help and lets `settleMs` pass: play as a child who knows it.
    void startPlayWithoutHelp(int settleMs)
    {
        startPlay();
        form().help().StopHelp();
        advance(settleMs);
    }

    // The Escape key goes down and up; the window asks the form before it would close, as the desktop's does.
    void pressEscape()
    {
        m_window.onRequestClose = [this] { form().closeRequested(); };
        form().onKeyDown(GameKey::Escape);
        form().onKeyUp(GameKey::Escape);
    }

    // Moves the game clock on by `ms`, running every timer that falls due.
    void advance(int ms) { clock().advance(ms); }

    // A picture of the generated pack, decoded as the game decodes it.
    static QImage PackPicture(const QString& name)
    {
        ResourcePack pack;
        pack.open(QStringLiteral(VELMORA_BUILD_DIR "/Velmora_resources/") + PackFileName());
        Bitmap bitmap;
        bitmap.loadFromStream(pack.readEntry(name).bytes);
        return bitmap.image();
    }

    // Turns the book to `page` (the start page is 2) as a child would: a tap on the nearer arrow for each page, each
    // turn left to end before the next.
    void showPage(int page)
    {
        const int pages = state().PageCount;
        const int forward = ((page - state().CurrentPage) % pages + pages) % pages;
        const bool right = forward <= pages - forward;
        RectangleNode& arrow = cardPicture(right ? RightArrowChild : LeftArrowChild);
        // A child's first tap comes after whatever her finger did before it.
        advance(state().TapWindowMs);
        for (int turn = right ? forward : pages - forward; turn > 0; --turn) {
            tap(arrow);
            advance(TurnStepMs);
            for (int step = 0; step < TurnStepsAtMost && ui().LoadBitmapsIntoCardsAnimationTimer->enabled(); ++step)
                advance(TurnStepMs);
        }
        ASSERT_EQ(state().CurrentPage, page);
        // The next tap falls outside the last one's tap window.
        advance(state().TapWindowMs);
    }
    static constexpr int LeftArrowChild = 0;
    static constexpr int RightArrowChild = 9;
    static constexpr int TurnStepMs = 100;
    static constexpr int TurnStepsAtMost = 50;

    // The item number of `number` of `category`.
    int item(ItemCategory category, int number) { return state().ItemCatalogue[category].First + number; }

    // Shows the page of `number` of `category` and gives the child index of its card there.
    int childOf(ItemCategory category, int number)
    {
        const int chosen = item(category, number);
        showPage((chosen - 1) / state().CardsPerPage + 1);
        return (chosen - 1) % state().CardsPerPage + 1;
    }

    // A quick tap on the card of `number` of `category`, then time for the hair transition to end.
    void chooseCard(ItemCategory category, int number)
    {
        tap(cardPicture(childOf(category, number)));
        advance(ChoiceSettleMs);
    }
    static constexpr int ChoiceSettleMs = 2500;

    Node& row() { return *ui().HairStylesLayout3D; }
    Node& card(int childIndex) { return *row().children().at(static_cast<std::size_t>(childIndex)); }
    RectangleNode& cardPicture(int childIndex) { return *ItemCards::CardPictureOf(card(childIndex)); }

    GameState& state() { return form().state(); }
    FakeWindow& window() { return m_window; }
    FakeScreen& screen() { return m_screen; }
    Controls& ui() { return form().controls(); }

private:
    FakeWindow m_window;
    FakeScreen m_screen;
};

} // namespace velmora::testing
