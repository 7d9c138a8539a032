#include "app/Autosave.h"
#include "app/settings/IniFile.h"
#include "dressup/PlayFixture.h"

#include <QFileInfo>

namespace velmora {
namespace {

// Play has begun and the help is over; nothing has closed the window, as after a crash or a killed process.
class AutosaveTest : public testing::PlayFixture {
protected:
    void SetUp() override
    {
        PlayFixture::SetUp();
        startPlay();
        form().help().StopHelp();
        advance(2 * Autosave::CheckIntervalMs);
    }

    std::optional<int> stored(const char* key) { return IniFile(state().IniPath).readInteger("SavedSettings", key); }
};

TEST_F(AutosaveTest, AChoiceReachesTheFileAMomentLaterWithoutAClose)
{
    // The start page holds hairstyles 9 to 16; the ninth card is the last of them.
    tap(cardPicture(8));
    advance(Autosave::CheckIntervalMs);
    EXPECT_EQ(stored("selected_hairstyle"), 16);
}

TEST_F(AutosaveTest, NothingChangedWritesNothing)
{
    tap(cardPicture(8));
    advance(Autosave::CheckIntervalMs);
    ASSERT_TRUE(QFile::remove(state().IniPath));
    advance(10 * Autosave::CheckIntervalMs);
    EXPECT_FALSE(QFileInfo::exists(state().IniPath)) << "the file is written only when what it keeps changes";
}

} // namespace
} // namespace velmora
