/*
 * Runs CStovikDoc against small project folders written byte by byte, with header, needle file and
 * control file chosen to lead the open down one path. OpenProject picks a layout from the header,
 * decodes needles to one byte each and control records to 128-byte lines, and replaces the
 * document only when everything fits; otherwise a message box reports the failure and the old
 * project stays. OpenHandedOver differs when both machine files are missing: it empties the
 * document and calls a hook. Settings are read when the document is constructed, so tests override
 * m_nRockCompress between construction and opening.
 */
#include "stovik/core/stovik_doc.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>

#include "platform/win/message_box.h"
#include "tests/stovik/core/machine_files_fixtures.h"
#include "stovik/core/machine_files_read.h"
#include "tests/support/program_folder.h"
#include "tests/support/temp_folder.h"

namespace stovik_doc_test {

using namespace stovik_test;
using stovik::CStovikDoc;
using stovik::MachineLayout;
using zt_test::ScopedProgramFolder;
using zt_test::WriteBinaryFile;

// Each test gets a fresh program folder, which is also where the document looks for zt.ini, and
// m_boxes records the message boxes so that no test waits for a click. Documents are made in the
// test bodies, after both are in place.
class StovikDocTest : public ::testing::Test {
protected:
    std::string Path(const std::string& name) const { return m_dir / name; }
    void Write(const std::string& name, const Bytes& bytes) {
        ASSERT_TRUE(WriteBinaryFile(Path(name), bytes));
    }
    // A project "p" of 6 needles x 3 rows read as type 0 kind 2 with two lines.
    void WriteType0Kind2() {
        Write("p.sch", Header(0, 2));
        Write("p.dat", PackedNeedleFile(6, 3, Cells(6, 3), 16));
        Write("p.con", Con128({Record128(1, 3), Record128(2, 3)}));
    }
    // That project, opened without the transfer-pass merge.
    void OpenType0Kind2(CStovikDoc& doc) {
        WriteType0Kind2();
        doc.m_nRockCompress = 1;
        doc.OpenProject(Path("p.sch"));
        // Stops only this helper when it fails, so callers wrap the call in
        // ASSERT_NO_FATAL_FAILURE.
        ASSERT_EQ(doc.LineCount(), 2);
        // The second line as it was read, for ExpectType0Kind2 to compare after a refused open.
        m_openLine = zt_test::RecordBytes(doc.m_pLines[1]);
    }
    // The document still holds that project, as it was read.
    void ExpectType0Kind2(const CStovikDoc& doc, const std::string& what) {
        EXPECT_EQ(doc.m_strPath, Path("p.sch")) << what;
        // Type 0 in the top four bits, kind 2 in the next four, gauge 12 in the low byte.
        EXPECT_EQ(doc.m_dwSystem, 0x0200000Cu) << what;
        EXPECT_EQ(doc.m_nWidth, 6) << what;
        EXPECT_EQ(doc.m_nHeight, 3) << what;
        EXPECT_EQ(doc.m_pRows, Cells(6, 3)) << what;
        ASSERT_EQ(doc.LineCount(), 2) << what;
        EXPECT_EQ(zt_test::RecordBytes(doc.m_pLines[1]), m_openLine) << what;
    }

