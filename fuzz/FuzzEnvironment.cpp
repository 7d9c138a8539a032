#include "FuzzEnvironment.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QImage>
#include <QImageReader>
#include <QTemporaryDir>

#include <cstdio>

namespace {

// Fatal messages still show, and Qt aborts after them, which the fuzzer reports as a crash.
void dropQtMessages(QtMsgType type, const QMessageLogContext&, const QString& message)
{
    if (type == QtFatalMsg)
        std::fprintf(stderr, "%s\n", qPrintable(message));
}

} // namespace

void StartQtForFuzzing(const char* name, int decodeMegabytes)
{
    qInstallMessageHandler(dropQtMessages);
    qputenv("QT_QPA_PLATFORM", "offscreen");
    // Qt gets its own arguments: libFuzzer's flags are none of its business.
    static int qtArgc = 1;
    static QByteArray qtName(name);
    static char* qtArgv[] = { qtName.data(), nullptr };
    static QGuiApplication app(qtArgc, qtArgv);
    QImageReader::setAllocationLimit(decodeMegabytes);
    QImage::fromData(QByteArrayLiteral("warm up every image plugin"));
}

QString FuzzScratchFolder()
{
    // Every input is written to a file; a memory-backed folder keeps that from dominating the run.
    static QTemporaryDir dir(QFileInfo(QStringLiteral("/dev/shm")).isWritable()
            ? QStringLiteral("/dev/shm/velmora-fuzz-XXXXXX")
            : QDir::tempPath() + QStringLiteral("/velmora-fuzz-XXXXXX"));
    return dir.path();
}

bool WriteFuzzInput(const QString& path, const unsigned char* data, std::size_t size)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly | QIODevice::Truncate)
        && file.write(reinterpret_cast<const char*>(data), qint64(size)) == qint64(size);
}
