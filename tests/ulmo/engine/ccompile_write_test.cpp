/*
 * Checks, byte for byte, the files that CCompile writes from its in-memory state: control records,
 * pattern rows, the loop table and the links to programs. A test fills the engine's members by
 * hand, calls a writer on a path in a temporary folder, then compares the file, and in places the
 * image kept in the engine, with the expected bytes. A successful write of control records or rows
 * empties the list it came from, so a test that writes twice must fill it again. A failed write
 * has to leave the lists and the old file as they were.
 */
#include <gtest/gtest.h>

#include <array>
#include <cstring>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/win/atomic_file.h"
#include "tests/support/read_all.h"
#include "tests/support/temp_folder.h"
#include "ulmo/engine/ccompile.h"
#include "ulmo/model/status_codes.h"

namespace ccompile_write_test {

using Bytes = std::vector<uint8_t>;

// When ReadAll yields no value the result is empty bytes, which looks the same as a file of length
// zero. A test that expects no bytes therefore has to check separately that the file exists.
Bytes Read(const std::string& path) { return zt_test::ReadAll(path).value_or(Bytes{}); }

// A node whose record bytes all hold `fill`, except byte 114 (the program link).
std::unique_ptr<tagCNTLIST> Node(uint16_t number, uint8_t fill, int size) {
    auto node = std::make_unique<tagCNTLIST>();
    std::memset(node->bRecord, fill, static_cast<size_t>(size));
    // The CNT writer puts the program link here, so starting from 0 shows that a non-zero link in
    // the file came from the writer. Records of the other size keep their fill in this byte, and
    // the CON test expects it back unchanged.
    if (size == kCntLineSize) node->bRecord[114] = 0;
    node->nNumber = number;
    return node;
}

// Without a second argument pRow2 stays empty, and the DAT writer then puts out one line for the
// row instead of two.
tagLINEDATA Row(Bytes first, Bytes second = {}) {
    tagLINEDATA row;
    row.pRow1 = std::move(first);
    row.pRow2 = std::move(second);
    return row;
}

// Gives a test its own folder and a new engine, so neither files nor lists carry over from one
// test to the next.
class CCompileWrite : public ::testing::Test {
protected:
    // Records 1..count, record k filled with 0x10 + k; built oldest first as the
    // engine links them.
    void Records(int count, int size) {
        for (int k = 1; k <= count; ++k)
            engine.m_pConList.Push(Node(static_cast<uint16_t>(k), static_cast<uint8_t>(0x10 + k), size));
        engine.m_nConCount = static_cast<int16_t>(count);
    }

