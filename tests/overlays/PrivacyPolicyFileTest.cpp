/*
 * Checks the three steps that guard the privacy policy before a text browser shows it: reading the
 * file, judging the shape of its markup and loading the pictures it names. The reader and the
 * shape check report trouble as text, and an empty text means the page is accepted. File cases
 * build something at a path in a temporary folder and then read it, while shape cases work on
 * strings alone. The picture loader answers a refused name with a fixed picture instead of a
 * message.
 */
#include "overlays/PolicyMarkupShape.h"
#include "overlays/PrivacyPolicyFile.h"
#include "overlays/PrivacyPolicyResources.h"
#include "support/HostileFiles.h"

#include <QDir>
#include <QImage>
#include <QTextDocument>
#include <QUrl>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <functional>

namespace velmora {
namespace {

// build puts something at the path, or nothing at all, before the read. html is the expected text
// in UTF-8, and a case expects either a text or a problem, with the other left empty.
struct PolicyCase {
    const char* label;
    std::function<void(const QString& path)> build;
    const char* html;
    const char* problem;
};

class PrivacyPolicyFileTest : public ::testing::TestWithParam<PolicyCase> { };

// The window is handed text, never a path it would open itself; whatever stands at the path, reading returns at once.
TEST_P(PrivacyPolicyFileTest, ReadsThePolicyOrSaysWhyNot)
{
    // Each case has its own folder, deleted with everything in it when the test ends, so no case
    // finds what another left.
    QTemporaryDir folder;
    const QString path = QDir(folder.path()).filePath(QStringLiteral("Velmora_privacy_policy.html"));
    GetParam().build(path);
    const PrivacyPolicyDocument document = ReadPrivacyPolicy(path);
    EXPECT_EQ(document.html, QString::fromUtf8(GetParam().html));
    EXPECT_EQ(document.problem, QString::fromLatin1(GetParam().problem));
}

// In declaredLatin1 the single byte e9 is decoded by the charset the page names and equals c3 a9
// in UTF-8; the meta tag stays in the text. Opening a FIFO for reading normally waits for a
// writer, so it has to be recognised before an ordinary open. The sparse file claims 1073741824
// bytes, 1024 times the limit of 1048576, and must be refused for its size.
INSTANTIATE_TEST_SUITE_P(Cases, PrivacyPolicyFileTest,
    ::testing::Values(
        PolicyCase { "utf8", [](const QString& p) { WriteFile(p, "<p>Caf\xc3\xa9</p>"); }, "<p>Caf\xc3\xa9</p>", "" },
        PolicyCase { "declaredLatin1",
            [](const QString& p) { WriteFile(p, "<meta charset=\"iso-8859-1\"><p>Caf\xe9</p>"); },
            "<meta charset=\"iso-8859-1\"><p>Caf\xc3\xa9</p>", "" },
        PolicyCase { "missing", [](const QString&) {}, "", "file not found" },
        PolicyCase { "fifo", [](const QString& p) { MakeFifo(p); }, "",
            "cannot be opened (it is a named pipe (FIFO), not a file)" },
        PolicyCase { "folder", [](const QString& p) { QDir().mkdir(p); }, "",
            "cannot be opened (it is a folder, not a file)" },
        PolicyCase { "sparseGigabyte", [](const QString& p) { MakeSparseFile(p, "<p>", qint64 { 1 } << 30); }, "",
            "larger than 1048576 bytes" }),
    [](const ::testing::TestParamInfo<PolicyCase>& info) { return std::string(info.param.label); });

QString Repeated(const char* part, int times)
{
    return QString::fromLatin1(part).repeated(times);
}

// The markup is built from repeated pieces, so a case can sit exactly on a limit or one past it.
// An empty problem means the page may be shown.
struct ShapeCase {
    const char* label;
    QString html;
    const char* problem;
};

// Three limits are tested apart from each other: nesting depth, table depth and number of
// elements. The table cases stay well below the general depth, as seven tables with their rows and
// cells make only 21 levels.
class PolicyMarkupShapeTest : public ::testing::TestWithParam<ShapeCase> { };

// The text browser freezes for minutes on twenty tables nested in each other, and on a few thousand nested elements;
// a hand-written page with unclosed paragraphs and list items, pictures and line breaks is never taken for a deep one.
TEST_P(PolicyMarkupShapeTest, RefusesOnlyWhatTheBrowserCannotLayOut)
{
    EXPECT_EQ(PolicyMarkupProblem(GetParam().html), QString::fromLatin1(GetParam().problem));
}

// A stray end tag must not lower the depth, so 65 open divs are refused although a </b> follows
// each. An end tag also closes what was opened inside it: 30 pairs of div and i reach 60 levels,
// 30 </div> bring that back to 0, and 64 more divs just fit. If the i elements stayed open, the
// depth would reach 94. Line breaks add no depth but do count as elements, even when the closing
// bracket is missing.
INSTANTIATE_TEST_SUITE_P(Cases, PolicyMarkupShapeTest,
    ::testing::Values(
        ShapeCase { "handWritten",
            QStringLiteral("<!DOCTYPE html><html><body>") + Repeated("<p>a<br>b<img src=x.png><ul><li>c<li>d</ul>", 500)
                + Repeated("<b>x</b> 1 < 2 <!-- note -->", 500),
            "" },
        ShapeCase { "nestedAtTheLimit", Repeated("<div>", MaxPolicyNesting) + Repeated("</div>", MaxPolicyNesting), "" },
        ShapeCase { "nestedTooDeepPastStrayEndTags", Repeated("<div></b>", MaxPolicyNesting + 1),
            "it is nested more than 64 levels deep" },
        ShapeCase { "anEndTagClosesWhatOpenedInside",
            Repeated("<div><i>", 30) + Repeated("</div>", 30) + Repeated("<div>", MaxPolicyNesting), "" },
        ShapeCase { "tablesAtTheLimit", Repeated("<table><tr><td>", MaxPolicyTableNesting), "" },
        ShapeCase { "tablesInTables", Repeated("<table><tr><td></b>", MaxPolicyTableNesting + 1),
            "it holds tables more than 6 deep" },
        ShapeCase { "tablesSideBySide", Repeated("<table><tr><td>x</td></tr></table>", 500), "" },
        ShapeCase { "selfClosedAddNoDepth", Repeated("<span/>", 1000), "" },
        ShapeCase { "tooManyElements", Repeated("<br>", MaxPolicyElements + 1), "it holds more than 20000 elements" },
        ShapeCase { "unclosedLessThans", Repeated("<br", 100000), "it holds more than 20000 elements" }),
    [](const ::testing::TestParamInfo<ShapeCase>& info) { return std::string(info.param.label); });

TEST(PolicyMarkupShapeTest, TheShippedPolicyIsShown)
{
    // VELMORA_BUILD_DIR must expand to a string literal, because it is joined to the rest of the
    // path at compile time. The policy has to be in the build's resource folder before this test
    // runs.
    const PrivacyPolicyDocument shipped
        = ReadPrivacyPolicy(QStringLiteral(VELMORA_BUILD_DIR "/Velmora_resources/Velmora_privacy_policy.html"));
    EXPECT_EQ(shipped.problem, QString());
    EXPECT_TRUE(shipped.html.contains(QStringLiteral("Privacy Policy")));
}

// The system stops reading a path at a NUL: a name holding one must not pass the folder check as one file and be
// opened as another outside the folder.
TEST(PrivacyPolicyResourcesTest, ANameHoldingAControlCharacterIsRefused)
{
    QTemporaryDir root;
    const QDir scratch(root.path());
    ASSERT_TRUE(scratch.mkpath(QStringLiteral("Velmora_resources")));
    QImage picture(3, 2, QImage::Format_RGB32);
    picture.fill(Qt::red);
    ASSERT_TRUE(picture.save(scratch.filePath(QStringLiteral("Velmora_resources/logo.png"))));
    // This picture really exists, one level above the resource folder, so a path cut short at the
    // NUL would find something to load.
    ASSERT_TRUE(picture.save(scratch.filePath(QStringLiteral("secret.png"))));
    const QString resources = scratch.filePath(QStringLiteral("Velmora_resources"));

    const auto load = [&resources](const QString& name) {
        // value gives a null image when the variant holds none, so a load without a result shows
        // up as isNull.
        return LoadPrivacyPolicyResource(resources, QTextDocument::ImageResource, QUrl(name)).value<QImage>();
    };
    EXPECT_FALSE(load(QStringLiteral("logo.png")).isNull());
    // The first name also leaves the folder, but logo.png with a NUL points at a file that is
    // there, so its refusal rests on the character alone. The tab shows that other control
    // characters are refused as well.
    for (const QString& name : { QStringLiteral("../secret.png") + QChar(0), QStringLiteral("logo.png") + QChar(0),
             QStringLiteral("lo\tgo.png") })
        EXPECT_EQ(load(name), RefusedPolicyPicture()) << name.toStdString();
}

} // namespace
} // namespace velmora
