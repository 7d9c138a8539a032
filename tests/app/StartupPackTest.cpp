#include "support/FormFixture.h"
#include "app/OpenResourcePack.h"
#include "assets/LoadAsset.h"
#include "assets/PackFileName.h"
#include "assets/ResourcePack.h"
#include "assets/ResourcePackWriter.h"
#include "overlays/WarningCallout.h"
#include "platform/Bitmap.h"
#include "platform/Nodes.h"
#include "support/HostileFiles.h"
#include "support/TestPictures.h"

#include <QFile>
#include <QImage>

#include <functional>
#include <optional>

namespace velmora {
namespace {

QByteArray HeaderField(qint64 length)
{
    return QByteArray::number(length).rightJustified(9, '0');
}

// A pack written by hand, for entries no writer would make: offsets and sizes as given.
QByteArray HandMadePack(const QByteArray& offsets, const QByteArray& names, const QByteArray& payload)
{
    return HeaderField(offsets.size()) + HeaderField(names.size()) + offsets + names + payload;
}

// A form whose resource folder (beside the program) holds the given pack file, or none.
class StartupPackTest : public testing::FormFixture {
protected:
    QString packPath() const { return programFolder() + QStringLiteral("Velmora_resources/") + PackFileName(); }

    void startWithPack(const std::optional<QByteArray>& pack)
    {
        startWith([&pack](const QString& path) {
            if (pack)
                WriteFile(path, *pack);
        });
    }

    // Lets `build` put whatever it likes at the pack's path, then shows the window.
    void startWith(const std::function<void(const QString& packPath)>& build)
    {
        QDir().mkpath(programFolder() + QStringLiteral("Velmora_resources"));
        build(packPath());
        createForm().Form3DShow();
    }

    static QByteArray GoodPack()
    {
        ResourcePackWriter writer;
        writer.add(QStringLiteral("background_001"), SolidPng({ 4, 3 }, Qt::red));
        writer.add(QStringLiteral("garbage"), QByteArrayLiteral("not a picture at all"));
        writer.add(QStringLiteral("background_001"), SolidPng({ 9, 9 }, Qt::red));
        return *writer.build(nullptr);
    }

    QString calloutText() { return form().controls().WarningText->text(); }
    // The callout's text as a person reads it: without the invisible marks where a long path may wrap.
    QString readableText() { return calloutText().remove(QChar(0x200B)); }
    bool calloutShown() { return form().controls().WarningCalloutRectangle->visible(); }

