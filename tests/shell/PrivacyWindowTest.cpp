#include "shell/PrivacyWindow.h"

#include <QDir>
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
    privacy.FormShow();
    EXPECT_EQ(privacy.frameGeometry().size(), QSize(900, 720));
    const QRect screen = main.screen()->geometry();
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
    ASSERT_EQ(privacy.size(), GetParam());
    const QRect browser = privacy.browser().geometry();
    const QRect ok = privacy.okButton().geometry();
    EXPECT_EQ(browser.topLeft(), QPoint(8, 8));
    EXPECT_EQ(privacy.width() - browser.right() - 1, 7) << "the browser follows the window's right edge";
    EXPECT_EQ(ok.size(), QSize(113, 33));
    EXPECT_EQ(ok.x(), (privacy.width() - 113) / 2);
    EXPECT_EQ(ok.y(), browser.bottom() + 1 + 8);
    EXPECT_LE(ok.bottom(), privacy.height()) << "the button stays inside the window";
}

INSTANTIATE_TEST_SUITE_P(Sizes, PrivacyWindowSizes,
    ::testing::Values(QSize(640, 480), QSize(900, 720), QSize(1601, 333), QSize(300, 900)));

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
    file.close();

    PrivacyWindow privacy;
    privacy.load(path);
    EXPECT_TRUE(privacy.browser().toPlainText().contains(QStringLiteral("Nothing leaves this computer.")))
        << privacy.browser().toPlainText().toStdString();
}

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

} // namespace
} // namespace velmora
