#pragma once

#include "assets/PackFileName.h"
#include "support/DollFixture.h"
#include "game/AssetNames.h"
#include "platform/effects/FillRGBEffect.h"
#include "platform/effects/HueAdjustEffect.h"
#include "platform/effects/SepiaEffect.h"

#include <QFile>
#include <QPainter>

#include <map>

namespace velmora::testing {

// Small stand-ins for the doll's pictures on a quarter-size doll canvas: flat colours in separate places, so that
// what shows at a point tells which layer is on top there. The body leaves a hole where the eyes show through.
struct SyntheticDoll {
    static constexpr QSize Canvas { 219, 320 };
    static constexpr QSize Eyes { 54, 20 };
    static constexpr QSize LipsFrame { 18, 16 };

    static QImage Picture(const std::vector<std::pair<QRectF, QColor>>& areas, QSize size = Canvas)
    {
        QImage image(size, QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::transparent);
        QPainter painter(&image);
        painter.setCompositionMode(QPainter::CompositionMode_Source);
        for (const auto& [fractions, colour] : areas)
            painter.fillRect(QRectF(fractions.x() * size.width(), fractions.y() * size.height(),
                                 fractions.width() * size.width(), fractions.height() * size.height()),
                colour);
        return image;
    }

    // Fractions (left, top, width, height) of the canvas.
    static QRectF Area(double left, double top, double right, double bottom)
    {
        return QRectF(QPointF(left, top), QPointF(right, bottom));
    }

    static std::map<QString, QImage> Pictures()
    {
        const QImage body = Picture({ { Area(0.25, 0.2, 0.75, 1.0), QColor(240, 200, 170) },
            { Area(0.462, 0.362, 0.602, 0.402), Qt::transparent } });
        return {
            { QStringLiteral("body_white_full_big"), body },
            { QStringLiteral("body_black_full_big"), body },
            { QStringLiteral("eyes_001"), FilledImage(Eyes, QColor(40, 80, 220)) },
            { QStringLiteral("colored_eyes_001"), FilledImage(Eyes, QColor(40, 200, 60)) },
            { QStringLiteral("hair_015_big"),
                Picture({ { Area(0.22, 0.02, 0.78, 0.3), QColor(120, 60, 20) },
                    { Area(0.22, 0.3, 0.32, 0.6), QColor(120, 60, 20) } }) },
            { QStringLiteral("dress_002_big"), Picture({ { Area(0.28, 0.6, 0.72, 0.97), QColor(200, 30, 40) } }) },
            { QStringLiteral("mask_001_big"), Picture({ { Area(0.26, 0.34, 0.34, 0.42), QColor(130, 40, 160) } }) },
            { QStringLiteral("makeup_001_big"), Picture({ { Area(0.40, 0.44, 0.45, 0.46), QColor(250, 150, 180) } }) },
            { QStringLiteral("earrings_001_big"), Picture({ { Area(0.26, 0.44, 0.29, 0.5), QColor(230, 190, 40) } }) },
            { QStringLiteral("necklace_001_big"),
                Picture({ { Area(0.38, 0.55, 0.62, 0.58), QColor(250, 250, 250) } }) },
            { QStringLiteral("hat_001_big"), Picture({ { Area(0.25, 0.0, 0.75, 0.05), QColor(20, 20, 90) } }) },
            // 16:9, as high as the body picture scaled to the width a photo gives the doll.
            { QStringLiteral("background_001"), FilledImage({ 480, 270 }, QColor(200, 230, 255)) },
        };
    }
};

// A doll dressed as the start tap dresses her: the default hairstyle and dress, one item of every accessory, body,
// eyes and lips shown, then laid out twice like the start tap does. Uses the generated picture pack of this build
// when there is one, the synthetic doll otherwise.
class DressedDollFixture : public DollFixture {
protected:
    static QString GeneratedPackPath()
    {
        return QStringLiteral(VELMORA_BUILD_DIR "/Velmora_resources/") + PackFileName();
    }

    void SetUp() override
    {
        DollFixture::SetUp();
        usePictures(true);
    }

