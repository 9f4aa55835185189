/*
 * Checks how CActiveDumu writes a control list to a .dst file and reads it back, using a byte
 * image built by hand as the reference. The write tests compare the file with that image and look
 * at the stamps left in each node's bRecord; the read tests shorten, damage or extend the image
 * and expect a failure. Each test, or each case in a loop, works in its own TempFolder, so no file
 * carries over.
 */
#include "libs/density/active_dumu.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <vector>

#include "platform/win/atomic_file.h"
#include "tests/support/read_all.h"
#include "tests/support/temp_folder.h"

namespace active_dumu_file_test {

using zt_test::TempFolder;

// A control list, newest node first, as the compiler builds it.
class DensityDstList {
public:
    // Pushes a node at the head with the given entries.
    tagCNTLIST* Push(const std::vector<tagDUMUENTRY>& entries) {
        // The entries are filled in before the node is linked. The pointer is returned so that a
        // test can look at the node's stamps after later pushes.
        tagCNTLIST* node = list_.NewNode();
        node->vDumu.assign(entries.begin(), entries.end());
        list_.Link(node);
        return node;
    }
    tagCNTLIST* Head() const { return list_.Head(); }

private:
    CntList list_;
};

// The oldest node holds 2 entries, the newest 3: the file holds the 2-entry section first.
const std::vector<tagDUMUENTRY> kTwo = {{1, 0, 0, 7}, {0x0102, 0, 1, 9}};
// 0x0A0B has two different bytes, so the image shows the byte order: it is stored as 0x0B, 0x0A.
const std::vector<tagDUMUENTRY> kThree = {{12, 0, 5, 3}, {6, 0, 5, 4}, {0x0A0B, 0, 2, 0xEE}};

// An entry takes 6 bytes: wNeedle low byte first, two zero bytes, bSlot, bDumu. The length 38 is
// two markers of 4 bytes plus five entries of 6, and does not count the 32-byte head, so the file
// has 70 bytes. The offsets used by the read tests below depend on this layout.
const std::vector<uint8_t> kTwoThreeFile = {
    'Z', 'T', 1, 2, 38, 0, 0, 0,                      // head: magic, version, data length
    0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0,   // 24 zero bytes
    0, 0, 0, 0, 0, 0, 0, 0,
    0xFF, 0xFF, 0xFF, 0xFF,                           // section 0: the older node
    1, 0, 0, 0, 0, 7,
    2, 1, 0, 0, 1, 9,
    0xFF, 0xFF, 0xFF, 0xFF,                           // section 1: the newer node
    12, 0, 0, 0, 5, 3,
    6, 0, 0, 0, 5, 4,
    0x0B, 0x0A, 0, 0, 2, 0xEE,
};

TEST(DensityDstWrite, TwoSectionsOldestFirstWithStamps) {
    TempFolder dir;
    DensityDstList list;
    tagCNTLIST* older = list.Push(kTwo);
    older->bRecord[116] = 0x01;  // the last-record bit stays
    // A node without entries gets neither a section nor a number, so the newer node is section 1
    // and not 2.
    tagCNTLIST* empty = list.Push({});
    tagCNTLIST* newer = list.Push(kThree);

    const std::string path = dir / "piece.dst";
    ASSERT_EQ(CActiveDumu::WriteDstFile(path, list.Head()), 0);
    EXPECT_EQ(zt_test::ReadAll(path), kTwoThreeFile);

    // Bytes 108 and 109 hold the section number, low byte first. Writing sets bit 0x10 in byte 116
    // and keeps the other bits, so 0x01 becomes 0x11.
    EXPECT_EQ(older->bRecord[108], 0);
    EXPECT_EQ(older->bRecord[109], 0);
    EXPECT_EQ(older->bRecord[116], 0x11);
    EXPECT_EQ(newer->bRecord[108], 1);
    EXPECT_EQ(newer->bRecord[109], 0);
    EXPECT_EQ(newer->bRecord[116], 0x10);
    EXPECT_EQ(empty->bRecord[108], 0);
    EXPECT_EQ(empty->bRecord[116], 0);
}

TEST(DensityDstWrite, SectionNumberIsSixteenBitLittleEndian) {
    TempFolder dir;
    DensityDstList list;
    // 0x0102 is 258 nodes, numbered from 0 to 257. The newest gets 257, which is 0x0101, so both
    // bytes of the number must be 1.
    for (int i = 0; i < 0x0102; ++i) list.Push({{1, 0, 0, 1}});
    ASSERT_EQ(CActiveDumu::WriteDstFile(dir / "many.dst", list.Head()), 0);
    // The head is the newest node, written last.
    EXPECT_EQ(list.Head()->bRecord[108], 0x01);
    EXPECT_EQ(list.Head()->bRecord[109], 0x01);
}

TEST(DensityDstWrite, ReadsBackEqual) {
    TempFolder dir;
    DensityDstList list;
    list.Push(kTwo);
    list.Push(kThree);
    const std::string path = dir / "piece.dst";
    ASSERT_EQ(CActiveDumu::WriteDstFile(path, list.Head()), 0);

    // The 99 must be gone afterwards: the call replaces the old contents and does not append.
    std::vector<uint16_t> counts = {99};
    const auto data = CActiveDumu::ReadDstFile(path, counts);
    ASSERT_TRUE(data.has_value());
    // The returned data starts after the 32-byte head, at the first marker.
    EXPECT_EQ(*data, std::vector<uint8_t>(kTwoThreeFile.begin() + 32, kTwoThreeFile.end()));
    EXPECT_EQ(counts, (std::vector<uint16_t>{2, 3}));

    // The second number of a pair is the section's entry count. Section 0 has its entries at 4,
    // after its marker; section 1 at 4 + 2 * 6 + 4 = 20.
    const std::vector<std::pair<uint16_t, uint16_t>> table = {{0, counts[0]}, {0, counts[1]}};
    EXPECT_EQ(CActiveDumu::GetSelectLineStart(table, 0), 4);
    EXPECT_EQ(CActiveDumu::GetSelectLineStart(table, 1), 20);

    std::vector<DST_SECT> sects;
    CActiveDumu::GetDumuSectForLine(sects, *data, table, 1);
    ASSERT_EQ(sects.size(), 3u);
    for (size_t i = 0; i < sects.size(); ++i) {
        EXPECT_EQ(sects[i].bSystem, kThree[i].bSlot);
        // wStart and wEnd lie at odd offsets in DST_SECT, and EXPECT_EQ takes its arguments by
        // reference; the unary plus passes a plain value instead. wEnd is 0 because the file
        // stores no end.
        EXPECT_EQ(+sects[i].wStart, kThree[i].wNeedle);
        EXPECT_EQ(+sects[i].wEnd, 0);
        EXPECT_EQ(sects[i].bDumu, kThree[i].bDumu);
    }
}

TEST(DensityDstWrite, ReplacesAnOlderFile) {
    TempFolder dir;
    const std::string path = dir / "piece.dst";
    // The old file is longer than the new one, 500 bytes against 70, so any remainder of it would
    // show in the comparison.
    ASSERT_TRUE(zt_test::WriteBinaryFile(path, std::vector<uint8_t>(500, 0xAB)));
    DensityDstList list;
    list.Push(kTwo);
    list.Push(kThree);
    ASSERT_EQ(CActiveDumu::WriteDstFile(path, list.Head()), 0);
    EXPECT_EQ(zt_test::ReadAll(path), kTwoThreeFile);
}

TEST(DensityDstWrite, NoEntriesWritesNothingAndRemovesAStaleFile) {
    struct Case {
        const char* stale;  // file left by an earlier compile, or null
        bool emptyNodes;    // a list of nodes without entries, else no list at all
    };
    // The third case passes the head of a list that never got a node. The last one leaves a file
    // whose name differs only in case, which has to be removed as well.
    const Case cases[] = {{nullptr, true}, {"piece.dst", true}, {"piece.dst", false}, {"PIECE.DST", true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.stale ? c.stale : "(none)");
        TempFolder dir;
        if (c.stale) {
            ASSERT_TRUE(zt_test::WriteBinaryFile(dir / c.stale, kTwoThreeFile));
        }
        DensityDstList list;
        if (c.emptyNodes) {
            list.Push({});
            list.Push({});
        }
        // Having nothing to write counts as success, and the folder must end up empty, with no
        // stale or temporary file in it.
        EXPECT_EQ(CActiveDumu::WriteDstFile(dir / "piece.dst", list.Head()), 0);
        EXPECT_TRUE(std::filesystem::is_empty(dir.Path()));
        for (tagCNTLIST* node = list.Head(); node; node = node->pNext) EXPECT_EQ(node->bRecord[116], 0);
    }
}

TEST(DensityDstWrite, FileNotCreatedStampsNothing) {
    TempFolder dir;
    DensityDstList list;
    tagCNTLIST* node = list.Push(kTwo);
    // The parent folder does not exist, and the call must not create it. A failed write has to
    // leave the nodes unstamped, or they would point to a section that is in no file.
    EXPECT_EQ(CActiveDumu::WriteDstFile(dir / "missing/piece.dst", list.Head()), -1);
    EXPECT_EQ(node->bRecord[108], 0);
    EXPECT_EQ(node->bRecord[116], 0);
    EXPECT_FALSE(std::filesystem::exists(dir / "missing"));
}

TEST(DensityDstWrite, TooManyEntriesForASixteenBitCountIsRefused) {
    TempFolder dir;
    const std::string path = dir / "piece.dst";
    ASSERT_TRUE(zt_test::WriteBinaryFile(path, kTwoThreeFile));
    DensityDstList list;
    // 0x10000 is 65536, one more than a 16-bit count can hold. The refusal must come before the
    // old file is touched.
    tagCNTLIST* node = list.Push(std::vector<tagDUMUENTRY>(0x10000, tagDUMUENTRY{1, 0, 0, 1}));
    EXPECT_EQ(CActiveDumu::WriteDstFile(path, list.Head()), -1);
    EXPECT_EQ(node->bRecord[116], 0);
    EXPECT_EQ(zt_test::ReadAll(path), kTwoThreeFile);
}

TEST(DensityDstRead, MissingFileFails) {
    TempFolder dir;
    // The initial entry shows that a failed read clears counts and does not merely leave it alone.
    std::vector<uint16_t> counts = {1};
    EXPECT_FALSE(CActiveDumu::ReadDstFile(dir / "none.dst", counts).has_value());
    EXPECT_TRUE(counts.empty());
}

TEST(DensityDstRead, FindsTheFileWhateverItsCase) {
    TempFolder dir;
    ASSERT_TRUE(zt_test::WriteBinaryFile(dir / "PIECE.DST", kTwoThreeFile));
    std::vector<uint16_t> counts;
    EXPECT_TRUE(CActiveDumu::ReadDstFile(dir / "piece.dst", counts).has_value());
    EXPECT_EQ(counts, (std::vector<uint16_t>{2, 3}));
}

TEST(DensityDstRead, EmptyDataPartHasNoSections) {
    TempFolder dir;
    const std::string path = dir / "piece.dst";
    std::vector<uint8_t> bytes(kTwoThreeFile.begin(), kTwoThreeFile.begin() + 32);
    // The length's other three bytes are already 0, so the head now announces no data. That is a
    // valid file: the result holds an empty vector, unlike the missing value of a failure.
    bytes[4] = 0;
    ASSERT_TRUE(zt_test::WriteBinaryFile(path, bytes));
    std::vector<uint16_t> counts = {5};
    const auto data = CActiveDumu::ReadDstFile(path, counts);
    ASSERT_TRUE(data.has_value());
    EXPECT_TRUE(data->empty());
    EXPECT_TRUE(counts.empty());
}

TEST(DensityDstRead, TruncatedFileFails) {
    // The sizes cut the file at nothing, inside the head, one byte before its end, right after it,
    // after the first marker, and one byte short of the full 70.
    for (size_t size : {size_t{0}, size_t{4}, size_t{31}, size_t{32}, size_t{36}, size_t{69}}) {
        SCOPED_TRACE(size);
        TempFolder dir;
        const std::string path = dir / "piece.dst";
        ASSERT_TRUE(zt_test::WriteBinaryFile(
            path, std::vector<uint8_t>(kTwoThreeFile.begin(), kTwoThreeFile.begin() + size)));
        std::vector<uint16_t> counts = {7};
        EXPECT_FALSE(CActiveDumu::ReadDstFile(path, counts).has_value());
        EXPECT_TRUE(counts.empty());
    }
}

TEST(DensityDstRead, CorruptFileFails) {
    struct Case {
        const char* what;
        size_t offset;
        uint8_t mask;  // xor-ed into the byte
    };
    // Each case changes one byte of an otherwise valid file. The second marker covers bytes 48 to
    // 51 and the last entry bytes 64 to 69, so 67 is the second of its zero bytes. At offset 40
    // the slot goes from 0 to 8.
    const Case cases[] = {
        {"magic", 1, 0x01},
        {"version", 3, 0x04},
        {"length low bit", 4, 0x01},
        {"length high byte", 7, 0x80},
        {"first marker", 32, 0x01},
        {"second marker", 50, 0x10},
        {"zero field of an entry", 38, 0x01},
        {"zero field of the last entry", 67, 0x40},
        {"system slot above 5", 40, 0x08},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TempFolder dir;
        const std::string path = dir / "piece.dst";
        std::vector<uint8_t> bytes = kTwoThreeFile;
        bytes[c.offset] ^= c.mask;
        ASSERT_TRUE(zt_test::WriteBinaryFile(path, bytes));
        std::vector<uint16_t> counts = {7};
        EXPECT_FALSE(CActiveDumu::ReadDstFile(path, counts).has_value());
        EXPECT_TRUE(counts.empty());
    }
}

TEST(DensityDstRead, LayoutFaultsFail) {
    struct Case {
        const char* what;
        std::vector<uint8_t> data;
    };
    const Case cases[] = {
        {"entry before any marker", {1, 0, 0, 0, 0, 7}},
        {"empty section", {0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 1, 0, 0, 0, 0, 7}},
        {"marker at the end", {0xFF, 0xFF, 0xFF, 0xFF, 1, 0, 0, 0, 0, 7, 0xFF, 0xFF, 0xFF, 0xFF}},
        {"data ends inside an entry", {0xFF, 0xFF, 0xFF, 0xFF, 1, 0, 0, 0, 0, 7, 2, 0, 0}},
        {"data ends inside a marker", {0xFF, 0xFF}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TempFolder dir;
        const std::string path = dir / "piece.dst";
        std::vector<uint8_t> bytes(kTwoThreeFile.begin(), kTwoThreeFile.begin() + 32);
        // The length is made to match the data, so the failure comes from the layout and not from
        // the length check. One byte is enough, as the longest case has 14 bytes.
        bytes[4] = static_cast<uint8_t>(c.data.size());
        bytes.insert(bytes.end(), c.data.begin(), c.data.end());
        ASSERT_TRUE(zt_test::WriteBinaryFile(path, bytes));
        std::vector<uint16_t> counts;
        EXPECT_FALSE(CActiveDumu::ReadDstFile(path, counts).has_value());
        EXPECT_TRUE(counts.empty());
    }
}

TEST(DensityDstRead, TrailingBytesFail) {
    TempFolder dir;
    const std::string path = dir / "piece.dst";
    std::vector<uint8_t> bytes = kTwoThreeFile;
    // The file now has 71 bytes while the head accounts for 32 + 38 = 70.
    bytes.push_back(0);
    ASSERT_TRUE(zt_test::WriteBinaryFile(path, bytes));
    std::vector<uint16_t> counts;
    EXPECT_FALSE(CActiveDumu::ReadDstFile(path, counts).has_value());
}

}  // namespace active_dumu_file_test
