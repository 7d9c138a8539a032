#include "app/GameTranslation.h"
#include "app/MemoryCheck.h"
#include "assets/LoadAsset.h"
#include "game/GameContext.h"
#include "support/OverlayFixture.h"
#include "overlays/WarningCallout.h"
#include "platform/TextNode.h"

#include <QCoreApplication>
#include <QFontMetricsF>
#include <QGuiApplication>
#include <QTranslator>

#include <gtest/gtest.h>

#include <cmath>

namespace velmora::testing {
namespace {

// How much room `text` needs in `node`'s box, laid out as the painter lays it out.
QSizeF NeededSize(const TextNode& node, const QString& text)
{
    QFont font = QGuiApplication::font();
    font.setPixelSize(std::max(1, static_cast<int>(std::lround(node.fontSize()))));
    const int flags = Qt::AlignCenter | (node.wordWrap() ? Qt::TextWordWrap : 0);
    return QFontMetricsF(font).boundingRect(node.localRect(), flags, text).size();
}

// `node`'s own text stays inside its box.
::testing::AssertionResult FitsItsBox(const TextNode& node, const QString& text)
{
    const QSizeF needed = NeededSize(node, text);
    if (needed.width() <= node.width() && needed.height() <= node.height())
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << '"' << text.toStdString() << "\" needs " << needed.width() << " x "
                                         << needed.height() << " in a box of " << node.width() << " x "
                                         << node.height();
}

// The game at 640 x 480 in a language chosen with LANGUAGE: every text it shows there is translated and inside its
// box (German is the longest).
class TranslatedTextsTest : public OverlayFixture, public ::testing::WithParamInterface<const char*> {
protected:
    void SetUp() override
    {
        // Texts are translated as the form makes them, so the translation comes first, as in the program.
        const LocaleEnvironment asked { QString::fromLatin1(GetParam()), {}, {}, {} };
        ASSERT_EQ(LoadGameTranslation(m_translator, QStringLiteral(VELMORA_BUILD_DIR "/Velmora_resources"), asked),
            QString::fromLatin1(GetParam()));
        QCoreApplication::installTranslator(&m_translator);
        OverlayFixture::SetUp();
    }
    void TearDown() override
    {
        OverlayFixture::TearDown();
        QCoreApplication::removeTranslator(&m_translator);
    }

    // `english` as this language writes it, which is not English.
    static QString Translated(const char* context, const char* english)
    {
        const QString translated = QCoreApplication::translate(context, english);
        EXPECT_NE(translated, QString::fromUtf8(english));
        return translated;
    }

    QTranslator m_translator;
};

TEST_P(TranslatedTextsTest, SettingsWithoutACameraSayItInTheLabel)
{
    openSettings();
    const TextNode& label = *ui().CameraResolutionsLabel;
    EXPECT_EQ(label.text(), Translated("Settings", "Camera not available"));
    EXPECT_TRUE(FitsItsBox(label, label.text()));
    // The label a camera would give it, at the widest resolution a camera offers.
    EXPECT_TRUE(FitsItsBox(label, Translated("Settings", "Camera width = %1, height = %2").arg(3840).arg(2160)));
}

TEST_P(TranslatedTextsTest, AboutPageByLineStandsAboveTheStudiosName)
{
    openAbout();
    const TextNode& byLine = *ui().AboutByLineText;
    const Node& about = *ui().AboutRectangle;
    EXPECT_EQ(byLine.text(), Translated("About", "a dress-up game by"));
    EXPECT_TRUE(FitsItsBox(byLine, byLine.text()));
    EXPECT_EQ(byLine.parent(), &about);
    EXPECT_GT(byLine.y(), about.height() * 0.8) << "below the doll";
    EXPECT_LT(byLine.y() + byLine.height(), about.height() * 0.91) << "above the studio's name";
}

TEST_P(TranslatedTextsTest, CalloutMessagesFitTheBubble)
{
    const TextNode& text = *ui().WarningText;
    // The longest messages a player may meet in play: little memory, and a picture the pack lacks.
    const QString messages[] = { MemoryWarningFor(100)->text, MemoryWarningFor(400)->text,
        AssetNotFoundText(QStringLiteral("background_start_001")) };
    for (const QString& message : messages) {
        // One at a time: a message shown while another is up waits for its turn.
        WarningCallout(form().context()).HideWarning();
        form().context().ShowWarning(message, WarningTicksStandard);
        EXPECT_EQ(text.text().toStdString(), message.toStdString());
        EXPECT_TRUE(FitsItsBox(text, message));
    }
}

INSTANTIATE_TEST_SUITE_P(Languages, TranslatedTextsTest, ::testing::Values("de", "fr", "es"),
    [](const ::testing::TestParamInfo<const char*>& info) { return std::string(info.param); });

} // namespace
} // namespace velmora::testing
