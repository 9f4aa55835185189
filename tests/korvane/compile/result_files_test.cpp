/*
 * Runs the steps that follow a compile on real files in a temporary folder: packing the needle
 * file, rewriting the control file for a single lock, stamping its check bytes, and closing the
 * host. Most tests go through the fixture's Finish, which converts first and then ends the compile
 * with the result bit cleared if the conversion failed. The later tests call the two control-file
 * functions directly to pin down single bytes. Message boxes and host calls are recorded, so the
 * tests can also show that nothing was reported.
 */
#include "korvane/compile/result_files.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include "korvane/compile/compile_host.h"
#include "korvane/document/korvane_doc.h"
#include "libs/machine_records/control_records.h"
#include "platform/win/atomic_file.h"
#include "platform/win/message_box.h"
#include "tests/support/read_all.h"
#include "tests/support/temp_folder.h"

using ulmo::ULMO_RET_FILES;
using ulmo::ULMO_RET_WARNINGS;

namespace result_files_test {

using korvane::CKorvaneDoc;
using korvane::CompileOutcome;
using korvane::InfoColour;
using Bytes = std::vector<uint8_t>;

constexpr const char* kConverting = "文件转换中...";
constexpr const char* kConverted = "文件转换成功";
constexpr const char* kConvertFailed = "文件转换失败";

// Counts are collected in a list, so an empty list proves that SetWarnCount was not called and a
// repeated call would show. The colour is checked on arrival, since a failed conversion too is
// reported in the normal colour.
class RecordingHost : public korvane::CCompileHost {
public:
    void ShowMode(int) override {}
    void Hide() override { hidden = true; }
    void StepProgress() override {}
    void ShowCloseButton() override {}
    void AddLine(const std::string& text, InfoColour colour) override {
        lines.push_back(text);
        EXPECT_EQ(colour, InfoColour::Normal) << text;
    }
    void SetWarnCount(int count) override { warnCounts.push_back(count); }
    bool CloseAfterSuccess() const override { return closeAfterSuccess; }
    bool ShoeKnitting() const override { return false; }
    zt::MessageTarget* OutputWindow() override { return nullptr; }

    std::vector<std::string> lines;
    std::vector<int> warnCounts;
    bool hidden = false;
    bool closeAfterSuccess = false;
};

// A needle file of 40 needles and one row as the compiler writes it: wide enough that
// the packed needle file (rows from byte 16) and the ".pat" file (from byte 20) differ.
Bytes LibraryDat() {
    // Width 40 and height 1, each as two bytes with the low one first, then one byte per needle.
    // The codes run from 0 to 15 and stay within half a byte, which the packing relies on.
    Bytes dat = {40, 0, 1, 0};
    for (int i = 0; i < 40; ++i) dat.push_back(static_cast<uint8_t>(i % 16));
    return dat;
}

Bytes ConvertedDat(size_t rowStart) {
    Bytes out(rowStart, 0);
    out[0] = 40;
    out[2] = 1;
    // Two needles share a byte, the first in the high half: codes 0 and 1 give 0x01, 2 and 3 give
    // 0x23. The 40 needles take 20 bytes after the header.
    for (int i = 0; i < 40; i += 2)
        out.push_back(static_cast<uint8_t>((i % 16) << 4 | (i + 1) % 16));
    return out;
}

// Records of a control file, the head counted as record 0.
constexpr size_t kRecord = kCntLineSize;

// A control file of a head and `records` records with a different byte everywhere.
Bytes ControlFile(size_t records) {
    Bytes con(kRecord * (records + 1));
    // As 7 is odd, values repeat only after 256 bytes. Byte 128 holds 131 and byte 148 holds 15,
    // so an exchange of the two is visible.
    for (size_t i = 0; i < con.size(); ++i) con[i] = static_cast<uint8_t>(i * 7 + 3);
    return con;
}

// The machine kind of the option word: only a kind-2 machine has a cam lock.
int OptionKind(int kind, bool camLock) { return camLock ? 2 : kind; }

// A record whose check byte is the XOR of its other bytes gives 0 here, so the tests need not work
// out the check byte itself.
uint8_t XorOf(const Bytes& file, size_t record) {
    uint8_t x = 0;
    for (size_t i = 0; i < kRecord; ++i) x ^= file[record * kRecord + i];
    return x;
}

class ResultFilesTest : public ::testing::Test {
protected:
    // A missing file reads as empty, so tests that care about the difference also ask Exists.
    static Bytes Read(const std::string& path) { return zt_test::ReadAll(path).value_or(Bytes{}); }
    static bool Exists(const std::string& path) { return std::filesystem::exists(path); }
    // A failed ASSERT leaves only this helper, not the test that called it; the test goes on and
    // is still marked as failed.
    static void Write(const std::string& path, const Bytes& bytes) {
        ASSERT_TRUE(zt_test::WriteBinaryFile(path, bytes)) << path;
    }

