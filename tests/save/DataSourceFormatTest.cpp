/*
 * Pins down the binary save format of DataSource in both directions. A file holds eight sections
 * in a fixed order, each a two-byte count, then the values, then the two-byte ids, followed by
 * zeros up to the size of the writer's buffer. The tests compare written bytes with a hand-made
 * table, check text lengths and buffer growth, and feed Read damaged or random input. Read reports
 * no error: what it cannot get becomes zero or empty, so the tests compare the resulting contents.
 */
#include "save/DataSourceFormat.h"

#include <gtest/gtest.h>

#include <random>

namespace {
using Bytes = std::vector<uint8_t>;

// Each section gets one entry with an id of its own, so swapped sections or ids would show. The
// text is three bytes long for two characters, which proves that its length is counted in bytes.
DataSource OneOfEach() {
    DataSource d;
    d.IntIds = {5};
    d.Ints = {42};
    d.UIntIds = {6};
    d.UInts = {0xDEADBEEF};
    d.LongIds = {7};
    d.Longs = {-2};
    d.ULongIds = {8};
    d.ULongs = {1ull << 40};
    d.FloatIds = {9};
    d.Floats = {1.5f};
    d.DoubleIds = {10};
    d.Doubles = {-0.25};
    d.StringIds = {11};
    d.Strings = {"h\xC3\xA9"};
    d.Vector3Ids = {12};
    d.Vector3s = {Vec3(1, 2, 3)};
    d.CountInts = d.CountUInts = d.CountLong = d.CountULong = d.CountFloat = d.CountDouble = d.CountString = d.CountVector3 = 1;
    return d;
}

// The expected file for OneOfEach, without padding. The int section, for example, takes 2 bytes of
// count, 4 of value and 2 of id, low byte first; all eight sections together take 84 bytes.
const Bytes OneOfEachBytes = {
    0x01, 0x00, 0x2A, 0x00, 0x00, 0x00, 0x05, 0x00,                                      // int
    0x01, 0x00, 0xEF, 0xBE, 0xAD, 0xDE, 0x06, 0x00,                                      // uint
    0x01, 0x00, 0xFE, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0x07, 0x00,              // long
    0x01, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x01, 0x00, 0x00, 0x08, 0x00,              // ulong
    0x01, 0x00, 0x00, 0x00, 0xC0, 0x3F, 0x09, 0x00,                                      // float
    0x01, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0xD0, 0xBF, 0x0A, 0x00,              // double
    0x01, 0x00, 0x03, 0x68, 0xC3, 0xA9, 0x0B, 0x00,                                      // string
    0x01, 0x00, 0x00, 0x00, 0x80, 0x3F, 0x00, 0x00, 0x00, 0x40, 0x00, 0x00, 0x40, 0x40,  // vector
    0x0C, 0x00,
};

// The size must not be below the content's own, or resize would cut bytes off instead of adding
// zeros.
Bytes Padded(Bytes content, size_t size) {
    content.resize(size, 0);
    return content;
}

// Comparing the written bytes covers all values and ids at once. The Count fields need their own
// checks, since Write goes by the lists: other tests here leave the counts unset and still get
// full sections.
void ExpectSame(const DataSource& a, const DataSource& b) {
    EXPECT_EQ(DataSourceFormat::Write(a), DataSourceFormat::Write(b));
    EXPECT_EQ(a.CountInts, b.CountInts);
    EXPECT_EQ(a.CountVector3, b.CountVector3);
}

DataSource Read(const Bytes& bytes) {
    DataSource d;
    DataSourceFormat::Read(bytes, d);
    return d;
}
}  // namespace

