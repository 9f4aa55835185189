/*
 * Runs CCompile::WriteAuxCntFile in a temporary folder and compares the files it leaves with bytes
 * built by hand. Each test fills the engine's width, .dat image and, where needed, its start, end
 * and auxiliary programs, calls the writer once, then reads the results back through Read. The
 * expected .dat is put together in file order: a 16-byte head, the packed rows, two more 16-byte
 * heads, then the program records. The failure tests check the status and what is left on disk.
 */
#include <gtest/gtest.h>

#include <array>
#include <cstring>
#include <filesystem>
#include <memory>
#include <vector>

#include "platform/win/atomic_file.h"
#include "tests/support/read_all.h"
#include "tests/support/temp_folder.h"
#include "ulmo/engine/ccompile.h"
#include "ulmo/engine/type5_program.h"
#include "ulmo/model/status_codes.h"

namespace type5_program_test {

using Bytes = std::vector<uint8_t>;
using Record = CntLineBytes;

// A file that cannot be read comes back as empty bytes, the same as an empty file, so tests that
// need absence ask the file system instead.
Bytes Read(const std::string& path) { return zt_test::ReadAll(path).value_or(Bytes{}); }

Bytes Zeros(size_t n) { return Bytes(n, 0); }

void Append(Bytes& out, const Bytes& more) { out.insert(out.end(), more.begin(), more.end()); }

// A record marked with `tag` at byte 50, with .dat lines in bed blocks 0 and 2.
Record Rec(uint8_t tag, uint16_t line0, uint16_t line2) {
    // The whole record is compared later, so the bytes not set here must be zero.
    Record r{};
    r[50] = tag;
    r[0] = static_cast<uint8_t>(line0);
    r[1] = static_cast<uint8_t>(line0 >> 8);
    r[20] = static_cast<uint8_t>(line2);
    r[21] = static_cast<uint8_t>(line2 >> 8);
    return r;
}

tagLINEDATA Line(Bytes row) {
    tagLINEDATA line;
    line.pRow1 = std::move(row);
    return line;
}

class Type5ProgramFile : public ::testing::Test {
protected:
    zt_test::TempFolder dir;
    CCompile engine;
};

// Two codes share a byte, the first in the high half, and an odd row is filled up with 0: 1 2 3 4
// 5 becomes 12 34 50, and the head width 5 becomes 6. Just the low four bits of a code are kept,
// so 0x1F packs as F. In the doubled case each needle takes a whole byte, so width 3 also gives 6.
TEST_F(Type5ProgramFile, OddWidthWithoutProgramsHoldsHeadsAndPackedMainRows) {
    struct Case {
        const char* name;
        uint32_t modeFlags;
        Bytes image;  // single-layout .dat image
        Bytes head01;
        Bytes rows;
    };
    const Case cases[] = {
        {"normal", 0, {5, 0, 2, 0, 1, 2, 3, 4, 5, 0x1F, 0, 15, 1, 2}, {6, 0},
         {0x12, 0x34, 0x50, 0xF0, 0xF1, 0x20}},
        {"doubled", 1, {3, 0, 1, 0, 1, 1, 0}, {6, 0}, {0x1F, 0x10, 0x00}},
    };
    for (const Case& c : cases) {
        // Takes the low byte of the image's width, so a case added here must stay below 256
        // needles; the row count in image[2] has the same limit.
        engine.m_nWidth = static_cast<int16_t>(c.image[0]);
        engine.m_nModeFlags = c.modeFlags;
        engine.m_pDatImage = c.image;
        const std::string base = dir / c.name;
        ASSERT_EQ(engine.WriteAuxCntFile(base), 0) << c.name;
        Bytes expected = c.head01;
        Append(expected, {c.image[2], 0});
        Append(expected, Zeros(12));
        Append(expected, c.rows);
        Append(expected, {170, 102, 0, 1});
        Append(expected, Zeros(12));
        // The third byte is the record count: 0 here, 3 in the next test with its three programs.
        Append(expected, {128, 0, 0, 0});
        Append(expected, Zeros(12));
        EXPECT_EQ(Read(base + ".dat"), expected) << c.name;
        EXPECT_TRUE(std::filesystem::exists(base + ".con")) << c.name;
        EXPECT_FALSE(std::filesystem::exists(base + ".dst")) << c.name;
    }
}

TEST_F(Type5ProgramFile, StartEndAndAuxiliaryProgramsFollowTheMainRows) {
    engine.m_nWidth = 4;
    engine.m_pDatImage = {4, 0, 1, 0, 1, 2, 3, 4};
    auto main = std::make_unique<tagCNTLIST>();
    main->nNumber = 1;
    engine.m_pConList.Push(std::move(main));
    engine.m_StartPro.vLines = {Line({5, 6, 7, 8})};
    engine.m_StartPro.vRecords = {Rec(0xA1, 1, 0)};
    engine.m_EndPro.vLines = {Line({9, 10, 11, 12})};
    engine.m_EndPro.vRecords = {Rec(0xB1, 1, 0)};
    tagAUXCON aux;
    aux.nConIndex = 0;
    aux.nDatLine = 5;  // after the main rows: nothing to mark
    aux.vLines = {Line({13, 14, 15, 0})};
    aux.vRecords = {Rec(0xC1, 0, 1)};
    engine.m_pAuxList.push_front(aux);

    const std::string base = dir / "P";
    ASSERT_EQ(engine.WriteAuxCntFile(base), 0);
    // One main row plus one row from each of the three programs makes 4 rows in the head.
    Bytes expected{4, 0, 4, 0};
    Append(expected, Zeros(12));
    Append(expected, {0x12, 0x34, 0x56, 0x78, 0x9A, 0xBC, 0xDE, 0xF0});
    Append(expected, {170, 102, 0, 1});
    Append(expected, Zeros(12));
    Append(expected, {128, 0, 3, 0});
    Append(expected, Zeros(12));
    // Start lines grow by the main line count (1), end lines also by the start rows
    // (1), auxiliary lines by the rows before them (3); a line of 0 stays 0.
    for (const Record& r : {Rec(0xA1, 2, 0), Rec(0xB1, 3, 0), Rec(0xC1, 0, 4)})
        Append(expected, Bytes(r.begin(), r.end()));
    EXPECT_EQ(Read(base + ".dat"), expected);

    // The main record links to the auxiliary program: number 3 after start and end.
    const Bytes con = Read(base + ".con");
    ASSERT_EQ(con.size(), 256u);
    EXPECT_EQ(con[kCntFileHead + 114], 3);

    // The write uses up the auxiliary list, while the machine image keeps the rows unpacked, start
    // and end together and auxiliary apart.
    EXPECT_TRUE(engine.m_pAuxList.empty());
    EXPECT_EQ(engine.m_MacImage.GetAuxRows1(), (Bytes{5, 6, 7, 8, 9, 10, 11, 12}));
    EXPECT_EQ(engine.m_MacImage.GetAuxRows2(), (Bytes{13, 14, 15, 0}));
    EXPECT_EQ(engine.m_MacImage.GetAuxRecordCount1(), 2);
    EXPECT_EQ(engine.m_MacImage.GetAuxRecordCount2(), 1);
    EXPECT_EQ(engine.m_MacImage.GetAuxRecords2()[20], 4);
}

TEST_F(Type5ProgramFile, MissingFolderLeavesNoFilesAndReportsTheCreateFailure) {
    engine.m_nWidth = 2;
    engine.m_pDatImage = {2, 0, 1, 0, 1, 1};
    const std::string base = dir / "none/P";
    EXPECT_EQ(engine.WriteAuxCntFile(base), ZT_ST_CREATE_DAT_FAILED);
    // The writer must not create the missing parent folder either.
    EXPECT_FALSE(std::filesystem::exists(dir / "none"));
}

TEST_F(Type5ProgramFile, FailedControlFileKeepsTheOldProgramFile) {
    // A folder in the place of the .con cannot be replaced: the set fails with the
    // control file's status and the previous program file stays.
    engine.m_nWidth = 2;
    engine.m_pDatImage = {2, 0, 1, 0, 1, 1};
    auto main = std::make_unique<tagCNTLIST>();
    main->nNumber = 1;
    engine.m_pConList.Push(std::move(main));
    const std::string base = dir / "P";
    ASSERT_TRUE(std::filesystem::create_directory(base + ".con"));
    const Bytes old(40, 0x33);
    // Forty equal bytes cannot be mistaken for a new program file, so the comparison shows that
    // the old content survived, not just the name.
    ASSERT_TRUE(zt_test::WriteBinaryFile(base + ".dat", old));
    EXPECT_EQ(engine.WriteAuxCntFile(base), ZT_ST_WRITE_CON_FAILED);
    EXPECT_EQ(Read(base + ".dat"), old);
}

}  // namespace type5_program_test
