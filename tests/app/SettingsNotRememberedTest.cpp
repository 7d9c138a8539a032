#include "support/FormFixture.h"
#include "assets/PackFileName.h"
#include "assets/ResourcePackWriter.h"
#include "overlays/WarningCallout.h"
#include "platform/Nodes.h"
#include "support/HostileFiles.h"
#include "support/TestPictures.h"

#include <QDir>

#include <string>

namespace velmora {
namespace {

std::size_t Count(const std::string& text, const std::string& part)
{
    std::size_t count = 0;
    for (std::size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + part.size()))
        ++count;
    return count;
}

// A form whose settings file cannot be saved: a folder stands in its place.
class SettingsNotRememberedTest : public testing::FormFixture {
protected:
    void SetUp() override
    {
        ResourcePackWriter writer;
        writer.add(QStringLiteral("background_start_001"), SolidPng({ 4, 3 }, Qt::white));
        const QString resources = programFolder() + QStringLiteral("Velmora_resources");
        QDir().mkpath(resources);
        ASSERT_TRUE(WriteFile(resources + u'/' + PackFileName(), *writer.build(nullptr)));
        createForm();
        ASSERT_TRUE(QDir().mkdir(form().state().IniPath));
    }
};

// Told at the start, while the game is open for a grown-up to see, and only once in the run: the failed save at the
// close does not tell it again.
TEST_F(SettingsNotRememberedTest, IsToldOncePerRunInTheCalloutAndOnStandardError)
{
    ::testing::internal::CaptureStderr();
    form().Form3DShow();
    ASSERT_TRUE(form().state().AssetsLoaded);
    const Controls& ui = form().controls();
    EXPECT_TRUE(ui.WarningCalloutRectangle->visible());
    EXPECT_EQ(ui.WarningText->text(),
        QStringLiteral("Warning: what the doll wears cannot be remembered.\r\n%1: it is a folder, not a file")
            .arg(form().state().IniPath));
    EXPECT_EQ(form().state().WarningDurationTicks, WarningTicksLong);

    form().Form3DClose();
    const std::string standardError = ::testing::internal::GetCapturedStderr();
    EXPECT_EQ(Count(standardError, "cannot be remembered"), 1u) << standardError;
    EXPECT_NE(standardError.find("velmora: what the doll wears cannot be remembered: "
                  + form().state().IniPath.toStdString() + ": it is a folder, not a file\n"),
        std::string::npos)
        << standardError;
    EXPECT_TRUE(QFileInfo(form().state().IniPath).isDir());
}

} // namespace
} // namespace velmora
