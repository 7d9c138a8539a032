#pragma once

#include "game/Devices.h"

#include <QDialog>
#include <QPointer>
#include <QUrl>

#include <functional>

class QPushButton;
class QTextBrowser;

namespace velmora {

class PolicyBrowser;

// The privacy policy window: a second top-level window of the program, pale pink, with the policy document in a text
// browser and an OK button beneath it. Made when the game first asks (PrivacyWindowOnDemand) and shown modally each
// time it asks; nothing in the document runs, it shows pictures only from the policy's own folder, and only web and
// mail links open, in the system's programs.
class PrivacyWindow final : public QDialog, public PrivacyPolicyWindow {
public:
    PrivacyWindow();

    // The main window whose size the privacy window follows; until then it keeps its design size.
    void attach(QWidget* mainWindow) { m_mainWindow = mainWindow; }

    // Loads the document at `path`, takes its size and place from the main window and shows it modally.
    void showPolicy(const QString& path) override;
    // Reads the document at `path` and shows its text in the browser, or why there is none to show.
    void load(const QString& path);
    // Takes 90 % of the main window's size and centres itself on the main window's screen.
    void FormShow();
    // A link in the policy was clicked: a link within the page scrolls to its place, an http, https or mailto link
    // goes to the system's programs, and any other does nothing.
    void LinkClick(const QUrl& link);
    // What opens a web or mail link; the system's programs unless a test listens instead.
    void setLinkOpener(std::function<void(const QUrl&)> open) { m_openLink = std::move(open); }
    // The OK button: closes the window, ending the modal showing.
    void OkButtonClick();

    QTextBrowser& browser();
    QPushButton& okButton() { return *m_okButton; }

protected:
    // Keeps the OK button centred 8 pixels below the browser, which grows and shrinks with the window.
    void resizeEvent(QResizeEvent* event) override;

private:
    PolicyBrowser* m_browser;
    QPushButton* m_okButton;
    QPointer<QWidget> m_mainWindow;
    std::function<void(const QUrl&)> m_openLink;
};

} // namespace velmora
