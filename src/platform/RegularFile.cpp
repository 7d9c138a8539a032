#include "platform/RegularFile.h"

#include <QCoreApplication>

#include <cerrno>
#include <cstdio>
#include <cstring>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace velmora {

namespace {

FileOpenResult refused(FileRefusal refusal, QString reason)
{
    return { refusal, std::move(reason) };
}

FileOpenResult fromErrno(int error)
{
    switch (error) {
    case ENOENT:
    case ENOTDIR:
        return refused(FileRefusal::Missing, QCoreApplication::translate("Reasons", "no such file"));
    case EACCES:
    case EPERM:
        return refused(FileRefusal::NoPermission, QCoreApplication::translate("Reasons", "permission denied"));
    default:
        return refused(FileRefusal::Unreadable, QString::fromLocal8Bit(std::strerror(error)));
    }
}

// What stands at a path that is not a regular file, said so that a grown-up knows what to remove.
FileOpenResult notRegular(mode_t mode)
{
    QString what = QCoreApplication::translate("Reasons", "it is not a regular file");
    if (S_ISDIR(mode))
        what = QCoreApplication::translate("Reasons", "it is a folder, not a file");
    else if (S_ISFIFO(mode))
        what = QCoreApplication::translate("Reasons", "it is a named pipe (FIFO), not a file");
    else if (S_ISCHR(mode) || S_ISBLK(mode))
        what = QCoreApplication::translate("Reasons", "it is a device, not a file");
    else if (S_ISSOCK(mode))
        what = QCoreApplication::translate("Reasons", "it is a socket, not a file");
    return refused(FileRefusal::NotRegular, what);
}

} // namespace

FileOpenResult OpenRegularFile(QFile& file, const QString& path, QIODevice::OpenMode extraMode)
{
    file.close();
    const QByteArray native = QFile::encodeName(path);
    // Looked at before opening: opening some devices does something by itself.
    struct stat status {};
    if (::stat(native.constData(), &status) != 0)
        return fromErrno(errno);
    if (!S_ISREG(status.st_mode))
        return notRegular(status.st_mode);

    // Whatever stands there by the time it is opened, the opening returns at once; what was opened is checked again.
    const int descriptor = ::open(native.constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
    if (descriptor < 0)
        return fromErrno(errno);
    if (::fstat(descriptor, &status) != 0 || !S_ISREG(status.st_mode)) {
        const FileOpenResult result = S_ISREG(status.st_mode) ? fromErrno(errno) : notRegular(status.st_mode);
        ::close(descriptor);
        return result;
    }
    const int flags = ::fcntl(descriptor, F_GETFL);
    if (flags >= 0)
        ::fcntl(descriptor, F_SETFL, flags & ~O_NONBLOCK);

    file.setFileName(path);
    if (!file.open(descriptor, QIODevice::ReadOnly | extraMode, QFileDevice::AutoCloseHandle)) {
        ::close(descriptor);
        return refused(FileRefusal::Unreadable, file.errorString());
    }
    return {};
}

SmallFileRead ReadSmallRegularFile(const QString& path, qint64 maxBytes)
{
    SmallFileRead read;
    QFile file;
    read.open = OpenRegularFile(file, path);
    if (!read.open.ok())
        return read;
    // One byte more than allowed tells a file that is too large from one that is exactly large enough.
    read.bytes = file.read(maxBytes + 1);
    if (file.error() != QFileDevice::NoError) {
        read.open = refused(FileRefusal::Unreadable, file.errorString());
        read.bytes.clear();
        return read;
    }
    if (read.bytes.size() > maxBytes) {
        read.whole = false;
        read.bytes.truncate(maxBytes);
    }
    return read;
}

void ReportToStandardError(const QString& message)
{
    const QByteArray line = QStringLiteral("velmora: %1\n").arg(message).toLocal8Bit();
    std::fputs(line.constData(), stderr);
}

} // namespace velmora
