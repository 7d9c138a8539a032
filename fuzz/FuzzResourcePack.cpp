// libFuzzer target: any bytes as a picture pack. Opens it, looks up every name, reads the first entries and the last
// by position and by name, and decodes the first few payloads the way the game would.
#include "FuzzEnvironment.h"
#include "assets/ResourcePack.h"

#include <QImage>

#include <cstddef>
#include <cstdint>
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

} // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv)
{
    addDefaultMaxLen(argc, argv);
    StartQtForFuzzing("fuzz_resource_pack", DecodeLimitMegabytes);
    g_packPath = FuzzScratchFolder() + QStringLiteral("/fuzz.obb");
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (!WriteFuzzInput(g_packPath, data, size))
        return 0;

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
