#include "support/FormFixture.h"
#include "app/MemoryCheck.h"
#include "app/OpenResourcePack.h"
#include "app/StartupLoad.h"
#include "assets/EarlyDecode.h"
#include "assets/PackFileName.h"
#include "assets/ResourcePackWriter.h"
#include "audio/GameAudio.h"
#include "game/AssetNames.h"
#include "game/LayoutConstants.h"
#include "platform/Nodes.h"
#include "support/FakeDevices.h"
#include "support/TestPictures.h"

#include <QFile>
#include <QHash>
#include <QImage>

#include <algorithm>

namespace velmora {
namespace {

// Every picture the start-up load asks for. Each gets a width of its own, so a control that received another
// control's picture shows.
const QList<QLatin1StringView> StartupPictures { assets::BackgroundStart, assets::AboutIcon, assets::PrivacyIcon,
    assets::CameraFrontIcon, assets::ColoredSkinOffIcon, assets::ColoredHairOffIcon, assets::ColoredEyesOffIcon,
    assets::SettingsIcon, assets::ToolsIconClosed, assets::CameraIconOff, assets::CameraPhotoIcon,
    assets::AnswerYesIcon, assets::AnswerNoIcon, assets::SoundOnIcon, assets::MusicVolumeIcon,
    assets::SoundEffectsVolumeIcon, assets::CameraResolutionsIcon, assets::ColoredEyes, assets::Eyes, assets::BodyBlack,
    assets::BodyWhite };

int WidthOf(QLatin1StringView name)
{
    return 10 + static_cast<int>(StartupPictures.indexOf(name));
}
constexpr int PictureHeight = 8;

class FixedMemory final : public MemoryQuery {
public:
    explicit FixedMemory(std::uint64_t mib)
        : m_bytes(mib * 1024 * 1024)
    {
    }
    std::optional<std::uint64_t> installedBytes() const override { return m_bytes; }

private:
    std::uint64_t m_bytes;
};

// A framed 640 x 480 window on a full-HD screen.
testing::FakeWindow FramedWindow()
{
    testing::FakeWindow window;
    window.frame = { 656, 519 };
    return window;
}

class StartupLoadTest : public testing::FormFixture {
protected:
    // Writes a pack holding every start-up picture but `left out`, then creates and shows the form.
    void startWith(Devices devices, QLatin1StringView leftOut = {})
    {
        ResourcePackWriter writer;
        for (QLatin1StringView name : StartupPictures) {
            if (name != leftOut)
                writer.add(name, entryBytes.value(name, SolidPng({ WidthOf(name), PictureHeight }, Qt::magenta)));
        }
        const QString resources = programFolder() + QStringLiteral("Velmora_resources");
        QDir().mkpath(resources);
        QFile file(resources + u'/' + PackFileName());
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(*writer.build(nullptr));
        file.close();
        devices.Window = &window;
        createForm(devices);
        // A whole sound segment table, so that the load has nothing of its own to warn about.
        QDir().mkpath(state().SoundsFolder);
        QFile table(QDir(state().SoundsFolder).filePath(EffectSegmentTableFileName));
        ASSERT_TRUE(table.open(QIODevice::WriteOnly));
        table.write("0\r\n1\r\n2\r\n3\r\n4\r\n5\r\n6\r\n");
    }

    Controls& ui() { return form().controls(); }
    GameState& state() { return form().state(); }

    // Whether the callout shows `text` or holds it back until the message it shows has had its time.
    bool said(const QString& text)
    {
        const auto& waiting = state().WaitingWarnings;
        return ui().WarningText->text() == text
            || std::any_of(waiting.cbegin(), waiting.cend(), [&](const auto& w) { return w.text == text; });
    }

