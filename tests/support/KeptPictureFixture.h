#pragma once

#include "keep/GalleryDesign.h"
#include "keep/KeepControls.h"
#include "keep/KeepDesign.h"
#include "keep/KeptPictureFiles.h"
#include "keep/PictureSaver.h"
#include "support/FakeDevices.h"
#include "support/PlayFixture.h"

#include <QDir>

#include <chrono>
#include <thread>

namespace velmora::testing {

// Play has begun at 640 x 480 with the help over; the clock on the wall stands still, so
// every picture falls in one second. Pictures go to <home>/Pictures/Velmora of the temporary tree. The threads that
// write pictures and make thumbnails run in real time while the game clock waits: the waits below let the game clock
// run a tick at a time until they are done.
class KeptPictureFixture : public PlayFixture {
protected:
    const LocalTime* localTime() override { return &m_wallClock; }

    void SetUp() override
    {
        PlayFixture::SetUp();
        startPlayWithoutHelp(SettleMs);
    }

    // The tool panel opens or closes (the cards can be chosen only while it is closed).
    void openPanel()
    {
        if (!state().ToolsPanelOpen) {
            tap(*ui().ToolsIconRectangle);
            advance(SettleMs);
        }
    }
    void closePanel()
    {
        if (state().ToolsPanelOpen) {
            tap(*ui().ToolsIconRectangle);
            advance(SettleMs);
        }
    }

    QString folder() { return KeptPicturesFolder(state().PicturesPath); }
    // The names of every file in the pictures' folder.
    QStringList kept() { return QDir(folder()).entryList(QDir::Files | QDir::Hidden | QDir::System, QDir::Name); }
    const GalleryControls& gallery() { return form().keepControls().Gallery; }

    // Runs the game clock until `done` holds, a tick of `tickMs` at a time, giving the threads real time between.
    template <class Done> bool runUntil(Done done, int tickMs)
    {
        using namespace std::chrono_literals;
        for (int tries = 0; tries < MaxTries && !done(); ++tries) {
            advance(tickMs);
            std::this_thread::sleep_for(2ms);
        }
        return done();
    }
    // Until the save under way has been written and its result taken, then until the flash is over.
    void finishSave()
    {
        ASSERT_TRUE(runUntil([this] { return !form().pictureSaver().busy(); }, KeptPictureTickMs)) << "the save ended";
        advance(SettleMs);
    }
    // A tap on the save icon of the open panel, and the save to its end; the panel is left as it was.
    void save()
    {
        const bool wasOpen = state().ToolsPanelOpen;
        openPanel();
        tap(*ui().SavePictureIconRectangle);
        finishSave();
        if (!wasOpen)
            closePanel();
    }
    // How many thumbnails of the page show a picture.
    int thumbnailsShown()
    {
        int shown = 0;
        for (const RectangleNode* thumbnail : gallery().GalleryThumbnailRectangles)
            shown += thumbnail->visible() && !thumbnail->fill().bitmap.isEmpty();
        return shown;
    }
    // Until `count` thumbnails show their pictures.
    void waitForThumbnails(int count)
    {
        ASSERT_TRUE(runUntil([this, count] { return thumbnailsShown() >= count; }, GalleryTickMs))
            << thumbnailsShown() << " of " << count << " thumbnails came";
    }

    // Until the picture tapped on the page has been read and shows big, or the page says why it cannot.
    void waitForBigPicture()
    {
        ASSERT_TRUE(runUntil([this] { return !form().gallery().PictureComing(); }, GalleryTickMs))
            << "the big picture came";
    }

    static constexpr int SettleMs = 2500;
    static constexpr int MaxTries = 2000;
    FixedLocalTime m_wallClock;
};

} // namespace velmora::testing
