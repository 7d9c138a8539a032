/*
 * Checks how a resource pack is read, how its index numbers are parsed and how a pack is written.
 * Packs are put together as bytes by small helpers, saved in a temporary folder and opened through
 * ResourcePack, so that expected names, bytes, status and damage can be compared with a known
 * layout. That layout is two nine-character lengths, the offset lines, the name lines and then the
 * payload. Tables of cases drive the reader, the number parser and the writer's refusals, while
 * single tests cover files that shrink, are huge, are not files or may not be read. The writer is
 * checked against exact bytes and then by reading its pack back.
 */
#include "assets/PackIndexText.h"
#include "assets/ResourcePack.h"
#include "assets/ResourcePackWriter.h"
#include "support/HostileFiles.h"
#include "support/CaseName.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <functional>
#include <optional>

namespace velmora {
namespace {

// Two halves of different letters let a result show which offset was used: four bytes from offset
// 0 give "AAAA", from offset 4 "BBBB", and from offset 6 two bytes give "BB".
const QByteArray Payload = QByteArrayLiteral("AAAABBBB");

QByteArray headerField(qint64 length)
{
    // Pads on the left to nine characters, so 12 becomes "000000012". A longer number is not cut,
    // so a length above 999999999 would shift everything after it.
    return QByteArray::number(length).rightJustified(9, '0');
}

// A pack whose header gives the true block lengths.
QByteArray indexed(const QByteArray& offsets, const QByteArray& names, const QByteArray& payload = Payload)
{
    // With TwoEntryOffsets (12 bytes) and "one\r\ntwo" (8 bytes) the index ends at 18 + 12 + 8 =
    // 38. That is where the payload starts, and entry offsets count from there.
    return headerField(offsets.size()) + headerField(names.size()) + offsets + names + payload;
}

// A pack of two entries: "one" (the first four payload bytes) and "bad" with the given offset and size lines.
QByteArray withBadEntry(const QByteArray& offsetLine, const QByteArray& sizeLine)
{
    // The entry "one" stays good, so a case can show that the fault of "bad" does not spread. The
    // two lines are pasted in as text, which allows values that are negative or too large for 32
    // bits.
    return indexed("0\r\n4\r\n" + offsetLine + "\r\n" + sizeLine + "\r\n", "one\r\nbad\r\n");
}

// One pack file together with what opening it, listing it and looking up one name must give. A
// field that does not apply holds its empty or None value, because the test compares the fields of
// a failed open as well.
struct PackCase {
    const char* label;
    // An empty array is different from nullopt: it makes a file of zero bytes, which counts as
    // damaged and not as missing.
    std::optional<QByteArray> file; // nullopt: nothing at the path
    PackOpenStatus open;
    PackDamage damage;
    QStringList names;
    QString lookup;
    PackReadStatus read;
    QByteArray payload;
    // Compared when the lookup finds an entry. A value other than None also makes the test read
    // "one" and expect "AAAA" from it.
    EntryFault fault;
};

// GoogleTest finds this overload by the type of its argument and shows the label for a failing
// case. Without it the report would show the raw bytes of the struct.
void PrintTo(const PackCase& c, std::ostream* os)
{
    *os << c.label;
}

// Lines come in pairs of offset and size, one pair per name in the same order: the first name has
// 4 bytes at 0, the second 4 bytes at 4.
const QByteArray TwoEntryOffsets = QByteArrayLiteral("0\r\n4\r\n4\r\n4\r\n");
const QStringList OneTwo = {QStringLiteral("one"), QStringLiteral("two")};
const QStringList OneBad = {QStringLiteral("one"), QStringLiteral("bad")};
constexpr auto Opened = PackOpenStatus::Opened;
constexpr auto Damaged = PackOpenStatus::Damaged;
constexpr auto Read = PackReadStatus::Read;
constexpr auto NotFound = PackReadStatus::NotFound;
constexpr auto Unreadable = PackReadStatus::Unreadable;

// Text that is not a number counts as 0. The offset "four" therefore makes "two" read "AAAA", and
// the size "4x" gives ZeroSize. In the overflow row the index ends at 18 + 21 + 10 = 49, and
// 2147483640 + 49 exceeds 2147483647. Sizes 3 and 2 at offset 6 lie on either side of the end of
// the 8 payload bytes. The constants used here must stay defined above the table, since objects in
// one source file are initialised in the order they are written.
const PackCase PackCases[] = {
    // Index text.
    {"names end with CR LF", indexed(TwoEntryOffsets, "one\r\ntwo\r\n"), Opened, PackDamage::None, OneTwo, "two", Read, "BBBB", EntryFault::None},
    {"names without a final break", indexed(TwoEntryOffsets, "one\r\ntwo"), Opened, PackDamage::None, OneTwo, "two", Read, "BBBB", EntryFault::None},
    {"lone CR and lone LF end lines", indexed("0\n4\r4\n4", "one\rtwo\n"), Opened, PackDamage::None, OneTwo, "two", Read, "BBBB", EntryFault::None},
    {"an empty line in the middle is an entry", indexed("0\r\n4\r\n0\r\n4\r\n4\r\n4\r\n", "one\r\n\r\ntwo"), Opened, PackDamage::None, {"one", "", "two"}, "two", Read, "BBBB", EntryFault::None},
    {"a NUL ends the name block", indexed(TwoEntryOffsets, QByteArray("one\r\ntwo\0three", 14)), Opened, PackDamage::None, OneTwo, "two", Read, "BBBB", EntryFault::None},
    {"offset lines beyond two per name are ignored", indexed(TwoEntryOffsets + "8\r\n8\r\n", "one\r\ntwo"), Opened, PackDamage::None, OneTwo, "two", Read, "BBBB", EntryFault::None},
    {"entry 0 at offset 0 starts right after the index", indexed(TwoEntryOffsets, "one\r\ntwo"), Opened, PackDamage::None, OneTwo, "one", Read, "AAAA", EntryFault::None},
    {"a non-numeric offset starts at the payload area", indexed("0\r\n4\r\nfour\r\n4\r\n", "one\r\ntwo"), Opened, PackDamage::None, OneTwo, "two", Read, "AAAA", EntryFault::None},
    {"a non-numeric size reads as an empty entry", indexed("0\r\n4\r\n4\r\n4x\r\n", "one\r\ntwo"), Opened, PackDamage::None, OneTwo, "two", Unreadable, "", EntryFault::ZeroSize},
    {"numbers may have leading spaces", indexed("0\r\n4\r\n  4\r\n 4\r\n", "one\r\ntwo"), Opened, PackDamage::None, OneTwo, "two", Read, "BBBB", EntryFault::None},
    {"header fields may have leading spaces", "       12        8" + TwoEntryOffsets + "one\r\ntwo" + Payload, Opened, PackDamage::None, OneTwo, "two", Read, "BBBB", EntryFault::None},
    // Lookup.
    {"the first of two equal names wins", indexed("4\r\n4\r\n0\r\n4\r\n", "one\r\none"), Opened, PackDamage::None, {"one", "one"}, "one", Read, "BBBB", EntryFault::None},
    {"names are compared with case", indexed(TwoEntryOffsets, "one\r\ntwo"), Opened, PackDamage::None, OneTwo, "One", NotFound, "", EntryFault::None},
    {"a missing file", std::nullopt, PackOpenStatus::Missing, PackDamage::None, {}, "one", NotFound, "", EntryFault::None},
    // A damaged index spoils the whole pack.
    {"shorter than the header", "00000000100000000", Damaged, PackDamage::TooShort, {}, "one", NotFound, "", EntryFault::None},
    {"an empty file", "", Damaged, PackDamage::TooShort, {}, "one", NotFound, "", EntryFault::None},
    {"offset block length 0", "000000000000000004one\r\n" + Payload, Damaged, PackDamage::BadBlockLength, {}, "one", NotFound, "", EntryFault::None},
    {"name block length negative", "000000006-00000005" + Payload, Damaged, PackDamage::BadBlockLength, {}, "one", NotFound, "", EntryFault::None},
    {"header field with trailing text", "12       000000003" + TwoEntryOffsets + "one" + Payload, Damaged, PackDamage::BadBlockLength, {}, "one", NotFound, "", EntryFault::None},
    {"offset block past the end", "999999999000000001" + Payload, Damaged, PackDamage::BlockPastEnd, {}, "one", NotFound, "", EntryFault::None},
    {"name block past the end", headerField(6) + headerField(50) + "0\r\n4\r\none\r\n", Damaged, PackDamage::BlockPastEnd, {}, "one", NotFound, "", EntryFault::None},
    {"a byte above 127 in the names", indexed(TwoEntryOffsets, "one\r\ntw\xc3\xb6"), Damaged, PackDamage::NonAsciiByte, {}, "one", NotFound, "", EntryFault::None},
    {"a byte above 127 in the offsets", indexed("0\r\n4\r\n4\r\n4\xff", "one\r\ntwo"), Damaged, PackDamage::NonAsciiByte, {}, "one", NotFound, "", EntryFault::None},
    {"a NUL before the first name", indexed(TwoEntryOffsets, QByteArray("\0one\r\ntwo", 9)), Damaged, PackDamage::NoEntries, {}, "one", NotFound, "", EntryFault::None},
    {"fewer than two offset lines per name", indexed("0\r\n4\r\n4\r\n", "one\r\ntwo"), Damaged, PackDamage::TooFewOffsetLines, {}, "one", NotFound, "", EntryFault::None},
    // A damaged entry spoils only itself.
    {"negative offset", withBadEntry("-1", "4"), Opened, PackDamage::None, OneBad, "bad", Unreadable, "", EntryFault::NegativeOffset},
    {"negative size", withBadEntry("0", "-4"), Opened, PackDamage::None, OneBad, "bad", Unreadable, "", EntryFault::NegativeSize},
    {"zero size", withBadEntry("0", "0"), Opened, PackDamage::None, OneBad, "bad", Unreadable, "", EntryFault::ZeroSize},
    {"size beyond 32 bits", withBadEntry("0", "4294967296"), Opened, PackDamage::None, OneBad, "bad", Unreadable, "", EntryFault::Overflow},
    {"offset overflowing 32 bits once the index is added", withBadEntry("2147483640", "4"), Opened, PackDamage::None, OneBad, "bad", Unreadable, "", EntryFault::Overflow},
    {"offset past the end", withBadEntry("100", "4"), Opened, PackDamage::None, OneBad, "bad", Unreadable, "", EntryFault::OutsideFile},
    {"size past the end", withBadEntry("6", "3"), Opened, PackDamage::None, OneBad, "bad", Unreadable, "", EntryFault::OutsideFile},
    {"size ending exactly at the end", withBadEntry("6", "2"), Opened, PackDamage::None, OneBad, "bad", Read, "BB", EntryFault::None},
};

class ResourcePackCases : public ::testing::TestWithParam<PackCase> {};

// Builds the file of one row, opens it and compares the state of the whole pack first, then the
// one entry the row looks up. The later checks run after a failed open too, so a pack that did not
// open must still answer with no names and NotFound.
TEST_P(ResourcePackCases, OpensAndReadsAsTheIndexSays)
{
    const PackCase& c = GetParam();
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString path = dir.filePath(QStringLiteral("pack.obb"));
    if (c.file) {
        // The file object ends with this block, which closes it and writes out its buffer. Opening
        // the pack before that could show it a shorter file.
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        ASSERT_EQ(file.write(*c.file), c.file->size());
    }

    ResourcePack pack;
    EXPECT_EQ(pack.open(path), c.open);
    // Missing and damaged packs both count as not open, so the expected value follows from the
    // status and needs no column of its own.
    EXPECT_EQ(pack.isOpen(), c.open == Opened);
    EXPECT_EQ(pack.damage(), c.damage);
    EXPECT_EQ(pack.names(), c.names);

    const PackRead read = pack.readEntry(c.lookup);
    EXPECT_EQ(read.status, c.read);
    EXPECT_EQ(read.bytes, c.payload);
    const std::optional<PackEntry> entry = pack.find(c.lookup);
    // A damaged entry is still found and carries its fault, although reading it gives Unreadable.
    // NotFound is the one read status that goes with no entry at all.
    ASSERT_EQ(entry.has_value(), c.read != NotFound);
    if (entry) {
        EXPECT_EQ(entry->fault, c.fault);
    }
    // A bad entry leaves its good neighbour readable.
    if (c.fault != EntryFault::None) {
        // A new row with a fault must keep "one" as four bytes at offset 0, or this check fails
        // for a reason of its own.
        EXPECT_EQ(pack.readEntry(QStringLiteral("one")).bytes, "AAAA");
    }
}

// No name generator is given, so GoogleTest numbers the cases by their place in the table.
// Inserting a row renumbers those after it.
INSTANTIATE_TEST_SUITE_P(Pack, ResourcePackCases, ::testing::ValuesIn(PackCases));

// The index is sound when the pack is opened and the file is cut afterwards, so the failure has to
// be noticed while reading and not by the checks made at open.
TEST(ResourcePack, ShortReadAfterTheFileShrinksIsUnreadable)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("pack.obb"));
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(indexed(TwoEntryOffsets, "one\r\ntwo"));
    // The writing object stays open for the later resize, so its buffer must be flushed by hand
    // before the pack reads the file.
    file.flush();