    static CKorvaneDoc Doc(uint32_t flags = 0) {
        CKorvaneDoc doc;
        doc.SetMachineFlags(flags);
        return doc;
    }

    // The needle file as the library leaves it: written, and held for the conversion.
    void WriteNeedleFile(const Bytes& dat) {
        Write(m_base + ".dat", dat);
        m_needle = dat;
    }

    // As a compile does it: the conversions of a passed run, then its end.
    int Finish(CKorvaneDoc& doc, CompileOutcome outcome) {
        // The outcome is a copy, so its mask can be changed here. Clearing the files bit after a
        // failed conversion makes FinishResultFiles treat the run like a failed compile. That call
        // gets no path, so the work on the files belongs to the conversion.
        outcome.needleFile = m_needle;
        if ((outcome.mask & ULMO_RET_FILES) != 0 &&
            !korvane::ConvertResultFiles(doc, m_base, nullptr, outcome, m_host))
            outcome.mask &= ~ULMO_RET_FILES;
        return korvane::FinishResultFiles(doc, outcome, m_host);
    }

    // The folder must be declared before m_base, which is built from it during construction.
    zt_test::TempFolder m_folder;
    std::string m_base = m_folder / "panel";
    RecordingHost m_host;
    zt::ScriptedMessageBoxes m_boxes;
    Bytes m_needle;
};

TEST_F(ResultFilesTest, ConversionTable) {
    enum Expect { Untouched, PackedDat, PatAndSet };
    struct Case {
        int kind;
        bool camLock;
        int type;
        Expect expect;
    };
    // Types 1 to 4 turn the needle file into ".PAT" and ".SET". Type 0 is packed in place except
    // on kind 1 without a cam lock, and type 5 is packed on kind 1 but left alone on kind 2. Types
    // 6 and 15 are not converted.
    const Case cases[] = {
        {1, true, 0, PackedDat},   {1, true, 5, PackedDat},    {1, true, 1, PatAndSet},
        {1, true, 4, PatAndSet},   {1, false, 0, Untouched},   {1, false, 5, PackedDat},
        {1, false, 2, PatAndSet},  {1, false, 3, PatAndSet},   {2, false, 0, PackedDat},
        {3, false, 0, PackedDat},  {2, false, 1, PatAndSet},   {4, false, 4, PatAndSet},
        {2, false, 5, Untouched},  {2, false, 6, Untouched},   {1, false, 15, Untouched},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message()
                     << "kind " << c.kind << " lock " << c.camLock << " type " << c.type);
        // Starting each case with an empty folder keeps a ".SET" or ".PAT" of the case before from
        // passing for a result of this one.
        std::filesystem::remove_all(m_folder.Path());
        std::filesystem::create_directory(m_folder.Path());
        WriteNeedleFile(LibraryDat());
        // A converted file an earlier compile left: a conversion replaces or removes it.
        const Bytes stale = {1, 2, 3};
        ASSERT_TRUE(zt_test::WriteBinaryFile(m_base + ".PAT", stale));
        m_host.lines.clear();

        CKorvaneDoc doc = Doc();
        const CompileOutcome outcome{ULMO_RET_FILES, c.kind, c.camLock, c.type,
                                     OptionKind(c.kind, c.camLock)};
        EXPECT_EQ(Finish(doc, outcome), 1);

        const std::vector<std::string> converted = {kConverting, kConverted};
        switch (c.expect) {
        case Untouched:
            EXPECT_EQ(Read(m_base + ".dat"), LibraryDat());
            EXPECT_EQ(Read(m_base + ".PAT"), stale);
            EXPECT_TRUE(m_host.lines.empty());
            break;
        case PackedDat:
            EXPECT_EQ(Read(m_base + ".dat"), ConvertedDat(16));
            EXPECT_FALSE(Exists(m_base + ".PAT"));
            EXPECT_EQ(m_host.lines, converted);
            break;
        case PatAndSet:
            EXPECT_FALSE(Exists(m_base + ".dat"));
            EXPECT_EQ(Read(m_base + ".PAT"), ConvertedDat(20));
            EXPECT_EQ(Read(m_base + ".SET"), Bytes(8192, 0));
            EXPECT_EQ(m_host.lines, converted);
            break;
        }
        if (c.expect != PatAndSet) {
            EXPECT_FALSE(Exists(m_base + ".SET"));
        }
    }
    EXPECT_TRUE(m_boxes.shown.empty());
}

