/*
 * Checks the .YSY, .UWD and .SET files byte by byte against layouts worked out by hand, and checks
 * that reading them back restores what was stored. A test fills a document or macro library, calls
 * the writer with a base path to which the function adds its extension, and compares the raw file;
 * the reading tests also feed in cut or hand-made files. The controller type has to be set on the
 * document before either direction, because it selects the .YSY layout. Message boxes are captured
 * by the fixture, so warnings and failures are checked as text.
 */
#include "korvane/document/japanese_files.h"

#include <gtest/gtest.h>

#include <cstring>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "korvane/document/korvane_doc.h"
#include "platform/win/atomic_file.h"
#include "platform/win/message_box.h"
#include "tests/support/read_all.h"
#include "tests/support/temp_folder.h"

namespace japanese_files_test {

using korvane::CKorvaneDoc;
using korvane::tagUSERMACROLIB;
using Bytes = std::vector<uint8_t>;

// Record r (0-31) of group g (0-31) of the yarn table: colour key, carrier, second.
uint8_t* Record(CKorvaneDoc& doc, int g, int r) { return doc.YarnTable().data() + (g * 32 + r) * 3; }

void SetRecord(CKorvaneDoc& doc, int g, int r, uint8_t key, uint8_t carrier, uint8_t second) {
    uint8_t* rec = Record(doc, g, r);
    rec[0] = key;
    rec[1] = carrier;
    rec[2] = second;
}

// The controller type sits in the top four bits of the option word, so type 2 gives 0x20000000.
// The other option bits are left at zero.
CKorvaneDoc DocOfType(int controllerType) {
    CKorvaneDoc doc;
    doc.SetMachineFlags(static_cast<uint32_t>(controllerType) << 28);
    return doc;
}

class JapaneseFilesTest : public ::testing::Test {
protected:
    // A file that can't be read comes back empty, so the size checks in the tests fail before a
    // byte is indexed.
    static Bytes Read(const std::string& path) { return zt_test::ReadAll(path).value_or(Bytes{}); }
    static void Write(const std::string& path, const Bytes& bytes) {
        ASSERT_TRUE(zt_test::WriteBinaryFile(path, bytes)) << path;
    }

