#include "app/Autosave.h"
#include "app/settings/IniFile.h"
#include "support/PlayFixture.h"
#include "support/HostileFiles.h"

#include <QFileInfo>

#include <cerrno>
#include <memory>
#include <string>

namespace velmora {
namespace {

// What the settings file at `path` holds for `key` now.
std::optional<int> StoredIn(const QString& path, const char* key)
{
    return IniFile(path).readInteger("SavedSettings", key);
}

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

    std::optional<int> stored(const char* key) { return StoredIn(state().IniPath, key); }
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

// What the file held before the disk filled up: the player's choices and a parent's comment.
const QByteArray KeptSettings = "; written by a parent\n[SavedSettings]\nselected_dress=3\nmusic_volume=40\n";

// A disk that fills up while the child plays: a fake one that always answers ENOSPC, and a real tiny one where the
// test may mount it.
class FullDiskTest : public testing::PlayFixture, public ::testing::WithParamInterface<bool> {
protected:
    bool realDisk() const { return GetParam(); }
    const FileWriteCalls* fileWrites() override { return realDisk() ? nullptr : &m_sickDisk; }

    void SetUp() override
    {
        PlayFixture::SetUp();
        QDir().mkpath(state().SettingsFolder);
        if (realDisk()) {
            m_tiny = std::make_unique<TinyFileSystem>(state().SettingsFolder, 64);
            if (!m_tiny->mounted()) {
                GTEST_SKIP() << "this process may not mount a file system; the fake full disk stands in";
            }
        }
        ASSERT_TRUE(WriteFile(state().IniPath, KeptSettings));
        if (realDisk()) {
            ASSERT_TRUE(TinyFileSystem::FillUp(state().SettingsFolder + QStringLiteral("/filler")));
        }
        startPlayWithoutHelp(2 * Autosave::CheckIntervalMs);
    }

    // Space comes back: the fake heals, the filler goes.
    void freeTheDisk()
    {
        m_sickDisk.heal();
        QFile::remove(state().SettingsFolder + QStringLiteral("/filler"));
    }

    // Enough for the choice to be saved and the hairstyle's change to end, so the next card takes a tap.
    static constexpr int SettleMs = 2 * Autosave::CheckIntervalMs;

private:
    FailingFileWrites m_sickDisk { FailingFileWrites::Call::Write, ENOSPC };
    std::unique_ptr<TinyFileSystem> m_tiny;
};

TEST_P(FullDiskTest, KeepsTheOldFileTellsOnceAndTriesAgainAtTheNextChange)
{
    ::testing::internal::CaptureStderr();
    tap(cardPicture(8));
    advance(SettleMs);
    tap(cardPicture(7));
    advance(SettleMs);
    const std::string standardError = ::testing::internal::GetCapturedStderr();

    EXPECT_EQ(ReadFile(state().IniPath), KeptSettings) << "a failed save never replaces the file";
    EXPECT_TRUE(ui().WarningCalloutRectangle->visible());
    EXPECT_TRUE(ui().WarningText->text().startsWith(QStringLiteral(
        "Warning: what the doll wears cannot be remembered.\r\n%1: cannot be written (No space left on device)")
            .arg(state().IniPath)))
        << ui().WarningText->text().toStdString();
    std::size_t told = 0;
    for (std::size_t at = standardError.find("cannot be remembered"); at != std::string::npos;
         at = standardError.find("cannot be remembered", at + 1))
        ++told;
    EXPECT_EQ(told, 1u) << standardError;

    freeTheDisk();
    tap(cardPicture(8));
    advance(SettleMs);
    EXPECT_EQ(StoredIn(state().IniPath, "selected_hairstyle"), 16);
    EXPECT_EQ(StoredIn(state().IniPath, "selected_dress"), 3);
    EXPECT_TRUE(ReadFile(state().IniPath).startsWith("; written by a parent\n")) << "the comment survives";
}

INSTANTIATE_TEST_SUITE_P(Disks, FullDiskTest, ::testing::Values(false, true),
    [](const auto& info) { return std::string(info.param ? "RealTinyDisk" : "FakeFullDisk"); });

} // namespace
} // namespace velmora
