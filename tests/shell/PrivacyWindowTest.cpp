/*
 * Checks the privacy policy window from four sides: its size and place, the layout of its browser
 * and button, loading a policy from awkward or empty folders, and its defence against a hostile
 * document. The plain tests build a window of their own, while those on hostile content share a
 * fixture that lays out real files in a temporary folder, wraps a given body in HTML and loads it
 * into its window. Results are read back through the browser's text, its document's resources and
 * the links passed to a replaceable opener, so no outside program is needed.
 */
#include "shell/PrivacyWindow.h"
#include "overlays/PrivacyPolicyResources.h"
#include "support/HostileFiles.h"
#include "support/TestPictures.h"

#include <QCoreApplication>
#include <QDir>
#include <QMouseEvent>
#include <QTextBlock>
#include <QTextDocument>
#include <QFile>
#include <QPushButton>
#include <QScreen>
#include <QTemporaryDir>
#include <QTextBrowser>

#include <gtest/gtest.h>

namespace velmora {
namespace {

TEST(PrivacyWindowTest, TakesNineTenthsOfTheMainWindowCentredOnTheScreen)
{
    QWidget main;
    main.resize(1000, 800);
    PrivacyWindow privacy;
    privacy.attach(&main);
    // The test calls FormShow itself after attach, since the expected size is worked out from the
    // attached window: 1000 × 800 gives 900 × 720.
    privacy.FormShow();
    EXPECT_EQ(privacy.frameGeometry().size(), QSize(900, 720));
    const QRect screen = main.screen()->geometry();
    // Adding the screen's own corner keeps the sum right on a screen whose geometry does not begin
    // at (0, 0).
    EXPECT_EQ(privacy.frameGeometry().topLeft(),
        screen.topLeft() + QPoint((screen.width() - 900) / 2, (screen.height() - 720) / 2));
    EXPECT_EQ(privacy.windowTitle(), QStringLiteral("\"Velmora\" Privacy Policy"));
}

class PrivacyWindowSizes : public ::testing::TestWithParam<QSize> { };

TEST_P(PrivacyWindowSizes, OkStaysCentredEightPixelsBelowTheBrowser)
{
    PrivacyWindow privacy;
    // A hidden window hears of its size only when shown.
    privacy.show();
    privacy.resize(GetParam());
    // Every expectation below is worked out from the window's size, so the case stops here if the
    // resize was not taken as given.
    ASSERT_EQ(privacy.size(), GetParam());
    const QRect browser = privacy.browser().geometry();
    const QRect ok = privacy.okButton().geometry();
    EXPECT_EQ(browser.topLeft(), QPoint(8, 8));
    // QRect::right() is the last column inside the rectangle, hence the extra 1. At a width of 640
    // the browser covers columns 8 to 632, which leaves 640 - 632 - 1 = 7.
    EXPECT_EQ(privacy.width() - browser.right() - 1, 7) << "the browser follows the window's right edge";
    EXPECT_EQ(ok.size(), QSize(113, 33));
    // The halving drops the remainder: a width of 640 gives 527 / 2 = 263.
    EXPECT_EQ(ok.x(), (privacy.width() - 113) / 2);
    EXPECT_EQ(ok.y(), browser.bottom() + 1 + 8);
    EXPECT_LE(ok.bottom(), privacy.height()) << "the button stays inside the window";
}

INSTANTIATE_TEST_SUITE_P(Sizes, PrivacyWindowSizes,
    ::testing::Values(QSize(640, 480), QSize(900, 720), QSize(1601, 333), QSize(300, 900)),
    [](const ::testing::TestParamInfo<QSize>& info) {
        // Names the case by its size, such as 640x480, because gtest accepts only letters, digits
        // and underscores there.
        return std::to_string(info.param.width()) + "x" + std::to_string(info.param.height());
    });

class PrivacyDocumentFolders : public ::testing::TestWithParam<const char*> { };

TEST_P(PrivacyDocumentFolders, ShowsThePolicyWhateverTheFolderIsCalled)
{
    QTemporaryDir root;
    ASSERT_TRUE(root.isValid());
    const QString folder = root.filePath(QString::fromUtf8(GetParam()));
    ASSERT_TRUE(QDir().mkpath(folder));
    const QString path = QDir(folder).filePath(QStringLiteral("Velmora_privacy_policy.html"));
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("<html><body><h1>Privacy</h1><p>Nothing leaves this computer.</p></body></html>");
    // Closing flushes the buffered text to disk, so load reads the whole document.
    file.close();

    PrivacyWindow privacy;
    privacy.load(path);
    EXPECT_TRUE(privacy.browser().toPlainText().contains(QStringLiteral("Nothing leaves this computer.")))
        << privacy.browser().toPlainText().toStdString();
}

// In a URL an unescaped # starts a fragment and %20 decodes to a space, so a path pasted into one
// as it stands would name another file. The last name is two folders deep.
INSTANTIATE_TEST_SUITE_P(Names, PrivacyDocumentFolders,
    ::testing::Values("Velmora_resources", "Velmora resources", "Velmora #2", "100% Velmora", "My games #1/a b%20c"));

TEST(PrivacyWindowTest, AMissingPolicySaysSoInTheWindow)
{
    QTemporaryDir root;
    ASSERT_TRUE(root.isValid());
    PrivacyWindow privacy;
    privacy.load(root.filePath(QStringLiteral("Velmora_privacy_policy.html")));
    EXPECT_TRUE(privacy.browser().toPlainText().contains(QStringLiteral("cannot be shown")));
    EXPECT_TRUE(privacy.browser().toPlainText().contains(QStringLiteral("file not found")));
}

// A policy in a resource folder of its own, with a picture beside it and hostile things inside and outside.
class HostilePolicyTest : public ::testing::Test {
protected:
    // A failed assertion here keeps the test body from running, so no test works with half a set
    // of files.
    void SetUp() override
    {
        ASSERT_TRUE(m_root.isValid());
        ASSERT_TRUE(QDir().mkpath(resources()));
        ASSERT_TRUE(WriteFile(resources() + QStringLiteral("/logo.png"), SolidPng({ 6, 4 }, Qt::red)));
        ASSERT_TRUE(WriteFile(outside(QStringLiteral("secret.png")), SolidPng({ 6, 4 }, Qt::blue)));
        // An ordinary open of a FIFO for reading waits for a writer, and none ever comes here, so
        // a careless load would hang instead of failing.
        ASSERT_TRUE(MakeFifo(resources() + QStringLiteral("/pipe.png")));
        ASSERT_TRUE(MakeFifo(outside(QStringLiteral("pipe.png"))));
        // The link's own path lies inside the resource folder and only its target is outside, so
        // comparing path text alone would let it through.
        ASSERT_TRUE(QFile::link(outside(QStringLiteral("secret.png")), resources() + QStringLiteral("/leads-out.png")));
    }

