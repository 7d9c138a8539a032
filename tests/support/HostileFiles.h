#pragma once

#include "platform/FileReplacement.h"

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

// Writes files as a sick disk would: the chosen call fails with the chosen error (ENOSPC, EIO), after letting
// `bytesBeforeFailing` through when it is the write. Healed, it writes as the system does.
class FailingFileWrites final : public FileWriteCalls {
public:
    enum class Call { Write, Fsync, Close };
    FailingFileWrites(Call failing, int error, size_t bytesBeforeFailing = 0);

    ssize_t write(int descriptor, const char* data, size_t size) const override;
    int fsync(int descriptor) const override;
    int close(int descriptor) const override;

    // From now on every call goes through.
    void heal() { m_healed = true; }

private:
    bool fails(Call call) const { return !m_healed && call == m_failing; }

    Call m_failing;
    int m_error;
    size_t m_bytesBeforeFailing;
    mutable size_t m_written = 0;
    bool m_healed = false;
};

// A file system of `kilobytes` mounted at `folder` for as long as this lives, where the process may mount one (root
// may, in most containers too); mounted() says whether it could.
class TinyFileSystem {
public:
    TinyFileSystem(QString folder, int kilobytes);
    ~TinyFileSystem();
    TinyFileSystem(const TinyFileSystem&) = delete;
    TinyFileSystem& operator=(const TinyFileSystem&) = delete;

    bool mounted() const { return m_mounted; }
    // Fills what is left of it with one file at `path`; true when the file system is then full.
    static bool FillUp(const QString& path);

private:
    QString m_folder;
    bool m_mounted = false;
};

} // namespace velmora