    ResourcePack pack;
    ASSERT_EQ(pack.open(path), Opened);
    // The file has 46 bytes: 38 of index and 8 of payload. Cut to 44, it keeps "one" at 38 to 41
    // whole, while "two" at 42 to 45 loses its last two bytes.
    ASSERT_TRUE(file.resize(file.size() - 2));
    EXPECT_EQ(pack.readEntry(QStringLiteral("two")).status, Unreadable);
    EXPECT_EQ(pack.readEntry(QStringLiteral("one")).bytes, "AAAA");
}

// The same ResourcePack object opens a good pack and then a bad one. What it learned from the
// first must be gone, or names would be looked up in a file that is no longer the open one.
TEST(ResourcePack, ReopeningADamagedPackForgetsTheOldEntries)
{
    QTemporaryDir dir;
    const QString good = dir.filePath(QStringLiteral("good.obb"));
    const QString bad = dir.filePath(QStringLiteral("bad.obb"));
    // Each file closes at the end of its round, so both are complete before the first open. The
    // five bytes of "short" cannot hold the 18-byte header.
    for (const auto& [path, bytes] : {std::pair{good, indexed(TwoEntryOffsets, "one\r\ntwo")}, std::pair{bad, QByteArray("short")}}) {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
    }
    ResourcePack pack;
    ASSERT_EQ(pack.open(good), Opened);
    ASSERT_EQ(pack.open(bad), Damaged);
    EXPECT_EQ(pack.entryCount(), 0);
    EXPECT_FALSE(pack.find(QStringLiteral("one")));
}