    // Has to stay declared before m_base, which is built from it; members are initialised in
    // declaration order.
    zt_test::TempFolder m_folder;
    std::string m_base = m_folder / "proj";
    zt::ScriptedMessageBoxes m_boxes;
};

TEST_F(JapaneseFilesTest, YsyLayoutsByControllerType) {
    // File size is a 16-byte header plus 32 groups: 16 + 32 * 512 = 16400 for type 2, 16 + 32 *
    // 256 = 8208 for the others. A slot holds two records, so the 24 stored records fill 12 slots
    // and the rest of the group stays zero.
    struct Case {
        int type;
        size_t size;
        size_t groupSize, slotSize;
    };
    const Case cases[] = {{2, 16400, 512, 8}, {1, 8208, 256, 4}, {3, 8208, 256, 4}, {4, 8208, 256, 4}};
    for (const Case& c : cases) {
        CKorvaneDoc doc = DocOfType(c.type);
        SetRecord(doc, 1, 5, 2, 3, 5);    // group 2, record 5 = slot 2, second half
        SetRecord(doc, 31, 22, 7, 9, 1);  // last group, record 22 = slot 11, first half
        SetRecord(doc, 0, 24, 6, 6, 6);   // record 24 is not stored
        ASSERT_EQ(korvane::WriteYsyFile(doc, m_base), 1);
        const Bytes file = Read(m_base + ".YSY");
        ASSERT_EQ(file.size(), c.size) << c.type;

        Bytes expected(c.size, 0);
        // With the start sides of a new document the first eight header bytes are 1 and the next
        // eight stay 0.
        std::fill(expected.begin(), expected.begin() + 8, uint8_t{1});
        const size_t a = 16 + c.groupSize * 1 + c.slotSize * 2;
        const size_t b = 16 + c.groupSize * 31 + c.slotSize * 11;
        // Type 2 spends two bytes on a record: the whole colour key, then the second carrier in
        // the high nibble and the carrier in the low one. Record 5 is the second half of slot 2,
        // hence a + 2 and a + 3. The other types pack key and carrier into one byte, and bytes 2
        // and 3 of the slot stay zero.
        if (c.type == 2) {
            expected[a + 2] = 2;
            expected[a + 3] = 0x53;  // carrier 3, second carrier 5
            expected[b + 0] = 7;
            expected[b + 1] = 0x19;
        } else {
            expected[a + 1] = 0x23;  // colour key 2, carrier 3; no second carrier
            expected[b + 0] = 0x79;
        }
        EXPECT_EQ(file, expected) << c.type;
    }
    EXPECT_TRUE(m_boxes.shown.empty());
}

TEST_F(JapaneseFilesTest, YsyReadsBackWhatItStores) {
    for (int type : {1, 2}) {
        CKorvaneDoc saved = DocOfType(type);
        for (int g = 0; g < 32; ++g) {
            for (int r = 0; r < 32; ++r) {
                // Values that fit; in the type 2 layout the colour key has a whole byte.
                SetRecord(saved, g, r, static_cast<uint8_t>(type == 2 ? 17 + r : (g + r) % 16),
                          static_cast<uint8_t>((g * 3 + r) % 16), static_cast<uint8_t>((g + 2 * r) % 16));
            }
        }
        ASSERT_EQ(korvane::WriteYsyFile(saved, m_base), 1);
        CKorvaneDoc opened = DocOfType(type);
        for (int g = 0; g < 32; ++g) {
            // 0xEE differs from the stored values, so a byte still holding it after the read was
            // not touched by the reader.
            for (int r = 0; r < 32; ++r) SetRecord(opened, g, r, 0xEE, 0xEE, 0xEE);
        }
        ASSERT_EQ(korvane::ReadYsyFile(opened, m_base), 1);
        for (int g = 0; g < 32; ++g) {
            for (int r = 0; r < 32; ++r) {
                const uint8_t* want = Record(saved, g, r);
                const uint8_t* got = Record(opened, g, r);
                if (r >= 24) {  // not stored: kept
                    EXPECT_EQ(Bytes(got, got + 3), Bytes(3, 0xEE)) << type << " " << g << " " << r;
                    continue;
                }
                EXPECT_EQ(got[0], want[0]) << type << " g" << g << " r" << r;
                EXPECT_EQ(got[1], want[1]) << type << " g" << g << " r" << r;
                // Outside the type 2 layout there is no second carrier in the file, so the reader
                // has to leave the one in the document.
                EXPECT_EQ(got[2], type == 2 ? want[2] : 0xEE) << type << " g" << g << " r" << r;
            }
        }
    }
}

// Header byte c belongs to carrier c + 1. Only the value 2 acts, setting that start side to 1; 0,
// 1 and 3 leave it as it was.
TEST_F(JapaneseFilesTest, YsyHeaderValueTwoSetsAStartSide) {
    CKorvaneDoc doc = DocOfType(1);
    Bytes file(8208, 0);
    file[4] = 2;  // carrier 5
    file[0] = 1;  // carrier 1: unchanged
    file[7] = 3;
    file[9] = 2;  // bytes 8-15 change nothing
    Write(m_base + ".YSY", file);
    // A new document has start side 1 for carriers 9 to 16. Clearing them lets the ignored byte 9
    // show up if it were applied.
    doc.GauzeStartSides().fill(0);
    ASSERT_EQ(korvane::ReadYsyFile(doc, m_base), 1);
    std::array<uint8_t, 16> expected{};
    expected[4] = 1;
    EXPECT_EQ(doc.GauzeStartSides(), expected);
}

TEST_F(JapaneseFilesTest, ValuesTooLargeForANibbleAreCutAndNamed) {
    CKorvaneDoc doc = DocOfType(1);
    // Both values lose their high bits: 17 becomes 1 and 16 becomes 0, which packs to 0x10. The
    // message still gives the full values, and counts groups and records from 1.
    SetRecord(doc, 0, 0, 17, 16, 0);  // elastic-yarn key 17, carrier 16
    SetRecord(doc, 2, 3, 1, 2, 16);   // second carriers are not stored here: no warning
    ASSERT_EQ(korvane::WriteYsyFile(doc, m_base), 1);
    const Bytes file = Read(m_base + ".YSY");
    ASSERT_EQ(file.size(), 8208u);
    EXPECT_EQ(file[16], 0x10);
    // One box gathers both cut values; there is no box per value.
    ASSERT_EQ(m_boxes.shown.size(), 1u);
    EXPECT_EQ(m_boxes.shown[0].caption, "警告");
    EXPECT_NE(m_boxes.shown[0].text.find("第1组第1项颜色17"), std::string::npos) << m_boxes.shown[0].text;
    EXPECT_NE(m_boxes.shown[0].text.find("第1组第1项纱嘴16"), std::string::npos) << m_boxes.shown[0].text;
    EXPECT_EQ(m_boxes.shown[0].text.find("第3组"), std::string::npos) << m_boxes.shown[0].text;

    // Emptied so that the count below covers the second document alone.
    m_boxes.shown.clear();
    CKorvaneDoc wide = DocOfType(2);
    // Record 1 is the second half of slot 0, so it lands in bytes 2 and 3 after the header.
    // Carrier 16 is cut to 0 and the second carrier 3 keeps the high nibble, giving 0x30.
    SetRecord(wide, 0, 1, 17, 16, 3);  // the key fits a byte; the carrier does not
    ASSERT_EQ(korvane::WriteYsyFile(wide, m_base), 1);
    const Bytes wideFile = Read(m_base + ".YSY");
    EXPECT_EQ(wideFile[16 + 2], 17);
    EXPECT_EQ(wideFile[16 + 3], 0x30);
    ASSERT_EQ(m_boxes.shown.size(), 1u);
    EXPECT_NE(m_boxes.shown[0].text.find("第1组第2项纱嘴16"), std::string::npos) << m_boxes.shown[0].text;
    EXPECT_EQ(m_boxes.shown[0].text.find("颜色"), std::string::npos) << m_boxes.shown[0].text;
}

TEST_F(JapaneseFilesTest, ShortOrMissingYsyChangesNothing) {
    CKorvaneDoc saved = DocOfType(2);
    SetRecord(saved, 0, 0, 4, 4, 4);
    ASSERT_EQ(korvane::WriteYsyFile(saved, m_base), 1);
    Bytes whole = Read(m_base + ".YSY");
    // A start side in the header that would change carrier 4. If the reader applied the header
    // before finding the file too short, the comparison of the sides would fail.
    whole[3] = 2;
    // The lengths cut the file inside the header, right after it, at the full size of the other
    // layout, and one byte before the end.
    for (size_t len : {size_t{0}, size_t{8}, size_t{16}, size_t{8208}, whole.size() - 1}) {
        Write(m_base + ".YSY", Bytes(whole.begin(), whole.begin() + len));
        CKorvaneDoc doc = DocOfType(2);
        const auto table = doc.YarnTable();
        const auto sides = doc.GauzeStartSides();
        EXPECT_EQ(korvane::ReadYsyFile(doc, m_base), 0) << len;
        EXPECT_EQ(doc.YarnTable(), table) << len;
        EXPECT_EQ(doc.GauzeStartSides(), sides) << len;
    }
    CKorvaneDoc doc = DocOfType(2);
    EXPECT_EQ(korvane::ReadYsyFile(doc, m_folder / "none"), 0);
}

// Each of the 64 entries takes 7168 bytes: 64 rows of 112, made of 64 pattern bytes followed by 48
// option bytes. The accessors take entry, column, row, so Pattern(2, 5, 3) lies at 7168 * 2 + 112
// * 3 + 5 = 14677.
TEST_F(JapaneseFilesTest, UwdStoresTheLibraryRowByRow) {
    auto lib = std::make_unique<tagUSERMACROLIB>();
    lib->Pattern(2, 5, 3) = 0x11;
    lib->Option(2, 0, 3) = 0x22;
    lib->Option(63, 47, 63) = 0x33;
    lib->Pattern(0, 63, 0) = 0x44;
    ASSERT_EQ(korvane::WriteUwdFile(m_base, *lib), 1);
    const Bytes file = Read(m_base + ".UWD");
    ASSERT_EQ(file.size(), 0x70000u);
    Bytes expected(0x70000, 0);
    expected[7168 * 2 + 112 * 3 + 5] = 0x11;
    expected[7168 * 2 + 112 * 3 + 64] = 0x22;
    expected[0x70000 - 1] = 0x33;
    expected[63] = 0x44;
    EXPECT_EQ(file, expected);

    auto back = std::make_unique<tagUSERMACROLIB>();
    // Prefilled with a value the file doesn't contain, so the comparison also proves that the zero
    // bytes were read.
    std::memset(back->Bytes(), 0x7F, korvane::kUserMacroLibSize);
    ASSERT_EQ(korvane::ReadUwdFile(m_base, *back), 1);
    EXPECT_EQ(std::memcmp(back->Bytes(), lib->Bytes(), korvane::kUserMacroLibSize), 0);
}

TEST_F(JapaneseFilesTest, ShortUwdLeavesTheLibrary) {
    Write(m_base + ".UWD", Bytes(0x70000 - 1, 0x55));
    auto lib = std::make_unique<tagUSERMACROLIB>();
    EXPECT_EQ(korvane::ReadUwdFile(m_base, *lib), 0);
    EXPECT_EQ(lib->Pattern(0, 0, 0), 0);
    EXPECT_EQ(lib->Option(63, 47, 63), 0);
}

TEST_F(JapaneseFilesTest, SetFileHoldsSegmentOneOnlyForCommandOne) {
    struct Case {
        int16_t command;
        int16_t start, end;
        Bytes record0;
    };
    // Record 0 is 19, the start and the end as little-endian 16-bit values, then 1. Start 0x0102
    // becomes 02 01, and end 500 = 0x01F4 becomes F4 01. With another command the file keeps its
    // 8192 bytes, all zero.
    const Case cases[] = {
        {1, 0x0102, 500, {19, 0x02, 0x01, 0xF4, 0x01, 1}},
        {2, 10, 20, {}},
        {0, 10, 20, {}},
    };
    for (const Case& c : cases) {
        CKorvaneDoc doc = DocOfType(1);
        doc.ExpandParam().nCommand[0] = c.command;
        doc.ExpandParam().nBedStart[0] = c.start;
        doc.ExpandParam().nBedEnd[0] = c.end;
        doc.ExpandParam().nCommand[1] = 1;  // no other segment is written
        doc.ExpandParam().nBedStart[1] = 7;
        ASSERT_EQ(korvane::WriteSetFile(doc, m_base), 1);
        Bytes expected(8192, 0);
        std::copy(c.record0.begin(), c.record0.end(), expected.begin());
        EXPECT_EQ(Read(m_base + ".SET"), expected) << c.command;
    }
    EXPECT_TRUE(m_boxes.shown.empty());
}

TEST_F(JapaneseFilesTest, FailuresShowTheirMessages) {
    CKorvaneDoc doc = DocOfType(1);
    // The folder doesn't exist, so both opening for writing and opening for reading fail.
    const std::string nowhere = m_folder / "missing-folder/p";
    korvane::WriteVarnFiles(doc, nowhere);
    korvane::ReadVarnFiles(doc, nowhere);
    EXPECT_EQ(korvane::WriteSetFile(doc, nowhere), 0);
    // In call order. The macro message follows the yarn group message in both directions, so a
    // failure of the first file does not stop the attempt at the second.
    const char* const texts[] = {"写日系纱嘴组数据失败", "写日系使用者巨集数据失败", "读日系纱嘴组数据失败",
                                 "读日系使用者巨集数据失败", "写日系展开数据失败"};
    ASSERT_EQ(m_boxes.shown.size(), 5u);
    for (size_t i = 0; i < 5; ++i) {
        EXPECT_EQ(m_boxes.shown[i].text, texts[i]);
        EXPECT_EQ(m_boxes.shown[i].caption, "信息");
    }
}

}  // namespace japanese_files_test
