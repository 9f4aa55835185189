/*
 * Runs the writers of needle files (.dat, .pat) and control files (.con, .cnt) on files in a
 * scratch folder and compares the bytes they leave with expected ones. The row tests fill a
 * PanelRow with ShowRowState, sometimes edit it, and store it with WriteBackRow. The document
 * tests open a project in CStovikDoc and call OnFileSave, which writes the needles and hands the
 * control file's form and base path to a callback. The needle writer and the 182-byte control
 * writer are also shown to refuse a missing file, so a test must lay down its target before a save
 * can succeed. Refusals are read from the message boxes that the fixture records.
 */
#include "stovik/core/write_back_row.h"

#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <optional>

#include "libs/simpanel/core/row_reading.h"
#include "platform/win/atomic_file.h"
#include "platform/win/message_box.h"
#include "platform/win/program_folder.h"
#include "stovik/core/machine_files_read.h"
#include "stovik/core/machine_files_write.h"
#include "stovik/core/stovik_doc.h"
#include "stovik/core/write_back_files.h"
#include "tests/stovik/core/machine_files_fixtures.h"
#include "tests/support/program_folder.h"
#include "tests/support/read_all.h"
#include "tests/support/temp_folder.h"

namespace write_back_test {

using namespace stovik_test;
using simpanel::PanelColumn;
using simpanel::PanelRow;
using stovik::ControlFileForm;
using stovik::CStovikDoc;
using zt_test::ScopedProgramFolder;
using zt_test::WriteBinaryFile;

// Shared by all tests here: a folder for the files and a recorder for message boxes. Both are
// members, so each test starts with its own.
class WriteBackTest : public ::testing::Test {
protected:
    std::string Path(const std::string& name) const { return m_dir / name; }
    // ASSERT_TRUE leaves only this helper, not the calling test: after a failed write the test
    // runs on, with the failure recorded.
    void Write(const std::string& name, const Bytes& bytes) {
        ASSERT_TRUE(WriteBinaryFile(Path(name), bytes));
    }
    // A missing file reads as empty Bytes, so a test that must tell an absent file from an empty
    // one asks FindPathNoCase instead.
    Bytes Read(const std::string& name) const { return zt_test::ReadAll(Path(name)).value_or(Bytes{}); }

