#pragma once

#include <QString>

namespace velmora {

// The outcome of an audio operation that can fail on bad files or missing devices: no exceptions, a reason instead.
struct AudioResult {
    QString reason; // empty on success; otherwise why it failed, in words a player can read

    bool ok() const { return reason.isEmpty(); }

    static AudioResult success() { return {}; }
    static AudioResult failure(QString why) { return {why.isEmpty() ? QStringLiteral("unknown error") : std::move(why)}; }
};

} // namespace velmora