    // A target that already shows something, so an unchanged target can be told from an emptied one.
    static Bitmap Previous() { return Bitmap(QImage(2, 2, QImage::Format_ARGB32_Premultiplied)); }
};

// A grown-up who comes to the screen long after the start still learns what is wrong and where the game looked; the
// reader's reason goes to standard error.
TEST_F(StartupPackTest, MissingPackShowsItsWarningForGoodAndStopsTheLoad)
{
    ::testing::internal::CaptureStderr();
    startWithPack(std::nullopt);
    const std::string standardError = ::testing::internal::GetCapturedStderr();
    EXPECT_TRUE(calloutShown());
    EXPECT_EQ(readableText(),
        PackMissingText + QStringLiteral("\r\n\r\nThe game looked for it here:\r\n") + QDir::toNativeSeparators(packPath()));
    EXPECT_EQ(standardError, "velmora: expansion pack " + packPath().toStdString() + ": no such file\n");
    EXPECT_FALSE(form().state().AssetsLoaded);
    EXPECT_FALSE(form().state().Pack);

    clock().advance(10'000);
    EXPECT_TRUE(calloutShown());
    EXPECT_EQ(form().controls().WarningCalloutRectangle->opacity(), 1.0);

    // A later picture is reported as not found over it, and then the pack's message is back.
    Bitmap target = Previous();
    form().context().LoadAsset(target, QStringLiteral("background_001"));
    EXPECT_EQ(calloutText(), QStringLiteral("Error: background_001 not found."));
    EXPECT_EQ(target.width(), 2);
    clock().advance(5900);
    EXPECT_TRUE(readableText().startsWith(PackMissingText));
}

struct DamagedPackCase {
    const char* label;
    QByteArray file;
};

void PrintTo(const DamagedPackCase& c, std::ostream* os)
{
    *os << c.label;
}

class DamagedPackTest : public StartupPackTest, public ::testing::WithParamInterface<DamagedPackCase> { };

TEST_P(DamagedPackTest, DamagedPackStopsTheLoadLikeAMissingOne)
{
    startWithPack(GetParam().file);
    EXPECT_TRUE(calloutShown());
    EXPECT_TRUE(readableText().startsWith(QStringLiteral("Error: expansion pack is damaged.\r\n(")))
        << readableText().toStdString();
    EXPECT_TRUE(readableText().endsWith(QDir::toNativeSeparators(packPath())));
    EXPECT_FALSE(form().state().AssetsLoaded);
    EXPECT_FALSE(form().state().Pack);
    clock().advance(10'000);
    EXPECT_TRUE(calloutShown());
}

INSTANTIATE_TEST_SUITE_P(Packs, DamagedPackTest,
    ::testing::Values(DamagedPackCase { "empty file", QByteArray() },
        DamagedPackCase { "shorter than the header", QByteArrayLiteral("000000004") },
        DamagedPackCase { "block past the end", HeaderField(400) + HeaderField(4) + "0\r\n4\r\n" },
        DamagedPackCase { "too few offset lines", HandMadePack("0\r\n", "one\r\n", "AAAA") }));

struct UnusablePackCase {
    const char* label;
    std::function<void(const QString& path)> build;
    const char* firstLines; // the headline and the reason in brackets
};

void PrintTo(const UnusablePackCase& c, std::ostream* os)
{
    *os << c.label;
}

class UnusablePackTest : public StartupPackTest, public ::testing::WithParamInterface<UnusablePackCase> { };

// A pack that is there but cannot be opened is told apart from a damaged one, and neither keeps the window waiting.
TEST_P(UnusablePackTest, SaysWhatIsWrongAndWhereForGood)
{
    ::testing::internal::CaptureStderr();
    startWith(GetParam().build);
    const std::string standardError = ::testing::internal::GetCapturedStderr();
    const QString firstLines = QString::fromLatin1(GetParam().firstLines);
    EXPECT_TRUE(readableText().startsWith(firstLines)) << readableText().toStdString();
    EXPECT_TRUE(readableText().endsWith(QStringLiteral("The game looked for it here:\r\n") + packPath()));
    EXPECT_NE(standardError.find(packPath().toStdString()), std::string::npos) << standardError;
    EXPECT_FALSE(form().state().AssetsLoaded);
    clock().advance(10'000);
    EXPECT_TRUE(calloutShown());
}

INSTANTIATE_TEST_SUITE_P(Packs, UnusablePackTest,
    ::testing::Values(
        UnusablePackCase { "a FIFO", [](const QString& path) { MakeFifo(path); },
            "Error: expansion pack cannot be opened.\r\n(it is a named pipe (FIFO), not a file)" },
        UnusablePackCase { "a folder", [](const QString& path) { QDir().mkdir(path); },
            "Error: expansion pack cannot be opened.\r\n(it is a folder, not a file)" },
        UnusablePackCase { "a sparse file claiming a gigabyte of index",
            [](const QString& path) {
                MakeSparseFile(path, HeaderField(999'999'000) + HeaderField(900), qint64 { 2 } << 30);
            },
            "Error: expansion pack is damaged.\r\n(the header claims an index larger than 16777216 bytes)" },
        UnusablePackCase { "a sparse file whose entries each claim two gigabytes",
            [](const QString& path) {
                MakeSparseFile(path, HandMadePack("0\r\n2000000000\r\n0\r\n2000000000\r\n", "one\r\ntwo\r\n", {}),
                    qint64 { 2 } << 30);
            },
            "Error: expansion pack is damaged.\r\n(an entry claims more than 67108864 bytes, more than any picture "
            "holds)" }));

TEST_F(StartupPackTest, GoodPackOpensAndTheFirstOfTwoNamesWins)
{
    startWithPack(GoodPack());
    EXPECT_TRUE(form().state().AssetsLoaded);
    EXPECT_TRUE(form().state().Pack);
    EXPECT_NE(calloutText(), PackMissingText);
    EXPECT_NE(calloutText(), PackDamagedText);

    WarningCallout(form().context()).HideWarning();
    Bitmap target;
    form().context().LoadAsset(target, QStringLiteral("background_001"));
    EXPECT_EQ(target.width(), 4);
    EXPECT_EQ(target.height(), 3);
    EXPECT_FALSE(calloutShown());
}

// A picture still held somewhere is shared, not decoded again; one that nobody holds any more is decoded anew.
TEST_F(StartupPackTest, ADecodedPictureIsSharedWhileHeldAndDrawingIntoOneCopyLeavesTheOther)
{
    startWithPack(GoodPack());
    const GameContext& context = form().context();
    Bitmap first;
    Bitmap second;
    context.LoadAsset(first, QStringLiteral("background_001"));
    context.LoadAsset(second, QStringLiteral("background_001"));
    EXPECT_EQ(first.cacheKey(), second.cacheKey());

    ASSERT_TRUE(first.beginScene());
    first.clear(Qt::blue);
    first.endScene();
    EXPECT_EQ(second.image().pixelColor(0, 0), QColor(Qt::red)) << "the other copy keeps its pixels";

    const qint64 shared = second.cacheKey();
    first = Bitmap();
    second = Bitmap();
    Bitmap third;
    context.LoadAsset(third, QStringLiteral("background_001"));
    EXPECT_NE(third.cacheKey(), shared);
    EXPECT_EQ(third.image().pixelColor(0, 0), QColor(Qt::red));
}

// Showing the window again neither reopens the pack nor reloads anything, even if the file has gone meanwhile.
TEST_F(StartupPackTest, SecondShowDoesNotLoadAgain)
{
    startWithPack(GoodPack());
    ASSERT_TRUE(form().state().AssetsLoaded);
    const ResourcePack* opened = form().state().Pack.get();
    QFile::remove(programFolder() + QStringLiteral("Velmora_resources/") + PackFileName());

    form().Form3DShow();
    EXPECT_EQ(form().state().Pack.get(), opened);
    EXPECT_TRUE(form().state().AssetsLoaded);
    EXPECT_NE(calloutText(), PackMissingText);
}

struct FailedLoadCase {
    const char* label;
    const char* name;
    const char* text;
};

void PrintTo(const FailedLoadCase& c, std::ostream* os)
{
    *os << c.label;
}

class FailedLoadTest : public StartupPackTest, public ::testing::WithParamInterface<FailedLoadCase> { };

// A pack with one good picture and entries that are broken one way each.
QByteArray PackWithBrokenEntries()
{
    const QByteArray picture = SolidPng({ 1, 1 }, Qt::red);
    const QByteArray garbage = QByteArrayLiteral("garbage");
    const QByteArray size = QByteArray::number(picture.size());
    const QByteArray offsets = "0\r\n" + size + "\r\n" + size + "\r\n7\r\n99999\r\n4\r\n-1\r\n4\r\n0\r\n0\r\n0\r\n"
        + QByteArray::number(picture.size() + garbage.size() + 1) + "\r\n";
    return HandMadePack(offsets, "pic\r\ngarbage\r\nfar\r\nneg\r\nempty\r\nlong\r\n", picture + garbage);
}

// Neither a miss nor a broken entry touches the target; the callout names the picture for 50 ticks and play goes on.
TEST_P(FailedLoadTest, LeavesTheTargetAndWarns)
{
    startWithPack(PackWithBrokenEntries());
    ASSERT_TRUE(form().state().AssetsLoaded);
    // The start-up pictures this pack lacks are told first; what this test looks at comes after them.
    WarningCallout(form().context()).HideWarning();
    Bitmap target = Previous();
    const qint64 before = target.cacheKey();
    form().context().LoadAsset(target, QString::fromLatin1(GetParam().name));
    EXPECT_EQ(target.cacheKey(), before);
    EXPECT_TRUE(calloutShown());
    EXPECT_EQ(calloutText(), QString::fromLatin1(GetParam().text));
    EXPECT_EQ(form().state().WarningDurationTicks, 50);

    // The good entry still loads afterwards.
    form().context().LoadAsset(target, QStringLiteral("pic"));
    EXPECT_EQ(target.width(), 1);
}

INSTANTIATE_TEST_SUITE_P(Names, FailedLoadTest,
    ::testing::Values(FailedLoadCase { "unknown name", "nope", "Error: nope not found." },
        FailedLoadCase { "names compare with case", "PIC", "Error: PIC not found." },
        FailedLoadCase { "bytes that are no picture", "garbage", "Error: garbage cannot be read." },
        FailedLoadCase { "payload outside the file", "far", "Error: far cannot be read." },
        FailedLoadCase { "negative offset", "neg", "Error: neg cannot be read." },
        FailedLoadCase { "size zero", "empty", "Error: empty cannot be read." },
        FailedLoadCase { "size past the end", "long", "Error: long cannot be read." }));

} // namespace
} // namespace velmora