    ScopedProgramFolder m_dir;
    zt::ScriptedMessageBoxes m_boxes;
    Bytes m_openLine;
};

TEST_F(StovikDocTest, SettingsComeFromZtIniWithTheirDefaults) {
    {
        // Built before zt.ini exists, so it shows the defaults; the second document is built after
        // and shows the file's values. The unit in 31.25cm does not stop the number from being
        // read.
        CStovikDoc doc;
        EXPECT_FLOAT_EQ(doc.m_fHeadLength, 27.5f);
        EXPECT_EQ(doc.m_nRockType, 0);
        EXPECT_EQ(doc.m_nRockCompress, 0);
        EXPECT_EQ(doc.m_dwSystem, 0x01000000u);
    }
    ASSERT_TRUE(zt_test::WriteTextFile(Path("zt.ini"),
                                       "[parameterset]\nMACLENGTH=31.25cm\nROCKTYPE=2\nROCKCOMPRESS=1\n"));
    CStovikDoc doc;
    EXPECT_FLOAT_EQ(doc.m_fHeadLength, 31.25f);
    EXPECT_EQ(doc.m_nRockType, 2);
    EXPECT_EQ(doc.m_nRockCompress, 1);
}

// A compile's journal left damaged beside the machine files: the open reads nothing,
// names the journal, and leaves it and the copies beside it.
TEST_F(StovikDocTest, ADamagedJournalOfACompileIsNamedAndNothingRead) {
    // The same three files open without a box in the next test, so the journal alone makes this
    // open fail.
    Write("p.sch", Header(0, 1, 5, 0, 0x0E, 0x81, 14));
    Write("p.dat", DatBytes(5, 2, Cells(5, 2)));
    Write("p.con", Con182({ConRecord()}));
    Write("p.machinejournal", Bytes{'Z'});
    Write("p.dat.tmpAAAAAA", Bytes{1});
    CStovikDoc doc;
    doc.OpenProject(Path("p.sch"));
    ASSERT_EQ(m_boxes.shown.size(), 1u);
    EXPECT_EQ(m_boxes.shown[0].text, "读取机器文件失败: " + Path("p.machinejournal"));
    EXPECT_TRUE(doc.m_strPath.empty());
    for (const char* name : {"p.dat", "p.con", "p.machinejournal", "p.dat.tmpAAAAAA"}) {
        EXPECT_TRUE(std::filesystem::exists(Path(name))) << name;
    }
}

TEST_F(StovikDocTest, OneSystemTypeZeroReadsByteDatAnd182ByteCon) {
    const Bytes cells = Cells(5, 2);
    Write("p.sch", Header(0, 1, 5, 0, 0x0E, 0x81, 14));
    Write("p.dat", DatBytes(5, 2, cells));
    Write("p.con", Con182({ConRecord()}));
    Write("p.dst", Bytes(40, 0xFF));  // never read on this branch
    CStovikDoc doc;
    // Keeps the merge out, so that the line compared below is the record's plain conversion.
    doc.m_nRockCompress = 1;
    std::string loadedBase;
    doc.SetLoadedHook([&](const std::string& base) { loadedBase = base; });
    doc.OpenProject(Path("p.sch"));

    EXPECT_TRUE(m_boxes.shown.empty());
    EXPECT_EQ(loadedBase, Path("p"));
    EXPECT_EQ(doc.m_strPath, Path("p.sch"));
    EXPECT_EQ(doc.Layout(), MachineLayout::DatBytesCon182);
    // Type 0, kind 1, byte 7 at 16-23 with bits 1-3 of byte 6 at 21-23, gauge 14.
    EXPECT_EQ(doc.m_dwSystem, 0x01000000u | (0x81u << 16) | (0x0Eu << 20) | 14u);
    EXPECT_EQ(doc.m_nWidth, 5);
    EXPECT_EQ(doc.m_nHeight, 2);
    EXPECT_EQ(doc.m_pRows, cells);
    ASSERT_EQ(doc.LineCount(), 1);
    EXPECT_FALSE(doc.m_pDstData.has_value());

    // The 182-byte record spelled out as a 128-byte line. Half-block 0 (bytes 0-9) takes the front
    // row and half-block 1 (10-19) the back row, though the file keeps the back row first. Command
    // bytes stand at offsets 2 and 6, with a colour mask after each in which colour c is bit c:
    // colours 1 and 3 give 2 + 8 = 0x0A.
    Bytes want(kCntLineSize, 0);
    want[0] = 1;
    want[2] = want[6] = 8;
    want[3] = 0x0A;  // colours 1 and 3
    want[7] = 0x80;  // colour 7
    want[10] = 2;
    want[12] = want[16] = 13;
    want[13] = 0x10;  // colour 4
    want[17] = 0x24;  // colours 2 and 5
    // Carrier c is bit 8 − c of this byte: 0x80 + 0x20 for carriers 1 and 3.
    want[81] = 0xA0;  // carriers 1 and 3
    for (int i = 0; i < 5; ++i) want[static_cast<size_t>(92 + i)] = static_cast<uint8_t>(5 + i);
    want[97] = 12;
    want[100] = 0xE0;  // left, over one needle
    want[101] = 2;
    want[105] = 3;
    want[106] = 2;
    want[107] = 6;
    want[108] = 2;
    want[110] = 1;
    want[111] = 4;
    want[112] = 11;
    want[115] = 3;
    want[116] = 1;
    want[119] = 1;
    want[120] = 13;
    want[122] = 1;
    want[124] = 2;
    want[126] = 3;
    EXPECT_EQ(zt_test::RecordBytes(doc.m_pLines[0]), want);
}

TEST_F(StovikDocTest, RackingFlagsOf182ByteRecords) {
    struct Case { uint8_t side, word, flags, amount; };
    // Side 0x80 gives flags 0xC0, side 0x40 gives 0x80. The low half of the word is the amount,
    // and the high half can add to the flags: 0xD adds 0x20 and 0xC adds 0x10, so 0x80 with 0xD1
    // becomes 0xE0 and 1. With 0xE the mark goes into the amount instead, 0xE7 becoming 0x47, and
    // with no side the flags stay 0.
    const Case cases[] = {
        {0x80, 0x03, 0xC0, 0x03}, {0x80, 0xD1, 0xE0, 0x01}, {0x80, 0xC4, 0xD0, 0x04},
        {0x40, 0x05, 0x80, 0x05}, {0x40, 0xD2, 0xA0, 0x02}, {0x40, 0xC2, 0x90, 0x02},
        {0x40, 0xF0, 0x81, 0x00}, {0x80, 0xB3, 0xC8, 0x03}, {0x40, 0xE7, 0x80, 0x47},
        {0x00, 0xA1, 0x00, 0x01},
    };
    for (const Case& c : cases) {
        Bytes s(kConLineSize, 0);
        s[162] = c.side;
        s[163] = c.word;
        tagCNTLINE line{};
        stovik::ConvertConLines(&line, s.data(), 1);
        const Bytes got = zt_test::RecordBytes(line);
        EXPECT_EQ(got[100], c.flags) << int(c.side) << " " << int(c.word);
        EXPECT_EQ(got[101], c.amount) << int(c.side) << " " << int(c.word);
    }
}

TEST_F(StovikDocTest, LayoutByControllerTypeKindAndHeader) {
    struct Case { uint8_t type, kind, version, header2; MachineLayout layout; };
    // Type 0 goes by its kind. Type 5 has the byte files only with kind 1, version 3 and a second
    // header value of 0; each of the three rows after its first changes one of these and turns to
    // the packed files. Types 1 and 4 read .pat and .cnt.
    const Case cases[] = {
        {0, 1, 5, 0, MachineLayout::DatBytesCon182},  {0, 2, 5, 0, MachineLayout::DatPackedCon128},
        {5, 1, 3, 0, MachineLayout::DatBytesCon182},  {5, 1, 4, 0, MachineLayout::DatPackedCon128},
        {5, 1, 3, 1, MachineLayout::DatPackedCon128}, {5, 3, 3, 0, MachineLayout::DatPackedCon128},
        {1, 1, 5, 0, MachineLayout::PatCnt},          {4, 2, 5, 0, MachineLayout::PatCnt},
    };
    for (const Case& c : cases) {
        const uint32_t word = (uint32_t{c.type} << 28) | (uint32_t{c.kind} << 24);
        EXPECT_EQ(stovik::ChooseLayout(word, c.header2, c.version), c.layout)
            << int(c.type) << "/" << int(c.kind) << " v" << int(c.version);
    }
}

TEST_F(StovikDocTest, TypeFiveReadsPackedDatWithItsAuxiliaryLines) {
    Bytes dat = PackedNeedleFile(5, 2, Cells(5, 2), 16);
    ASSERT_EQ(dat.size(), 16u + 3 * 2);  // odd width 5: 3 bytes a row
    // The auxiliary block follows the last needle row directly: a head of 32 bytes starting with
    // 0xAA and 'f', the line count at byte 18, then one 128-byte record for each line.
    Bytes aux(32, 0);
    aux[0] = 0xAA;
    aux[1] = 'f';
    aux[18] = 2;
    const Bytes a1 = Record128(40, 2), a2 = Record128(80, 2);
    aux.insert(aux.end(), a1.begin(), a1.end());
    aux.insert(aux.end(), a2.begin(), a2.end());
    dat.insert(dat.end(), aux.begin(), aux.end());
    // Version 4 is what turns type 5 on kind 1 to the packed files.
    Write("p.sch", Header(5, 1, 4));
    Write("p.dat", dat);
    Write("p.con", Con128({Record128(1, 2)}));
    CStovikDoc doc;
    doc.m_nRockCompress = 1;
    doc.OpenProject(Path("p.sch"));

    EXPECT_EQ(doc.Layout(), MachineLayout::DatPackedCon128);
    ASSERT_EQ(doc.m_pRows, Cells(5, 2));
    // Needle 4 (0-based) of row 1 is the high nibble of the row's third byte.
    EXPECT_EQ(doc.m_pRows[4], dat[16 + 2] >> 4);
    ASSERT_EQ(doc.AuxCount(), 2);
    EXPECT_EQ(zt_test::RecordBytes(doc.m_pAuxLines[1]), a2);
    ASSERT_EQ(doc.LineCount(), 1);
    EXPECT_EQ(zt_test::RecordBytes(doc.m_pLines[0]), Record128(1, 2));
}

// The head alone, with its count at zero, is a complete block and no reason to refuse the file.
TEST_F(StovikDocTest, AuxiliaryBlockWithCountZeroHoldsNoLines) {
    Bytes dat = PackedNeedleFile(4, 1, Cells(4, 1), 16);
    Bytes aux(32, 0);
    aux[0] = 0xAA;
    aux[1] = 'f';
    dat.insert(dat.end(), aux.begin(), aux.end());
    Write("p.sch", Header(0, 2));
    Write("p.dat", dat);
    Write("p.con", Con128({Record128(1, 1)}));
    CStovikDoc doc;
    doc.OpenProject(Path("p.sch"));
    EXPECT_TRUE(m_boxes.shown.empty());
    EXPECT_EQ(doc.m_nWidth, 4);
    EXPECT_EQ(doc.AuxCount(), 0);
}

TEST_F(StovikDocTest, JapaneseTypesReadPatAndCntThroughTheControllersConversion) {
    // 40 needles: the rows start at byte 20 (width / 2), 20 bytes a row.
    const Bytes cells = Cells(40, 2);
    Write("p.sch", Header(1, 2));
    Write("p.PAT", PackedNeedleFile(40, 2, cells, 20));
    Bytes rec(kCntLineSize, 0);
    rec[81] = 0x01;    // carrier 8 in the controller's bit order
    rec[85] = 0x81;    // a yarn mark, no clamp of this type
    rec[95] = 0x83;
    rec[100] = 0x81;   // position bit 0 of type 1
    zt::PutU16LE(rec.data() + 117, 4);  // a loop from line 5
    rec[119] = 6;      // six times
    rec[105] = 0;
    rec[106] = 0;
    Write("p.CNT", Con128({rec}));
    CStovikDoc doc;
    doc.OpenProject(Path("p.sch"));

    ASSERT_TRUE(m_boxes.shown.empty());
    EXPECT_EQ(doc.Layout(), MachineLayout::PatCnt);
    EXPECT_EQ(doc.m_pRows, cells);
    ASSERT_EQ(doc.LineCount(), 1);
    const Bytes got = zt_test::RecordBytes(doc.m_pLines[0]);
    EXPECT_EQ(got[81], 0x80);
    EXPECT_EQ(got[95], 0x03);
    EXPECT_EQ(got[100], 0x82);
    EXPECT_EQ(zt::GetU16LE(got.data() + 122), 5);
    EXPECT_EQ(zt::GetU16LE(got.data() + 124), 1);
    EXPECT_EQ(got[126], 6);
    // The clamps stay those of the file, not a reading of the yarn mark in byte 85.
    EXPECT_EQ(got[105], 0);
    EXPECT_EQ(got[106], 0);
}

// Clamp n closes on bit 9 − 2n and opens on bit 8 − 2n of byte 85, so 0x20 + 0x04 = 0x24 must give
// 2 in byte 105 and 3 in byte 106. The bits come from the records in the second argument and the
// results go into the first.
TEST_F(StovikDocTest, TypeFourClampBitsReadAsTheCompilerSetsThem) {
    // Clamp 2 closes (bit 9 - 4 = 5), clamp 3 opens (bit 8 - 6 = 2).
    std::vector<tagCNTLINE> lines(1), file(1);
    reinterpret_cast<uint8_t*>(&file[0])[85] = 0x24;
    stovik::RestoreCntClamps(lines, file, 4);
    EXPECT_EQ(zt_test::RecordBytes(lines[0])[105], 2);
    EXPECT_EQ(zt_test::RecordBytes(lines[0])[106], 3);
}

TEST_F(StovikDocTest, DensitySectionsGoToTheFlaggedLinesInOrder) {
    Bytes r1 = Record128(0, 3), r2 = Record128(0, 3), r3 = Record128(0, 3);
    r1[116] = 0x00;
    r2[116] = 0x10;
    r3[116] = 0x11;
    Write("p.sch", Header(0, 2));
    Write("p.dat", PackedNeedleFile(6, 3, Cells(6, 3), 16));
    Write("p.con", Con128({r1, r2, r3}));
    // Three sections of 1, 2 and 1 entries; only two lines are flagged.
    Bytes dst(32, 0);
    // A head of 32 bytes with the data's length at byte 4; m_pDstData keeps only what follows it.
    dst[0] = 'Z';
    dst[1] = 'T';
    dst[2] = 1;
    dst[3] = 2;
    Bytes data;
    for (int entries : {1, 2, 1}) {
        // Four 0xFF bytes open a section and six bytes make an entry: 3 × 4 + 4 × 6 = 36 bytes in
        // all.
        data.insert(data.end(), {0xFF, 0xFF, 0xFF, 0xFF});
        for (int e = 0; e < entries; ++e) data.insert(data.end(), {3, 0, 0, 0, 1, 9});
    }
    zt::PutU32LE(dst.data() + 4, static_cast<uint32_t>(data.size()));
    dst.insert(dst.end(), data.begin(), data.end());
    Write("p.dst", dst);
    CStovikDoc doc;
    doc.m_nRockCompress = 1;
    doc.OpenProject(Path("p.sch"));

    ASSERT_TRUE(doc.m_pDstData.has_value());
    EXPECT_EQ(*doc.m_pDstData, data);
    using Entry = std::pair<uint16_t, uint16_t>;
    EXPECT_EQ(doc.m_pSectTable, (std::vector<Entry>{{2, 1}, {3, 2}, {0, 1}}));
}

TEST_F(StovikDocTest, Con128NeedsTwoBlocksAndWholeRecords) {
    // The first 128 bytes are a head, so 128 alone holds no line, 256 holds one and 384 two; 300
    // is no multiple of 128. The zero bytes name no needle row, so the check of rows against the
    // needle file has nothing to refuse.
    struct Case { size_t size; bool ok; };
    for (const Case c : {Case{128, false}, Case{256, true}, Case{300, false}, Case{384, true}}) {
        Write("p.sch", Header(0, 2));
        Write("p.dat", PackedNeedleFile(6, 3, Cells(6, 3), 16));
        Write("p.con", Bytes(c.size, 0));
        CStovikDoc doc;
        doc.OpenProject(Path("p.sch"));
        EXPECT_EQ(!doc.m_strPath.empty(), c.ok) << c.size;
        if (c.ok) {
            EXPECT_EQ(doc.LineCount(), static_cast<int>(c.size / kCntLineSize - 1));
        }
    }
}

TEST_F(StovikDocTest, BadFilesLeaveTheOpenProjectAsItWas) {
    CStovikDoc doc;
    ASSERT_NO_FATAL_FAILURE(OpenType0Kind2(doc));

    const auto flip = [](Bytes b, size_t at, uint8_t bit) {
        b[at] ^= bit;
        return b;
    };
    const auto cut = [](Bytes b, size_t n) {
        b.resize(b.size() - n);
        return b;
    };
    const Bytes dat = PackedNeedleFile(4, 2, Cells(4, 2), 16);
    const Bytes datBytes = DatBytes(4, 2, Cells(4, 2));
    const Bytes con182 = Con182({ConRecord(), ConRecord()});
    Bytes checked = Con128({Record128(3, 2)});
    checked[4] = 0xAA;
    checked[5] = 1;
    checked[6] = 1;
    // Byte 118 is the XOR of the record's other bytes, taken while 118 itself is zero. After one
    // flipped bit elsewhere in the record the two no longer agree.
    checked[kCntFileHead + 118] = 0;
    uint8_t sum = 0;
    for (size_t i = kCntFileHead; i < kCntFileHead + kCntLineSize; ++i) sum ^= checked[i];
    checked[kCntFileHead + 118] = sum;
    struct Case {
        const char* what;
        Bytes header, needles, control;
    };
    // The flips spoil a size and leave the file's length alone: height 2 becomes 3, width 4
    // becomes 0 or 6, and a count of 2 records becomes 6, so the bytes no longer match what the
    // head promises.
    const Case cases[] = {
        {"good checked con", Header(0, 2), dat, checked},  // control: loads
        {"truncated packed dat", Header(0, 2), cut(dat, 1), checked},
        {"packed dat height flipped", Header(0, 2), flip(dat, 2, 0x01), checked},
        {"packed dat width 0", Header(0, 2), flip(dat, 0, 0x04), checked},
        {"bytes dat truncated", Header(0, 1), cut(datBytes, 1), con182},
        {"bytes dat width flipped", Header(0, 1), flip(datBytes, 0, 0x02), con182},
        {"182 con truncated", Header(0, 1), datBytes, cut(con182, 1)},
        {"182 con count flipped", Header(0, 1), datBytes, flip(con182, 2, 0x04)},
        {"182 con count 0", Header(0, 1), datBytes, Con182({})},
        {"128 con truncated", Header(0, 2), dat, cut(checked, 1)},
        {"checked con bit flipped", Header(0, 2), dat, flip(checked, kCntFileHead + 40, 0x10)},
        {"pat truncated", Header(2, 2), cut(PackedNeedleFile(4, 2, Cells(4, 2), 16), 1), checked},
    };
    for (size_t i = 0; i < std::size(cases); ++i) {
        const Case& c = cases[i];
        const std::string name = "q" + std::to_string(i);
        Write(name + ".sch", c.header);
        // Byte 4 of the header holds the controller type; type 2 reads .pat and .cnt instead of
        // .dat and .con.
        const bool pat = c.header[4] == 2;
        Write(name + (pat ? ".pat" : ".dat"), c.needles);
        Write(name + (pat ? ".cnt" : ".con"), c.control);
        // The untouched files must load, or the refusals below would prove nothing. A separate
        // document takes them, since doc has to keep the first project.
        if (i == 0) {
            CStovikDoc probe;
            probe.OpenProject(Path(name + ".sch"));
            EXPECT_EQ(probe.LineCount(), 1) << c.what;
            continue;
        }
        m_boxes.shown.clear();
        // The same document faces every bad project in turn, so anything one refusal left behind
        // shows up in ExpectType0Kind2.
        doc.OpenProject(Path(name + ".sch"));
        ExpectType0Kind2(doc, c.what);
        ASSERT_EQ(m_boxes.shown.size(), 1u) << c.what;
        EXPECT_EQ(m_boxes.shown[0].caption, "信息");
        EXPECT_NE(m_boxes.shown[0].text.find("读取机器文件失败"), std::string::npos);
    }
}

// A control file names machine rows of its own needle file; one that names a row the
// needle file lacks came from another project and is refused whole.
TEST_F(StovikDocTest, AControlFileNamingRowsTheNeedleFileLacksIsRefused) {
    CStovikDoc doc;
    ASSERT_NO_FATAL_FAILURE(OpenType0Kind2(doc));

    // A 128-byte line naming `row` in half-block hb (system hb / 2 + 1).
    const auto line128 = [](int hb, uint16_t row) {
        // Half-block hb starts at byte 10 × hb, so hb 7 puts the row at bytes 70-71. The other
        // half-blocks stay 0, which names no row.
        Bytes line(kCntLineSize, 0);
        zt::PutU16LE(line.data() + 10 * hb, row);
        return line;
    };
    // A one-system record whose back row (bytes 0-1) or front row (148-149) is `row`.
    const auto record182 = [](size_t at, uint16_t row) {
        Bytes s = ConRecord();
        zt::PutU16LE(s.data() + at, row);
        return s;
    };
    struct Case {
        const char* what;
        Bytes header, needles, control;
        bool opens;
    };
    // The limit is the needle file's height: 3 rows allow row 3 and refuse row 4, in whichever
    // half-block it is named. Each of the three file forms has one case that opens and at least
    // one that does not.
    const Case cases[] = {
        {"128: last row named", Header(0, 2), PackedNeedleFile(4, 3, Cells(4, 3), 16),
         Con128({line128(0, 1), line128(7, 3)}), true},
        {"128: system 1 front beyond", Header(0, 2), PackedNeedleFile(4, 3, Cells(4, 3), 16),
         Con128({line128(0, 4)}), false},
        {"128: system 4 back beyond", Header(5, 2), PackedNeedleFile(4, 3, Cells(4, 3), 16),
         Con128({line128(0, 1), line128(7, 4)}), false},
        {"128: row far beyond", Header(5, 1, 4), PackedNeedleFile(4, 20, Cells(4, 20), 16),
         Con128({line128(2, 395)}), false},
        {"182: rows 2 and 1 of two", Header(0, 1), DatBytes(4, 2, Cells(4, 2)),
         Con182({ConRecord()}), true},
        {"182: back row beyond", Header(0, 1), DatBytes(4, 2, Cells(4, 2)),
         Con182({ConRecord(), record182(0, 3)}), false},
        {"182: front row beyond", Header(0, 1), DatBytes(4, 2, Cells(4, 2)),
         Con182({record182(148, 3)}), false},
        {"cnt: last row named", Header(1, 2), PackedNeedleFile(4, 3, Cells(4, 3), 16),
         Con128({line128(3, 3)}), true},
        {"cnt: row beyond", Header(2, 1), PackedNeedleFile(4, 3, Cells(4, 3), 16),
         Con128({line128(5, 4)}), false},
    };
    for (size_t i = 0; i < std::size(cases); ++i) {
        const Case& c = cases[i];
        const std::string name = "m" + std::to_string(i);
        const bool pat = c.header[4] == 1 || c.header[4] == 2;
        const std::string control = Path(name + (pat ? ".cnt" : ".con"));
        Write(name + ".sch", c.header);
        Write(name + (pat ? ".pat" : ".dat"), c.needles);
        Write(name + (pat ? ".cnt" : ".con"), c.control);
        m_boxes.shown.clear();
        if (c.opens) {
            CStovikDoc probe;
            probe.m_nRockCompress = 1;
            probe.OpenProject(Path(name + ".sch"));
            EXPECT_TRUE(m_boxes.shown.empty()) << c.what;
            EXPECT_EQ(probe.m_strPath, Path(name + ".sch")) << c.what;
            continue;
        }
        doc.OpenProject(Path(name + ".sch"));
        ASSERT_EQ(m_boxes.shown.size(), 1u) << c.what;
        EXPECT_EQ(m_boxes.shown[0].text, "控制文件与花样文件不符: " + control) << c.what;
        EXPECT_EQ(m_boxes.shown[0].caption, "信息") << c.what;
        ExpectType0Kind2(doc, c.what);
    }
}

TEST_F(StovikDocTest, ProjectFileFailuresHaveTheirMessages) {
    WriteType0Kind2();
    CStovikDoc doc;
    doc.OpenProject(Path("p.sch"));
    ASSERT_EQ(doc.m_strPath, Path("p.sch"));
    Write("short.sch", Bytes(99, 0));
    // Not a project: a file of zeros, a FIFO and a link to a device, each named as the
    // folder spells it, not by a machine file beside it or by the link's target.
    Write("zeros.sch", Bytes(4096, 0));
    Write("zeros.dat", Bytes(4096, 0));
    // Opening a FIFO for reading normally waits for a writer, and /dev/zero never ends, so coming
    // back at all is part of the test.
    ASSERT_EQ(mkfifo(Path("fifo.sch").c_str(), 0600), 0);
    std::filesystem::create_symlink("/dev/zero", Path("zero.sch"));
    doc.OpenProject(Path("missing.sch"));
    doc.OpenProject(Path("short.sch"));
    doc.OpenProject(Path("zeros.sch"));
    doc.OpenProject(Path("fifo.sch"));
    doc.OpenProject(Path("zero.sch"));
    ASSERT_EQ(m_boxes.shown.size(), 5u);
    EXPECT_EQ(m_boxes.shown[0].text, "打开工程文件失败");
    EXPECT_EQ(m_boxes.shown[1].text, "读取工程文件失败: " + Path("short.sch"));
    EXPECT_EQ(m_boxes.shown[1].type, zt::MB_OK | zt::MB_ICONERROR | zt::MB_TOPMOST);
    EXPECT_EQ(m_boxes.shown[2].text, "读取工程文件失败: " + Path("zeros.sch"));
    EXPECT_EQ(m_boxes.shown[3].text, "读取工程文件失败: " + Path("fifo.sch"));
    EXPECT_EQ(m_boxes.shown[4].text, "读取工程文件失败: " + Path("zero.sch"));
    EXPECT_EQ(doc.m_strPath, Path("p.sch"));
    EXPECT_EQ(doc.LineCount(), 2);
}

TEST_F(StovikDocTest, AHandedOverProjectWithoutMachineFilesEmptiesTheDocumentWithoutABox) {
    WriteType0Kind2();
    // Type 0 on kind 2 reads ".dat" and ".con"; type 1 ".pat" and ".cnt".
    Write("new.sch", Header(0, 2));
    Write("cnt.sch", Header(1, 1));
    Write("half.sch", Header(0, 2));
    Write("half.dat", PackedNeedleFile(6, 3, Cells(6, 3), 16));
    std::vector<std::string> told;
    CStovikDoc doc;
    // Receives each project that OpenHandedOver finds with neither of its machine files.
    doc.SetUncompiledHook([&](const std::string& path) { told.push_back(path); });

    for (const char* name : {"new.sch", "cnt.sch"}) {
        // Filled again in each round, so that the emptying starts from an open project.
        doc.OpenHandedOver(Path("p.sch"));
        ASSERT_EQ(doc.LineCount(), 2);
        doc.OpenHandedOver(Path(name));
        EXPECT_TRUE(m_boxes.shown.empty()) << name;
        EXPECT_TRUE(doc.m_strPath.empty()) << name;
        EXPECT_EQ(doc.m_nWidth, 0) << name;
        EXPECT_TRUE(doc.m_pRows.empty()) << name;
        EXPECT_EQ(doc.LineCount(), 0) << name;
        EXPECT_EQ(doc.m_dwSystem, CStovikDoc::kInitialSystem) << name;
    }
    EXPECT_EQ(told, (std::vector<std::string>{Path("new.sch"), Path("cnt.sch")}));

    // One machine file without the other is a damaged project: reported, and the open
    // project stays.
    doc.OpenHandedOver(Path("p.sch"));
    doc.OpenHandedOver(Path("half.sch"));
    ASSERT_EQ(m_boxes.shown.size(), 1u);
    EXPECT_EQ(m_boxes.shown[0].text, "读取机器文件失败: " + Path("half.con"));
    EXPECT_EQ(doc.m_strPath, Path("p.sch"));
    // Chosen by the person, a project without machine files is an error too.
    doc.OpenProject(Path("new.sch"));
    ASSERT_EQ(m_boxes.shown.size(), 2u);
    EXPECT_EQ(m_boxes.shown[1].text, "读取机器文件失败: " + Path("new.dat"));
    // Neither the half-compiled project nor OpenProject called the hook; the two calls are those
    // of the loop.
    EXPECT_EQ(told.size(), 2u);
}

TEST_F(StovikDocTest, AHugeProjectFileCostsOnlyItsHeader) {
    // 1 GiB of holes: reading it whole would take 1 GiB of memory.
    const std::string huge = Path("huge.sch");
    const int fd = open(huge.c_str(), O_CREAT | O_WRONLY | O_CLOEXEC, 0644);
    ASSERT_GE(fd, 0);
    ASSERT_EQ(ftruncate(fd, off_t{1} << 30), 0);
    close(fd);

    rusage before{};
    getrusage(RUSAGE_SELF, &before);
    CStovikDoc doc;
    doc.OpenProject(huge);
    rusage after{};
    getrusage(RUSAGE_SELF, &after);
    // ru_maxrss is a peak that does not fall again, so memory taken and given back during the open
    // would still count. Growth may reach 10 MiB, where a whole read would need about a hundred
    // times that.
    EXPECT_LT(after.ru_maxrss - before.ru_maxrss, 10 * 1024);  // kilobytes
    // Its header was read: all zeros, no project's head, so the project file itself is
    // named, not a machine file its zeros would name.
    ASSERT_EQ(m_boxes.shown.size(), 1u);
    EXPECT_EQ(m_boxes.shown[0].text, "读取工程文件失败: " + Path("huge.sch"));
}

TEST_F(StovikDocTest, TransferPassesAreMergedUnlessTheSettingsForbidIt) {
    // Two transfer passes far apart on a two-system machine (type 5, kind 2), an empty
    // return pass and a knitting line: the passes become one line and the return pass
    // goes when merged.
    constexpr int kWidth = 400;
    // Three rows of 400 needles: colour 1 on needles 10-40 of row 1 and 300-330 of row 2, counted
    // from 0, and colour 2 all over row 3.
    Bytes cells(kWidth * 3, 0);
    std::fill(cells.begin() + 10, cells.begin() + 41, 1);
    std::fill(cells.begin() + kWidth + 300, cells.begin() + kWidth + 331, 1);
    std::fill(cells.begin() + 2 * kWidth, cells.end(), 2);
    // Half-block hb of a line: needle row, command and colour masks.
    const auto halfBlock = [](Bytes& line, int hb, uint16_t row, uint8_t command, uint16_t a,
                              uint16_t b) {
        zt::PutU16LE(line.data() + 10 * hb, row);
        line[10 * hb + 2] = command;
        zt::PutU16LE(line.data() + 10 * hb + 3, a);
        line[10 * hb + 6] = command;
        zt::PutU16LE(line.data() + 10 * hb + 7, b);
    };
    Bytes left(kCntLineSize, 0), right(kCntLineSize, 0), knit(kCntLineSize, 0);
    // Colour 1 is mask 0x0002 and colour 2 is 0x0004. The second pass is racked by two needles,
    // 0x80 and 2 in bytes 100-101; the first is not.
    halfBlock(left, 0, 1, 1, 0x0002, 0);
    halfBlock(right, 0, 2, 1, 0x0002, 0);
    halfBlock(right, 1, 2, 4, 0, 0x0002);
    right[100] = 0x80;
    right[101] = 0x02;
    halfBlock(knit, 0, 3, 2, 0x0004, 0);
    knit[81] = 0x80;
    Write("m.sch", Header(5, 2));
    Write("m.dat", PackedNeedleFile(kWidth, 3, cells, 16));
    Write("m.con", Con128({left, right, Bytes(kCntLineSize, 0), knit}));

    // Four lines are written. Merged, the two passes count as one and the empty pass is gone,
    // which leaves 2; rock type 2 or compress 1 is each enough to keep all 4. Both are set before
    // the open, because the merge runs during it.
    struct Case {
        int rockType;
        int compress;
        int lines;
    } const cases[] = {{0, 0, 2}, {2, 0, 4}, {0, 1, 4}};
    for (const Case& c : cases) {
        CStovikDoc doc;
        doc.m_nRockType = c.rockType;
        doc.m_nRockCompress = c.compress;
        doc.OpenProject(Path("m.sch"));
        EXPECT_EQ(doc.LineCount(), c.lines) << c.rockType << " " << c.compress;
    }
}

// A bracketed path already in the title is replaced, not nested; a bare title gets the brackets
// appended.
TEST(StovikDocNames, Title) {
    EXPECT_EQ(stovik::ProjectTitle("Stovik[/old/a.sch]", "/new/b.sch"), "Stovik[/new/b.sch]");
    EXPECT_EQ(stovik::ProjectTitle("Stovik", "/x.sch"), "Stovik[/x.sch]");
}

}  // namespace stovik_doc_test