TEST_F(ResultFilesTest, AFailedConversionKeepsTheLibraryFiles) {
    Bytes truncated = LibraryDat();
    // The header still promises 40 needles but 39 bytes follow, so the conversion has to refuse
    // the data.
    truncated.pop_back();
    WriteNeedleFile(truncated);
    Write(m_base + ".con", ControlFile(2));
    CKorvaneDoc doc = Doc(korvane::kOptSingleLock3);
    // With a warning stored and closing asked for, a run wrongly taken as passed would show a
    // count or hide the host.
    doc.Warnings().push_back({3, 4, 0});
    m_host.closeAfterSuccess = true;

    // A cam-locked kind-2 machine of type 0 would otherwise get the single-lock
    // rewrite and the check bytes.
    EXPECT_EQ(Finish(doc, {ULMO_RET_FILES, 1, true, 0, 2}), 0);
    EXPECT_EQ(m_host.lines, (std::vector<std::string>{kConverting, kConvertFailed}));
    EXPECT_EQ(Read(m_base + ".dat"), truncated);
    EXPECT_EQ(Read(m_base + ".con"), ControlFile(2));
    EXPECT_FALSE(Exists(m_base + ".PAT"));
    EXPECT_TRUE(m_host.warnCounts.empty());
    EXPECT_FALSE(m_host.hidden);
}

TEST_F(ResultFilesTest, AnUnwritableConvertedFileFailsTheConversionAndKeepsTheNeedleFile) {
    const struct {
        const char* blocked;  // a folder of the file's name
        int kind;
        int type;
        std::vector<std::string> boxes;
    } cases[] = {{".SET", 2, 3, {"写日系展开数据失败"}}, {".PAT", 1, 2, {}}};
    // A folder under the target's name makes the write fail. A failed ".SET" also shows a box, a
    // failed ".PAT" just the failure line. These types normally remove the ".dat" file, so it must
    // not go before both new files are written.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.blocked);
        std::filesystem::remove_all(m_folder.Path());
        std::filesystem::create_directory(m_folder.Path());
        m_host.lines.clear();
        m_boxes.shown.clear();
        WriteNeedleFile(LibraryDat());
        std::filesystem::create_directory(m_base + c.blocked);
        CKorvaneDoc doc = Doc();
        EXPECT_EQ(Finish(doc, {ULMO_RET_FILES, c.kind, false, c.type, c.kind}), 0);
        EXPECT_EQ(m_host.lines, (std::vector<std::string>{kConverting, kConvertFailed}));
        std::vector<std::string> shown;
        for (const auto& box : m_boxes.shown) shown.push_back(box.text);
        EXPECT_EQ(shown, c.boxes);
        EXPECT_TRUE(std::filesystem::is_directory(m_base + c.blocked));
        EXPECT_EQ(Read(m_base + ".dat"), LibraryDat());
    }
}

