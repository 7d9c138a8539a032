#include "shell/PrivacyWindow.h"

#include "overlays/PrivacyPolicyFile.h"
#include "overlays/PrivacyPolicyResources.h"

#include <QCoreApplication>
#include <QDesktopServices>
#include <QFileInfo>
#include <QPushButton>
#include <QResizeEvent>
#include <QScreen>
#include <QTextBrowser>

#include <cmath>

namespace velmora {

namespace {

const QColor PalePink = QColor::fromRgba(0xFFFFF0F3);
constexpr QSize DesignClientSize { 640, 480 };
// The browser's place in the design: 8 pixels from the top-left, 7 from the right and 47 from the bottom, the
// distances it keeps as the window changes size.
constexpr QMargins BrowserMargins { 8, 8, 7, 47 };
constexpr QSize OkButtonSize { 113, 33 };
constexpr int OkButtonGap = 8;
constexpr double ShareOfMainWindow = 0.9;

// Halves go to the even neighbour, as the game rounds everywhere.
int RoundEven(double value)
{
    return static_cast<int>(std::nearbyint(value));
}

} // namespace

// A text browser that loads nothing by itself: the policy's pictures come only from the resource folder, through the
// game's own bounded reader, and its links never lead inside the window.
class PolicyBrowser final : public QTextBrowser {
public:
    using QTextBrowser::QTextBrowser;

    void setResourceFolder(const QString& folder) { m_resourceFolder = folder; }

    QVariant loadResource(int type, const QUrl& name) override
    {
        return LoadPrivacyPolicyResource(m_resourceFolder, type, name);
    }

private:
    QString m_resourceFolder;
};

PrivacyWindow::PrivacyWindow()
    : m_browser(new PolicyBrowser(this))
    , m_okButton(new QPushButton(QCoreApplication::translate("PrivacyWindow", "OK"), this))
{
    setWindowTitle(QCoreApplication::translate("PrivacyWindow", "\"Velmora\" Privacy Policy"));
    setAutoFillBackground(true);
    QPalette palette = this->palette();
    palette.setColor(QPalette::Window, PalePink);
    setPalette(palette);
    // The browser follows no link itself: a file: link would show any file of the computer in the window.
    m_browser->setOpenLinks(false);
    m_browser->setOpenExternalLinks(false);
    connect(m_browser, &QTextBrowser::anchorClicked, this, [this](const QUrl& link) { LinkClick(link); });
    m_openLink = [](const QUrl& link) { QDesktopServices::openUrl(link); };
    m_okButton->setFixedSize(OkButtonSize);
    m_okButton->setDefault(true);
    connect(m_okButton, &QPushButton::clicked, this, [this] { OkButtonClick(); });
    resize(DesignClientSize);
}

void PrivacyWindow::showPolicy(const QString& path)
{
    load(path);
    FormShow();
    exec();
}

void PrivacyWindow::load(const QString& path)
{
    // The browser gets the text, never the path: it cannot then wait on a FIFO or read a huge file put there.
    m_browser->setResourceFolder(QFileInfo(path).absolutePath());
    const PrivacyPolicyDocument document = ReadPrivacyPolicy(path);
    if (document.problem.isEmpty())
        m_browser->setHtml(document.html);
    else
        m_browser->setPlainText(
            QCoreApplication::translate("PrivacyWindow", "The privacy policy cannot be shown.\n%1: %2")
                .arg(path, document.problem));
}

QTextBrowser& PrivacyWindow::browser()
{
    return *m_browser;
}

void PrivacyWindow::LinkClick(const QUrl& link)
{
    // A link within the page moves the page; a link to the web or to mail goes to the system's programs.
    if (link.isRelative() && link.path().isEmpty() && link.hasFragment())
        m_browser->scrollToAnchor(link.fragment());
    else if (OpensInSystemBrowser(link))
        m_openLink(link);
}

void PrivacyWindow::FormShow()
{
    if (m_mainWindow) {
        const QSize main = m_mainWindow->frameGeometry().size();
        const QSize frame(RoundEven(main.width() * ShareOfMainWindow), RoundEven(main.height() * ShareOfMainWindow));
        // The window's own frame, known once it has been shown, is part of its share.
        resize(frame - (frameGeometry().size() - size()));
    }
    const QScreen* screen = m_mainWindow ? m_mainWindow->screen() : this->screen();
    const QRect area = screen->geometry();
    const QSize frame = frameGeometry().size();
    move(area.x() + (area.width() - frame.width()) / 2, area.y() + (area.height() - frame.height()) / 2);
}

void PrivacyWindow::OkButtonClick()
{
    accept();
}

void PrivacyWindow::resizeEvent(QResizeEvent* event)
{
    QDialog::resizeEvent(event);
    m_browser->setGeometry(rect().marginsRemoved(BrowserMargins));
    const QRect browser = m_browser->geometry();
    m_okButton->move((width() - m_okButton->width()) / 2, browser.y() + browser.height() + OkButtonGap);
}

} // namespace velmora
