/*
 * Checks the parameter files stored beside a design, each holding one or more blocks of the
 * document or the user macro library. The writers' byte layouts are pinned first, then reading
 * back, missing, cut and damaged files, the settings that choose the optional files, and the
 * templates and fallback files. Most tests fill blocks with a seeded pattern, write or alter a
 * file under m_base, and compare the document before and after a read. The fixture gives each test
 * its own program folder, project folder, macro library and list of shown message boxes.
 */
#include "korvane/document/side_files.h"

#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "korvane/document/gauze_fill.h"
#include "korvane/document/japanese_files.h"
#include "korvane/document/korvane_doc.h"
#include "platform/win/atomic_file.h"
#include "platform/win/message_box.h"
#include "tests/support/program_folder.h"
#include "tests/support/read_all.h"
#include "tests/support/temp_folder.h"

namespace document_side_files_test {

namespace fs = std::filesystem;
using korvane::CKorvaneDoc;
using korvane::tagUSERMACROLIB;
using Bytes = std::vector<uint8_t>;

// Copies the raw memory of a block, so two blocks compare equal only if all their bytes match,
// padding included. T has to be trivially copyable for this.
template <typename T>
Bytes BytesOf(const T& block) {
    Bytes b(sizeof(T));
    std::memcpy(b.data(), &block, sizeof(T));
    return b;
}

// Every parameter block of a document as one byte string, to see whether a read
// changed anything.
Bytes AllBlocks(const CKorvaneDoc& doc) {
    Bytes b;
    auto add = [&b](const Bytes& part) { b.insert(b.end(), part.begin(), part.end()); };
    add(BytesOf(doc.ExpandParam()));
    add(BytesOf(doc.NextPiece()));
    add(BytesOf(doc.DumuParam()));
    add(BytesOf(doc.SpeedParam()));
    add(BytesOf(doc.GetYarnHead()));
    add(BytesOf(doc.YarnStop()));
    add(BytesOf(doc.YarnTable()));
    add(BytesOf(doc.GauzeStartSides()));
    // The size of the back jacquard table goes in ahead of its cells, so a 3 × 2 and a 2 × 3 table
    // with equal cells still differ. The fill tables of the .yms file are not part of this string;
    // tests that need them compare them separately.
    add({doc.GetBackJqdWidth(), doc.GetBackJqdHeight()});
    add(doc.GetBackJqd());
    return b;
}

// Fills every block with bytes derived from seed, so two seeds give different blocks.
void FillBlocks(CKorvaneDoc& doc, uint8_t seed) {
    auto fill = [seed](void* p, size_t n) {
        auto* b = static_cast<uint8_t*>(p);
        // i × 7 alone would repeat after 256 bytes, so i >> 8 shifts each further run by one and a
        // block moved by 256 bytes is noticed. Two different seeds differ in every byte. The start
        // sides and the back jacquard table are not filled here.
        for (size_t i = 0; i < n; ++i) b[i] = static_cast<uint8_t>(seed + i * 7 + (i >> 8));
    };
    fill(&doc.ExpandParam(), sizeof(korvane::tagEXPANDPARAM));
    fill(&doc.NextPiece(), sizeof(korvane::tagNEXTPIECE));
    fill(&doc.DumuParam(), sizeof(korvane::tagDUMUPARAM));
    fill(&doc.SpeedParam(), sizeof(korvane::tagSPEEDPARAM));
    doc.SetYarnHead(0x11223344 + seed);
    fill(doc.YarnStop().data(), doc.YarnStop().size());
    fill(doc.YarnTable().data(), doc.YarnTable().size());
}

void FillLib(tagUSERMACROLIB& lib, uint8_t seed) {
    uint8_t* p = lib.Bytes();
    // The period of 251 does not divide the 64-byte rows or the larger blocks of the library, so
    // data read from the wrong row or block does not match by chance.
    for (size_t i = 0; i < korvane::kUserMacroLibSize; ++i) p[i] = static_cast<uint8_t>(seed + i % 251);
}

class SideFilesTest : public ::testing::Test {
protected:
    // The base has no extension, since each reader and writer adds its own.
    void SetUp() override { m_base = m_folder / "proj"; }