    testing::FakeWindow window = FramedWindow();
    // Pack entries written with these bytes instead of a whole picture.
    QHash<QString, QByteArray> entryBytes;
};

TEST_F(StartupLoadTest, WholePackFillsEveryControlAndKeepsTheMemoryWarning)
{
    const FixedMemory small(249);
    startWith({ .Memory = &small, .Device = DeviceClass::Desktop });
    ASSERT_TRUE(ui().WarningCalloutRectangle->visible()) << "the memory warning of form creation";
    ASSERT_EQ(ui().WarningText->text(), MemoryWarningFor(249)->text);

    form().Form3DShow();
    EXPECT_TRUE(ui().WarningCalloutRectangle->visible()) << "the load leaves the memory warning up";
    EXPECT_EQ(ui().WarningText->text(), MemoryWarningFor(249)->text);
    EXPECT_TRUE(ui().WarningTimer->enabled());
    EXPECT_TRUE(state().AssetsLoaded);

    const std::pair<RectangleNode*, QLatin1StringView> pictures[] = {
        { ui().AboutIconRectangle, assets::AboutIcon },
        { ui().PrivacyIconRectangle, assets::PrivacyIcon },
        { ui().SwitchFrontAndBackCameraIconRectangle, assets::CameraFrontIcon },
        { ui().BlackSkinIconRectangle, assets::ColoredSkinOffIcon },
        { ui().ColoredHairIconRectangle, assets::ColoredHairOffIcon },
        { ui().ColoredEyeIconRectangle, assets::ColoredEyesOffIcon },
        { ui().SettingsIconRectangle, assets::SettingsIcon },
        { ui().ToolsIconRectangle, assets::ToolsIconClosed },
        { ui().CameraIconRectangle, assets::CameraIconOff },
        { ui().TakePhotoIconRectangle, assets::CameraPhotoIcon },
        { ui().YesIconRectangle, assets::AnswerYesIcon },
        { ui().NoIconRectangle, assets::AnswerNoIcon },
        { ui().SoundMuteIconRectangle, assets::SoundOnIcon },
        { ui().BackgroundMusicRectangle, assets::MusicVolumeIcon },
        { ui().SoundEffectsRectangle, assets::SoundEffectsVolumeIcon },
        { ui().CameraResolutionsRectangle, assets::CameraResolutionsIcon },
        { ui().ColoredEyesRectangle, assets::ColoredEyes },
        { ui().EyesRectangle, assets::Eyes },
        { ui().BlackSkinRectangle, assets::BodyBlack },
    };
    for (const auto& [control, name] : pictures) {
        SCOPED_TRACE(control->name().toStdString());
        EXPECT_EQ(control->fill().kind, FillKind::Bitmap);
        EXPECT_FALSE(control->stroke().enabled);
        EXPECT_EQ(control->fill().bitmap.width(), WidthOf(name));
        // Only the tools icon and the two answers take the pointer before play.
        const bool takesPointer
            = control == ui().ToolsIconRectangle || control == ui().YesIconRectangle || control == ui().NoIconRectangle;
        EXPECT_EQ(control->hitTest(), takesPointer);
    }
    EXPECT_TRUE(ui().AboutRectangle->fill().bitmap.isEmpty());
    EXPECT_TRUE(ui().LipsRectangle->hitTest());
    EXPECT_EQ(state().BodyBitmap.width(), WidthOf(assets::BodyWhite));

    // The start background and the frames derived from it.
    const Image3DNode& background = *ui().BackgroundImage3D;
    EXPECT_EQ(background.bitmap().width(), WidthOf(assets::BackgroundStart));
    EXPECT_EQ(background.z(), 10);
    EXPECT_EQ(state().BackgroundPixelWidth, WidthOf(assets::BackgroundStart));
    EXPECT_EQ(state().PhotoDestRect, QRectF(0, 0, WidthOf(assets::BackgroundStart), PictureHeight));
    EXPECT_DOUBLE_EQ(state().BackgroundScale, 19.0 / 11.0);
    EXPECT_DOUBLE_EQ(background.height(), state().ViewHeight * 19.0 / 11.0);
    EXPECT_DOUBLE_EQ(background.width(), state().BackgroundAspect * background.height());
    EXPECT_DOUBLE_EQ(state().DollHeight, background.height() * 0.56);
    EXPECT_DOUBLE_EQ(state().DollWidth, state().DollHeight * 0.684375);
    EXPECT_DOUBLE_EQ(ui().OutputImageLayer3D->height(), state().DollHeight);
    EXPECT_DOUBLE_EQ(ui().OutputImageLayer3D->width(), state().DollWidth);
    EXPECT_TRUE(ui().OutputImageLayer3D->visible());
    EXPECT_DOUBLE_EQ(state().CardAspect, 0.6875);
    EXPECT_EQ(state().CardFlipState, std::vector<int>(144, 0));

    // A desktop is measured by its drawing area, not the frame and caption around it.
    EXPECT_EQ(state().DeviceKind, DeviceClass::Desktop);
    EXPECT_DOUBLE_EQ(state().ViewWidth, 640);
    EXPECT_DOUBLE_EQ(state().ViewHeight, 480);

    // The saved selections (none yet) are in, as item numbers.
    EXPECT_EQ(state().SelectedHairstyle, 15);
    EXPECT_EQ(state().SelectedDress, 114);

    EXPECT_TRUE(ui().StartImage->visible());
    EXPECT_TRUE(ui().StartImage->hitTest());
    EXPECT_TRUE(ui().HairStylesLayout3D->visible());
    EXPECT_FALSE(ui().SettingsRectangle->visible());
    EXPECT_TRUE(state().PressStopwatch.isRunning());
}

TEST_F(StartupLoadTest, MissingPictureIsNamedAndTheStartPictureStillBecomesClickable)
{
    startWith({ .Device = DeviceClass::Tablet }, assets::AboutIcon);
    form().Form3DShow();
    EXPECT_TRUE(ui().WarningCalloutRectangle->visible());
    EXPECT_EQ(ui().WarningText->text(), QStringLiteral("Error: about_icon_001 not found."));
    EXPECT_EQ(state().WarningDurationTicks, 50);
    EXPECT_TRUE(ui().AboutIconRectangle->fill().bitmap.isEmpty());
    EXPECT_EQ(ui().PrivacyIconRectangle->fill().bitmap.width(), WidthOf(assets::PrivacyIcon));
    EXPECT_TRUE(state().AssetsLoaded);
    EXPECT_TRUE(ui().StartImage->visible());
    EXPECT_TRUE(ui().StartImage->hitTest());
    // A tablet is measured by its drawing area.
    EXPECT_EQ(state().DeviceKind, DeviceClass::Tablet);
    EXPECT_DOUBLE_EQ(state().ViewWidth, 640);
    EXPECT_DOUBLE_EQ(state().ViewHeight, 480);
}

// The colour layers stay hidden and undecoded through the load, their sizes known for the layout; a layer whose
// pixels turn out broken is empty and named in the callout when it is first shown, as a broken picture always was.
TEST_F(StartupLoadTest, HiddenColourLayersWaitToBeDecodedAndABrokenOneIsNamedWhenShown)
{
    QByteArray broken = SolidPng({ WidthOf(assets::BodyBlack), PictureHeight }, Qt::magenta);
    broken.truncate(broken.indexOf("IDAT") + 12);
    entryBytes.insert(assets::BodyBlack, broken);
    startWith({ .Device = DeviceClass::Desktop });
    form().Form3DShow();
    ASSERT_TRUE(state().AssetsLoaded);
    for (const RectangleNode* layer : { ui().BlackSkinRectangle, ui().ColoredEyesRectangle }) {
        SCOPED_TRACE(layer->name().toStdString());
        EXPECT_FALSE(layer->visible());
        EXPECT_TRUE(layer->fill().bitmap.decodeDeferred());
    }
    EXPECT_EQ(ui().BlackSkinRectangle->fill().bitmap.width(), WidthOf(assets::BodyBlack));
    const QString brokenText = QStringLiteral("Error: body_black_full_big cannot be read.");
    EXPECT_FALSE(said(brokenText));

    EXPECT_EQ(ui().ColoredEyesRectangle->fill().bitmap.image().width(), WidthOf(assets::ColoredEyes));
    EXPECT_TRUE(ui().BlackSkinRectangle->fill().bitmap.image().isNull());
    EXPECT_TRUE(ui().BlackSkinRectangle->fill().bitmap.isEmpty());
    EXPECT_TRUE(said(brokenText));
}

// Pictures decoded before the form was made, from the pack the load opens, are the ones the controls get.
TEST_F(StartupLoadTest, PicturesDecodedEarlyAreTakenByTheLoad)
{
    startWith({ .Device = DeviceClass::Desktop });
    EarlyDecode early(ResourcePackPath(state().ResourceFolder), StartupPictureNames());
    form().decodeAheadWith(&early);
    form().Form3DShow();
    ASSERT_TRUE(state().AssetsLoaded);
    EXPECT_TRUE(early.take().empty()) << "the load took them";
    EXPECT_EQ(ui().BackgroundImage3D->bitmap().width(), WidthOf(assets::BackgroundStart));
    EXPECT_EQ(ui().AboutIconRectangle->fill().bitmap.width(), WidthOf(assets::AboutIcon));
    EXPECT_EQ(state().BodyBitmap.width(), WidthOf(assets::BodyWhite));
}

TEST_F(StartupLoadTest, SecondShowLoadsNothingAgain)
{
    startWith({ .Device = DeviceClass::Desktop }, assets::AboutIcon);
    form().Form3DShow();
    ASSERT_TRUE(state().AssetsLoaded);
    state().SelectedDress = 120;
    form().Form3DShow();
    EXPECT_TRUE(ui().WarningCalloutRectangle->visible()) << "the callout is left as it was";
    EXPECT_EQ(state().SelectedDress, 120) << "the saved selections were read again";
}

} // namespace
} // namespace velmora