// The conversion packs what the library handed over, whatever lies on disk by then.
TEST_F(ResultFilesTest, TheConversionPacksTheLibrarysBytesNotTheFileOnDisk) {
    WriteNeedleFile(LibraryDat());
    // A valid file of one needle: had the conversion read the disk, the result would be one needle
    // wide instead of 40.
    Write(m_base + ".dat", Bytes{1, 0, 1, 0, 9});
    CKorvaneDoc doc = Doc();
    EXPECT_EQ(Finish(doc, {ULMO_RET_FILES, 2, false, 0, 2}), 1);
    EXPECT_EQ(Read(m_base + ".dat"), ConvertedDat(16));
}

TEST_F(ResultFilesTest, AFailedCompileLeavesEverything) {
    WriteNeedleFile(LibraryDat());
    Write(m_base + ".con", ControlFile(1));
    CKorvaneDoc doc = Doc();
    doc.Warnings().push_back({1, 1, 0});
    m_host.closeAfterSuccess = true;
    // Kind 2 with type 0 would be packed and stamped if the mask held the files bit; with mask 0
    // neither happens.
    EXPECT_EQ(Finish(doc, {0, 2, false, 0, 2}), 0);
    EXPECT_TRUE(m_host.lines.empty());
    EXPECT_EQ(Read(m_base + ".dat"), LibraryDat());
    EXPECT_EQ(Read(m_base + ".con"), ControlFile(1));
    EXPECT_TRUE(m_host.warnCounts.empty());
    EXPECT_FALSE(m_host.hidden);
}

TEST_F(ResultFilesTest, SingleLockRewriteNeedsOptionBit19AndTheConvertingRows) {
    struct Case {
        uint32_t flags;
        int kind;
        bool camLock;
        int type;
        bool rewritten;
    };
    // All four rows do pack the needle file, so the differences come from the option and the cam
    // lock alone. The third row shows that type 5 is not enough without the lock.
    const Case cases[] = {
        {korvane::kOptSingleLock3, 1, true, 5, true},
        {korvane::kOptSingleLock0, 1, true, 5, false},
        {korvane::kOptSingleLock3, 1, false, 5, false},
        {korvane::kOptSingleLock3, 2, false, 0, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message()
                     << "flags " << c.flags << " kind " << c.kind << " type " << c.type);
        WriteNeedleFile(LibraryDat());
        Write(m_base + ".con", ControlFile(1));
        CKorvaneDoc doc = Doc(c.flags);
        const CompileOutcome outcome{ULMO_RET_FILES, c.kind, c.camLock, c.type,
                                     OptionKind(c.kind, c.camLock)};
        ASSERT_EQ(Finish(doc, outcome), 1);
        const Bytes con = Read(m_base + ".con");
        ASSERT_EQ(con.size(), 256u);
        // Cam-system blocks 0 and 1 change places.
        EXPECT_EQ(con[kRecord] == ControlFile(1)[kRecord + 20], c.rewritten);
    }
}

TEST_F(ResultFilesTest, SingleLockThenCheckBytesOnACamLockedKind2Machine) {
    WriteNeedleFile(LibraryDat());
    Write(m_base + ".con", ControlFile(2));
    CKorvaneDoc doc = Doc(korvane::kOptSingleLock3);
    // The rewrite has to come before the check bytes. Exchanging bytes leaves a record's XOR as it
    // was, but moving a carrier in byte 121, such as 0x83 to 0x8B, changes it and would spoil a
    // check byte already written.
    ASSERT_EQ(Finish(doc, {ULMO_RET_FILES, 1, true, 0, 2}), 1);
    EXPECT_EQ(Read(m_base + ".dat"), ConvertedDat(16));
    const Bytes con = Read(m_base + ".con");
    ASSERT_EQ(con.size(), 384u);
    EXPECT_EQ(con[kRecord], ControlFile(2)[148]);
    EXPECT_EQ(con[4], 0xAA);
    EXPECT_EQ(XorOf(con, 1), 0);
    EXPECT_EQ(XorOf(con, 2), 0);
}

