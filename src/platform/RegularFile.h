#pragma once

#include <QByteArray>
#include <QFile>
#include <QString>

namespace velmora {

// Why a file the game reads was not opened.
enum class FileRefusal {
    None,
    Missing,      // nothing at the path (or a folder on the way is missing)
    NotRegular,   // a folder, FIFO, device or socket stands there
    NoPermission, // there, but this user may not read it
    Unreadable,   // any other failure of the system to open or read it
};

// The outcome of opening a file, with the reason in words a grown-up can read ("it is a named pipe (FIFO), not a
// file"); the reason is empty when the file opened.
struct FileOpenResult {
    FileRefusal refusal = FileRefusal::None;
    QString reason;

    bool ok() const { return refusal == FileRefusal::None; }
};

// Opens `path` read-only into `file`, but only when it is a regular file (links are followed). Never waits: a FIFO,
// device or socket at the path is refused before it is opened, and the opening itself cannot block should one be
// put there in the meantime. `extraMode` adds flags such as QIODevice::Unbuffered.
FileOpenResult OpenRegularFile(QFile& file, const QString& path, QIODevice::OpenMode extraMode = {});

// A small file read whole: its bytes, or why there are none.
struct SmallFileRead {
    FileOpenResult open;
    QByteArray bytes;
    // False when the file held more than the most the caller asked for; `bytes` then holds only that much.
    bool whole = true;
};

// Reads at most `maxBytes` of the regular file at `path` (see OpenRegularFile).
SmallFileRead ReadSmallRegularFile(const QString& path, qint64 maxBytes);

// Writes "velmora: " and `message` as one line to standard error, for the grown-up who started the game from a
// terminal or reads its log.
void ReportToStandardError(const QString& message);

} // namespace velmora
