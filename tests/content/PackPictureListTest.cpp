#include "game/AssetNames.h"
#include "game/ItemCatalogue.h"

#include <QSet>

#include <gtest/gtest.h>

namespace velmora {
namespace {

TEST(PackPictureList, NamesEveryPictureOnceWithItsSize)
{
    const auto pictures = assets::AllPackPictures();
    QSet<QString> names;
    for (const auto& picture : pictures) {
        EXPECT_FALSE(names.contains(picture.name)) << picture.name.toStdString();
        names.insert(picture.name);
        EXPECT_EQ(picture.size, assets::PictureSizeOf(picture.kind)) << picture.name.toStdString();
    }

    // 144 "_big" and "_small" pictures, a "_big_black" per hairstyle, and the fixed pictures (the undo, redo and dice
    // icons, the save, gallery and bin icons and the grown-up corner's ring, lock, clock and sleeping doll among them).
    const int fixedPictures = 48;
    EXPECT_EQ(static_cast<int>(pictures.size()), 144 * 2 + 40 + fixedPictures);

    const struct {
        const char* name;
        QSize size;
    } samples[] = {
        {"hair_022_big_black", {876, 1280}}, {"dress_025_big", {876, 1280}},   {"hat_008_small", {220, 320}},
        {"doll_001_small", {220, 320}},      {"arrow_004_small", {220, 320}},  {"background_001", {1920, 1080}},
        {"exit_001", {720, 1280}},           {"tools_icon_002", {128, 128}},   {"body_black_full_big", {876, 1280}},
    };
    for (const auto& sample : samples) {
        const auto found = std::find_if(pictures.begin(), pictures.end(),
                                        [&](const auto& p) { return p.name == QLatin1String(sample.name); });
        ASSERT_NE(found, pictures.end()) << sample.name;
        EXPECT_EQ(found->size, sample.size) << sample.name;
    }
    EXPECT_FALSE(names.contains("mask_001_big_black"));
}

} // namespace
} // namespace velmora