TEST_F(ResultFilesTest, AnUnwritableSingleLockRewriteIsReported) {
    // A name so long that no temporary file fits beside it.
    const std::string path = m_folder / std::string(247, 'c').append(".con");
    Write(path, ControlFile(1));
    // A failed write gives -1 and a box and leaves the old content whole; 0 stands for nothing to
    // do and 1 for a rewritten file.
    EXPECT_EQ(korvane::ConvertSingleLock(path), -1);
    ASSERT_EQ(m_boxes.shown.size(), 1u);
    EXPECT_EQ(m_boxes.shown[0].text, "单口锁定转换失败,请重新解译");
    EXPECT_EQ(m_boxes.shown[0].caption, "信息");
    EXPECT_EQ(Read(path), ControlFile(1));
}

TEST_F(ResultFilesTest, SingleLockLeavesAMissingControlFileMissing) {
    WriteNeedleFile(LibraryDat());
    CKorvaneDoc doc = Doc(korvane::kOptSingleLock3);
    // Type 2 gets no check bytes, so the rewrite is the one step here that looks for the control
    // file. Its absence does not fail the compile.
    EXPECT_EQ(Finish(doc, {ULMO_RET_FILES, 1, true, 2, 2}), 1);
    EXPECT_FALSE(Exists(m_base + ".con"));
    EXPECT_EQ(korvane::ConvertSingleLock(m_base + ".con"), 0);
    EXPECT_FALSE(Exists(m_base + ".con"));
}

TEST_F(ResultFilesTest, CheckBytesGoToTypeFiveAndToTypeZeroOfOptionKindTwo) {
    struct Case {
        int kind;
        bool camLock;
        int type;
        int optionKind;
        bool stamped;
    };
    // Type 5 is stamped whatever the kind, even on kind 2, where its needle file stays unpacked.
    // Type 0 depends on the option kind and not on the machine kind: kind 1 with a cam lock has
    // option kind 2 and is stamped, without the lock it is not.
    const Case cases[] = {
        {2, false, 5, 2, true},  {1, false, 5, 1, true},   {2, false, 0, 2, true},
        {1, true, 0, 2, true},   {1, false, 0, 1, false},  {3, false, 0, 3, false},
        {2, false, 1, 2, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "kind " << c.kind << " type " << c.type
                                        << " option kind " << c.optionKind);
        WriteNeedleFile(LibraryDat());
        Write(m_base + ".con", ControlFile(1));
        CKorvaneDoc doc = Doc();
        ASSERT_EQ(Finish(doc, {ULMO_RET_FILES, c.kind, c.camLock, c.type, c.optionKind}), 1);
        const Bytes con = Read(m_base + ".con");
        ASSERT_EQ(con.size(), 256u);
        // Unstamped, byte 4 keeps 4 * 7 + 3 = 31, so the condition is false.
        EXPECT_EQ(con[4] == 0xAA && XorOf(con, 1) == 0, c.stamped);
    }
}

