#pragma once

#include <QByteArray>
#include <QString>

#include <sys/types.h>

namespace velmora {

// The system calls that write a file's new text, apart so that a test can make any of them fail as a full or broken
// disk would.
class FileWriteCalls {
public:
    virtual ~FileWriteCalls() = default;
    // As ::write: the bytes written, or -1 with errno set.
    virtual ssize_t write(int descriptor, const char* data, size_t size) const;
    // As ::fsync: 0, or -1 with errno set.
    virtual int fsync(int descriptor) const;
    // As ::close: 0, or -1 with errno set (the descriptor is released either way).
    virtual int close(int descriptor) const;
};

// The calls as the system makes them.
const FileWriteCalls& SystemFileWriteCalls();

// Replaces the file at `path` with `bytes` whole or not at all: a new file is written beside it, flushed to the disk
// and only then renamed over the old one. Through a symbolic link the file the link leads to is replaced and the link
// stays. Any failure (a full disk, a failed flush or sync) removes the new file and leaves the old one untouched.
// Returns why the file could not be replaced, naming the path at fault, or nothing when it was.
QString ReplaceFileWhole(const QString& path, const QByteArray& bytes, const FileWriteCalls& calls = SystemFileWriteCalls());

} // namespace velmora