    zt_test::TempFolder dir;
    CCompile engine;
};

TEST_F(CCompileWrite, CntFileHoldsRecordKAt128TimesK) {
    // The second pass reuses the engine and the path. That works because the first write emptied
    // the list, and the 256-byte file of one record must give way to a 512-byte file of three.
    for (int count : {1, 3}) {
        Records(count, kCntLineSize);
        const std::string path = dir / "P.CNT";
        ASSERT_EQ(engine.WriteCntFile(path), 0);
        const Bytes file = Read(path);
        ASSERT_EQ(file.size(), 128u + 128u * count) << count;
        // Record numbers start at 1, so the slot at offset 0 belongs to no record and is zero;
        // record 1 begins at byte 128.
        EXPECT_EQ(Bytes(file.begin(), file.begin() + kCntFileHead), Bytes(kCntFileHead, 0));
        for (int k = 1; k <= count; ++k) {
            Bytes expected(kCntLineSize, static_cast<uint8_t>(0x10 + k));
            expected[114] = 0;
            EXPECT_EQ(Bytes(file.begin() + kCntLineSize * k, file.begin() + kCntLineSize * (k + 1)), expected) << k;
        }
        EXPECT_EQ(engine.m_pConList.Head(), nullptr);
        EXPECT_EQ(engine.m_MacImage.GetHead().wRecords, count);
        // The image holds the records without the zero head, so the comparison starts behind it.
        EXPECT_EQ(engine.m_MacImage.GetRecords(), Bytes(file.begin() + kCntFileHead, file.end()));
    }
}

TEST_F(CCompileWrite, ConFileOf182ByteRecordsHasItsCountAtBytes2And3) {
    Records(2, kConLineSize);
    const std::string path = dir / "P.con";
    ASSERT_EQ(engine.WriteConFile(path), 0);
    // The count is stored low byte first, so two records give 2, 0. The records follow in number
    // order: 4 + 2 * 182 = 368 bytes.
    Bytes expected{0, 0, 2, 0};
    expected.insert(expected.end(), kConLineSize, 0x11);
    expected.insert(expected.end(), kConLineSize, 0x12);
    EXPECT_EQ(Read(path), expected);
    EXPECT_EQ(engine.m_pConList.Head(), nullptr);
}

TEST_F(CCompileWrite, EmptyControlListGivesAnEmptyFile) {
    for (auto write : {&CCompile::WriteConFile, &CCompile::WriteCntFile}) {
        const std::string path = dir / "E.con";
        // The old content gives the checks their force: a writer that returned early on an empty
        // list would leave 300 bytes, and one that removed the file would fail the existence
        // check.
        ASSERT_TRUE(zt_test::WriteBinaryFile(path, Bytes(300, 7)));
        EXPECT_EQ((engine.*write)(path), 0);
        EXPECT_TRUE(std::filesystem::exists(path));
        EXPECT_EQ(Read(path).size(), 0u);
    }
}

TEST_F(CCompileWrite, DatFileSingleAndDoubledLayout) {
    // Two machine rows (the second with a second line) and the unfinished row the
    // last pass leaves behind, which is not written.
    const auto build = [this] {
        engine.m_nWidth = 5;
        // Counts lines, not rows: one from the first row, two from the second, none from the
        // unfinished one.
        engine.m_nDatCount = 3;
        engine.m_pLineList = {Row({1, 1, 0, 2, 2}), Row({3, 0, 0, 0, 4}, {0, 5, 5, 0, 0}),
                              Row({9, 9, 9, 9, 9})};
    };
    build();
    const std::string path = dir / "P.dat";
    ASSERT_EQ(engine.WriteDatFile(path), 0);
    // The head is width 5 and line count 3, each low byte first. Then come 3 * 5 bytes, with the
    // second line of a row directly after its first.
    const Bytes single{5, 0, 3, 0, 1, 1, 0, 2, 2, 3, 0, 0, 0, 4, 0, 5, 5, 0, 0};
    EXPECT_EQ(Read(path), single);
    EXPECT_EQ(engine.m_pDatImage, single);
    EXPECT_TRUE(engine.m_pLineList.empty());
    const auto pattern = engine.m_MacImage.GetPattern();
    EXPECT_EQ(Bytes(pattern.begin(), pattern.end()), Bytes(single.begin() + 4, single.end()));

    // The first write emptied the line list, so the same rows are built again.
    build();
    engine.m_nModeFlags = 1;
    ASSERT_EQ(engine.WriteDatFile(path), 0);
    // The width becomes 10 while the line count stays 3. Each code is followed by an extra byte,
    // which in these rows is 15 between two equal non-zero neighbours and 0 elsewhere: 1 1 0
    // becomes 1 15 1 0 0 0.
    const Bytes doubled{10, 0, 3, 0,
                        1, 15, 1, 0, 0, 0, 2, 15, 2, 0,
                        3, 0, 0, 0, 0, 0, 0, 0, 4, 0,
                        0, 0, 5, 15, 5, 0, 0, 0, 0, 0};
    EXPECT_EQ(Read(path), doubled);
    // The engine keeps the single layout.
    EXPECT_EQ(engine.m_pDatImage, single);
}

TEST_F(CCompileWrite, RowsWrittenStraightIntoTheImageAreTheRowsAWalkKeeps) {
    const Bytes a{1, 2, 3, 4, 5}, b{6, 7, 8, 9, 10}, c{11, 12, 13, 14, 15}, d{16, 17, 18, 19, 20};
    // A row of two lines, a row whose second line it held already, a row of one line,
    // then the unfinished row; under a LineStream (as MakeDatFile walks) or kept.
    const auto walk = [&](bool streamed, const std::string& name) {
        CCompile e;
        e.m_nWidth = 5;
        e.m_nRows = 3;
        // The optional lets one walk serve both modes. It is declared after the engine, so the
        // stream is destroyed before the engine it was built on.
        std::optional<CCompile::LineStream> stream;
        if (streamed) stream.emplace(e);
        e.PushLine();
        e.FinishLine(a.data(), b.data());
        // Set before the row is finished: the null second pointer in the next call keeps this
        // line, so the file shows d and then c.
        e.HeadLine().pRow2 = c;
        e.FinishLine(d.data(), nullptr);
        e.StoreLine(a.data());
        // Set by hand and counted in lines: 2 + 2 + 1 over the three rows.
        e.m_nDatCount = 5;
        EXPECT_EQ(e.WriteDatFile(dir / name), 0);
        return e.m_pDatImage;
    };
    const Bytes expected{5, 0, 5, 0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 16, 17, 18, 19, 20,
                         11, 12, 13, 14, 15, 1, 2, 3, 4, 5};
    EXPECT_EQ(walk(false, "kept.dat"), expected);
    EXPECT_EQ(walk(true, "streamed.dat"), expected);
}

TEST_F(CCompileWrite, DatWriterMarksTheCarrierPathOfAnAuxiliaryProgram) {
    engine.m_nWidth = 8;
    engine.m_nDatCount = 2;
    engine.m_pLineList = {Row({1, 1, 1, 1, 1, 1, 1, 1}), Row({2, 2, 2, 2, 2, 2, 2, 2}),
                          Row({})};
    // The index is the carrier number minus one, while needles count from 1, so the value 8 means
    // array index 7.
    int16_t start[16] = {};
    start[0] = 2;  // carrier 1 waits at needle 2
    start[2] = 8;  // carrier 3 at needle 8
    engine.m_Gauze.SetGauzeSrcPos(start);
    tagAUXCON pro;
    pro.nDatLine = 2;
    // Carrier 1 knits needles 5-6 moving right: needles 2-4 are passed over, and
    // only the empty (0) and no-selection (x15) needles among them are marked.
    tagLINEDATA right = Row({0, 0, 0x31, 0x0F, 1, 1, 0, 0});
    right.bGauze = 1;
    right.pGauzeMask = {0, 0, 0, 0, 1, 1, 0, 0};
    // Carrier 3 then knits needle 3 moving left: needles 8 down to 4.
    tagLINEDATA left = Row({0, 0, 1, 0, 0, 0x22, 0, 0});
    left.bGauze = 3;
    left.bDirection = 1;
    left.pGauzeMask = {0, 0, 4, 0, 0, 0, 0, 0};
    pro.vLines = {right, left};
    engine.m_pAuxList.push_front(pro);
    tagAUXCON other;  // an older program at another line stays unmarked
    other.nDatLine = 1;
    other.vLines = {Row({0, 0, 0, 0, 0, 0, 0, 0})};
    engine.m_pAuxList.push_back(other);

    ASSERT_EQ(engine.WriteDatFile(dir / "P.dat"), 0);
    const tagAUXCON& marked = engine.m_pAuxList.front();
    EXPECT_EQ(marked.vLines[0].pRow1, (Bytes{0, 15, 0x31, 15, 1, 1, 0, 0}));
    EXPECT_EQ(marked.vLines[1].pRow1, (Bytes{0, 0, 1, 15, 15, 0x22, 15, 15}));
    EXPECT_EQ(engine.m_pAuxList.back().vLines[0].pRow1, Bytes(8, 0));
}

TEST_F(CCompileWrite, PrmKeepsEveryByteAfterTheLoopTable) {
    const std::string path = dir / "P.PRM";
    Bytes old(7296);
    // The factor 7 runs through 256 different values before repeating, so a tail shifted by a few
    // bytes would not compare equal.
    for (size_t i = 0; i < old.size(); ++i) old[i] = static_cast<uint8_t>(i * 7 + 3);
    ASSERT_TRUE(zt_test::WriteBinaryFile(path, old));
    for (int i = 0; i < 512; ++i) engine.m_bPrm[i] = static_cast<uint8_t>(255 - i % 251);
    ASSERT_EQ(engine.WritePrmFile(path), 0);
    Bytes expected = old;
    std::memcpy(expected.data(), engine.m_bPrm, 512);
    EXPECT_EQ(Read(path), expected);

    // With no old file there is no tail to keep, so the result is exactly 512 bytes and is not
    // padded to 7296.
    const std::string fresh = dir / "N.PRM";
    ASSERT_EQ(engine.WritePrmFile(fresh), 0);
    EXPECT_EQ(Read(fresh), Bytes(engine.m_bPrm, engine.m_bPrm + 512));
}

TEST_F(CCompileWrite, PrmSavedUnderAnotherCaseIsTheOneUpdated) {
    Bytes old(7296, 0x5A);
    ASSERT_TRUE(zt_test::WriteBinaryFile(dir / "P.prm", old));
    std::fill_n(engine.m_bPrm, 512, uint8_t{7});
    // The writer must find the existing P.prm although the case differs; otherwise the 6784 bytes
    // behind the loop table would be missing from the file it writes.
    ASSERT_EQ(engine.WritePrmFile(dir / "P.PRM"), 0);
    std::fill_n(old.begin(), 512, uint8_t{7});
    EXPECT_EQ(Read(dir / "P.prm"), old);
    EXPECT_FALSE(std::filesystem::exists(dir / "P.PRM"));
}

TEST_F(CCompileWrite, MissingFolderIsReportedAndTheControlListKept) {
    // The parent folder does not exist, so creating the file is the step that fails. That gives
    // the create codes here, unlike the write code in the next test.
    const std::string base = dir / "missing/P";
    struct Case {
        const char* name;
        int (CCompile::*write)(const std::string&);
        const char* ext;
        int code;
    };
    const Case cases[] = {
        {"dat", &CCompile::WriteDatFile, ".dat", ZT_ST_CREATE_DAT_FAILED},
        {"con", &CCompile::WriteConFile, ".con", ZT_ST_CREATE_CON_FAILED},
        {"cnt", &CCompile::WriteCntFile, ".CNT", ZT_ST_CREATE_CON_FAILED},
        {"prm", &CCompile::WritePrmFile, ".PRM", ZT_ST_CREATE_PRM_FAILED},
        {"type5", &CCompile::WriteAuxCntFile, "", ZT_ST_CREATE_DAT_FAILED},
    };
    // One engine serves the five cases in turn, which relies on a failed write leaving both lists
    // untouched.
    Records(1, kCntLineSize);
    engine.m_nWidth = 2;
    engine.m_nDatCount = 1;
    engine.m_pLineList = {Row({1, 2}), Row({})};
    for (const Case& c : cases) {
        EXPECT_EQ((engine.*c.write)(base + c.ext), c.code) << c.name;
        EXPECT_NE(engine.m_pConList.Head(), nullptr) << c.name;
        EXPECT_EQ(engine.m_pLineList.size(), 2u) << c.name;
    }
    EXPECT_FALSE(std::filesystem::exists(dir / "missing"));
}

TEST_F(CCompileWrite, FailedWriteLeavesTheOldFileWhole) {
    // A record without a number has no place in the file: the write fails and the
    // previous file stays as it was, with no temporary file left beside it.
    const std::string path = dir / "P.CNT";
    const Bytes old(256, 0x5A);
    ASSERT_TRUE(zt_test::WriteBinaryFile(path, old));
    Records(1, kCntLineSize);
    // By the rule of 128 times the number, record 0 would fall on the zero head. The valid record
    // 1 is in the list as well, so one bad record is enough to fail the whole write.
    engine.m_pConList.Push(Node(0, 0x77, kCntLineSize));
    EXPECT_EQ(engine.WriteCntFile(path), ZT_ST_WRITE_CON_FAILED);
    EXPECT_EQ(Read(path), old);
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir.Path()),
                            std::filesystem::directory_iterator{}),
              1);
}