TEST_F(ResultFilesTest, WarningCountAndClosingTheHost) {
    struct Case {
        tagUlmoRetMask mask;
        size_t warnings;
        bool closeAfterSuccess;
        std::vector<int> warnCounts;
        bool hidden;
    };
    // Without the files bit nothing is shown or closed. With it, the count follows the stored
    // warnings and not the warnings bit, while that bit is what keeps the host open despite
    // closeAfterSuccess.
    const Case cases[] = {
        {ULMO_RET_FILES, 0, true, {}, true},
        {ULMO_RET_FILES, 0, false, {}, false},
        {ULMO_RET_FILES | ULMO_RET_WARNINGS, 2, true, {2}, false},
        // Warnings in the vector without the flag still show their count.
        {ULMO_RET_FILES, 1, true, {1}, true},
        {ULMO_RET_WARNINGS, 2, true, {}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "mask " << c.mask << " warnings " << c.warnings);
        RecordingHost host;
        host.closeAfterSuccess = c.closeAfterSuccess;
        CKorvaneDoc doc = Doc();
        doc.Warnings().assign(c.warnings, tagWarnInfo{1, 1, 0});
        // Called without a conversion, so no files are needed; the result is the files bit alone,
        // with the warnings bit masked out.
        EXPECT_EQ(korvane::FinishResultFiles(doc, {c.mask, 1, false, 0, 1}, host),
                  static_cast<int>(c.mask & ULMO_RET_FILES));
        EXPECT_EQ(host.warnCounts, c.warnCounts);
        EXPECT_EQ(host.hidden, c.hidden);
    }
}

// ---- The single-lock rewrite of the records ----

TEST_F(ResultFilesTest, SingleLockSwapsEveryRecordButTheHead) {
    // Every byte of records 1 and 2 holds its own position; byte 98 marks type 5.
    Bytes con(3 * kRecord, 0xEE);
    for (size_t r = 1; r <= 2; ++r) {
        for (size_t i = 0; i < kRecord; ++i) con[r * kRecord + i] = static_cast<uint8_t>(i);
        con[r * kRecord + 98] = 0xAA;
        con[r * kRecord + 121] = 0x83;
    }
    Write(m_base + ".con", con);
    ASSERT_EQ(korvane::ConvertSingleLock(m_base + ".con"), 1);
    const Bytes out = Read(m_base + ".con");
    ASSERT_EQ(out.size(), con.size());
    EXPECT_EQ(Bytes(out.begin(), out.begin() + kRecord), Bytes(kRecord, 0xEE));

    // position -> the position its new byte came from (or the new value for 121)
    const std::pair<int, int> moved[] = {
        {0, 20},   {20, 0},   {4, 24},   {24, 4},   {10, 30},  {30, 10},  {18, 38},  {38, 18},
        {5, 9},    {9, 5},    {15, 19},  {19, 15},  {25, 29},  {29, 25},  {35, 39},  {39, 35},
        {45, 49},  {49, 45},  {55, 59},  {59, 55},  {65, 69},  {69, 65},  {75, 79},  {79, 75},
        {40, 40},  {44, 44},  {60, 60},  {78, 78},  {80, 83},  {81, 84},  {82, 85},  {83, 80},
        {84, 81},  {85, 82},  {86, 86},  {92, 102}, {102, 92}, {98, 0xAA}, {118, 118}, {121, 0x8B},
    };
    // As the bytes held their own positions, each value read back names its source. Byte 0 trades
    // with the byte 20 further on, 5 with 9, 80 to 82 with 83 to 85, and 92 with 102, while 40, 60
    // and 118 stay. Bytes 98 and 121 were overwritten above, so for them the table gives plain
    // values.
    for (size_t r = 1; r <= 2; ++r)
        for (const auto& [position, from] : moved)
            EXPECT_EQ(out[r * kRecord + position], from) << "record " << r << " byte " << position;
}

TEST_F(ResultFilesTest, SingleLockMovesTheCarrierOfTypeFiveRecords) {
    struct Case {
        uint8_t mark98;
        uint8_t carrier;
        uint8_t expected;
    };
    // The low five bits hold the carrier and move by 8 between 1 to 8 and 9 to 16: 0x83 is carrier
    // 3 and becomes 11, 0x90 is 16 and becomes 8. Carriers 0 and 17 stay. The bits above are kept,
    // as 0xE3 to 0xEB shows, and without the top bit or the 0xAA mark nothing moves.
    const Case cases[] = {
        {0xAA, 0x83, 0x8B}, {0xAA, 0x8B, 0x83}, {0xAA, 0x88, 0x90}, {0xAA, 0x90, 0x88},
        {0xAA, 0x91, 0x91}, {0xAA, 0x80, 0x80}, {0xAA, 0xE3, 0xEB}, {0xAA, 0x03, 0x03},
        {0x00, 0x83, 0x83},
    };
    for (const Case& c : cases) {
        Bytes con(256, 0);
        con[kRecord + 98] = c.mark98;
        con[kRecord + 121] = c.carrier;
        Write(m_base + ".con", con);
        ASSERT_EQ(korvane::ConvertSingleLock(m_base + ".con"), 1);
        EXPECT_EQ(Read(m_base + ".con")[kRecord + 121], c.expected) << int{c.carrier};
    }
}

