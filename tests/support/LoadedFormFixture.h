#pragma once

#include "support/FormFixture.h"
#include "assets/ResourcePack.h"
#include "assets/ResourcePackWriter.h"
#include "game/IconTable.h"
#include "game/LayoutConstants.h"
#include "layout/ResizeLayout.h"
#include "platform/Nodes.h"
#include "support/FakeDevices.h"
#include "support/TestPictures.h"

#include <QFile>
#include <QImage>

#include <map>
#include <memory>

namespace velmora::testing {

inline QImage FilledImage(QSize size, QColor colour)
{
    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    image.fill(colour);
    return image;
}

// A desktop form put by hand into the state the start-up load leaves it in (pack open, background and doll frames
// derived, every icon and doll layer holding a picture of its real pixel size, the start picture still), for the
// tests of the doll's layer functions, which feed them small synthetic pictures rather than the game's content.
// Scenario tests play instead: see PlayFixture and LayoutFixture.
class LoadedFormFixture : public FormFixture {
protected:
    void SetUp() override
    {
        createForm(Devices { nullptr, &screen, DeviceClass::Desktop, &window });
        GameState& s = state();
        s.DeviceKind = DeviceClass::Desktop;
        s.AssetsLoaded = true;
        // The background plane lies at Z 10 behind a camera at Z -11 and is designed square.
        s.BackgroundScale = 19.0 / 11.0;
        s.BackgroundAspect = 1;
        s.DollHeightFraction = layout::DollHeightFraction;
        s.CardMaxWidth = layout::CardMaxWidth;
        s.CardMaxHeight = layout::CardMaxHeight;
        s.CardAspect = layout::CardMaxWidth / layout::CardMaxHeight;
        ui().BackgroundImage3D->setZ(layout::BackgroundZ);
        for (Node* icon : IconRectangles(ui()))
            icon->setFillBitmap(Bitmap(128, 128));
        for (Node* picture :
            { ui().BackgroundMusicRectangle, ui().SoundEffectsRectangle, ui().CameraResolutionsRectangle })
            picture->setFillBitmap(Bitmap(128, 128));
        for (Node* layer : { ui().FaceRectangle, ui().BlackSkinRectangle })
            layer->setFillBitmap(Bitmap(DollCanvas.width(), DollCanvas.height()));
        ui().EyesRectangle->setFillBitmap(Bitmap(216, 80));
        ui().ColoredEyesRectangle->setFillBitmap(Bitmap(216, 80));
        s.BodyBitmap = Bitmap(DollCanvas.width(), DollCanvas.height());
        ui().HairImageViewer->setAlign(Align::Client);
        ui().HairImageViewer->setBitmap(Bitmap(DollCanvas.width(), DollCanvas.height()));
        ui().StartImageTimer->setEnabled(false);
    }

    // Opens a pack holding the given pictures as the game's picture pack.
    void usePack(const std::map<QString, QImage>& pictures)
    {
        ResourcePackWriter writer;
        for (const auto& [name, image] : pictures)
            writer.add(name, PngBytes(image));
        const QString path = m_packDir.filePath(QStringLiteral("pack.obb"));
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(*writer.build(nullptr));
        file.close();
        auto pack = std::make_shared<ResourcePack>();
        ASSERT_EQ(pack->open(path), PackOpenStatus::Opened);
        state().Pack = std::move(pack);
    }

    // The window becomes `width` x `height` and the form lays itself out.
    void resize(int width, int height)
    {
        window.size = { width, height };
        form().scene().setViewSize(width, height);
        Form3DResize(form().context());
    }

    GameState& state() { return form().state(); }
    Controls& ui() { return form().controls(); }

    static constexpr QSize DollCanvas { 876, 1280 };
    FakeWindow window;
    FakeScreen screen;

private:
    QTemporaryDir m_packDir;
};

} // namespace velmora::testing
