/*
 * Builds awkward files, folders and file systems for tests, and stands in for the system calls
 * that write files. The free functions report failure through their return value. The classes hold
 * a condition for their own lifetime: constructors change permissions, the thread's file identity
 * or the mounts, and destructors undo that, so the object's scope bounds the effect.
 */
#include "support/HostileFiles.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <algorithm>

#include <cerrno>

#include <sys/fsuid.h>
#include <sys/mount.h>
#include <sys/stat.h>
#include <unistd.h>

namespace velmora {

namespace {

// The traditional uid and gid of "nobody" and "nogroup": own nothing a test makes.
constexpr uid_t NobodyUid = 65534;
constexpr gid_t NogroupGid = 65534;

constexpr QFileDevice::Permissions ReadOnlyForAll = QFileDevice::ReadOwner | QFileDevice::ExeOwner
    | QFileDevice::ReadGroup | QFileDevice::ExeGroup | QFileDevice::ReadOther | QFileDevice::ExeOther;
constexpr QFileDevice::Permissions OwnerOnly = QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner;

} // namespace

bool MakeFifo(const QString& path)
{
    return ::mkfifo(QFile::encodeName(path).constData(), S_IRUSR | S_IWUSR) == 0;
}

bool MakeSparseFile(const QString& path, const QByteArray& head, qint64 size)
{
    QFile file(path);
    // The resize past the written head makes the hole, which reads back as zeros.
    return file.open(QIODevice::WriteOnly | QIODevice::Truncate) && file.write(head) == head.size()
        && file.resize(size);
}

bool WriteFile(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly | QIODevice::Truncate) && file.write(bytes) == bytes.size();
}

QByteArray ReadFile(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

ReadOnlyFolder::ReadOnlyFolder(QString folder)
    : m_folder(std::move(folder))
{
    // An ordinary user must be able to pass through the test's private temporary folders to meet this one.
    for (QDir up = QFileInfo(m_folder).dir(); !up.isRoot() && up.path() != QDir::tempPath(); up.cdUp())
        QFile::setPermissions(up.path(), QFile::permissions(up.path()) | ReadOnlyForAll);
    // Parents only gain bits above, while this folder's mode is replaced outright and so loses its
    // write bits.
    QFile::setPermissions(m_folder, ReadOnlyForAll);
}

ReadOnlyFolder::~ReadOnlyFolder()
{
    // This sets a fixed owner-only mode rather than the earlier one, and the parents keep their
    // added bits.
    QFile::setPermissions(m_folder, OwnerOnly);
}

UnprivilegedFileAccess::UnprivilegedFileAccess()
    : m_wasRoot(::geteuid() == 0)
{
    // Linux drops root's file-permission override when the thread's file-system uid leaves 0, and
    // gives it back on the return to 0.
    if (m_wasRoot) {
        // The group too: root's group owns the test's files, and its bits would apply before the others'.
        ::setfsgid(NogroupGid);
        ::setfsuid(NobodyUid);
    }
}

UnprivilegedFileAccess::~UnprivilegedFileAccess()
{
    if (m_wasRoot) {
        ::setfsuid(0);
        ::setfsgid(0);
    }
}

bool UnprivilegedFileAccess::permissionsHoldIn(const QString& folder)
{
    QFile probe(QDir(folder).filePath(QStringLiteral(".probe")));
    // Any failure to open counts as permissions holding, so the folder must exist for the answer
    // to mean anything.
    if (!probe.open(QIODevice::WriteOnly))
        return true;
    probe.remove();
    return false;
}

FailingFileWrites::FailingFileWrites(Call failing, int error, size_t bytesBeforeFailing)
    : m_failing(failing)
    , m_error(error)
    , m_bytesBeforeFailing(bytesBeforeFailing)
{
}

ssize_t FailingFileWrites::write(int descriptor, const char* data, size_t size) const
{
    if (!fails(Call::Write))
        return FileWriteCalls::write(descriptor, data, size);
    // With a limit of 10, two writes of 8 bytes pass 8 and then 2, a short write; the third fails
    // with the chosen error.
    if (m_written < m_bytesBeforeFailing) {
        const ssize_t written = FileWriteCalls::write(descriptor, data, std::min(size, m_bytesBeforeFailing - m_written));
        if (written > 0)
            m_written += size_t(written);
        return written;
    }
    errno = m_error;
    return -1;
}

int FailingFileWrites::fsync(int descriptor) const
{
    if (!fails(Call::Fsync))
        return FileWriteCalls::fsync(descriptor);
    errno = m_error;
    return -1;
}

int FailingFileWrites::close(int descriptor) const
{
    // The descriptor is really closed even when failure is reported, so the test leaks none.
    const int closed = FileWriteCalls::close(descriptor);
    if (!fails(Call::Close))
        return closed;
    errno = m_error;
    return -1;
}

TinyFileSystem::TinyFileSystem(QString folder, int kilobytes)
    : m_folder(std::move(folder))
{
    QDir().mkpath(m_folder);
    const QByteArray options = "size=" + QByteArray::number(kilobytes) + "k";
    m_mounted = ::mount("tmpfs", QFile::encodeName(m_folder).constData(), "tmpfs", 0, options.constData()) == 0;
}

TinyFileSystem::~TinyFileSystem()
{
    // MNT_DETACH detaches the mount even while files on it are still open.
    if (m_mounted)
        ::umount2(QFile::encodeName(m_folder).constData(), MNT_DETACH);
}

bool TinyFileSystem::FillUp(const QString& path)
{
    QFile file(path);
    // Unbuffered, so each write meets the full disk itself instead of succeeding into Qt's buffer.
    if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered))
        return false;
    const QByteArray block(1024, 'x');
    // A block that fits only in part is written in part; the next one then fails.
    while (file.write(block) > 0) {
    }
    return file.error() != QFileDevice::NoError;
}

} // namespace velmora
