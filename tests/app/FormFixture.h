#pragma once

#include "app/MainForm.h"
#include "platform/Clock.h"

#include <QDir>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <memory>

namespace velmora::testing {

// A main form on the manual clock whose home and program folders lie in a temporary tree:
// <tmp>/home is the configuration home, the program is <tmp>/p/a/b/velmora.
class FormFixture : public ::testing::Test {
protected:
    QString root() const { return m_dir.path(); }
    QString homePath() const { return root() + QStringLiteral("/home"); }
    QString programFolder() const { return root() + QStringLiteral("/p/a/b/"); }
    QString executablePath() const { return programFolder() + QStringLiteral("velmora"); }

    // Creates the form (running its create handler) with the given devices.
    TVelmoraMainForm& createForm(Devices devices = {})
    {
        QDir().mkpath(programFolder());
        m_form = std::make_unique<TVelmoraMainForm>(m_clock, devices, FormPaths { homePath(), executablePath() });
        return *m_form;
    }

    TVelmoraMainForm& form() { return *m_form; }
    ManualClock& clock() { return m_clock; }

private:
    QTemporaryDir m_dir;
    ManualClock m_clock;
    std::unique_ptr<TVelmoraMainForm> m_form;
};

} // namespace velmora::testing