// A 2 GiB file of almost nothing whose header claims an index of almost a gigabyte: the claim is refused before a
// byte of it is read, and the pack is damaged rather than valid and empty.
TEST(ResourcePack, AnIndexLargerThanAnyPackHoldsIsDamageFoundBeforeReading)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("pack.obb"));
    // The shift is done in 64 bits because 2147483648 is one more than a 32-bit int can hold.
    constexpr qint64 TwoGiB = qint64 { 2 } << 30;
    // The two claims add up to 999999900 bytes, which fit in a file of 2147483648. The check for a
    // block past the end therefore has nothing to object to, and the limit on the index size must
    // refuse the pack.
    ASSERT_TRUE(MakeSparseFile(path, headerField(999'999'000) + headerField(900), TwoGiB));
    ResourcePack pack;
    EXPECT_EQ(pack.open(path), Damaged);
    EXPECT_EQ(pack.damage(), PackDamage::IndexTooLarge);
    // The limit is part of the expected text, so changing it in the reader means changing this
    // line too.
    EXPECT_EQ(pack.failureReason(), QStringLiteral("the header claims an index larger than 16777216 bytes"));
    EXPECT_FALSE(pack.isOpen());
}

// A sparse pack that looks like 2 GiB, whose every entry claims most of it: refused as damaged at the index, before a
// byte of any payload is allocated or read.
TEST(ResourcePack, EntriesLyingAboutTheirSizeMakeThePackDamaged)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("pack.obb"));
    constexpr qint64 TwoGiB = qint64 { 2 } << 30;
    QByteArray offsets;
    QByteArray names;
    for (int i = 0; i < 3; ++i) {
        // A size of 2000000000 fits in 32 bits and, from offset 0, also inside the 2 GiB file.
        // That rules out Overflow and OutsideFile as the cause and leaves the limit on the size of
        // an entry.
        offsets += "0\r\n2000000000\r\n";
        names += "background_00" + QByteArray::number(i) + "\r\n";
    }
    // The empty third argument replaces the default payload.
    ASSERT_TRUE(MakeSparseFile(path, indexed(offsets, names, {}), TwoGiB));
    ResourcePack pack;
    EXPECT_EQ(pack.open(path), Damaged);
    EXPECT_EQ(pack.damage(), PackDamage::EntryTooLarge);
    EXPECT_EQ(pack.failureReason(),
        QStringLiteral("an entry claims more than 67108864 bytes, more than any picture holds"));
    EXPECT_EQ(pack.entryCount(), 0);
    // Asking by position after a refused open must give NotFound, even for position 0, because no
    // entries are kept.
    EXPECT_EQ(pack.readEntryAt(0).status, PackReadStatus::NotFound);
}