TEST_F(ResultFilesTest, SingleLockLeavesAFileOfPartialRecords) {
    const Bytes con(200, 5);
    Write(m_base + ".con", con);
    // 200 bytes are one record and 72 bytes over. The rewrite turns such a file down without a
    // box, unlike the check bytes, which accept a partial last record.
    EXPECT_EQ(korvane::ConvertSingleLock(m_base + ".con"), 0);
    EXPECT_EQ(Read(m_base + ".con"), con);
    EXPECT_TRUE(m_boxes.shown.empty());
}

// ---- Check bytes ----

TEST_F(ResultFilesTest, CheckBytesInWholeRecordsAfterTheHead) {
    struct Case {
        size_t size;
        size_t stampedRecords;
    };
    // The head is not counted: 384 bytes are three records, so two are stamped, and 306 bytes hold
    // two whole ones, so one is. Seven bytes are the smallest file accepted, because byte 6 of the
    // head is written.
    const Case cases[] = {{kRecord, 0}, {384, 2}, {kRecord * 2 + 50, 1}, {7, 0}, {100, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.size);
        Bytes con(c.size);
        for (size_t i = 0; i < c.size; ++i) con[i] = static_cast<uint8_t>(i * 13 + 1);
        Write(m_base + ".con", con);
        ASSERT_EQ(korvane::StampConCheckBytes(m_base + ".con"), 1);

        Bytes expected = con;
        expected[4] = 0xAA;
        expected[5] = 0x01;
        expected[6] = 0x01;
        const Bytes out = Read(m_base + ".con");
        ASSERT_EQ(out.size(), c.size);
        for (size_t r = 1; r <= c.stampedRecords; ++r) {
            EXPECT_EQ(XorOf(out, r), 0) << "record " << r;
            // The check byte is copied from the result, since the XOR of 0 has just proved it; the
            // comparison below then covers the other bytes.
            expected[r * kRecord + 118] = out[r * kRecord + 118];
        }
        // Nothing else changes, the bytes of a partial last record included.
        EXPECT_EQ(out, expected);
    }
}

TEST_F(ResultFilesTest, CheckByteIsTheXorOfTheOther127Bytes) {
    Bytes con(256, 0);
    // 0x0F and 0xF0, the latter at byte 72 of record 1, give 0xFF. Had the old 0x55 been included,
    // the result would be 0xAA.
    con[kRecord] = 0x0F;
    con[200] = 0xF0;
    con[kRecord + 118] = 0x55;  // an old value does not take part
    Write(m_base + ".con", con);
    ASSERT_EQ(korvane::StampConCheckBytes(m_base + ".con"), 1);
    EXPECT_EQ(Read(m_base + ".con")[kRecord + 118], 0xFF);
}

TEST_F(ResultFilesTest, CheckBytesSkipMissingAndTinyFiles) {
    EXPECT_EQ(korvane::StampConCheckBytes(m_base + ".con"), 0);
    EXPECT_FALSE(Exists(m_base + ".con"));
    // Six bytes end just before byte 6, the last head byte to be set, so the file is left as it is
    // instead of being made longer.
    Write(m_base + ".con", {1, 2, 3, 4, 5, 6});
    EXPECT_EQ(korvane::StampConCheckBytes(m_base + ".con"), 0);
    EXPECT_EQ(Read(m_base + ".con"), (Bytes{1, 2, 3, 4, 5, 6}));
}

}  // namespace result_files_test
