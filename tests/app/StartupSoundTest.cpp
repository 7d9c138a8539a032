/*
 * Runs the form's start-up with a picture pack in place and looks at what the sound side does.
 * SetUp builds the pack and creates the form without showing it; a test may then write the segment
 * table, and Form3DShow does the load that reads it. The outcome is read from the state, the
 * callout, the track bars and the two players.
 */
#include "support/FormFixture.h"
#include "assets/PackFileName.h"
#include "assets/ResourcePackWriter.h"
#include "audio/GameAudio.h"
#include "game/AssetNames.h"
#include "platform/Nodes.h"
#include "support/TestPictures.h"

#include <QFile>
#include <QImage>

namespace velmora {
namespace {

// Every picture the start-up load asks for: with all of them present, any message in the callout is the sound's.
const QLatin1StringView StartupPictures[] { assets::BackgroundStart, assets::AboutIcon, assets::PrivacyIcon,
    assets::CameraFrontIcon, assets::ColoredSkinOffIcon, assets::ColoredHairOffIcon, assets::ColoredEyesOffIcon,
    assets::SettingsIcon, assets::ToolsIconClosed, assets::CameraIconOff, assets::CameraPhotoIcon,
    assets::AnswerYesIcon, assets::AnswerNoIcon, assets::SoundOnIcon, assets::SoundOffIcon, assets::MusicVolumeIcon,
    assets::SoundEffectsVolumeIcon, assets::CameraResolutionsIcon, assets::ColoredEyes, assets::Eyes, assets::BodyBlack,
    assets::BodyWhite, assets::UndoIcon, assets::RedoIcon, assets::DiceIcon, assets::SavePictureIcon, assets::GalleryIcon,
    assets::DeletePictureIcon, assets::ArrowPrevious, assets::ArrowNext, assets::GateRing };

// A form with a whole picture pack beside the program; the sounds folder holds only what a test writes into it.
class StartupSoundTest : public testing::FormFixture {
protected:
    void SetUp() override
    {
        ResourcePackWriter writer;
        for (QLatin1StringView name : StartupPictures)
            writer.add(name, SolidPng({ 6, 4 }, Qt::magenta));
        const QString resources = programFolder() + QStringLiteral("Velmora_resources");
        QDir().mkpath(resources);
        QFile file(resources + u'/' + PackFileName());
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(*writer.build(nullptr));
        // Closing flushes what is still buffered, so the pack is complete on disk before the form
        // exists.
        file.close();
        createForm();
        // The path comes from the form's state, so this has to follow createForm. A table that no
        // test writes is then a missing file in an existing folder.
        QDir().mkpath(state().SoundsFolder);
    }

    // Has to be called before Form3DShow, because the table is read during that load.
    void writeSegmentTable(const QByteArray& text)
    {
        QFile file(QDir(state().SoundsFolder).filePath(EffectSegmentTableFileName));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(text);
    }

    Controls& ui() { return form().controls(); }
    GameState& state() { return form().state(); }
};

TEST_F(StartupSoundTest, MissingSegmentTableIsNamedAndTheLoadStillReachesTheStartPicture)
{
    form().Form3DShow();

    EXPECT_TRUE(state().AssetsLoaded);
    ASSERT_TRUE(ui().WarningCalloutRectangle->visible());
    EXPECT_TRUE(ui().WarningText->text().contains(EffectSegmentTableFileName)) << ui().WarningText->text().toStdString();
    EXPECT_TRUE(ui().StartImage->visible());
    EXPECT_TRUE(ui().StartImage->hitTest());
    // Without a table each effect has an empty range, with start and end both 0.
    for (std::size_t i = 0; i < state().EffectStart.size(); ++i) {
        EXPECT_EQ(state().EffectStart[i], 0) << i;
        EXPECT_EQ(state().EffectEnd[i], 0) << i;
    }
}

TEST_F(StartupSoundTest, SegmentTableIsReadDuringTheLoadWithoutAWarning)
{
    writeSegmentTable("0\r\n500\r\n1200\r\n2000\r\n2600\r\n3500\r\n4000\r\n");
    form().Form3DShow();

    EXPECT_TRUE(state().AssetsLoaded);
    EXPECT_FALSE(ui().WarningCalloutRectangle->visible()) << ui().WarningText->text().toStdString();
    EXPECT_EQ(state().EffectStart[1], 500 * 10'000);
    EXPECT_EQ(state().EffectEnd[5], 4000 * 10'000);
}

TEST_F(StartupSoundTest, FormCreationSetsTheVolumesAndTheMuteIconSilencesBothPlayers)
{
    EXPECT_FALSE(ui().BackgroundMusicTimer->enabled()) << "the heartbeat waits for the start tap";
    // Looked at before Form3DShow, so the full volume on both bars comes from creating the form,
    // not from the load.
    for (TrackBarNode* bar : { ui().BackgroundMusicVolumeTrackBar, ui().SoundEffectsVolumeTrackBar }) {
        EXPECT_EQ(bar->max(), 1);
        EXPECT_EQ(bar->value(), 1);
    }
    form().Form3DShow();

    // Calls the click handler directly, with the icon as its own sender, so no hit testing takes
    // part.
    ui().SoundMuteIconRectangle->onClick(*ui().SoundMuteIconRectangle);
    EXPECT_TRUE(state().SoundMuted);
    EXPECT_EQ(form().audioPlayers().BackgroundMusicMediaPlayer.volume(), 0.0f);
    EXPECT_EQ(form().audioPlayers().SoundEffectsMediaPlayer.volume(), 0.0f);
    EXPECT_EQ(ui().BackgroundMusicVolumeTrackBar->value(), 0);

    // The same icon undoes the mute: the music returns to the 1.0 it had before, although the live
    // volume was 0 in between.
    ui().SoundMuteIconRectangle->onClick(*ui().SoundMuteIconRectangle);
    EXPECT_FALSE(state().SoundMuted);
    EXPECT_EQ(form().audioPlayers().BackgroundMusicMediaPlayer.volume(), 1.0f);
}

} // namespace
} // namespace velmora