    void WriteIni(const std::string& text) {
        ASSERT_TRUE(m_program.WriteIni(text));
    }
    // A missing file reads as empty, so a test that expects content fails on the size and does not
    // stop with an exception.
    static Bytes Read(const std::string& path) { return zt_test::ReadAll(path).value_or(Bytes{}); }
    static void Write(const std::string& path, const Bytes& bytes) {
        ASSERT_TRUE(zt_test::WriteBinaryFile(path, bytes)) << path;
    }

    // Settings and templates are looked up in the program folder, so a temporary one keeps the
    // tests away from a real installation.
    zt_test::ScopedProgramFolder m_program;
    zt_test::TempFolder m_folder;
    std::string m_base;
    zt::ScriptedMessageBoxes m_boxes;
    // The library takes 0x70000 bytes, 458,752, so it is kept on the heap and not in the fixture
    // object itself.
    std::unique_ptr<tagUSERMACROLIB> m_lib = std::make_unique<tagUSERMACROLIB>();
};

TEST_F(SideFilesTest, WritersLayTheBlocksOutByteForByte) {
    CKorvaneDoc doc;
    auto& ex = doc.ExpandParam();
    ex.nCommand[0] = 1;
    ex.nBedStart[11] = -2;
    ex.nFlwEnd[11] = 0x1234;
    auto& np = doc.NextPiece();
    np.nStart[0] = 0x0102;
    np.bGauze[1][3] = 0x44;  // carrier field 2 of piece 4
    np.bEnable[6] = 1;
    doc.DumuParam().nDumu[korvane::kDumuAll][31] = -300;
    doc.SpeedParam().nRude[0] = -1;
    doc.SpeedParam().bPull[31] = 200;
    doc.SetYarnHead(0x11223344);
    doc.YarnStop()[0] = 5;
    doc.YarnStop()[575] = 9;
    doc.YarnTable()[3071] = 0x77;
    m_lib->Pattern(2, 5, 3) = 0xA1;
    m_lib->Option(63, 47, 63) = 0xB2;

    ASSERT_EQ(korvane::WriteSprFile(doc, m_base), 1);
    ASSERT_EQ(korvane::WriteStpFile(doc, m_base), 1);
    ASSERT_EQ(korvane::WriteSpdFile(doc, m_base), 1);
    ASSERT_EQ(korvane::WriteYrnFile(doc, m_base), 1);
    ASSERT_EQ(korvane::WriteYmsFile(doc, m_base), 1);
    ASSERT_EQ(korvane::WriteUnnFile(m_base, *m_lib), 1);

    struct Expect {
        const char* ext;
        size_t size;
        size_t offset;
        Bytes bytes;
    };
    // The offsets follow from the block sizes. In .spr, five tables of 12 two-byte values fill
    // bytes 0 to 119, so entry 12 of the second table sits at (12 + 11) × 2 = 46. In .unn, 64
    // patterns of 4096 bytes come first and 64 option blocks of 3072 follow, which makes the last
    // offset 458,751, the final byte. Values are stored low byte first: -300 is 0xFED4 and appears
    // as D4 FE.
    const Expect expects[] = {
        {".spr", 211, 0, {0x01, 0x00}},
        {".spr", 211, 46, {0xFE, 0xFF}},       // bed start of segment 12
        {".spr", 211, 118, {0x34, 0x12}},      // pattern end of segment 12
        {".spr", 211, 120, {0x02, 0x01}},      // start needle of piece 1
        {".spr", 211, 120 + 28 + 7 + 3, {0x44}},
        {".spr", 211, 210, {0x01}},            // piece 7 used
        {".stp", 576, (4 * 32 + 31) * 2, {0xD4, 0xFE}},
        {".spd", 192, 0, {0xFF}},
        {".spd", 192, 191, {200}},
        {".yrn", 580, 0, {0x44, 0x33, 0x22, 0x11, 5}},
        {".yrn", 580, 579, {9}},
        {".yms", 3072, 3071, {0x77}},
        {".unn", 0x70000, 2 * 4096 + 5 * 64 + 3, {0xA1}},
        {".unn", 0x70000, 0x40000 + 63 * 3072 + 47 * 64 + 63, {0xB2}},
    };
    for (const Expect& e : expects) {
        const Bytes file = Read(m_base + e.ext);
        // The size check has to stop the test, because the slice on the next line would run past
        // the end of a shorter file.
        ASSERT_EQ(file.size(), e.size) << e.ext;
        EXPECT_EQ(Bytes(file.begin() + e.offset, file.begin() + e.offset + e.bytes.size()), e.bytes)
            << e.ext << " at " << e.offset;
    }
}

TEST_F(SideFilesTest, EveryFileReadsBackWhatWasWritten) {
    CKorvaneDoc saved;
    FillBlocks(saved, 3);
    FillLib(*m_lib, 9);
    // .stp, .spd and .yrn are written only when their keys are set, so without these settings
    // three of the blocks would never reach the disk.
    WriteIni("[Save]\nStp=1\nSpeed=1\nYrn=1\n");
    korvane::WriteSideFiles(saved, m_base, *m_lib);
    EXPECT_TRUE(m_boxes.shown.empty());

    CKorvaneDoc opened;
    // The opening document starts from another seed, so equal blocks at the end can only have come
    // from the files.
    FillBlocks(opened, 200);
    auto lib = std::make_unique<tagUSERMACROLIB>();
    korvane::ReadSideFiles(opened, m_base, *lib);
    EXPECT_EQ(AllBlocks(opened), AllBlocks(saved));
    EXPECT_EQ(std::memcmp(lib->Bytes(), m_lib->Bytes(), korvane::kUserMacroLibSize), 0);
}

TEST_F(SideFilesTest, MissingFilesKeepTheBlocksAndReportTheirCode) {
    CKorvaneDoc doc;
    FillBlocks(doc, 5);
    const Bytes before = AllBlocks(doc);
    EXPECT_EQ(korvane::ReadSprFile(doc, m_base), 1);
    EXPECT_EQ(korvane::ReadSpdFile(doc, m_base), 1);
    EXPECT_EQ(korvane::ReadStpFile(doc, m_base), 1);
    EXPECT_EQ(korvane::ReadYrnFile(doc, m_base), 1);
    EXPECT_EQ(korvane::ReadPosFile(doc, m_base), 1);
    // A missing file is not a failure: five readers answer 1, the same as after a good read, and
    // these two answer 2. A caller that needs to know whether data arrived cannot tell from a 1.
    EXPECT_EQ(korvane::ReadYmsFile(doc, m_base), 2);
    EXPECT_EQ(korvane::ReadUnnFile(m_base, *m_lib), 2);
    EXPECT_EQ(AllBlocks(doc), before);
    EXPECT_TRUE(m_boxes.shown.empty());
}

TEST_F(SideFilesTest, FilesAreFoundWhateverTheCaseOfTheirNames) {
    CKorvaneDoc saved;
    FillBlocks(saved, 1);
    ASSERT_EQ(korvane::WriteStpFile(saved, m_base), 1);
    fs::rename(m_base + ".stp", m_folder / "PROJ.STP");
    CKorvaneDoc opened;
    // A missing .stp would also return 1, so this result proves little; the comparison on the next
    // line shows that the renamed file was found and read.
    EXPECT_EQ(korvane::ReadStpFile(opened, m_base), 1);
    EXPECT_EQ(BytesOf(opened.DumuParam()), BytesOf(saved.DumuParam()));
}

// A file cut anywhere inside its blocks changes nothing and reports 0; flipped bits
// are data like any other and read without harm.
TEST_F(SideFilesTest, TruncatedFilesChangeNothing) {
    CKorvaneDoc saved;
    FillBlocks(saved, 11);
    ASSERT_EQ(korvane::WriteSprFile(saved, m_base), 1);
    ASSERT_EQ(korvane::WriteSpdFile(saved, m_base), 1);
    ASSERT_EQ(korvane::WriteStpFile(saved, m_base), 1);
    ASSERT_EQ(korvane::WriteYrnFile(saved, m_base), 1);
    ASSERT_EQ(korvane::WriteYmsFile(saved, m_base), 1);

    using Reader = int (*)(CKorvaneDoc&, const std::string&);
    struct Case {
        const char* ext;
        Reader read;
    };
    const Case cases[] = {
        {".spr", korvane::ReadSprFile}, {".spd", korvane::ReadSpdFile},
        {".stp", korvane::ReadStpFile}, {".yrn", korvane::ReadYrnFile},
        {".yms", korvane::ReadYmsFile},
    };
    for (const Case& c : cases) {
        const Bytes whole = Read(m_base + c.ext);
        CKorvaneDoc doc;
        FillBlocks(doc, 99);
        const Bytes before = AllBlocks(doc);
        // The first bytes one by one, then a stride, then one byte short.
        for (size_t len = 0; len < whole.size(); len += len < 16 ? 1 : 13) {
            // Length 0 is among the cuts: an empty file is refused with 0, unlike a missing one.
            // The odd stride of 13 lets later cuts fall inside two-byte and four-byte values as
            // well as between them.
            Write(m_base + c.ext, Bytes(whole.begin(), whole.begin() + len));
            ASSERT_EQ(c.read(doc, m_base), 0) << c.ext << " cut to " << len;
            ASSERT_EQ(AllBlocks(doc), before) << c.ext << " cut to " << len;
        }
        // The stride can step over the longest cut, so the file that lacks just its last byte is
        // tried on its own.
        Write(m_base + c.ext, Bytes(whole.begin(), whole.end() - 1));
        EXPECT_EQ(c.read(doc, m_base), 0) << c.ext;
        EXPECT_EQ(AllBlocks(doc), before) << c.ext;
        // Starting at bit 5 and moving by a twenty-ninth of the file spreads about thirty flips
        // over its whole length. The length stays right, so the reader has nothing to refuse and
        // must return 1.
        for (size_t bit = 5; bit < whole.size() * 8; bit += whole.size() * 8 / 29) {
            Bytes flipped = whole;
            flipped[bit / 8] ^= static_cast<uint8_t>(1u << (bit % 8));
            Write(m_base + c.ext, flipped);
            EXPECT_EQ(c.read(doc, m_base), 1) << c.ext << " bit " << bit;
        }
    }

    auto lib = std::make_unique<tagUSERMACROLIB>();
    FillLib(*lib, 1);
    Write(m_base + ".unn", Bytes(korvane::kUserMacroLibSize - 1, 0xEE));
    EXPECT_EQ(korvane::ReadUnnFile(m_base, *lib), 0);
    // The library was filled from seed 1 and the short file holds 0xEE, so a 1 in the first byte
    // shows that nothing was copied before the length was found wanting.
    EXPECT_EQ(lib->Bytes()[0], 1);
}

TEST_F(SideFilesTest, PosFileSetsStartSidesAndMaybeTheBackJacquardTable) {
    struct Case {
        const char* label;
        Bytes tail;  // after the 16 start-side bytes
        int result;
        bool sidesRead;
        uint8_t w, h;  // the table afterwards
        Bytes cells;
    };
    const Case cases[] = {
        {"sides only", {}, 1, true, 2, 1, {1, 1}},
        {"width 0 keeps the table", {0, 3, 9, 9, 9}, 1, true, 2, 1, {1, 1}},
        {"height 0 keeps the table", {3, 0}, 1, true, 2, 1, {1, 1}},
        {"new table", {3, 2, 1, 0, 1, 0, 1, 0, 7}, 1, true, 3, 2, {1, 0, 1, 0, 1, 0}},
        {"size byte missing", {3}, 0, false, 2, 1, {1, 1}},
        {"cells missing", {3, 2, 1, 0, 1, 0, 1}, 0, false, 2, 1, {1, 1}},
    };
    for (const Case& c : cases) {
        CKorvaneDoc doc;
        // Starting from a 2 × 1 table makes both outcomes visible: kept as it was, or replaced.
        doc.SetBackJqdSize(2, 1);
        doc.BackJqd() = {1, 1};
        Bytes file(16);
        for (int i = 0; i < 16; ++i) file[i] = static_cast<uint8_t>(i % 2);
        file.insert(file.end(), c.tail.begin(), c.tail.end());
        Write(m_base + ".pos", file);
        const auto sidesBefore = doc.GauzeStartSides();

        // The file is taken whole or not at all. With 3 × 2 promised and five cells there, the
        // start sides are refused as well, though all 16 were in the file. A width or height of 0
        // is no error and leaves the table alone, and bytes after the last cell are ignored.
        EXPECT_EQ(korvane::ReadPosFile(doc, m_base), c.result) << c.label;
        for (int i = 0; i < 16; ++i) {
            EXPECT_EQ(doc.GauzeStartSides()[i], c.sidesRead ? i % 2 : sidesBefore[i]) << c.label;
        }
        EXPECT_EQ(doc.GetBackJqdWidth(), c.w) << c.label;
        EXPECT_EQ(doc.GetBackJqdHeight(), c.h) << c.label;
        EXPECT_EQ(doc.GetBackJqd(), c.cells) << c.label;
    }
    // One byte short of the 16 start sides. The bytes are 1 and the default is 0, so a partial
    // read would show in the first side.
    Write(m_base + ".pos", Bytes(15, 1));
    CKorvaneDoc doc;
    EXPECT_EQ(korvane::ReadPosFile(doc, m_base), 0);
    EXPECT_EQ(doc.GauzeStartSides()[0], 0);
}

// A start side other than 0 and 1 is read as the left, with or without a table after
// the sides; 1 stays the right.
TEST_F(SideFilesTest, PosStartSidesOtherThanZeroOrOneAreReadAsLeft) {
    const Bytes stored = {0, 1, 2, 3, 0x80, 0xFF, 1, 0, 2, 1, 0, 0, 0, 0, 0, 1};
    const Bytes read = {0, 1, 0, 0, 0, 0, 1, 0, 0, 1, 0, 0, 0, 0, 0, 1};
    // The second tail is a full 1 × 1 table, so the sides are checked on both paths through the
    // reader.
    for (const Bytes& tail : {Bytes{}, Bytes{1, 1, 7}}) {
        Bytes file = stored;
        file.insert(file.end(), tail.begin(), tail.end());
        Write(m_base + ".pos", file);
        CKorvaneDoc doc;
        ASSERT_EQ(korvane::ReadPosFile(doc, m_base), 1);
        EXPECT_EQ(Bytes(doc.GauzeStartSides().begin(), doc.GauzeStartSides().end()), read)
            << tail.size() << " bytes after the sides";
    }
}

// The fill tables follow the yarn table: per piece a count and 20-byte rows.
TEST_F(SideFilesTest, YmsFillBlockFollowsTheTableAndReadsBack) {
    CKorvaneDoc saved;
    FillBlocks(saved, 21);
    korvane::GauzeFillTables tables;
    // The front piece gets two rows and the back one, so a reader that mixes up the counts or
    // pieces fails. The second row carries 0xEE and 0x01 in its padding, which has to survive a
    // round trip.
    tables.pieces[korvane::kFillFront] = {{2.0f, 3, 0, {0, 0}, 1.0f, 1.0f, 0.0f},
                                          {1.0f, 5, 7, {0xEE, 0x01}, 1.0f, 1.0f, 3.0f}};
    tables.pieces[korvane::kFillBack] = {{1.5f, 11, 2, {0, 0}, 2.0f, 1.0f, 3.0f}};
    saved.GauzeFill() = tables;
    ASSERT_EQ(korvane::WriteYmsFile(saved, m_base), 1);
    const Bytes file = Read(m_base + ".yms");
    // Counted out: the front count is at 3072, its rows at 3076 and 3096, the back count at 3116
    // and its row at 3120, for 3140 bytes in all.
    ASSERT_EQ(file.size(), 3072u + 4 + 40 + 4 + 20);
    EXPECT_EQ(Bytes(file.begin() + 3072, file.begin() + 3076), (Bytes{2, 0, 0, 0}));
    // Row 0: 2.0f, the carriers, padding, repeats 1.0f.
    EXPECT_EQ(Bytes(file.begin() + 3076, file.begin() + 3088),
              (Bytes{0, 0, 0, 0x40, 3, 0, 0, 0, 0, 0, 0x80, 0x3F}));
    EXPECT_EQ(Bytes(file.begin() + 3096 + 4, file.begin() + 3096 + 8), (Bytes{5, 7, 0xEE, 0x01}));
    EXPECT_EQ(Bytes(file.begin() + 3116, file.begin() + 3121), (Bytes{1, 0, 0, 0, 0}));
    EXPECT_EQ(Bytes(file.begin() + 3120, file.begin() + 3126), (Bytes{0, 0, 0xC0, 0x3F, 11, 2}));

    CKorvaneDoc opened;
    EXPECT_EQ(korvane::ReadYmsFile(opened, m_base), 1);
    EXPECT_EQ(opened.YarnTable(), saved.YarnTable());
    ASSERT_TRUE(opened.GauzeFill().has_value());
    EXPECT_EQ(*opened.GauzeFill(), tables);
    // Open, then save: the block byte for byte.
    ASSERT_EQ(korvane::WriteYmsFile(opened, m_base), 1);
    // Comparing whole files also covers the padding bytes, so opening and saving a design leaves
    // this file identical.
    EXPECT_EQ(Read(m_base + ".yms"), file);
}

// A design without fill tables writes the yarn table alone, and such a file gives no
// tables: the next save writes 3,072 bytes again.
TEST_F(SideFilesTest, YmsWithoutFillTablesEndsAtTheYarnTable) {
    CKorvaneDoc saved;
    FillBlocks(saved, 21);
    ASSERT_EQ(korvane::WriteYmsFile(saved, m_base), 1);
    EXPECT_EQ(Read(m_base + ".yms").size(), 3072u);
    CKorvaneDoc opened;
    EXPECT_EQ(korvane::ReadYmsFile(opened, m_base), 1);
    // No block means no tables at all, not tables without rows; the next save depends on that
    // difference to stop after the yarn table.
    EXPECT_FALSE(opened.GauzeFill().has_value());
    EXPECT_EQ(opened.YarnTable(), saved.YarnTable());
    ASSERT_EQ(korvane::WriteYmsFile(opened, m_base), 1);
    EXPECT_EQ(Read(m_base + ".yms").size(), 3072u);
}

// A damaged block is refused whole: the yarn table is read, the fill tables stay.
TEST_F(SideFilesTest, YmsDamagedFillBlockKeepsTheTables) {
    CKorvaneDoc saved;
    FillBlocks(saved, 21);
    saved.GauzeFill() = korvane::GauzeFillTables{};
    saved.GauzeFill()->pieces[korvane::kFillFront].resize(2);
    ASSERT_EQ(korvane::WriteYmsFile(saved, m_base), 1);
    Bytes file = Read(m_base + ".yms");
    // Three rows need 60 bytes, but only 44 follow this count: two rows of 20 and the back piece's
    // count of 4 bytes.
    file[3072] = 3;  // three rows said, two there
    Write(m_base + ".yms", file);

    CKorvaneDoc opened;
    opened.GauzeFill() = korvane::BlankGauzeFillTables();
    // One value that a blank table would not hold tells tables that were kept from tables that
    // were reset.
    opened.GauzeFill()->pieces[korvane::kFillBack][4].bGauze1 = 9;
    const korvane::GauzeFillTables before = *opened.GauzeFill();
    // Here 0 does not mean that nothing changed: the yarn table has been taken over by then, and
    // the fill block alone is refused.
    EXPECT_EQ(korvane::ReadYmsFile(opened, m_base), 0);
    EXPECT_EQ(opened.YarnTable(), saved.YarnTable());
    EXPECT_EQ(*opened.GauzeFill(), before);
}

TEST_F(SideFilesTest, SaveKeysChooseTheOptionalFilesAndNeverRemoveOne) {
    struct Case {
        const char* ini;
        bool stp, spd, yrn;
    };
    const Case cases[] = {
        {"", false, false, false},
        {"[Save]\nStp=1\n", true, false, false},
        {"[Save]\nSpeed=2\n", false, true, false},
        {"[Save]\nYrn=1\nStp=0\n", false, false, true},
        {"[Save]\nStp=1\nSpeed=1\nYrn=1\n", true, true, true},
    };
    m_lib->Bytes()[0] = 0xA1;
    // Marks in the first and last byte let the comparison notice a library file that is cut short
    // or shifted.
    m_lib->Bytes()[korvane::kUserMacroLibSize - 1] = 0xB2;
    const Bytes lib(m_lib->Bytes(), m_lib->Bytes() + korvane::kUserMacroLibSize);
    for (const Case& c : cases) {
        zt_test::TempFolder project;
        const std::string base = project / "p";
        const Bytes old = {'o', 'l', 'd'};
        // The files already exist with 3 bytes each, so the size tells afterwards whether a file
        // was written anew or left alone. A key that is off must not delete or empty an older
        // file.
        for (const char* ext : {".stp", ".spd", ".yrn"}) Write(base + ext, old);
        WriteIni(c.ini);
        CKorvaneDoc doc;
        FillBlocks(doc, 4);
        korvane::WriteSideFiles(doc, base, *m_lib);
        EXPECT_EQ(Read(base + ".stp").size(), c.stp ? 576u : 3u) << c.ini;
        EXPECT_EQ(Read(base + ".spd").size(), c.spd ? 192u : 3u) << c.ini;
        EXPECT_EQ(Read(base + ".yrn").size(), c.yrn ? 580u : 3u) << c.ini;
        EXPECT_EQ(Read(base + ".spr").size(), 211u);
        EXPECT_EQ(Read(base + ".yms").size(), 3072u);
        EXPECT_EQ(Read(base + ".unn"), lib);
    }
    EXPECT_TRUE(m_boxes.shown.empty());
}

TEST_F(SideFilesTest, EveryFailedWriteIsShownInOrderAndTheRestGoOn) {
    // With all three optional files switched on, six writes are tried and six messages can appear.
    WriteIni("[Save]\nStp=1\nSpeed=1\nYrn=1\n");
    CKorvaneDoc doc;
    // The folder does not exist, so each write fails on its own and none may stop the ones after
    // it. The expected order is expansion data, yarn stops, speed, stitch values, yarn table,
    // macro library.
    korvane::WriteSideFiles(doc, m_folder / "missing-folder/p", *m_lib);
    const char* const texts[] = {"写展开数据失败", "写纱嘴停放点和回转距数据失败", "写速度数据失败",
                                 "写度目数据失败", "写纱嘴组数据失败", "写使用者巨集数据失败"};
    ASSERT_EQ(m_boxes.shown.size(), 6u);
    for (size_t i = 0; i < 6; ++i) {
        EXPECT_EQ(m_boxes.shown[i].text, texts[i]);
        EXPECT_EQ(m_boxes.shown[i].caption, "信息");
        // The mask keeps the icon bits of the message box type, so the check does not depend on
        // the buttons.
        EXPECT_EQ(m_boxes.shown[i].type & 0xF0, zt::MB_ICONERROR);
    }
}

TEST_F(SideFilesTest, TemplatesFillTheirBlocksWhenPresent) {
    const std::string tpl = m_program / "template/template";
    fs::create_directories(m_program / "template");
    CKorvaneDoc source;
    FillBlocks(source, 50);
    FillLib(*m_lib, 60);
    ASSERT_EQ(korvane::WriteSpdFile(source, tpl), 1);
    ASSERT_EQ(korvane::WriteStpFile(source, tpl), 1);
    ASSERT_EQ(korvane::WriteYrnFile(source, tpl), 1);
    ASSERT_EQ(korvane::WriteUnnFile(tpl, *m_lib), 1);
    // A template for the expansion data is put there on purpose: the last check shows that its
    // block stays as it was.
    ASSERT_EQ(korvane::WriteSprFile(source, tpl), 1);  // never read

    CKorvaneDoc doc;
    const Bytes expandBefore = BytesOf(doc.ExpandParam());
    auto lib = std::make_unique<tagUSERMACROLIB>();
    korvane::LoadTemplates(doc, *lib);
    EXPECT_EQ(BytesOf(doc.SpeedParam()), BytesOf(source.SpeedParam()));
    EXPECT_EQ(BytesOf(doc.DumuParam()), BytesOf(source.DumuParam()));
    EXPECT_EQ(doc.GetYarnHead(), source.GetYarnHead());
    EXPECT_EQ(doc.YarnStop(), source.YarnStop());
    EXPECT_EQ(std::memcmp(lib->Bytes(), m_lib->Bytes(), korvane::kUserMacroLibSize), 0);
    EXPECT_EQ(BytesOf(doc.ExpandParam()), expandBefore);
}

TEST_F(SideFilesTest, MissingOrShortTemplatesLeaveTheBlocksSilently) {
    fs::create_directories(m_program / "template");
    // 100 bytes are too few for the 576 of a .stp file, and the other templates are absent, so
    // this covers both cases in one call.
    Write(m_program / "template/template.stp", Bytes(100, 0xEE));
    CKorvaneDoc doc;
    FillBlocks(doc, 7);
    const Bytes before = AllBlocks(doc);
    auto lib = std::make_unique<tagUSERMACROLIB>();
    FillLib(*lib, 3);
    korvane::LoadTemplates(doc, *lib);
    EXPECT_EQ(AllBlocks(doc), before);
    // FillLib with seed 3 puts 3 + 5 = 8 at index 5, so the library still holds its own bytes.
    EXPECT_EQ(lib->Bytes()[5], 8);
    EXPECT_TRUE(m_boxes.shown.empty());
}

TEST_F(SideFilesTest, ParkingTableAloneInTheTemplateFillsOnlyTheTable) {
    fs::create_directories(m_program / "template");
    // 288 bytes are half the parking table and leave no room for the 4-byte head that a full .yrn
    // file of 580 bytes starts with. The bytes must go to the table from its first entry on; taken
    // as a full file, the first four would end up in the head.
    Write(m_program / "template/template.yrn", Bytes(288, 0x5A));
    CKorvaneDoc doc;
    doc.SetYarnHead(-7);
    doc.YarnStop().fill(0x11);
    auto lib = std::make_unique<tagUSERMACROLIB>();
    korvane::LoadTemplates(doc, *lib);
    EXPECT_EQ(doc.GetYarnHead(), -7);
    for (size_t i = 0; i < 576; ++i) {
        ASSERT_EQ(doc.YarnStop()[i], i < 288 ? 0x5A : 0x11) << i;
    }
}

TEST_F(SideFilesTest, OtherDesignsFallBackToTheJapaneseStyleFiles) {
    CKorvaneDoc saved;
    saved.SetMachineFlags(1u << 28);  // controller type 1: the smaller .YSY layout
    saved.YarnTable()[0] = 2;         // colour key of record 0 of group 1
    saved.YarnTable()[1] = 3;         // its carrier
    m_lib->Pattern(0, 1, 2) = 0x42;
    ASSERT_NE(korvane::WriteYsyFile(saved, m_base), 0);
    ASSERT_NE(korvane::WriteUwdFile(m_base, *m_lib), 0);

    CKorvaneDoc doc;
    // The reading document needs the same machine flags as the one that wrote the file, since they
    // decide which .YSY layout is used.
    doc.SetMachineFlags(1u << 28);
    auto lib = std::make_unique<tagUSERMACROLIB>();
    korvane::ReadOtherDesignSideFiles(doc, m_base, *lib);
    EXPECT_EQ(doc.YarnTable()[0], 2);
    EXPECT_EQ(doc.YarnTable()[1], 3);
    EXPECT_EQ(lib->Pattern(0, 1, 2), 0x42);

    // With .yms and .unn present, those win.
    CKorvaneDoc own;
    own.YarnTable()[0] = 9;
    ASSERT_EQ(korvane::WriteYmsFile(own, m_base), 1);
    auto ownLib = std::make_unique<tagUSERMACROLIB>();
    ASSERT_EQ(korvane::WriteUnnFile(m_base, *ownLib), 1);
    // The fallback files are still on disk, and doc and lib still hold what came from them. The 9
    // and the 0 can therefore only come from .yms and .unn, the 0 replacing the 0x42 read before.
    korvane::ReadOtherDesignSideFiles(doc, m_base, *lib);
    EXPECT_EQ(doc.YarnTable()[0], 9);
    EXPECT_EQ(lib->Pattern(0, 1, 2), 0);
    EXPECT_TRUE(m_boxes.shown.empty());
}

}  // namespace document_side_files_test