TEST_F(CCompileWrite, ProgramLinksOfStartEndAndAuxiliaryPrograms) {
    Records(4, kCntLineSize);
    // One record is enough for a program to take a number; an empty vector takes none, as the last
    // check of this test shows.
    engine.m_StartPro.vRecords.resize(1);
    engine.m_EndPro.vRecords.resize(1);
    engine.m_nEndConIndex = 2;
    // Newest first: the older program (attached to record index 3) is number 1,
    // shifted by the start and end programs to 3; the newer one at index 2 is 4 and
    // takes precedence over the end program's 2.
    tagAUXCON older;
    older.nConIndex = 3;
    tagAUXCON newer;
    newer.nConIndex = 2;
    engine.m_pAuxList.push_back(newer);
    engine.m_pAuxList.push_back(older);
    EXPECT_EQ(engine.GetAuxConIndex(3), 3);
    EXPECT_EQ(engine.GetAuxConIndex(2), 4);
    EXPECT_EQ(engine.GetAuxConIndex(0), 0);

    const std::string path = dir / "P.con";
    ASSERT_EQ(engine.WriteCntFile(path), 0);
    const Bytes file = Read(path);
    ASSERT_EQ(file.size(), 128u * 5);
    // Index 0 links to the start program, number 1, although the lookup above gave 0 for it, so
    // that link does not come from GetAuxConIndex. Index 1 has no program, index 2 takes 4 over
    // the end program's 2, and index 3 takes 3.
    const uint8_t links[4] = {1, 0, 4, 3};
    for (int k = 0; k < 4; ++k) EXPECT_EQ(file[kCntFileHead + kCntLineSize * k + 114], links[k]) << k;

    // Without the start program only the end program shifts the numbering, so the older program
    // moves from 3 to 1 + 1 = 2.
    engine.m_StartPro.vRecords.clear();
    EXPECT_EQ(engine.GetAuxConIndex(3), 2);
}

}  // namespace ccompile_write_test