TEST(DataSourceFormat, EverySectionByteForByte) {
    const Bytes file = DataSourceFormat::Write(OneOfEach());
    EXPECT_EQ(file, Padded(OneOfEachBytes, 256));

    const DataSource back = Read(file);
    EXPECT_EQ(back.IntIds, (std::vector<uint16_t>{5}));
    EXPECT_EQ(back.Ints, (std::vector<int32_t>{42}));
    EXPECT_EQ(back.UInts, (std::vector<uint32_t>{0xDEADBEEF}));
    EXPECT_EQ(back.Longs, (std::vector<int64_t>{-2}));
    EXPECT_EQ(back.ULongs, (std::vector<uint64_t>{1ull << 40}));
    EXPECT_EQ(back.Floats, (std::vector<float>{1.5f}));
    EXPECT_EQ(back.Doubles, (std::vector<double>{-0.25}));
    EXPECT_EQ(back.Strings, (std::vector<std::string>{"h\xC3\xA9"}));
    EXPECT_EQ(back.StringIds, (std::vector<uint16_t>{11}));
    EXPECT_EQ(back.Vector3s, (std::vector<Vec3>{Vec3(1, 2, 3)}));
    EXPECT_EQ(back.Vector3Ids, (std::vector<uint16_t>{12}));
    EXPECT_EQ(back.CountString, 1);
    EXPECT_EQ(back.CountVector3, 1);
    EXPECT_EQ(DataSourceFormat::Write(back), file);
}

TEST(DataSourceFormat, TextLengthIsSevenBitGroupsLowFirst) {
    // Each byte carries seven bits, and its top bit says that more follow. For 300 the low seven
    // bits are 0x2C, stored as 0xAC, and the rest is 2. The cases sit on both sides of the step
    // from one byte to two, and 16384 is the first length to need three.
    const std::vector<std::pair<size_t, Bytes>> cases = {
        {0, {0x00}}, {127, {0x7F}}, {128, {0x80, 0x01}}, {300, {0xAC, 0x02}}, {16384, {0x80, 0x80, 0x01}}};
    for (const auto& [length, prefix] : cases) {
        DataSource d;
        d.StringIds = {1};
        d.Strings = {std::string(length, 'x')};
        const Bytes file = DataSourceFormat::Write(d);
        const size_t at = 12 + 2;  // six empty sections, then the string count
        // Keeps the iterator range in the next check inside the file.
        ASSERT_GT(file.size(), at + prefix.size());
        EXPECT_EQ(Bytes(file.begin() + at, file.begin() + at + prefix.size()), prefix) << length;
        EXPECT_EQ(Read(file).Strings[0].size(), length);
    }
}

TEST(DataSourceFormat, FileIsTheWritersWholeBuffer) {
    // Eight zero counts need only 16 bytes; the rest is the starting buffer of 256.
    const Bytes empty = DataSourceFormat::Write(DataSource());
    EXPECT_EQ(empty, Bytes(256, 0));

    // 16 bytes of counts + 60 ints of 6 bytes = 376: the buffer doubles to 512.
    DataSource ints;
    for (uint16_t i = 0; i < 60; ++i) {
        ints.IntIds.push_back(i);
        ints.Ints.push_back(i);
    }
    EXPECT_EQ(DataSourceFormat::Write(ints).size(), 512u);

    // A 2000-byte text needs more than double at once: the buffer takes exactly 2016 bytes, then
    // doubles for the id that follows.
    DataSource text;
    text.StringIds = {1};
    // The 2016 bytes are six empty counts (12), the string count (2), the length prefix (2) and
    // the text (2000).
    text.Strings = {std::string(2000, 'y')};
    EXPECT_EQ(DataSourceFormat::Write(text).size(), 4032u);

    // Content that fills the buffer exactly (16 + 33 x 6 + 3 x 14 = 256) reads back whole,
    // last id included.
    DataSource exact;
    for (uint16_t i = 0; i < 33; ++i) {
        exact.IntIds.push_back(static_cast<uint16_t>(1000 + i));
        exact.Ints.push_back(-i);
    }
    // Both bytes of each id are alike, so the check on byte 254, the first byte of the last id,
    // does not depend on byte order.
    exact.Vector3Ids = {0x0707, 0x0808, 0x0909};
    exact.Vector3s = {Vec3(1), Vec3(2), Vec3(3)};
    const Bytes file = DataSourceFormat::Write(exact);
    ASSERT_EQ(file.size(), 256u);
    EXPECT_EQ(file[254], 0x09);
    EXPECT_EQ(Read(file).Vector3Ids, exact.Vector3Ids);
}

