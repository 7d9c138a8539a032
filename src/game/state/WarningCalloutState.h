#pragma once

#include <QSet>
#include <QString>

#include <deque>

namespace velmora {

// A message waiting for the callout: its text and how many ticks it stays fully visible.
struct WaitingWarning {
    QString text;
    int ticks = 0;
};

// What the warning callout keeps in the GameState beside its tick count.
struct WarningCalloutState {
    // Messages that arrived while another one was still fully visible, shown in turn as each one fades.
    std::deque<WaitingWarning> WaitingWarnings;
    // A message that stays until the end of the run, shown whenever no other message is up; empty for none.
    QString LastingWarning;
    bool LastingWarningShown = false;
    // Topics already told this run by ShowWarningOnce.
    QSet<QString> WarningTopicsTold;
};

} // namespace velmora
