#pragma once

#include "app/MainForm.h"
#include "platform/Clock.h"
#include "platform/PointerRouter.h"

#include <QDir>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <memory>
#include <optional>

namespace velmora::testing {

// A main form on the manual clock whose home and program folders lie in a temporary tree:
// <tmp>/home is the configuration home, the program is <tmp>/p/a/b/velmora, the desktop's pictures folder is
// <tmp>/Pictures. A finger reaches the form through the pointer router, as the window's mouse does: it lands where a
// node stands on screen, and hit testing decides who gets it.
class FormFixture : public ::testing::Test {
protected:
    QString root() const { return m_dir.path(); }
    QString homePath() const { return root() + QStringLiteral("/home"); }
    QString programFolder() const { return root() + QStringLiteral("/p/a/b/"); }
    QString executablePath() const { return programFolder() + QStringLiteral("velmora"); }
    QString picturesPath() const { return root() + QStringLiteral("/Pictures"); }

    // Creates the form (running its create handler) with the given devices.
    TVelmoraMainForm& createForm(Devices devices = {})
    {
        QDir().mkpath(programFolder());
        m_router.reset();
        m_form = std::make_unique<TVelmoraMainForm>(
            m_clock, devices, FormPaths { homePath(), executablePath(), LocaleEnvironment {}, picturesPath() });
        m_router = std::make_unique<PointerRouter>(m_form->scene());
        return *m_form;
    }

    TVelmoraMainForm& form() { return *m_form; }
    ManualClock& clock() { return m_clock; }
    PointerRouter& router() { return *m_router; }

    // Where `local` (the node's centre when not given) of `node` stands in the view.
    static QPointF OnScreen(const Node& node, std::optional<QPointF> local = {})
    {
        return node.localToAbsolute(local.value_or(QPointF(node.width() / 2, node.height() / 2)));
    }
    // A finger goes down on `node` at `local` (its centre when not given).
    void press(const Node& node, std::optional<QPointF> local = {})
    {
        router().press(OnScreen(node, local), MouseButton::Left);
    }
    // The held finger moves to `local` of `node`, in the node's coordinates as it stands now.
    void drag(const Node& node, QPointF local) { router().move(OnScreen(node, local)); }
    // The finger comes up over `local` of `node` (its centre when not given).
    void release(const Node& node, std::optional<QPointF> local = {})
    {
        router().release(OnScreen(node, local), MouseButton::Left);
    }
    // A press and release on the middle of `node`, with no time between them.
    void tap(const Node& node)
    {
        press(node);
        release(node);
    }

private:
    QTemporaryDir m_dir;
    ManualClock m_clock;
    std::unique_ptr<TVelmoraMainForm> m_form;
    // Declared after the form: it must let go of the form's scene first.
    std::unique_ptr<PointerRouter> m_router;
};

} // namespace velmora::testing
