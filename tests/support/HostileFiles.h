#pragma once

#include <QByteArray>
#include <QString>

#include <sys/types.h>

namespace velmora {

// Files a careless or hostile hand may leave where the game looks, built inside a test's own temporary folder.

// A named pipe (FIFO) at `path`: opening it for reading waits for a writer that never comes.
bool MakeFifo(const QString& path);

// A file of `size` bytes that starts with `head` and holds nothing on the disk after it (a hole), so gigabytes cost
// no space and a reader that reads it through is slow for no reason.
bool MakeSparseFile(const QString& path, const QByteArray& head, qint64 size);

// Writes `bytes` to `path`, replacing what was there.
bool WriteFile(const QString& path, const QByteArray& bytes);

// The file's bytes, or nothing when it cannot be read.
QByteArray ReadFile(const QString& path);

// Makes `folder` read-only (and its parents passable) for as long as it lives, then writable again.
class ReadOnlyFolder {
public:
    explicit ReadOnlyFolder(QString folder);
    ~ReadOnlyFolder();
    ReadOnlyFolder(const ReadOnlyFolder&) = delete;
    ReadOnlyFolder& operator=(const ReadOnlyFolder&) = delete;

private:
    QString m_folder;
};

// While it lives, this thread reaches files with the rights of an ordinary user, so that a read-only file or folder
// is read-only for it too (root writes everywhere otherwise). Does nothing for a process that is not root.
class UnprivilegedFileAccess {
public:
    UnprivilegedFileAccess();
    ~UnprivilegedFileAccess();
    UnprivilegedFileAccess(const UnprivilegedFileAccess&) = delete;
    UnprivilegedFileAccess& operator=(const UnprivilegedFileAccess&) = delete;

    // True when files that the permissions forbid really are out of reach (checked by trying to write into
    // `folder`); a test that needs it skips itself otherwise.
    static bool permissionsHoldIn(const QString& folder);

private:
    bool m_wasRoot;
};

} // namespace velmora
