#pragma once

#include "dressup/CatalogueSetUp.h"
#include "game/GameState.h"
#include "platform/Clock.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace velmora::testing {

// A GameState with the catalogue built as form creation builds it, and its settings file in a temporary folder.
class SettingsFileFixture : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(folder.isValid());
        state.IniPath = folder.filePath(QStringLiteral("Velmora.ini"));
        SetItemCounts(state);
        BuildCardTables(state);
    }

    // Writes `text` as the whole settings file.
    void writeFile(const QByteArray& text)
    {
        QFile file(state.IniPath);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        ASSERT_EQ(file.write(text), text.size());
    }

    // The settings file's bytes; empty when there is none.
    QByteArray readFile() const
    {
        QFile file(state.IniPath);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

    QTemporaryDir folder;
    ManualClock clock;
    GameState state { clock };
};

} // namespace velmora::testing
