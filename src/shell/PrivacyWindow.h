#pragma once

#include "game/Devices.h"

#include <QDialog>
#include <QPointer>

class QPushButton;
class QTextBrowser;

namespace velmora {

// The privacy policy window: a second top-level window of the program, pale pink, with the policy document in a text
// browser and an OK button beneath it. Made once at start and shown modally whenever the game asks; nothing in the
// document runs, and a link to outside opens in the system's browser.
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
    // The OK button: closes the window, ending the modal showing.
    void OkButtonClick();

    QTextBrowser& browser() { return *m_browser; }
    QPushButton& okButton() { return *m_okButton; }

protected:
    // Keeps the OK button centred 8 pixels below the browser, which grows and shrinks with the window.
    void resizeEvent(QResizeEvent* event) override;

private:
    QTextBrowser* m_browser;
    QPushButton* m_okButton;
    QPointer<QWidget> m_mainWindow;
};

} // namespace velmora
