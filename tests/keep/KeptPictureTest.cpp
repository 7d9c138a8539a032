#include "dressup/OutfitDresser.h"
#include "keep/KeepControls.h"
#include "keep/KeepDesign.h"
#include "keep/KeptPictureFiles.h"
#include "keep/OutfitText.h"
#include "keep/PictureSaver.h"
#include "platform/GameHost.h"
#include "platform/ScenePainter.h"
#include "platform/effects/FillRGBEffect.h"
#include "support/HostileFiles.h"
#include "support/KeptPictureFixture.h"

#include <QDir>
#include <QFile>
#include <QImageReader>

#include <cerrno>
#include <chrono>
#include <cstdlib>
#include <thread>

namespace velmora {
namespace {

using KeptPictureTest = testing::KeptPictureFixture;

// How far apart a channel of the kept picture and of an offscreen render may be where the doll is.
constexpr int SamplingLevels = 2;
// How long a test waits in real time for the saver's thread to write, and how often it looks.
constexpr int MaxSaveWaitMs = 60000;
constexpr int SaveWaitStepMs = 5;

TEST_F(KeptPictureTest, ATapKeepsOnePngOfTheDollAsSheStandsWithHerOutfitInside)
{
    chooseCard(icHairstyle, 5);
    chooseCard(icNecklace, 2);
    openPanel();
    // Coloured hair: her colours are worked out by effects on her pictures, which the picture must carry too.
    tap(*ui().ColoredHairIconRectangle);
    closePanel();
    openPanel();
    ASSERT_TRUE(ui().ColoredHairRectangle->visible() && ui().ColoredHairFillRGBEffect->enabled());
    const Outfit worn = WornOutfit(form().context());
    ASSERT_TRUE(ui().SavePictureIconRectangle->visible());
    tap(*ui().SavePictureIconRectangle);
    EXPECT_TRUE(form().keepControls().KeptPictureFlashRectangle->visible()) << "the flash";
    // The small copy that shrinks into the gallery icon is made on the saver's thread before the picture is written:
    // once a file is there, the flash's next tick shows it, the room's shape.
    const RectangleNode& shrinking = *form().keepControls().KeptPictureRectangle;
    EXPECT_TRUE(shrinking.fill().bitmap.isEmpty()) << "nothing composed on the tap";
    for (int waited = 0; kept().isEmpty() && waited < MaxSaveWaitMs; waited += SaveWaitStepMs)
        std::this_thread::sleep_for(std::chrono::milliseconds(SaveWaitStepMs));
    advance(KeptPictureTickMs);
    ASSERT_TRUE(form().keepControls().KeptPictureFlashRectangle->visible()) << "still the flash";
    ASSERT_FALSE(shrinking.fill().bitmap.isEmpty());
    EXPECT_TRUE(shrinking.visible());
    const QSize roomSize = ui().BackgroundImage3D->bitmap().image().size();
    EXPECT_NEAR(shrinking.width() / shrinking.height(), double(roomSize.width()) / roomSize.height(), 0.01);
    finishSave();
    EXPECT_FALSE(form().keepControls().KeptPictureFlashRectangle->visible());

    ASSERT_EQ(kept(), QStringList { QStringLiteral("Velmora 2026-12-15 18-04-31.png") });
    QImageReader reader(QDir(folder()).filePath(kept().front()));
    const ReadOutfit read = ReadOutfitText(reader.text(QString(OutfitTextKey)), state().ItemCatalogue);
    ASSERT_EQ(read.Reading, OutfitReading::Read);
    EXPECT_EQ(read.Worn, worn);

    // The picture is the room at its own size, with the doll drawn over it as an offscreen render draws her (each of
    // her pictures sampled by the painter rather than scaled by the render: a level or two apart at most).
    const QImage saved = reader.read().convertToFormat(QImage::Format_ARGB32_Premultiplied);
    const QImage& room = ui().BackgroundImage3D->bitmap().image();
    ASSERT_EQ(saved.size(), room.size());
    EXPECT_EQ(saved.pixel(2, 2), room.convertToFormat(QImage::Format_ARGB32_Premultiplied).pixel(2, 2));
    const Node& doll = *ui().OutputImageLayer3D;
    const QRectF frame = state().DollPhotoRect;
    const QImage render = ScenePainter().makeScreenshot(doll, frame.height() / doll.height()).image();
    const QPointF origin(frame.center().x() - render.width() / 2.0, frame.bottom() - render.height());
    int compared = 0;
    for (const QPointF share : { QPointF(0.5, 0.3), QPointF(0.5, 0.6), QPointF(0.45, 0.8), QPointF(0.52, 0.15) }) {
        const QPoint inRender(int(render.width() * share.x()), int(render.height() * share.y()));
        if (qAlpha(render.pixel(inRender)) < 255)
            continue;
        ++compared;
        const QColor inSaved(saved.pixel(inRender + origin.toPoint()));
        const QColor rendered(render.pixel(inRender));
        for (const int apart :
            { inSaved.red() - rendered.red(), inSaved.green() - rendered.green(), inSaved.blue() - rendered.blue() })
            EXPECT_LE(std::abs(apart), SamplingLevels) << share.x() << "," << share.y() << ": "
                                                       << inSaved.name().toStdString() << " against "
                                                       << rendered.name().toStdString();
    }
    EXPECT_GE(compared, 2) << "the doll covers most of the points looked at";
}

TEST_F(KeptPictureTest, CtrlSKeepsToo_ASecondSaveWhileOneRunsIsIgnored_TwoInOneSecondGetTwoFiles)
{
    openPanel();
    form().onKeyDown(GameKey::Save);
    form().onKeyDown(GameKey::Save);
    save();
    EXPECT_EQ(kept().size(), 1) << "the saves asked for while the first ran";
    form().onKeyDown(GameKey::Save);
    finishSave();
    EXPECT_EQ(kept(),
        (QStringList { QStringLiteral("Velmora 2026-12-15 18-04-31 2.png"),
            QStringLiteral("Velmora 2026-12-15 18-04-31.png") }));
}

TEST_F(KeptPictureTest, AFolderPathThatIsAFileLosesNothingAndSaysSo)
{
    QDir().mkpath(state().PicturesPath);
    QFile blocker(folder());
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.write("not a folder");
    blocker.close();
    save();
    EXPECT_TRUE(QFileInfo(folder()).isFile());
    EXPECT_TRUE(ui().WarningText->text().contains(QStringLiteral("is a file"))) << ui().WarningText->text().toStdString();
}

// The same on a disk that is full: the write fails as a full disk's does.
class FullDiskKeptPictureTest : public KeptPictureTest {
protected:
    const FileWriteCalls* fileWrites() override { return &m_fullDisk; }
    FailingFileWrites m_fullDisk { FailingFileWrites::Call::Write, ENOSPC };
};

TEST_F(FullDiskKeptPictureTest, LeavesNoFileAndSaysSo)
{
    save();
    EXPECT_TRUE(kept().isEmpty()) << kept().join(QLatin1Char(',')).toStdString();
    EXPECT_TRUE(ui().WarningCalloutRectangle->visible());
    EXPECT_TRUE(ui().WarningText->text().startsWith(QStringLiteral("The picture was not saved")))
        << ui().WarningText->text().toStdString();
}

} // namespace
} // namespace velmora