    QString resources() const { return m_root.filePath(QStringLiteral("Velmora_resources")); }
    QString outside(const QString& name) const { return m_root.filePath(name); }
    QString policyPath() const { return resources() + QStringLiteral("/Velmora_privacy_policy.html"); }

    // Loads a policy holding `body` into the window.
    void load(const QString& body)
    {
        // A failed assertion leaves only this helper, not the test that called it.
        ASSERT_TRUE(WriteFile(policyPath(), (QStringLiteral("<html><body>") + body + QStringLiteral("</body></html>")).toUtf8()));
        privacy.load(policyPath());
    }

    // What the policy's browser got for the picture at `name`.
    QImage picture(const QString& name)
    {
        // A resource that cannot be turned into an image comes back as a null QImage of size 0 ×
        // 0, which fails the 6 × 4 checks.
        return privacy.browser().document()->resource(QTextDocument::ImageResource, QUrl(name)).value<QImage>();
    }

    PrivacyWindow privacy;

private:
    QTemporaryDir m_root;
};

// Each returns at once: a FIFO named by the policy is never opened in a way that waits.
TEST_F(HostilePolicyTest, ShowsPicturesOfItsOwnFolderOnly)
{
    const QString secret = QUrl::fromLocalFile(outside(QStringLiteral("secret.png"))).toString();
    const QString outsidePipe = QUrl::fromLocalFile(outside(QStringLiteral("pipe.png"))).toString();
    const QString ownLogo = QUrl::fromLocalFile(resources() + QStringLiteral("/logo.png")).toString();
    // The three addresses go in with one arg call, so a percent sign inside one of them is not
    // taken for a later placeholder. /dev/zero has no end, so reading it whole would never finish.
    load(QStringLiteral("<p>Policy</p><img src=\"logo.png\"><img src=\"%1\"><img src=\"%2\"><img src=\"pipe.png\">"
                        "<img src=\"leads-out.png\"><img src=\"../secret.png\"><img src=\"file:///dev/zero\">"
                        "<img src=\"%3\">")
             .arg(secret, outsidePipe, ownLogo));
    ASSERT_TRUE(privacy.browser().toPlainText().contains(QStringLiteral("Policy")));

    EXPECT_EQ(picture(QStringLiteral("logo.png")).size(), QSize(6, 4));
    EXPECT_EQ(picture(ownLogo).size(), QSize(6, 4)) << "a file: address inside the folder is the folder's";
    for (const QString& refused : { secret, outsidePipe, QStringLiteral("pipe.png"), QStringLiteral("leads-out.png"),
             QStringLiteral("../secret.png"), QStringLiteral("file:///dev/zero") })
        EXPECT_EQ(picture(refused), RefusedPolicyPicture()) << refused.toStdString();
}

// The browser's layout never ends on a picture it cannot size that is given only a width, beside a table.
TEST_F(HostilePolicyTest, ARefusedPictureGivenOnlyAWidthIsLaidOut)
{
    // One picture is refused for its path and the other does not exist, one outside the table and
    // one in a cell.
    load(QStringLiteral("<img src=\"../secret.png\" width=100>a<table><tr><td>b<img src=\"missing.png\" width=100>"
                        "</td></tr></table>"));
    // Laid out as wide as the browser stands in a window of the design size.
    constexpr qreal BrowserWidth = 625;
    // The 625 follows from the margins checked above: 640 - 8 - 7.
    QTextDocument& document = *privacy.browser().document();
    document.setTextWidth(BrowserWidth);
    EXPECT_GT(document.size().height(), 0);
}

TEST_F(HostilePolicyTest, LinksNeverLeadInsideTheWindowAndOnlyWebAndMailLeaveIt)
{
    load(QStringLiteral("<p><a href=\"file:///etc/passwd\">passwd</a></p><p>Policy text</p>"));
    QList<QUrl> opened;
    // The lambda records links in order instead of opening them. It holds a reference to a local
    // list, so no link may be followed after the test body ends.
    privacy.setLinkOpener([&opened](const QUrl& link) { opened.append(link); });
    privacy.resize(640, 480);
    privacy.show();

    // A real click on the file: link, where the browser would once have shown the file.
    QTextBrowser& browser = privacy.browser();
    QTextCursor onLink(browser.document()->firstBlock());
    // Position 2 falls inside the word "passwd", so the centre of the cursor's rectangle lies on
    // the link.
    onLink.setPosition(2);
    const QPointF at = browser.cursorRect(onLink).center();
    // cursorRect answers in viewport coordinates, so the events go to the viewport. The press
    // lists the left button as held and the release lists none.
    QMouseEvent down(QEvent::MouseButtonPress, at, browser.viewport()->mapToGlobal(at), Qt::LeftButton, Qt::LeftButton, {});
    QMouseEvent up(QEvent::MouseButtonRelease, at, browser.viewport()->mapToGlobal(at), Qt::LeftButton, {}, {});
    QCoreApplication::sendEvent(browser.viewport(), &down);
    QCoreApplication::sendEvent(browser.viewport(), &up);
    EXPECT_TRUE(browser.toPlainText().contains(QStringLiteral("Policy text")));
    EXPECT_FALSE(browser.toPlainText().contains(QStringLiteral("root:")));

    // Emitting the signal directly tries each scheme without needing a link on the page for it.
    for (const char* link : { "https://example.org/privacy", "http://example.org", "mailto:parents@example.org",
             "file:///etc/passwd", "javascript:alert(1)", "ftp://example.org/", "data:text/html,<p>x</p>" })
        emit browser.anchorClicked(QUrl(QString::fromLatin1(link)));
    // The list was not cleared after the mouse click, so this also shows that the clicked file:
    // link never reached the opener.
    EXPECT_EQ(opened,
        (QList<QUrl> { QUrl(QStringLiteral("https://example.org/privacy")), QUrl(QStringLiteral("http://example.org")),
            QUrl(QStringLiteral("mailto:parents@example.org")) }));
    EXPECT_TRUE(browser.toPlainText().contains(QStringLiteral("Policy text")));
}

TEST_F(HostilePolicyTest, ADeeplyNestedPolicyIsRefusedAsAMissingOneIs)
{
    QString body;
    // 2000 unclosed tags nest each div in the one before, far beyond the 64 levels named in the
    // message.
    for (int i = 0; i < 2000; ++i)
        body += QStringLiteral("<div>");
    load(body);
    const QString shown = privacy.browser().toPlainText();
    EXPECT_TRUE(shown.startsWith(QStringLiteral("The privacy policy cannot be shown.\n"))) << shown.toStdString();
    EXPECT_TRUE(shown.contains(QStringLiteral("nested more than 64 levels"))) << shown.toStdString();
}

} // namespace
} // namespace velmora
