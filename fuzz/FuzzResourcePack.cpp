// libFuzzer target: any bytes as a picture pack. Opens it, reads every entry by position and by name, and decodes
// every payload the way the game would.
#include "assets/ResourcePack.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QImage>
#include <QImageReader>
#include <QTemporaryDir>

#include <cstddef>
#include <cstdint>
#include <cstdio>

namespace {

// Decoding stays small so a header that claims a huge picture cannot exhaust memory.
constexpr int DecodeLimitMegabytes = 64;

QString g_packPath;

// Decoders complain about every broken picture; thousands of such lines a second would bury a real finding.
// Fatal messages still show, and Qt aborts after them, which the fuzzer reports as a crash.
void dropQtMessages(QtMsgType type, const QMessageLogContext&, const QString& message)
{
    if (type == QtFatalMsg)
        std::fprintf(stderr, "%s\n", qPrintable(message));
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    qInstallMessageHandler(dropQtMessages);
    qputenv("QT_QPA_PLATFORM", "offscreen");
    // Qt gets its own arguments: libFuzzer's flags are none of its business.
    static int argc = 1;
    static char name[] = "fuzz_resource_pack";
    static char* argv[] = {name, nullptr};
    static QGuiApplication app(argc, argv);
    // The pack is rewritten for every input; a memory-backed folder keeps that from dominating the run.
    static QTemporaryDir dir(QFileInfo(QStringLiteral("/dev/shm")).isWritable()
                                 ? QStringLiteral("/dev/shm/velmora-fuzz-XXXXXX")
                                 : QDir::tempPath() + QStringLiteral("/velmora-fuzz-XXXXXX"));
    g_packPath = dir.filePath(QStringLiteral("fuzz.obb"));
    QImageReader::setAllocationLimit(DecodeLimitMegabytes);
    // Image plugins load on first use and stay loaded; doing that here keeps it out of the leak checks.
    QImage::fromData(QByteArrayLiteral("warm up every image plugin"));
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    {
        QFile file(g_packPath);
        if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
            return 0;
        file.write(reinterpret_cast<const char*>(data), qint64(size));
    }

    velmora::ResourcePack pack;
    if (pack.open(g_packPath) != velmora::PackOpenStatus::Opened)
        return 0;
    for (qsizetype i = 0; i < pack.entryCount(); ++i) {
        const velmora::PackRead read = pack.readEntryAt(i);
        if (read.status == velmora::PackReadStatus::Read)
            QImage::fromData(read.bytes);
        pack.find(pack.names().at(i));
        pack.readEntry(pack.names().at(i));
    }
    return 0;
}