// Something to put at the pack's path that is not an ordinary file, with the full text the pack
// must give as its reason.
struct UnopenableCase {
    const char* label;
    std::function<void(const QString& path)> build;
    const char* reason;
};

void PrintTo(const UnopenableCase& c, std::ostream* os)
{
    *os << c.label;
}

class UnopenablePack : public ::testing::TestWithParam<UnopenableCase> {};

// Something that is no file stands where the pack should be: it is never opened in a way that waits, and it is told
// apart from a pack that is missing or damaged.
TEST_P(UnopenablePack, IsRefusedAtOnceWithItsReason)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("pack.obb"));
    // Nothing may exist at the path before this call, as build creates the pipe or folder under
    // that very name.
    GetParam().build(path);
    ResourcePack pack;
    EXPECT_EQ(pack.open(path), PackOpenStatus::Unopenable);
    EXPECT_EQ(pack.failureReason(), QString::fromLatin1(GetParam().reason));
    EXPECT_EQ(pack.entryCount(), 0);
}

INSTANTIATE_TEST_SUITE_P(Pack, UnopenablePack, ::testing::Values(
    UnopenableCase{"a FIFO", [](const QString& path) { MakeFifo(path); }, "it is a named pipe (FIFO), not a file"},
    UnopenableCase{"a folder", [](const QString& path) { QDir().mkdir(path); }, "it is a folder, not a file"}));

