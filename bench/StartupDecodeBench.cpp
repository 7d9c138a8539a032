// The floor under start-up: decoding, in a bare loop, every picture the program reads before the start picture
// takes taps. Read once from the pack and the program's resources, so that only the decoding is timed.
#include "DefaultContent.h"

#include "game/AssetNames.h"

#include <QFile>
#include <QImage>

#include <benchmark/benchmark.h>

#include <vector>

namespace velmora::bench {

namespace {

// The pack pictures of the start-up load: the start background, the icons and doll layers it fills, the body. The two
// colour layers are not among them: the load reads only their sizes, and they are decoded when first shown.
const QLatin1StringView StartupPackPictures[] {
    assets::BackgroundStart,
    assets::AboutIcon,
    assets::PrivacyIcon,
    assets::CameraFrontIcon,
    assets::ColoredSkinOffIcon,
    assets::ColoredHairOffIcon,
    assets::ColoredEyesOffIcon,
    assets::SettingsIcon,
    assets::ToolsIconClosed,
    assets::CameraIconOff,
    assets::CameraPhotoIcon,
    assets::AnswerYesIcon,
    assets::AnswerNoIcon,
    assets::SoundOnIcon,
    assets::MusicVolumeIcon,
    assets::SoundEffectsVolumeIcon,
    assets::CameraResolutionsIcon,
    assets::Eyes,
    assets::BodyWhite,
};

// The picture the form carries itself and decodes while it is created; its lips and yawn strips wait for their first
// run.
const QLatin1StringView FormPictures[] { assets::StartPictureFile };

std::optional<QByteArray> FormPictureBytes(QLatin1StringView file)
{
    QFile resource(QStringLiteral(":/%1/%2").arg(assets::FormFolder, file));
    if (!resource.open(QIODevice::ReadOnly))
        return std::nullopt;
    return resource.readAll();
}

void BM_DecodeStartupPictures(benchmark::State& state)
{
    std::vector<QByteArray> encoded;
    for (QLatin1StringView name : StartupPackPictures)
        if (const auto bytes = DefaultPackBytes(name))
            encoded.push_back(*bytes);
    for (QLatin1StringView file : FormPictures)
        if (const auto bytes = FormPictureBytes(file))
            encoded.push_back(*bytes);
    if (encoded.size() != std::size(StartupPackPictures) + std::size(FormPictures)) {
        state.SkipWithError("a start-up picture is missing from the default content");
        return;
    }
    for (auto _ : state) {
        for (const QByteArray& bytes : encoded) {
            QImage image;
            benchmark::DoNotOptimize(image.loadFromData(bytes));
        }
    }
    state.counters["pictures"] = static_cast<double>(encoded.size());
}

} // namespace

BENCHMARK(BM_DecodeStartupPictures)->Unit(benchmark::kMillisecond);

} // namespace velmora::bench
