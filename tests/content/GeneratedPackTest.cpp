/*
 * Opens the build's resource pack and decodes the pictures on the game's list, so one that is
 * absent, undecodable or of another size fails here under its name.
 */
#include "assets/PackFileName.h"
#include "assets/ResourcePack.h"
#include "game/AssetNames.h"

#include <QImage>

#include <gtest/gtest.h>

namespace velmora {
namespace {

// The pack the build generated beside the program.
QString GeneratedPackPath()
{
    return QStringLiteral(VELMORA_BUILD_DIR "/Velmora_resources/") + PackFileName();
}

TEST(GeneratedPack, HoldsEveryRequestedPictureAtItsSize)
{
    ResourcePack pack;
    ASSERT_EQ(pack.open(GeneratedPackPath()), PackOpenStatus::Opened) << GeneratedPackPath().toStdString();
    for (const auto& picture : assets::AllPackPictures()) {
        const PackRead read = pack.readEntry(picture.name);
        // A failed read or decode ends the test at that picture, while a wrong size is noted and
        // the loop goes on.
        ASSERT_EQ(read.status, PackReadStatus::Read) << picture.name.toStdString();
        QImage image;
        ASSERT_TRUE(image.loadFromData(read.bytes)) << picture.name.toStdString() << " does not decode";
        EXPECT_EQ(image.size(), picture.size) << picture.name.toStdString();
    }
}

} // namespace
} // namespace velmora