// The content is a valid pack, so a status of Damaged would be wrong here: the cause lies in the
// permissions and not in the bytes.
TEST(ResourcePack, APackThisUserMayNotReadCannotBeOpenedRatherThanBeingDamaged)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("pack.obb"));
    ASSERT_TRUE(WriteFile(path, indexed(TwoEntryOffsets, "one\r\ntwo")));
    // Setting the owner's write permission alone takes away the permission to read, which is why
    // the file has to be written first.
    ASSERT_TRUE(QFile::setPermissions(path, QFileDevice::WriteOwner));
    ReadOnlyFolder passable(dir.path());
    // Both guards last until the test ends and are destroyed in reverse order: this one first,
    // then the one for the folder, and the temporary folder last.
    UnprivilegedFileAccess unprivileged;
    ResourcePack pack;
    const PackOpenStatus status = pack.open(path);
    // Some accounts and systems read a file whatever its permissions say. The case cannot be set
    // up there, so the test is skipped and does not fail.
    if (status == Opened)
        GTEST_SKIP() << "this process reads files that its permissions forbid";
    EXPECT_EQ(status, PackOpenStatus::Unopenable);
    EXPECT_EQ(pack.failureReason(), QStringLiteral("permission denied"));
}

struct NumberCase {
    const char* text;
    // nullopt stands for a number outside the range of qint32. Text that is no number at all has
    // the value 0 instead.
    std::optional<qint32> value;
};

class IndexNumbers : public ::testing::TestWithParam<NumberCase> {};

TEST_P(IndexNumbers, ParseAsTheIndexStoresThem)
{
    EXPECT_EQ(parseIndexNumber(GetParam().text), GetParam().value);
}