TEST(DataSourceFormat, DamagedFilesReadAsFarAsTheyGo) {
    struct Case {
        const char* name;
        Bytes bytes;
        std::function<void(const DataSource&)> check;
    };
    const std::vector<Case> cases = {
        {"empty", {}, [](const DataSource& d) { ExpectSame(d, DataSource()); }},
        {"one byte", {0x05}, [](const DataSource& d) { ExpectSame(d, DataSource()); }},
        {"value cut short, id still read from what is left",
         {0x01, 0x00, 0xAA, 0xBB, 0xCC},
         [](const DataSource& d) {
             // Three bytes cannot fill an int, so the value is 0 and none of them is used up. The
             // id then takes the first two, and the single byte left is too short for the next
             // count.
             EXPECT_EQ(d.Ints, (std::vector<int32_t>{0}));
             EXPECT_EQ(d.IntIds, (std::vector<uint16_t>{0xBBAA}));
             EXPECT_EQ(d.CountUInts, 0);
         }},
        {"count beyond the data",
         {0x03, 0x00, 0x01, 0x00, 0x00, 0x00},
         [](const DataSource& d) {
             // The claimed count is kept: entries without data are filled with 0, so values and
             // ids stay equal in number.
             EXPECT_EQ(d.Ints, (std::vector<int32_t>{1, 0, 0}));
             EXPECT_EQ(d.IntIds, (std::vector<uint16_t>{0, 0, 0}));
         }},
        {"text longer than the file",
         {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0x01, 0x00, 0x05, 'a', 'b', 0x01, 0x00},
         [](const DataSource& d) {
             // Five bytes are promised and four remain. Unlike a number cut short, the failed text
             // uses up the rest; otherwise the id would be made from 'a' and 'b'.
             EXPECT_EQ(d.Strings, std::vector<std::string>{""});
             EXPECT_EQ(d.StringIds, std::vector<uint16_t>{0});
             EXPECT_EQ(d.CountVector3, 0);
         }},
        {"length prefix that never ends",
         {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0x01, 0x00, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0x01},
         [](const DataSource& d) { EXPECT_EQ(d.Strings, std::vector<std::string>{""}); }},
        {"vector with one component",
         {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0x01, 0x00, 0x00, 0x00, 0x80, 0x3F},
         [](const DataSource& d) {
             // A vector is read component by component, so the x that is present survives and y
             // and z become 0.
             EXPECT_EQ(d.Vector3s, std::vector<Vec3>{Vec3(1, 0, 0)});
             EXPECT_EQ(d.Vector3Ids, std::vector<uint16_t>{0});
         }},
        {"valid file cut in the middle",
         Bytes(OneOfEachBytes.begin(), OneOfEachBytes.begin() + 30),
         [](const DataSource& d) {
             EXPECT_EQ(d.Ints, std::vector<int32_t>{42});
             // The first three sections take 8 + 8 + 12 = 28 bytes, so the cut at 30 falls right
             // after the ulong count: one entry is announced, but its value and id are missing.
             EXPECT_EQ(d.ULongs, std::vector<uint64_t>{0});
             EXPECT_EQ(d.ULongIds, std::vector<uint16_t>{0});
             EXPECT_EQ(d.CountFloat, 0);
         }},
        {"valid file with extra padding", Padded(OneOfEachBytes, 5000), [](const DataSource& d) { ExpectSame(d, OneOfEach()); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        c.check(Read(c.bytes));
    }
}

TEST(DataSourceFormat, RandomBytesReadAndRewriteStably) {
    // The fixed seed makes a failing input come back on each run.
    std::mt19937 rng(7);
    for (int i = 0; i < 300; ++i) {
        Bytes bytes(std::uniform_int_distribution<size_t>(0, 600)(rng));
        for (auto& b : bytes) b = static_cast<uint8_t>(rng());
        // Index 1 is the high byte of the int count, so clearing it keeps that count at 255 or
        // less.
        if (i % 3 == 0)  // small counts reach further into the file
            for (size_t k = 1; k < bytes.size(); k += 7) bytes[k] = 0;
        const DataSource first = Read(bytes);
        const Bytes rewritten = DataSourceFormat::Write(first);
        // The random input itself may be cut short and need not match, so stability is asked of
        // the first rewrite. Comparing bytes also works for a float that is NaN, which would not
        // equal itself.
        EXPECT_EQ(DataSourceFormat::Write(Read(rewritten)), rewritten);
    }
}