    // Opens the generated pack when asked and there is one, else the synthetic doll's pictures.
    void usePictures(bool generatedIfAny)
    {
        const QString generated = GeneratedPackPath();
        usesGeneratedPack = generatedIfAny && QFile::exists(generated);
        if (usesGeneratedPack) {
            auto pack = std::make_shared<ResourcePack>();
            ASSERT_EQ(pack->open(generated), PackOpenStatus::Opened);
            state().Pack = std::move(pack);
        } else {
            usePack(SyntheticDoll::Pictures());
        }
        // The lips frames come with the form, not the pack: the first frame of the generated strip, or a flat frame.
        const QSize lipsFrame = usesGeneratedPack ? assets::LipsFrameSize : SyntheticDoll::LipsFrame;
        state().LipsFrameWidth = lipsFrame.width();
        state().LipsFrameHeight = lipsFrame.height();
        const QImage strip(QStringLiteral(VELMORA_BUILD_DIR "/generated/art/form/") + assets::LipsStripFile);
        const bool realLips = usesGeneratedPack && strip.size() == assets::LipsStripSize;
        ui().LipsRectangle->setFillBitmap(Bitmap(
            realLips ? strip.copy(QRect(QPoint(0, 0), lipsFrame)) : FilledImage(lipsFrame, QColor(220, 40, 120))));
    }

    void dressAndLayOut(int width, int height)
    {
        const GameContext& context = form().context();
        GameState& s = state();
        const Controls& c = ui();
        s.OverlayState = osPlay;
        c.StartImageTimer->setEnabled(false);
        c.StartImage->setVisible(false);
        ArrangeDollLayers(c);
        Bitmap hair;
        context.LoadAsset(hair, QStringLiteral("hair_015_big"));
        for (const ItemCategory category : { icMask, icMakeup, icHat, icEarrings, icNecklace, icDress }) {
            const int number = category == icDress ? catalogue::DefaultDress : 1;
            wear(category, number);
            LoadItemIntoLayer(context, *ItemLayer(c, category), category, number);
        }
        c.HairImageViewer->setBitmap(hair);
        c.ColoredHairRectangle->setFillBitmap(hair);
        context.LoadAsset(s.BodyBitmap, QString(assets::BodyWhite));
        c.FaceRectangle->setFillBitmap(s.BodyBitmap);
        context.LoadAsset(c.BlackSkinRectangle->editFillBitmap(), QString(assets::BodyBlack));
        context.LoadAsset(c.EyesRectangle->editFillBitmap(), QString(assets::Eyes));
        context.LoadAsset(c.ColoredEyesRectangle->editFillBitmap(), QString(assets::ColoredEyes));
        context.LoadAsset(c.BackgroundImage3D->editBitmap(), QString(assets::Background));
        context.LoadAsset(s.BodyWhiteBitmap, QString(assets::BodyWhite));
        c.ColoredHairRectangle->setVisible(false);
        for (Node* shown : std::initializer_list<Node*> {
                 c.HairImageViewer, c.FaceRectangle, c.DressRectangle, c.EyesRectangle, c.LipsRectangle })
            shown->setVisible(true);
        c.ColoredEyesRectangle->setVisible(false);
        c.BlackSkinRectangle->setVisible(false);
        // Every colour mode is off, so no colour effect changes what the layers show.
        for (Effect* effect : std::initializer_list<Effect*> { c.FaceFillRGBEffect, c.FaceHueAdjustEffect, c.FaceSepiaEffect, c.HairHueAdjustEffect,
                 c.ColoredHairFillRGBEffect, c.ColoredEyesFillRGBEffect, c.ColoredEyesHueAdjustEffect,
                 c.BlackSkinFillRGBEffect, c.BlackSkinHueAdjustEffect, c.BlackSkinSepiaEffect })
            if (effect)
                effect->setEnabled(false);
        resize(width, height);
        resize(width, height);
        ApplyVisibilityRules(context);
    }

    bool usesGeneratedPack = false;
};

} // namespace velmora::testing
