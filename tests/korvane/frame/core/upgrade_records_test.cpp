#include "korvane/frame/core/upgrade_records.h"

#include <gtest/gtest.h>

#include "platform/win/gbk.h"
#include "tests/support/temp_folder.h"

namespace upgrade_records_test {

using Bytes = std::vector<uint8_t>;
using Lines = std::vector<std::string>;

// One record: the 4-byte length, then the text bytes as given.
Bytes Record(const Bytes& text, uint8_t length) {
    Bytes r = {length, 0, 0, 0};
    r.insert(r.end(), text.begin(), text.end());
    return r;
}
Bytes Record(const std::string& text) {
    Bytes t(text.begin(), text.end());
    t.push_back(0);
    return Record(t, static_cast<uint8_t>(t.size()));
}
Bytes Join(std::initializer_list<Bytes> parts) {
    Bytes all;
    for (const Bytes& p : parts) all.insert(all.end(), p.begin(), p.end());
    return all;
}

std::optional<Lines> ReadBytes(const Bytes& bytes) {
    zt_test::TempFolder folder;
    EXPECT_TRUE(zt_test::WriteBinaryFile(folder / "Rcd", bytes));
    return korvane::ReadUpgradeRecords(folder / "Rcd");
}

TEST(ReadUpgradeRecordsTest, ExactBytesOfTwoRecordsListSorted) {
    // "b" then "a": lengths 2, texts with their zero bytes.
    const Bytes file = {0x02, 0x00, 0x00, 0x00, 'b', 0x00, 0x02, 0x00, 0x00, 0x00, 'a', 0x00};
    EXPECT_EQ(ReadBytes(file), (Lines{"a", "b"}));
}

TEST(ReadUpgradeRecordsTest, GbkTextBecomesUtf8AndSortsByGbkBytesWithoutCase) {
    // "升级" in GBK is C9 FD BC B6; "新" is D0 C2; ASCII sorts before both, with case
    // folded: "Beta" between "alpha" and "gamma".
    const Bytes sheng = {0xC9, 0xFD, 0xBC, 0xB6, 0x00};
    const Bytes xin = {0xD0, 0xC2, 0x00};
    const Bytes file = Join({Record(xin, 3), Record("gamma"), Record(sheng, 5), Record("Beta"), Record("alpha")});
    EXPECT_EQ(ReadBytes(file), (Lines{"alpha", "Beta", "gamma", "升级", "新"}));
}

TEST(ReadUpgradeRecordsTest, TrailBytesInTheLetterRangeAreNotFolded) {
    // 81 41 and 81 61 are two characters whose second bytes read as 'A' and 'a':
    // folding them would make the keys equal and keep the file order.
    const Bytes later = {0x81, 0x61, 0x00};
    const Bytes earlier = {0x81, 0x41, 0x00};
    const std::string laterText = *zt::GbkToUtf8("\x81\x61");
    const std::string earlierText = *zt::GbkToUtf8("\x81\x41");
    ASSERT_NE(laterText, earlierText);
    EXPECT_EQ(ReadBytes(Join({Record(later, 3), Record(earlier, 3)})), (Lines{earlierText, laterText}));
}

TEST(ReadUpgradeRecordsTest, MalformedTailsEndTheList) {
    const Bytes b = Record("b");
    struct Case {
        const char* name;
        Bytes file;
        Lines expected;
    };
    const Case cases[] = {
        {"length byte 128 reads negative", Join({b, Record(Bytes(130, 'x'), 0x80), Record("a")}), {"b"}},
        {"length 255", Join({b, Bytes{0xFF, 0, 0, 0, 'a', 0}}), {"b"}},
        {"text past the end", Join({b, Bytes{0x05, 0, 0, 0, 'a', 0}}), {"b"}},
        {"length field cut short", Join({b, Bytes{0x02, 0}}), {"b"}},
        // Only the first byte counts: 0x0102 is a length of 2.
        {"upper length bytes ignored", Join({Bytes{0x02, 0x01, 0, 0, 'a', 0}, b}), {"a", "b"}},
        {"no zero byte: all L bytes", Join({Record(Bytes{'c', 'd'}, 2), b}), {"b", "cd"}},
        {"text stops at its zero byte", Join({Record(Bytes{'e', 0, 'f', 0}, 4), b}), {"b", "e"}},
        {"empty record is an empty line", Join({Record(Bytes{}, 0), b}), {"", "b"}},
        {"not GBK is left out", Join({Record(Bytes{0xFF, 0xFF, 0}, 3), b}), {"b"}},
        {"empty file", Bytes{}, {}},
    };
    for (const Case& c : cases) EXPECT_EQ(ReadBytes(c.file), c.expected) << c.name;
}

TEST(ReadUpgradeRecordsTest, MissingFileIsNotAnEmptyList) {
    zt_test::TempFolder folder;
    EXPECT_EQ(korvane::ReadUpgradeRecords(folder / "Rcd"), std::nullopt);
}

TEST(ReadUpgradeRecordsTest, FoundWhateverTheCaseOfItsName) {
    zt_test::TempFolder folder;
    ASSERT_TRUE(zt_test::WriteBinaryFile(folder / "RCD", Record("a")));
    EXPECT_EQ(korvane::ReadUpgradeRecords(folder / "Rcd"), (Lines{"a"}));
}

}  // namespace upgrade_records_test