// Spaces and a sign may come before the digits, but a character after them makes the whole text 0,
// as "7 " and "1x" show. The smallest value is written as -2147483647 - 1 because the literal
// 2147483648 does not fit in an int.
INSTANTIATE_TEST_SUITE_P(Pack, IndexNumbers, ::testing::Values(
    NumberCase{"000001234", 1234}, NumberCase{"   42", 42}, NumberCase{"-7", -7}, NumberCase{"+7", 7},
    NumberCase{"7 ", 0}, NumberCase{"1x", 0}, NumberCase{"", 0}, NumberCase{"-", 0}, NumberCase{"0x10", 0},
    NumberCase{"2147483647", 2147483647}, NumberCase{"-2147483648", -2147483647 - 1},
    NumberCase{"2147483648", std::nullopt}, NumberCase{"99999999999999999999999999", std::nullopt}),
    // Two texts may differ only in what a name cannot hold ("+7", "7 "): the index keeps the names apart.
    [](const ::testing::TestParamInfo<NumberCase>& info) {
        return "Text" + std::to_string(info.index) + "_" + CaseName(info.param.text);
    });

// Entries keep the order in which they were added, "b" before "a", and are not sorted.
TEST(ResourcePackWriter, WritesTheLayoutByteForByte)
{
    ResourcePackWriter writer;
    writer.add(QStringLiteral("b"), "xy");
    writer.add(QStringLiteral("a"), "z");
    const std::optional<QByteArray> pack = writer.build(nullptr);
    ASSERT_TRUE(pack);
    // The offset lines take 4 x 3 = 12 bytes and the names 2 x 3 = 6, which gives the header. "b"
    // has 2 bytes at 0, and "a" has 1 byte at 2, right behind it.
    EXPECT_EQ(*pack, QByteArray("000000012000000006" "0\r\n2\r\n2\r\n1\r\n" "b\r\na\r\n" "xyz"));
}

TEST(ResourcePackWriter, WhatItWritesReadsBack)
{
    // Two names differ only in case, so a lookup that ignored case would return the wrong bytes
    // for one of them. The first item's 300 bytes make the later offsets larger than one digit.
    const QList<PackItem> items = {{"hair_001_big", QByteArray(300, 'h')}, {"eyes_001", "e"}, {"Eyes_001", "E"}};
    ResourcePackWriter writer;
    for (const PackItem& item : items)
        writer.add(item.name, item.bytes);
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("pack.obb"));
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(*writer.build(nullptr));
    // Closing writes out the buffer, which has to happen before the pack is opened by its path.
    file.close();

    ResourcePack pack;
    ASSERT_EQ(pack.open(path), Opened);
    ASSERT_EQ(pack.entryCount(), items.size());
    for (const PackItem& item : items)
        EXPECT_EQ(pack.readEntry(item.name).bytes, item.bytes) << item.name.toStdString();
}

struct RefusedCase {
    const char* label;
    QList<PackItem> items;
};

void PrintTo(const RefusedCase& c, std::ostream* os)
{
    *os << c.label;
}

class WriterRefuses : public ::testing::TestWithParam<RefusedCase> {};

// A refusal has two parts: no pack comes back, and the fault text is filled in. The wording is
// left open, so it can change without touching the test.
TEST_P(WriterRefuses, ItemsThatCannotFormAPack)
{
    ResourcePackWriter writer;
    for (const PackItem& item : GetParam().items)
        writer.add(item.name, item.bytes);
    QString fault;
    EXPECT_FALSE(writer.build(&fault));
    EXPECT_FALSE(fault.isEmpty());
}

// These rules match what the reader can take back. Names are stored one per line, so "a\nb" would
// return as two names. Bytes above 127 make the reader reject the whole index, and an entry of
// size 0 cannot be read.
INSTANTIATE_TEST_SUITE_P(Pack, WriterRefuses, ::testing::Values(
    RefusedCase{"no items", {}},
    RefusedCase{"an empty name", {{"", "x"}}},
    RefusedCase{"a name with a line break", {{"a\nb", "x"}}},
    RefusedCase{"a name beyond ASCII", {{QStringLiteral("h\u00e4t"), "x"}}},
    RefusedCase{"an empty payload", {{"a", ""}}}));

} // namespace
} // namespace velmora
