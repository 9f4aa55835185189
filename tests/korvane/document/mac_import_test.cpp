// A machine program imported into a design: the canvas grows to hold it, the strip shows
// carriers 9-16 as 11-18, one undo step brings plane 0 and the strip back, and a program
// that cannot be read or held leaves the design as it was.

#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "korvane/document/doc_edit.h"
#include "korvane/document/korvane_doc.h"
#include "korvane/document/mac_import.h"
#include "platform/win/byte_order.h"
#include "platform/win/message_box.h"
#include "tests/korvane/document/doc_contents.h"
#include "tests/support/machine_file_fixtures.h"
#include "tests/support/temp_folder.h"
#include "ulmo/model/zt_opt.h"

namespace korvane {
namespace document_mac_import_test {

using zt_test::FileBytes;

constexpr uint8_t kFrontKnitCmd = 7;
constexpr uint8_t kImportedFrontKnit = 8;  // front knitting with a carrier
constexpr uint8_t kCodedCarriers = 170;    // head byte 4: carriers 9-16 count too

// System 1 knits the needles of value 1 of needle row `line` on the front bed with the
// carriers of `carrierBits` (bit 15 carrier 1 .. bit 0 carrier 16).
FileBytes KnitRecord(uint16_t line, uint16_t carrierBits) {
    tagCNTLINE r = zt_test::ZeroCntLine();
    r.bed[0].wLine = line;
    r.bed[0].bCmd = kFrontKnitCmd;
    r.bed[0].wColor1 = 1u << 1;
    FileBytes bytes = zt_test::RecordBytes(r);
    zt::PutU16LE(bytes.data() + 80, carrierBits);
    return bytes;
}

// The same in the 182-byte form, with carrier 1.
tagCONLINE KnitConRecord(uint16_t line) {
    tagCONLINE r = zt_test::ZeroConLine();
    r.wFrontLine = line;
    r.bFrontCmd = kFrontKnitCmd;
    r.bFrontColor0[0] = 1;
    r.bGauze[0] = 1;
    return r;
}

// What an import must not touch when it refuses.
struct DocState {
    int32_t width;
    int32_t height;
    korvane_test::Parts parts;
    bool modified;
    uint8_t undoCount;

    explicit DocState(const CKorvaneDoc& doc)
        : width(doc.GetWidth()), height(doc.GetHeight()), parts(korvane_test::Contents(doc)),
          modified(doc.IsModified()), undoCount(doc.UndoRing().GetUndoCount()) {}
    bool operator==(const DocState&) const = default;
};

class MacImportTest : public ::testing::Test {
protected:
    void SetUp() override {
        doc.CreateCanvas(24, 30);
        for (int r = 0; r < doc.GetHeight(); ++r) {
            std::memset(doc.GetPlane(0) + r * doc.GetRowStride(), 3, 24);
            doc.GetOptData()[r * kStripStride + ZT_OPT::kGauze1] = 2;
        }
        doc.GetPlane(1)[5] = 6;
        doc.GetPlane(2)[7] = 4;
    }
    void Write(const std::string& name, const FileBytes& bytes) {
        ASSERT_TRUE(zt_test::WriteBinaryFile(folder / name, bytes));
    }
    bool Import(const std::string& name) { return ImportMacFile(doc, folder / name); }
    const uint8_t* Row0(int r) const { return doc.GetPlane(0) + r * doc.GetRowStride(); }
    uint8_t Strip(int r, int column) const { return doc.GetOptData()[r * kStripStride + column]; }
    void ExpectRefused(const std::string& name, const char* message) {
        const DocState before(doc);
        boxes.shown.clear();
        EXPECT_FALSE(Import(name));
        EXPECT_TRUE(DocState(doc) == before);
        ASSERT_EQ(boxes.shown.size(), 1u);
        EXPECT_EQ(boxes.shown[0].text, message);
    }

