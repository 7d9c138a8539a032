#include "platform/FileReplacement.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <cerrno>
#include <cstdlib>
#include <cstring>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace velmora {

namespace {

// As many links as the system itself follows before it gives up on a loop.
constexpr int MostLinksFollowed = 40;
// Only the owner reads a new settings file: it is nobody else's business what a child's doll wears.
constexpr mode_t NewFileMode = S_IRUSR | S_IWUSR;
constexpr char TemporarySuffix[] = ".XXXXXX";

QString atPath(const QString& path, const QString& why)
{
    return QStringLiteral("%1: %2").arg(QDir::toNativeSeparators(path), why);
}

QString systemError(int error)
{
    return QString::fromLocal8Bit(std::strerror(error));
}

// The file a chain of links ends at, so that the link a dotfile manager made is kept and its target written.
QString linkTarget(const QString& path)
{
    QString target = path;
    for (int hops = 0; hops < MostLinksFollowed && QFileInfo(target).isSymLink(); ++hops)
        target = QFileInfo(target).symLinkTarget();
    return target;
}

bool writeAll(const FileWriteCalls& calls, int descriptor, const QByteArray& bytes)
{
    const char* data = bytes.constData();
    size_t left = size_t(bytes.size());
    while (left > 0) {
        const ssize_t written = calls.write(descriptor, data, left);
        if (written < 0 && errno == EINTR)
            continue;
        if (written <= 0) {
            // A write that takes nothing and says nothing would loop for ever; a full disk says ENOSPC.
            if (written == 0)
                errno = ENOSPC;
            return false;
        }
        data += written;
        left -= size_t(written);
    }
    return true;
}

// 0 once every byte is written and on the disk, the system's error otherwise.
int writtenAndSynced(const FileWriteCalls& calls, int descriptor, const QByteArray& bytes)
{
    if (!writeAll(calls, descriptor, bytes) || calls.fsync(descriptor) != 0)
        return errno;
    return 0;
}

// The folder's own entry for the rename reaches the disk too; a folder that cannot be synced is no reason to fail.
void syncFolder(const QString& folder)
{
    const int descriptor = ::open(QFile::encodeName(folder).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (descriptor < 0)
        return;
    ::fsync(descriptor);
    ::close(descriptor);
}

} // namespace

ssize_t FileWriteCalls::write(int descriptor, const char* data, size_t size) const
{
    return ::write(descriptor, data, size);
}

int FileWriteCalls::fsync(int descriptor) const
{
    return ::fsync(descriptor);
}

int FileWriteCalls::close(int descriptor) const
{
    return ::close(descriptor);
}

const FileWriteCalls& SystemFileWriteCalls()
{
    static const FileWriteCalls calls;
    return calls;
}

QString ReplaceFileWhole(const QString& path, const QByteArray& bytes, const FileWriteCalls& calls)
{
    const QString target = linkTarget(path);
    const QString folder = QFileInfo(target).absolutePath();
    QByteArray temporary = QFile::encodeName(target) + TemporarySuffix;
    const int descriptor = ::mkostemp(temporary.data(), O_CLOEXEC);
    if (descriptor < 0)
        return atPath(folder, QCoreApplication::translate("Reasons", "the folder cannot be written (%1)").arg(systemError(errno)));

    // The new file keeps the old one's permissions, as an editor would.
    struct stat old {};
    ::fchmod(descriptor, ::stat(QFile::encodeName(target).constData(), &old) == 0 ? old.st_mode & ~S_IFMT : NewFileMode);

    int error = writtenAndSynced(calls, descriptor, bytes);
    // Some file systems report a failed write only when the file is closed.
    if (calls.close(descriptor) != 0 && error == 0)
        error = errno;
    if (error == 0 && ::rename(temporary.constData(), QFile::encodeName(target).constData()) != 0)
        error = errno;
    if (error != 0) {
        ::unlink(temporary.constData());
        return atPath(target, QCoreApplication::translate("Reasons", "cannot be written (%1)").arg(systemError(error)));
    }
    syncFolder(folder);
    return {};
}

} // namespace velmora
