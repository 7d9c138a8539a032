// libFuzzer target: any bytes as a picture pack. Opens it, looks up every name, reads the first entries and the last
// by position and by name, and decodes the first few payloads the way the game would.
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
#include <cstring>
#include <vector>

namespace {

// Decoding stays small so a header that claims a huge picture cannot exhaust memory.
constexpr int DecodeLimitMegabytes = 64;
// The pack reader is what is fuzzed here, not the image decoders: decoding all three hundred pictures of a real index
// would make every input a hundred times slower while finding nothing new in our code.
constexpr int DecodesPerInput = 4;
// Reading is one seek and one read each, the same code for every entry; the first ones and the last one show it all.
constexpr qsizetype ReadsPerInput = 16;

// The game's real index is some 20 KB before any payload: inputs must be free to grow well past libFuzzer's usual
// 4 KB, or the fuzzer never sees a pack like the one it guards.
constexpr char DefaultMaxLen[] = "-max_len=65536";
constexpr char MaxLenFlag[] = "-max_len=";

QString g_packPath;

// libFuzzer reads its flags after this target's initialisation, so a default added here counts like a given one.
void addDefaultMaxLen(int* argc, char*** argv)
{
    for (int i = 1; i < *argc; ++i)
        if (std::strncmp((*argv)[i], MaxLenFlag, std::strlen(MaxLenFlag)) == 0)
            return;
    static std::vector<char*> arguments;
    arguments.assign(*argv, *argv + *argc);
    arguments.insert(arguments.begin() + 1, const_cast<char*>(DefaultMaxLen));
    arguments.push_back(nullptr);
    *argv = arguments.data();
    *argc += 1;
}

// Decoders complain about every broken picture; thousands of such lines a second would bury a real finding.
// Fatal messages still show, and Qt aborts after them, which the fuzzer reports as a crash.
void dropQtMessages(QtMsgType type, const QMessageLogContext&, const QString& message)
{
    if (type == QtFatalMsg)
        std::fprintf(stderr, "%s\n", qPrintable(message));
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv)
{
    addDefaultMaxLen(argc, argv);
    qInstallMessageHandler(dropQtMessages);
    qputenv("QT_QPA_PLATFORM", "offscreen");
    // Qt gets its own arguments: libFuzzer's flags are none of its business.
    static int qtArgc = 1;
    static char name[] = "fuzz_resource_pack";
    static char* qtArgv[] = {name, nullptr};
    static QGuiApplication app(qtArgc, qtArgv);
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
    int decodes = 0;
    for (qsizetype i = 0; i < pack.entryCount(); ++i) {
        pack.find(pack.names().at(i));
        if (i >= ReadsPerInput && i != pack.entryCount() - 1)
            continue;
        const velmora::PackRead read = pack.readEntryAt(i);
        if (read.status == velmora::PackReadStatus::Read && decodes++ < DecodesPerInput)
            QImage::fromData(read.bytes);
        pack.readEntry(pack.names().at(i));
    }
    return 0;
}