    ScopedProgramFolder m_dir;
    zt::ScriptedMessageBoxes m_boxes;
};

// Copies the raw bytes over the struct, so `bytes` must hold at least sizeof(tagCNTLINE) of them;
// callers pass records of kCntLineSize.
tagCNTLINE Line(const Bytes& bytes) {
    tagCNTLINE line{};
    std::memcpy(&line, bytes.data(), sizeof line);
    return line;
}

TEST_F(WriteBackTest, PackedWriteOfSevenNeedlesKeepsWhatLiesAroundTheRows) {
    // 7 needles x 2 rows in an image of stride 8.
    Bytes image(16, 0);
    // Row 0 holds 1 to 7 and row 1 holds 15 down to 9. Bytes 7 and 15 are stride padding and must
    // not reach the file as needles.
    for (int j = 0; j < 7; ++j) {
        image[static_cast<size_t>(j)] = static_cast<uint8_t>(j + 1);
        image[static_cast<size_t>(8 + j)] = static_cast<uint8_t>(15 - j);
    }
    Bytes old(16 + 8 + 3, 0x77);  // head filler, rows, a tail of 3 bytes
    Write("p.dat", old);
    ASSERT_TRUE(stovik::WriteDatPacked(Path("p"), 7, 2, {image, 8}));
    // The head takes width 7 and height 2 as little-endian words and keeps its other 12 bytes. Two
    // needles share a byte, the first in the high nibble: 1, 2 give 0x12. The seventh needle has
    // no partner, so its row ends in 0x70, and the next row starts on a new byte.
    const Bytes want = {7, 0, 2, 0, 0x77, 0x77, 0x77, 0x77, 0x77, 0x77, 0x77, 0x77, 0x77, 0x77, 0x77, 0x77,
                        0x12, 0x34, 0x56, 0x70, 0xFE, 0xDC, 0xBA, 0x90, 0x77, 0x77, 0x77};
    EXPECT_EQ(Read("p.dat"), want);

    // The .pat rows start at max(width / 2, 16) and take (width + 1) / 2 bytes.
    Write("p.pat", Bytes(4, 0));
    ASSERT_TRUE(stovik::WritePatFile(Path("p"), 7, 2, {image, 8}));
    const Bytes pat = Read("p.pat");
    // max(7 / 2, 16) = 16 for the start, plus 2 rows of (7 + 1) / 2 = 4 bytes, gives 24: the
    // writer extends the 4-byte file.
    ASSERT_EQ(pat.size(), 24u);
    EXPECT_EQ(Bytes(pat.begin() + 16, pat.end()), Bytes(want.begin() + 16, want.begin() + 24));
}

TEST_F(WriteBackTest, ByteDatHoldsTheIndexInBothNibblesAndReadsBack) {
    const Bytes image = {5, 0, 15, 1};
    Write("p.dat", Bytes(8, 0xEE));
    ASSERT_TRUE(stovik::WriteDatBytes(Path("p"), 2, 2, {image, 2}));
    // Four head bytes hold width and height, then each needle takes one byte of index * 0x11: 5
    // becomes 0x55 and 15 becomes 0xFF. The old 0xEE filler is completely replaced, as 4 + 2 * 2
    // is the whole file.
    EXPECT_EQ(Read("p.dat"), (Bytes{2, 0, 2, 0, 0x55, 0x00, 0xFF, 0x11}));
    const auto rows = stovik::ParseDatBytes(Read("p.dat"));
    ASSERT_TRUE(rows);
    EXPECT_EQ(rows->rows, image);
}

// A writer that fails must leave the disk as it was: no new file when the target is missing, and
// no partly written one when the image is too short.
TEST_F(WriteBackTest, NeedleWritersNeitherCreateFilesNorReadPastTheImage) {
    const Bytes image(4, 1);
    EXPECT_FALSE(stovik::WriteDatBytes(Path("none"), 2, 2, {image, 2}));
    EXPECT_FALSE(zt::FindPathNoCase(Path("none.dat")));
    Write("p.dat", Bytes(8, 0));
    // 2 needles x 3 rows need 6 cells and the image has 4. The file stays all zero, head included,
    // so the size is checked before the first byte is written.
    EXPECT_FALSE(stovik::WriteDatBytes(Path("p"), 2, 3, {image, 2}));  // image holds 2 rows
    EXPECT_EQ(Read("p.dat"), Bytes(8, 0));
    ASSERT_EQ(m_boxes.shown.size(), 2u);
    EXPECT_EQ(m_boxes.shown[0].text, "创建花样文件失败");
    EXPECT_EQ(m_boxes.shown[1].text, "写花样数据失败");
}

// Controller type, machine kind and project version together decide the file pair. Each case opens
// a project with its matching files, saves a new image and checks both the form passed to the
// callback and the needle file's format.
TEST_F(WriteBackTest, SaveChoosesTheWritersOfTheLoadedFiles) {
    // `form` is the control form the callback must receive; nullopt marks a controller type whose
    // save is refused with a message.
    struct Case { uint8_t type, kind, version; const char* needles; const char* control;
                  std::optional<ControlFileForm> form; };
    const Case cases[] = {
        {0, 1, 5, "p.dat", "p.con", ControlFileForm::Con182},
        {5, 1, 3, "p.dat", "p.con", ControlFileForm::Con182},  // old projects keep their pair
        {5, 1, 5, "p.dat", "p.con", ControlFileForm::Con128},
        {0, 2, 5, "p.dat", "p.con", ControlFileForm::Con128},
        {1, 2, 5, "p.pat", "p.cnt", ControlFileForm::CntType1},
        {2, 1, 5, "p.pat", "p.cnt", ControlFileForm::CntType2},
        {3, 2, 5, "p.pat", "p.cnt", std::nullopt},
    };
    for (const Case& c : cases) {
        // The cases reuse the names p.dat, p.con, p.pat and p.cnt, so a file left from the case
        // before could be opened in place of this one's.
        std::filesystem::remove_all(m_dir.Path());
        std::filesystem::create_directories(m_dir.Path());
        // The 182-byte control form goes with a .dat of one byte per needle; the other forms go
        // with packed needles.
        const bool bytes = c.form == ControlFileForm::Con182;
        const bool pat = c.type >= 1 && c.type <= 4;
        Write("p.sch", Header(c.type, c.kind, c.version));
        Write(c.needles, bytes ? DatBytes(4, 2, Cells(4, 2)) : PackedNeedleFile(4, 2, Cells(4, 2), 16));
        Write(c.control, bytes ? Con182({ConRecord()}) : Con128({Record128(1, 2)}));
        CStovikDoc doc;
        doc.m_nRockCompress = 1;
        doc.OpenProject(Path("p.sch"));
        ASSERT_EQ(doc.LineCount(), 1) << int(c.type);
        // Drops whatever opening the project showed, so that the counts below cover the save
        // alone.
        m_boxes.shown.clear();

        const Bytes image = {9, 9, 9, 9, 6, 6, 6, 6};
        std::vector<std::pair<ControlFileForm, std::string>> saved;
        // The callback only notes its arguments and writes no control file, so this test covers
        // the choice of form and the needle file.
        doc.OnFileSave({image, 4}, [&](ControlFileForm f, const std::string& b) { saved.emplace_back(f, b); });
        if (!c.form) {
            EXPECT_TRUE(saved.empty());
            ASSERT_EQ(m_boxes.shown.size(), 1u);
            EXPECT_EQ(m_boxes.shown[0].text, "未知的系统类型");
            continue;
        }
        EXPECT_TRUE(m_boxes.shown.empty()) << int(c.type);
        ASSERT_EQ(saved.size(), 1u);
        EXPECT_EQ(saved[0].first, *c.form) << int(c.type) << "/" << int(c.kind);
        // The base path comes without extension; the control writer adds its own.
        EXPECT_EQ(saved[0].second, Path("p"));
        const Bytes needles = Read(c.needles);
        const auto rows = bytes ? stovik::ParseDatBytes(needles)
                                : pat ? stovik::ParsePatFile(needles) : stovik::ParseDatPacked(needles);
        ASSERT_TRUE(rows) << int(c.type);
        EXPECT_EQ(rows->rows, image);
    }
    // A document that never opened a project has no files to save to, so the callback must not
    // run.
    CStovikDoc empty;
    bool called = false;
    empty.OnFileSave({}, [&](ControlFileForm, const std::string&) { called = true; });
    EXPECT_FALSE(called);
}

// A compile (or any other program) that rewrote the machine files after they were
// opened owns them: saving the program as it was loaded would put the old needle rows
// and control lines over the new files. The save writes nothing and says why; once the
// simulation saved them itself, it saves again.
TEST_F(WriteBackTest, SaveLeavesMachineFilesRewrittenSinceTheyWereOpened) {
    const Bytes dat = PackedNeedleFile(4, 1, Cells(4, 1), 16);
    const Bytes con = Con128({Record128(1, 1)});
    const Bytes newDat = PackedNeedleFile(6, 2, Cells(6, 2), 16);
    const Bytes newCon = Con128({Record128(5, 2), Record128(6, 2)});
    // `datOnDisk` has a value in every case, and the checks below dereference it without asking;
    // only `conOnDisk` may be nullopt.
    struct Case {
        const char* what;
        std::optional<Bytes> datOnDisk, conOnDisk;  // nullopt: the file was removed
        const char* named;                         // the file the message names
    };
    // When both files changed, the message names the needle file. The last case keeps the file
    // length and changes only the contents, so comparing sizes would not be enough to notice it.
    const Case cases[] = {
        {"needle file recompiled", newDat, con, "p.dat"},
        {"control file recompiled", dat, newCon, "p.con"},
        {"both recompiled", newDat, newCon, "p.dat"},
        {"control file removed", dat, std::nullopt, "p.con"},
        {"same length, other bytes", dat, Con128({Record128(2, 1)}), "p.con"},
    };
    // A fresh project folder with the files as compiled, opened.
    const auto open = [&](CStovikDoc& doc) {
        std::filesystem::remove_all(m_dir.Path());
        std::filesystem::create_directories(m_dir.Path());
        Write("p.sch", Header(0, 2));
        Write("p.dat", dat);
        Write("p.con", con);
        doc.m_nRockCompress = 1;
        doc.OpenProject(Path("p.sch"));
        m_boxes.shown.clear();
    };
    const Bytes image = {9, 9, 9, 9};
    for (const Case& c : cases) {
        CStovikDoc doc;
        open(doc);
        ASSERT_EQ(doc.LineCount(), 1) << c.what;
        // Replaces the files behind the open document's back, as a compile would.
        if (c.datOnDisk) Write("p.dat", *c.datOnDisk);
        if (c.conOnDisk) Write("p.con", *c.conOnDisk);
        else std::filesystem::remove(Path("p.con"));

        bool controlSaved = false;
        // Really saves the control lines if it is called, so an unwanted call would also show up
        // in the contents of p.con below.
        doc.OnFileSave({image, 4}, [&](ControlFileForm form, const std::string& base) {
            controlSaved = stovik::SaveControlFile(form, base, doc.m_pLines);
        });
        EXPECT_FALSE(controlSaved) << c.what;
        EXPECT_EQ(Read("p.dat"), *c.datOnDisk) << c.what;
        if (c.conOnDisk) EXPECT_EQ(Read("p.con"), *c.conOnDisk) << c.what;
        else EXPECT_FALSE(zt::FindPathNoCase(Path("p.con"))) << c.what;
        ASSERT_EQ(m_boxes.shown.size(), 1u) << c.what;
        EXPECT_EQ(m_boxes.shown[0].text, std::string("机器文件在打开后已被改写, 未保存: ") + Path(c.named))
            << c.what;
        EXPECT_EQ(m_boxes.shown[0].caption, "信息");
    }

    // Unchanged files save, and the files the save wrote save again.
    CStovikDoc doc;
    open(doc);
    // The second pass matters: the first save changes both files itself, and unless the document
    // takes note of their new contents, it would refuse the next save as a foreign rewrite.
    for (const Bytes& row : {Bytes{9, 9, 9, 9}, Bytes{3, 3, 3, 3}}) {
        int saves = 0;
        doc.OnFileSave({row, 4}, [&](ControlFileForm form, const std::string& base) {
            saves += stovik::SaveControlFile(form, base, doc.m_pLines) ? 1 : 0;
        });
        EXPECT_EQ(saves, 1);
        const auto rows = stovik::ParseDatPacked(Read("p.dat"));
        ASSERT_TRUE(rows);
        EXPECT_EQ(rows->rows, row);
    }
    EXPECT_TRUE(m_boxes.shown.empty());
}

// A kind-2 record without the sixteen-carrier mark, as a .con of controller type 0 holds.
Bytes Kind2Record() {
    Bytes r = Record128(3, 3);
    r[2] = 8;   r[6] = 0;    // knit, its copy not yet equal
    r[12] = 30; r[16] = 31;  // an action without display code
    r[22] = 1;  r[26] = 1;
    r[32] = 11; r[36] = 0;   // display code 11 stores nothing: both bytes stay
    r[80] = 0x80; r[83] = 0x80; r[86] = 0x55; r[89] = 0x66;
    r[95] = 0x85; r[96] = 0x81;
    r[98] = 0;
    r[105] = 3; r[106] = 0;
    r[111] = 0;
    r[113] = 0x12; r[117] = 0x34;  // a merged pass's racking
    return r;
}

TEST_F(WriteBackTest, SteppingOverAnUneditedRowChangesOnlyTheListedBytes) {
    const Bytes before = Kind2Record();
    tagCNTLINE line = Line(before);
    PanelRow state;
    state.columns[1].upper.code = 6;  // the previous row's code
    const uint32_t system = 0x02000000;  // type 0, kind 2
    stovik::ShowRowState(state, line, line, 1, system, true);
    ASSERT_EQ(state.columnCount, 2);
    EXPECT_EQ(state.columns[0].system, 2);  // odd row, start bit clear: system 2 first
    EXPECT_EQ(state.Button(1520), 4);       // clamp 3 as the set {3}
    // Nothing was edited between show and store, so every difference from `before` comes from the
    // normalising that WriteBackRow does.
    stovik::WriteBackRow(state, line, system);

    // Byte 6 becomes equal to byte 2, its copy. Without the mark in byte 98, the bits in 80 and 83
    // do not count as carriers 9-16; they are cleared as the mark 0xAA is set. Bytes 95 and 96
    // lose bit 7, and clamp number 3 becomes the set bit 1 << 2 = 4. Bytes 12, 16, 32 and 36 stay,
    // as their codes have nothing to store.
    Bytes want = before;
    want[6] = 8;
    want[80] = 0;
    want[83] = 0;
    want[95] = 0x05;
    want[96] = 0x01;
    want[98] = 0xAA;
    want[105] = 4;
    EXPECT_EQ(zt_test::RecordBytes(line), want);

    // On controller type 5 the racking button carries the second racking too.
    tagCNTLINE five = Line(before);
    // The top byte of the system word holds the controller type in its high nibble and the machine
    // kind in its low one: 0x52 is type 5, kind 2.
    stovik::ShowRowState(state, five, five, 2, 0x52000000, false);
    EXPECT_EQ(static_cast<uint32_t>(state.Button(1507)),
              (0x1234u << 16) | (uint32_t{before[100]} << 8) | before[101]);
    state.Button(1507) = 0xC003;  // edited in the racking dialog
    // The button is stored as a whole: 0xC003 has an empty upper half, so the second racking in
    // bytes 113 and 117 is cleared while bytes 100 and 101 take 0xC0 and 0x03.
    stovik::WriteBackRow(state, five, 0x52000000);
    EXPECT_EQ(zt_test::RecordBytes(five)[113], 0);
    EXPECT_EQ(zt_test::RecordBytes(five)[117], 0);
    EXPECT_EQ(zt_test::RecordBytes(five)[100], 0xC0);
    EXPECT_EQ(zt_test::RecordBytes(five)[101], 0x03);
}

// Starts from an all-zero record, so each non-zero byte checked below comes from the edits to
// system 2 or to the row's parameters.
TEST_F(WriteBackTest, EditsOfAKindTwoColumnReachTheirBytes) {
    tagCNTLINE line = Line(Bytes(kCntLineSize, 0));
    PanelRow state;
    stovik::ShowRowState(state, line, line, 2, 0x02000000, false);
    PanelColumn& c = state.columns[1];
    ASSERT_EQ(c.system, 2);
    c.bottomRow = 300;
    c.topRow = 7;
    c.lower.Choose(4);  // 翻针,接针 -> 6
    c.upper.Choose(9);  // 挑半目 -> 16
    // Index 0 lands in bit 0 of byte 23 and index 9 in bit 1 of byte 24. Carriers run the other
    // way: carrier 1 is bit 7 of its byte.
    c.lowerInner[0] = c.lowerInner[9] = true;
    c.upperOuter[15] = true;
    c.carriers[0] = c.carriers[8] = c.carriers[15] = true;  // carriers 1, 9 and 16
    state.repeatFirst = 0x0102;
    state.Button(1506) = 1;
    state.Button(1516) = 1;
    stovik::WriteBackRow(state, line, 0x02000000);
    const Bytes got = zt_test::RecordBytes(line);
    EXPECT_EQ(zt::GetU16LE(&got[20]), 300);
    EXPECT_EQ(zt::GetU16LE(&got[30]), 7);
    // An action is stored twice, four bytes apart (22 and 26, 32 and 36), and both copies must
    // agree.
    EXPECT_EQ(got[22], 6);
    EXPECT_EQ(got[26], 6);
    EXPECT_EQ(got[32], 16);
    EXPECT_EQ(got[36], 16);
    EXPECT_EQ(got[23], 0x01);
    EXPECT_EQ(got[24], 0x02);
    EXPECT_EQ(got[38], 0x80);
    EXPECT_EQ(got[84], 0x80);  // carrier 1
    EXPECT_EQ(got[83], 0x81);  // carriers 9 and 16
    EXPECT_EQ(got[116], 0x11);
    EXPECT_EQ(zt::GetU16LE(&got[122]), 0x0102);
    // A one-system machine stores the parameters only.
    tagCNTLINE one = Line(Bytes(kCntLineSize, 0));
    // The same edited state is stored with kind 1. Its column codes must not reach byte 22, yet
    // the sixteen-carrier mark is still set.
    stovik::WriteBackRow(state, one, 0x01000000);
    EXPECT_EQ(zt_test::RecordBytes(one)[22], 0);
    EXPECT_EQ(zt_test::RecordBytes(one)[98], 0xAA);
}

TEST_F(WriteBackTest, ActionBytesSurviveTheirDisplayCodes) {
    for (int action = 0; action < 256; ++action) {
        const int code = simpanel::DisplayCode(static_cast<uint8_t>(action));
        // A negative code means the action has no display code, so there is nothing to put back.
        if (code < 0) continue;
        uint8_t rec[kCntLineSize] = {};
        rec[2] = static_cast<uint8_t>(action);
        // The record already holds the action, and storing its own code again must leave the byte
        // alone. This is what lets a row be shown and stored without losing its action.
        stovik::PutAction(rec, code, 2);
        EXPECT_EQ(rec[2], action) << "display code " << code;
    }
}

// The write-back turns the clamp number into a set and the 182-byte writer turns it back, so the
// round trip must end in the same file even though the record in memory has changed.
TEST_F(WriteBackTest, OneSystemRecordKeepsItsFieldsThroughAWriteBackAndASave) {
    Bytes record = ConRecord();
    record[74] = 0;  // carriers 1 and 3 only
    Write("p.sch", Header(0, 1));
    Write("p.dat", DatBytes(4, 2, Cells(4, 2)));
    Write("p.con", Con182({record}));
    CStovikDoc doc;
    doc.m_nRockCompress = 1;
    doc.OpenProject(Path("p.sch"));
    ASSERT_EQ(doc.LineCount(), 1);
    const Bytes loaded = zt_test::RecordBytes(doc.m_pLines[0]);

    PanelRow state;
    stovik::ShowRowState(state, doc.m_pLines[0], doc.m_pLines[0], 1, doc.m_dwSystem, false);
    stovik::WriteBackRow(state, doc.m_pLines[0], doc.m_dwSystem);
    ASSERT_EQ(zt_test::RecordBytes(doc.m_pLines[0])[105], 0x04);  // clamp 3 now a set
    ASSERT_TRUE(stovik::SaveControlFile(ControlFileForm::Con182, Path("p"), doc.m_pLines));
    EXPECT_EQ(Read("p.con"), Con182({record}));  // every byte as the compiler wrote it

    CStovikDoc again;
    again.m_nRockCompress = 1;
    again.OpenProject(Path("p.sch"));
    ASSERT_EQ(again.LineCount(), 1);
    // `loaded` was taken before the write-back, so this compares two fresh loads and not the
    // normalised record.
    EXPECT_EQ(zt_test::RecordBytes(again.m_pLines[0]), loaded);
}

TEST_F(WriteBackTest, SixteenCarrierRowKeepsCarriersOneToEightIn182Bytes) {
    Bytes line(kCntLineSize, 0);
    line[80] = 0xFF;  // carriers 9-16
    line[81] = 0x41;  // carriers 2 and 8
    line[98] = 0xAA;
    line[105] = 0x0C;  // clamps 3 and 4: the lowest is kept
    line[100] = 0x91;  // right, half a needle over
    line[101] = 0x43;
    uint8_t out[kConLineSize] = {};
    stovik::ConvertToConLine(Line(line), out);
    // Bit 7 stands for carrier 1, so 0x41 lists carriers 2 and 8. The list is written twice, and
    // carriers 9-16 from byte 80 appear in neither copy.
    EXPECT_EQ(Bytes(out + 70, out + 78), (Bytes{2, 8, 0, 0, 0, 0, 0, 0}));
    EXPECT_EQ(Bytes(out + 78, out + 86), (Bytes{2, 8, 0, 0, 0, 0, 0, 0}));
    EXPECT_EQ(out[6], 3);
    EXPECT_EQ(out[162], 0x40);
    EXPECT_EQ(out[163], 0xC3);
}

TEST_F(WriteBackTest, MergedLinesAreNotWrittenAsOneSystemRecords) {
    // Two records on disk, so the first call below has the right count and can only fail for its
    // merged line.
    Write("p.con", Con182({ConRecord(), ConRecord()}));
    const Bytes before = Read("p.con");
    Bytes merged(kCntLineSize, 0);
    merged[40] = 5;  // a second pass in system 3
    EXPECT_FALSE(stovik::SaveConFile182(Path("p"), {Line(merged), Line(Bytes(kCntLineSize, 0))}));
    EXPECT_FALSE(stovik::SaveConFile182(Path("p"), {Line(Bytes(kCntLineSize, 0))}));  // count differs
    EXPECT_FALSE(stovik::SaveConFile182(Path("none"), {}));
    EXPECT_EQ(Read("p.con"), before);
    // Each refusal shows one message: the first two calls fail on the data, the third on the
    // missing file.
    ASSERT_EQ(m_boxes.shown.size(), 3u);
    EXPECT_EQ(m_boxes.shown[0].text, "写控制数据失败");
    EXPECT_EQ(m_boxes.shown[2].text, "创建控制文件失败");
    EXPECT_FALSE(zt::FindPathNoCase(Path("none.con")));
}

TEST_F(WriteBackTest, Con128KeepsItsHeadAndRenewsCheckBytes) {
    Bytes file = Con128({Record128(1, 3), Record128(2, 3), Record128(3, 3)});
    // Values in the head that the writer has to carry over unchanged.
    file[4] = 0xAA;
    file[5] = 1;
    file[6] = 1;
    Write("p.con", file);
    Bytes edited = Record128(9, 3);
    ASSERT_TRUE(stovik::SaveConFile128(Path("p"), {Line(edited), Line(Record128(2, 3))}));
    const Bytes got = Read("p.con");
    // 384 bytes are the head and two records: the file is cut to the lines given, where it held
    // three records before.
    ASSERT_EQ(got.size(), 128u * 3);  // the third, stale record is gone
    EXPECT_EQ(Bytes(got.begin(), got.begin() + kCntFileHead), Bytes(file.begin(), file.begin() + kCntFileHead));
    for (size_t at = kCntFileHead; at < got.size(); at += kCntLineSize) {
        // The check byte makes the XOR over a whole record 0, so it has to be worked out again
        // whenever any other byte changes.
        uint8_t sum = 0;
        for (size_t i = 0; i < kCntLineSize; ++i) sum ^= got[at + i];
        EXPECT_EQ(sum, 0) << at;
    }
    const auto lines = stovik::ParseCon128(got);
    ASSERT_TRUE(lines);
    Bytes first = zt_test::RecordBytes((*lines)[0]);
    // Byte 118 is the renewed check byte and may differ from the one in `edited`, so it is
    // levelled before the comparison.
    first[118] = edited[118];
    EXPECT_EQ(first, edited);
}

TEST_F(WriteBackTest, CntWritersOfTypesOneAndTwo) {
    Bytes line(kCntLineSize, 0);
    line[81] = 0x01;
    line[84] = 0xC0;
    line[95] = 0x05;
    line[96] = 0x06;
    line[100] = 0xC5;  // left; low nibble bits 0 and 2
    line[102] = 7;     // second density
    line[113] = 0x02;
    zt::PutU16LE(&line[122], 5);
    zt::PutU16LE(&line[124], 9);
    line[126] = 4;
    Write("p.cnt", Con128({Record128(0, 1)}));
    const Bytes old = Read("p.cnt");
    const Bytes head(old.begin(), old.begin() + kCntFileHead);

    const std::vector<tagCNTLINE> lines = {Line(line)};
    ASSERT_TRUE(stovik::SaveCntFileType1(Path("p"), lines));
    // Carrier bytes are mirrored for the file: 0x01 becomes 0x80 and 0xC0 becomes 0x03. Bytes 95,
    // 96 and 113 gain bit 7, and the low nibble of byte 100 goes from 0101 to 0010.
    Bytes want1 = line;
    want1[81] = 0x80;
    want1[84] = 0x03;
    want1[95] = 0x85;
    want1[96] = 0x86;
    want1[100] = 0xC2;
    want1[113] = 0x82;
    want1[117] = 4;  // the loop from line 5, as the controller keeps it
    want1[118] = 0;
    want1[119] = 4;
    // Clears the tail first, because byte 125 inside it then takes the second density from byte
    // 102.
    for (int i = 122; i < kCntLineSize; ++i) want1[static_cast<size_t>(i)] = 0;
    want1[125] = 7;
    Bytes file1 = head;
    file1.insert(file1.end(), want1.begin(), want1.end());
    EXPECT_EQ(Read("p.cnt"), file1);
    // Conversion must work on a copy: mirroring the panel's own records would turn the carrier
    // bits back on the next save.
    EXPECT_EQ(zt_test::RecordBytes(lines[0]), line);  // the panel's records stay as they were

    ASSERT_TRUE(stovik::SaveCntFileType2(Path("p"), lines));
    // Type 2 mirrors the carriers and sets bit 7 as type 1 does, but leaves bytes 117 to 119 alone
    // and does not repeat the second density in byte 125.
    Bytes want2 = line;
    want2[81] = 0x80;
    want2[84] = 0x03;
    want2[95] = 0x85;
    want2[96] = 0x86;
    want2[100] = 0xC5;  // bit 3 is already clear
    want2[113] = 0x82;
    for (int i = 122; i < kCntLineSize; ++i) want2[static_cast<size_t>(i)] = 0;
    Bytes file2 = head;
    file2.insert(file2.end(), want2.begin(), want2.end());
    EXPECT_EQ(Read("p.cnt"), file2);
    ASSERT_TRUE(stovik::SaveCntFileType2(Path("p"), lines));
    EXPECT_EQ(Read("p.cnt"), file2);  // a second save writes the same file

    // 0xC5 had bit 3 clear already and could not show the change; here 1000 1011 becomes 1000
    // 0011, which is 0x83.
    line[100] = 0x8B;  // type 2 clears bit 3
    ASSERT_TRUE(stovik::SaveCntFileType2(Path("p"), {Line(line)}));
    EXPECT_EQ(Read("p.cnt")[kCntFileHead + 100], 0x83);
}

}  // namespace write_back_test
