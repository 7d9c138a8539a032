/*
 * Builds pack files of a requested entry count for benchmarks, sharing one per count. The first
 * request generates names, has the writer build the bytes, saves them in a temporary folder and
 * reads block lengths back from the header. Later requests return the stored result.
 */
#include "SyntheticPack.h"

#include "assets/PackIndexText.h"
#include "assets/ResourcePackFormat.h"
#include "assets/ResourcePackWriter.h"

#include <QFile>
#include <QTemporaryDir>

#include <map>
#include <memory>
#include <stdexcept>

namespace velmora::bench {

namespace {

using namespace packformat;

// Payloads stay small: the reader's cost is in its index, not in bytes it does not read at open.
constexpr int PayloadBytes = 64;

// Zero-padding to six digits keeps names equally long up to index 999,999: 42 gives
// item_000042_small.
QString EntryName(int index)
{
    return QStringLiteral("item_%1_small").arg(index, 6, 10, QLatin1Char('0'));
}

qint64 HeaderField(const QByteArray& header, int field)
{
    // Fields are fixed-width text laid end to end, so field 1 starts at HeaderFieldLength.
    const auto value = parseIndexNumber(QByteArrayView(header).sliced(field * HeaderFieldLength, HeaderFieldLength));
    if (!value)
        throw std::runtime_error("synthetic pack has an unreadable header");
    return *value;
}

std::unique_ptr<SyntheticPack> WritePack(const QString& folder, int entries)
{
    auto pack = std::make_unique<SyntheticPack>();
    ResourcePackWriter writer;
    const QByteArray payload(PayloadBytes, 'x');
    for (int i = 0; i < entries; ++i) {
        pack->names.append(EntryName(i));
        writer.add(pack->names.back(), payload);
    }
    // The loop stops at entries - 1, so this name is absent: with 300 entries, item_000300_small.
    pack->missingName = EntryName(entries);
    QString fault;
    const auto bytes = writer.build(&fault);
    if (!bytes)
        throw std::runtime_error(fault.toStdString());

    pack->path = folder + QStringLiteral("/pack_%1.obb").arg(entries);
    QFile file(pack->path);
    if (!file.open(QIODevice::WriteOnly) || file.write(*bytes) != bytes->size())
        throw std::runtime_error("cannot write the synthetic pack");
    pack->offsetBlockEnd = HeaderLength + HeaderField(*bytes, 0);
    pack->nameBlockLength = HeaderField(*bytes, 1);
    return pack;
}

} // namespace

const SyntheticPack& SyntheticPackOf(int entries)
{
    static const QTemporaryDir folder;
    static std::map<int, std::unique_ptr<SyntheticPack>> packs;
    auto& pack = packs[entries];
    // If WritePack throws, the slot stays null and the next call tries again.
    if (!pack)
        pack = WritePack(folder.path(), entries);
    return *pack;
}

void OverPackSizes(benchmark::internal::Benchmark* bench)
{
    bench->Arg(300)->Arg(10'000)->Arg(100'000);
}

} // namespace velmora::bench
