#include "app/settings/IniFile.h"
#include "dressup/OutfitDresser.h"
#include "keep/PictureGallery.h"
#include "support/KeptPictureFixture.h"

#include <QFile>
#include <QImage>

#include <algorithm>
#include <cmath>

namespace velmora {
namespace {

// The gallery opened from the tool panel over pictures the game kept and files it did not make.
class GalleryTest : public testing::KeptPictureFixture {
protected:
    void openGallery()
    {
        openPanel();
        tap(*ui().GalleryIconRectangle);
        advance(GalleryTickMs);
    }
    // Sets the time the file `name` was last written to `minutesAgo` minutes before now.
    void age(const QString& name, int minutesAgo)
    {
        QFile file(QDir(folder()).filePath(name));
        ASSERT_TRUE(file.open(QIODevice::ReadWrite));
        ASSERT_TRUE(file.setFileTime(
            QDateTime::currentDateTime().addSecs(-60 * minutesAgo), QFileDevice::FileModificationTime));
    }
    void writeFile(const QString& name, const QByteArray& bytes, int minutesAgo)
    {
        QDir().mkpath(folder());
        QFile file(QDir(folder()).filePath(name));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
        file.close();
        age(name, minutesAgo);
    }
    QStringList listedNames()
    {
        QStringList names;
        for (const QString& path : state().GalleryPictures)
            names << QFileInfo(path).fileName();
        return names;
    }
    std::string callout() { return ui().WarningText->text().toStdString(); }
    static constexpr int TickMs = GalleryTickMs;
    // Long enough for a message in the callout, which stands over the middle of the page, to fade away.
    static constexpr int CalloutGoneMs = 10000;
};

const QString First = QStringLiteral("Velmora 2026-12-15 18-04-31.png");
const QString Second = QStringLiteral("Velmora 2026-12-15 18-04-31 2.png");

TEST_F(GalleryTest, ListsThePicturesNewestFirstPassesOverOtherFilesAndSurvivesADamagedOne)
{
    save();
    chooseCard(icHairstyle, 7);
    save();
    age(First, 20);
    age(Second, 10);
    writeFile(QStringLiteral("damaged.png"), QByteArrayLiteral("\x89PNG\r\n\x1a\n broken"), 5);
    writeFile(QStringLiteral("notes.txt"), "not a picture", 0);
    QImage plain(40, 30, QImage::Format_RGB32);
    plain.fill(Qt::darkGreen);
    ASSERT_TRUE(plain.save(QDir(folder()).filePath(QStringLiteral("holiday.png"))));
    age(QStringLiteral("holiday.png"), 1);

    openGallery();
    ASSERT_TRUE(gallery().GalleryLayout->visible());
    EXPECT_EQ(listedNames(), (QStringList { QStringLiteral("holiday.png"), QStringLiteral("damaged.png"), Second, First }));
    waitForThumbnails(3);
    EXPECT_TRUE(gallery().GalleryThumbnailRectangles.at(1)->visible()) << "the damaged picture keeps its place";
    EXPECT_FALSE(gallery().GalleryThumbnailRectangles.at(4)->visible());
    // A thumbnail is never shown larger than it was made, unless the picture itself is smaller.
    const RectangleNode& kept = *gallery().GalleryThumbnailRectangles.at(2);
    const QSize keptSize = QImage(QDir(folder()).filePath(Second)).size();
    const QSize made = kept.fill().bitmap.image().size();
    EXPECT_GE(std::max(made.width(), made.height()),
        std::min(std::max(keptSize.width(), keptSize.height()), int(std::ceil(std::max(kept.width(), kept.height())))))
        << "made " << made.width() << " x " << made.height() << " for " << kept.width() << " x " << kept.height();

    // A damaged picture cannot be opened: the page comes back, and says so.
    tap(*gallery().GalleryThumbnailRectangles.at(1));
    waitForBigPicture();
    EXPECT_FALSE(gallery().GalleryPictureRectangle->visible());
    EXPECT_NE(callout().find("cannot be opened"), std::string::npos) << callout();

    // A picture the game did not make shows big, but cannot be worn.
    tap(*gallery().GalleryThumbnailRectangles.at(0));
    waitForBigPicture();
    EXPECT_TRUE(gallery().GalleryPictureRectangle->visible());
    EXPECT_FALSE(gallery().GalleryWearRectangle->visible());
    tap(*gallery().GalleryBackRectangle);

    // A picture removed while the page shows it: said, and the page reads the folder again.
    ASSERT_TRUE(QFile::remove(QDir(folder()).filePath(Second)));
    advance(CalloutGoneMs);
    tap(*gallery().GalleryThumbnailRectangles.at(2));
    waitForBigPicture();
    EXPECT_FALSE(gallery().GalleryPictureRectangle->visible());
    EXPECT_NE(callout().find("no longer"), std::string::npos) << callout();
    EXPECT_EQ(listedNames(), (QStringList { QStringLiteral("holiday.png"), QStringLiteral("damaged.png"), First }));

    tap(*gallery().GalleryCloseRectangle);
    EXPECT_FALSE(gallery().GalleryLayout->visible());
}

TEST_F(GalleryTest, WearAgainPutsExactlyTheSavedOutfitOnAndTheSettingsFileThenHoldsIt)
{
    // The special hairstyle with its costume, and the dress it will give back.
    chooseCard(icDress, 8);
    chooseCard(icHairstyle, catalogue::SpecialHairstyle);
    chooseCard(icEarrings, 3);
    const Outfit saved = WornOutfit(form().context());
    ASSERT_TRUE(saved.SpecialDressShown);
    save();
    chooseCard(icHairstyle, 4);
    chooseCard(icMask, 2);
    ASSERT_NE(WornOutfit(form().context()), saved);

    openGallery();
    waitForThumbnails(1);
    tap(*gallery().GalleryThumbnailRectangles.at(0));
    waitForBigPicture();
    ASSERT_TRUE(gallery().GalleryWearRectangle->visible());
    tap(*gallery().GalleryWearRectangle);
    advance(SettleMs);
    EXPECT_FALSE(state().GalleryOpen);
    EXPECT_EQ(WornOutfit(form().context()), saved);
    advance(SettleMs);
    const auto inFile = [this](const char* key) { return IniFile(state().IniPath).readInteger("SavedSettings", key); };
    EXPECT_EQ(inFile("selected_hairstyle"), catalogue::SpecialHairstyle);
    EXPECT_EQ(inFile("selected_earrings"), 3);
    // The costume's own dress gives way to the real one when another hairstyle is chosen, as it did before.
    closePanel();
    chooseCard(icHairstyle, 4);
    EXPECT_EQ(WornOutfit(form().context()).Dress, item(icDress, 8));
}

// The big picture is read off the UI thread: its thumbnail stands in, enlarged, until it comes, and only the picture
// last tapped ever shows.
TEST_F(GalleryTest, TheBigPictureShowsItsThumbnailEnlargedUntilItHasBeenRead)
{
    save();
    QImage plain(40, 30, QImage::Format_RGB32);
    plain.fill(Qt::darkGreen);
    ASSERT_TRUE(plain.save(QDir(folder()).filePath(QStringLiteral("holiday.png"))));
    age(First, 10);
    openGallery();
    waitForThumbnails(2);
    ASSERT_EQ(listedNames(), (QStringList { QStringLiteral("holiday.png"), First }));
    const RectangleNode& thumbnail = *gallery().GalleryThumbnailRectangles.at(1);
    const RectangleNode& picture = *gallery().GalleryPictureRectangle;
    const int thumbnailWidth = thumbnail.fill().bitmap.width();

    tap(thumbnail);
    ASSERT_TRUE(form().gallery().PictureComing());
    EXPECT_TRUE(picture.visible());
    EXPECT_EQ(picture.fill().bitmap.width(), thumbnailWidth) << "the thumbnail stands in";
    EXPECT_GT(picture.width(), thumbnail.width()) << "enlarged";
    EXPECT_FALSE(gallery().GalleryWearRectangle->visible()) << "the outfit is not known yet";
    EXPECT_TRUE(gallery().GalleryBackRectangle->visible());
    waitForBigPicture();
    EXPECT_GT(picture.fill().bitmap.width(), thumbnailWidth) << "the picture itself, at the size it shows";
    EXPECT_TRUE(gallery().GalleryWearRectangle->visible());

    // Back before the kept picture came, then the other one: the late answer to the first tap never shows.
    tap(*gallery().GalleryBackRectangle);
    waitForThumbnails(2);
    tap(*gallery().GalleryThumbnailRectangles.at(1));
    tap(*gallery().GalleryBackRectangle);
    EXPECT_FALSE(form().gallery().PictureComing());
    waitForThumbnails(2);
    EXPECT_FALSE(picture.visible()) << "the late answer does not open the picture again";
    tap(*gallery().GalleryThumbnailRectangles.at(0));
    waitForBigPicture();
    EXPECT_EQ(picture.fill().bitmap.width(), plain.width());
    EXPECT_FALSE(gallery().GalleryWearRectangle->visible());
}

TEST_F(GalleryTest, DeletingNeedsTheWholeHold)
{
    save();
    openGallery();
    waitForThumbnails(1);
    tap(*gallery().GalleryThumbnailRectangles.at(0));
    waitForBigPicture();
    RectangleNode& bin = *gallery().GalleryDeleteRectangle;

    press(bin);
    advance(DeleteHoldMs - 10 * TickMs);
    EXPECT_TRUE(gallery().GalleryDeleteRingPie->visible()) << "the ring fills while held";
    release(bin);
    advance(10 * TickMs);
    EXPECT_EQ(kept(), QStringList { First }) << "let go too soon";

    press(bin);
    advance(DeleteHoldMs + TickMs);
    EXPECT_TRUE(kept().isEmpty());
    release(bin);
    EXPECT_FALSE(gallery().GalleryPictureRectangle->visible()) << "back to the page";
    EXPECT_TRUE(state().GalleryPictures.isEmpty());
}

} // namespace
} // namespace velmora