    zt_test::TempFolder folder;
    zt::ScriptedMessageBoxes boxes;
    CKorvaneDoc doc;
};

TEST_F(MacImportTest, ACanvasTooSmallGrowsToTheProgramsWidthAndRows) {
    doc.CreateCanvas(100, 100);
    FileBytes con(51 * kCntLineSize, 0);  // a head and 50 records
    Write("p.con", con);
    Write("p.dat", zt_test::PackedNeedleFile(300, 1, std::vector<uint8_t>(300, 1), 16));
    ASSERT_TRUE(Import("p.con"));
    EXPECT_EQ(doc.GetWidth(), 300);
    EXPECT_EQ(doc.GetHeight(), 200);
    EXPECT_TRUE(doc.IsModified());
    EXPECT_TRUE(boxes.shown.empty());
}

TEST_F(MacImportTest, Carrier9OfTheProgramShowsAs11) {
    FileBytes head(kCntLineSize, 0);
    head[4] = kCodedCarriers;
    Write("p.con", zt_test::CntFile128({KnitRecord(1, 1u << 7)}, head));
    Write("p.dat", zt_test::PackedNeedleFile(24, 1, std::vector<uint8_t>(24, 1), 16));
    ASSERT_TRUE(Import("p.con"));
    EXPECT_EQ(Strip(0, ZT_OPT::kGauze1), 11);
    EXPECT_EQ(Row0(0)[0], kImportedFrontKnit);
    EXPECT_EQ(Row0(0)[23], kImportedFrontKnit);
}

TEST_F(MacImportTest, OneUndoStepOfPlane0AndTheStripBringsThemBack) {
    const korvane_test::Parts before = korvane_test::Contents(doc);
    Write("p.con", zt_test::CntFile128({KnitRecord(1, 1u << 15), KnitRecord(2, 1u << 15)}));
    Write("p.dat", zt_test::PackedNeedleFile(24, 2, std::vector<uint8_t>(48, 1), 16));
    ASSERT_TRUE(Import("p.con"));

    // The import starts from an empty plane 0 and strip; planes 1 and 2 stay.
    EXPECT_EQ(std::vector<uint8_t>(Row0(1), Row0(1) + 24), std::vector<uint8_t>(24, kImportedFrontKnit));
    EXPECT_EQ(Strip(1, ZT_OPT::kGauze1), 1);
    EXPECT_EQ(std::vector<uint8_t>(Row0(2), Row0(2) + 24), std::vector<uint8_t>(24, 0));
    EXPECT_EQ(Strip(2, ZT_OPT::kGauze1), 0);
    EXPECT_EQ(korvane_test::Contents(doc)[1], before[1]);
    EXPECT_EQ(korvane_test::Contents(doc)[2], before[2]);
    EXPECT_TRUE(doc.IsModified());
    ASSERT_EQ(doc.UndoRing().GetUndoCount(), 1);
    EXPECT_EQ(doc.UndoRing().GetSlotFlags(doc.UndoRing().GetCurIndex()), kUndoFlagPlane0 | kUndoFlagStrip);

    ASSERT_TRUE(OnUndo(doc));
    EXPECT_EQ(korvane_test::Contents(doc), before);
}

TEST_F(MacImportTest, A182ByteProgramKnitsWithItsCarrierAndTheDensityOfItsSection) {
    tagCONLINE record = KnitConRecord(1);
    record.bDumu = 3;
    record.bEnd = 0x10;  // the record has density section 0 (byte 161)
    Write("p.con", zt_test::ConFile182(std::vector<tagCONLINE>{record, KnitConRecord(2)}));
    Write("p.dat", zt_test::NeedleBytesFile(4, 2, {1, 0x11, 0, 1, 1, 1, 1, 1}));
    ASSERT_TRUE(Import("p.con"));
    EXPECT_EQ(std::vector<uint8_t>(Row0(0), Row0(0) + 4),
              (std::vector<uint8_t>{kImportedFrontKnit, kImportedFrontKnit, 0, kImportedFrontKnit}));
    EXPECT_EQ(Strip(0, ZT_OPT::kGauze1), 1);
    EXPECT_EQ(Strip(0, ZT_OPT::kKnitDumu), 3);

    FileBytes dst = {'Z', 'T', 1, 2, 10, 0, 0, 0};
    dst.resize(32, 0);
    for (const uint8_t b : {0xFF, 0xFF, 0xFF, 0xFF, 1, 0, 0, 0, 0, 7}) dst.push_back(b);
    Write("p.dst", dst);
    ASSERT_TRUE(Import("p.con"));
    EXPECT_EQ(Strip(0, ZT_OPT::kKnitDumu), 7);
}

TEST_F(MacImportTest, AProgramThatCannotBeReadChangesNothing) {
    Write("p.CNT", FileBytes(3 * kCntLineSize + 5, 0));
    Write("p.PAT", zt_test::PatNeedleFile(24, 1, std::vector<uint8_t>(24, 1)));
    ExpectRefused("p.CNT", "打开文件失败");
    Write("q.con", zt_test::CntFile128({KnitRecord(1, 1u << 15)}));
    ExpectRefused("q.con", "打开文件失败");  // no needle file
}

TEST_F(MacImportTest, ACanvasThatWouldPassTheLimitsIsNotMade) {
    Write("w.con", zt_test::CntFile128({KnitRecord(1, 1u << 15)}));
    Write("w.dat", zt_test::PackedNeedleFile(2049, 1, std::vector<uint8_t>(2049, 1), 16));
    ExpectRefused("w.con", "画布太大无法编辑");
    // 8,192 records of 128 bytes may fill 32,768 rows.
    Write("h.con", FileBytes(8193 * kCntLineSize, 0));
    Write("h.dat", zt_test::PackedNeedleFile(24, 1, std::vector<uint8_t>(24, 1), 16));
    ExpectRefused("h.con", "画布太大无法编辑");
}

// Every truncation of each file of a program, and a bit flipped in every byte: the
// import either reads it or refuses with the design untouched.
TEST_F(MacImportTest, DamagedFilesAreRefusedOrReadNeverHalfImported) {
    FileBytes dst = {'Z', 'T', 1, 2, 10, 0, 0, 0};
    dst.resize(32, 0);
    for (const uint8_t b : {0xFF, 0xFF, 0xFF, 0xFF, 1, 0, 0, 0, 0, 7}) dst.push_back(b);
    tagCONLINE record = KnitConRecord(1);
    record.bEnd = 0x10;
    struct Program {
        std::vector<std::pair<std::string, FileBytes>> files;  // the control file first
    };
    const Program programs[] = {
        {{{"a.con", zt_test::ConFile182(std::vector<tagCONLINE>{record, KnitConRecord(2), KnitConRecord(9)})},
          {"a.dat", zt_test::NeedleBytesFile(4, 2, {1, 1, 0, 1, 1, 1, 1, 1})},
          {"a.dst", dst}}},
        {{{"b.CNT", zt_test::CntFile128({KnitRecord(1, 1u << 15), KnitRecord(3, 1u << 14)})},
          {"b.PAT", zt_test::PatNeedleFile(40, 2, std::vector<uint8_t>(80, 1))}}},
    };
    for (const Program& program : programs) {
        for (const auto& [name, bytes] : program.files) Write(name, bytes);
        const std::string& control = program.files.front().first;
        for (const auto& [name, bytes] : program.files) {
            SCOPED_TRACE(name);
            for (size_t size = 0; size < bytes.size(); ++size) {
                // A control file cut to whole 128-byte records is a shorter program.
                if (name == control && size % kCntLineSize == 0) continue;
                Write(name, FileBytes(bytes.begin(), bytes.begin() + static_cast<std::ptrdiff_t>(size)));
                SCOPED_TRACE(size);
                ExpectRefused(control, "打开文件失败");
            }
            for (size_t at = 0; at < bytes.size(); ++at) {
                FileBytes flipped = bytes;
                flipped[at] ^= static_cast<uint8_t>(1u << (at % 8));
                Write(name, flipped);
                const DocState before(doc);
                if (!Import(control)) { EXPECT_TRUE(DocState(doc) == before); }
            }
            Write(name, bytes);
        }
    }
}

}  // namespace document_mac_import_test
}  // namespace korvane
