// libFuzzer target: any bytes as the sound segment table. Whatever it holds, the boundaries it gives must be those
// its first seven lines say (0 for a bad or missing one), the first bad line named must be bad, and the boundaries
// written out as a clean table must read back the same with no bad line.
#include "FuzzCheck.h"

#include "audio/EffectSegmentTable.h"

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    using velmora::EffectBoundaryCount;
    const velmora::EffectSegmentTable table
        = velmora::ParseEffectSegmentTable(QByteArray(reinterpret_cast<const char*>(data), qsizetype(size)));
    FUZZ_CHECK(table.lineCount >= 0);
    FUZZ_CHECK(table.firstBadLine >= 0 && table.firstBadLine <= EffectBoundaryCount);
    FUZZ_CHECK(table.firstBadLine <= table.lineCount);
    if (table.firstBadLine > 0)
        FUZZ_CHECK(table.boundariesMs[static_cast<std::size_t>(table.firstBadLine - 1)] == 0);
    for (int k = table.lineCount; k < EffectBoundaryCount; ++k)
        FUZZ_CHECK(table.boundariesMs[static_cast<std::size_t>(k)] == 0);

    QByteArray clean;
    for (const std::int32_t boundary : table.boundariesMs)
        clean += QByteArray::number(boundary) + "\r\n";
    const velmora::EffectSegmentTable again = velmora::ParseEffectSegmentTable(clean);
    FUZZ_CHECK(again.boundariesMs == table.boundariesMs);
    FUZZ_CHECK(again.lineCount == EffectBoundaryCount && again.firstBadLine == 0);
    return 0;
}
