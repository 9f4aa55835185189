// A controller-type-5 design with a start-section mark, compiled through the compile
// driver on two and three systems: the programme file carries the start and board-end
// programmes after the main rows, and the three companion programs read it.

#include <gtest/gtest.h>

#include <vector>

#include "dezad/core/buildup_doc.h"
#include "platform/win/atomic_file.h"
#include "platform/win/byte_order.h"
#include "stovik/core/stovik_doc.h"
#include "tests/integration/compiled_project.h"
#include "ztd/core/machine_files.h"
#include "ztd/core/machine_word.h"
#include "tests/support/read_all.h"

namespace zt_test {
namespace start_board_files_test {

// Checks the byte layout of the .dat and .con files directly, then uses the counts found there as
// the expected values for the three readers. The .dat is walked from front to back, because the
// place of the programme records depends on the row count in the first head. Each size check comes
// before the reads that rely on it.
constexpr size_t kHead = 16;
constexpr size_t kRecord = 128;

TEST(StartBoardFiles, TheProgrammesAreWrittenAndReadInTheThreeReaders) {
    for (const int kind : {2, 3}) {
        SCOPED_TRACE(kind);
        CompiledProject project;
        CompileProject(project, 5, false, 0, kind, true);
        ASSERT_TRUE(project.compiled);

        const auto dat = zt_test::ReadAll(project.base + ".dat");
        ASSERT_TRUE(dat.has_value());
        ASSERT_GE(dat->size(), 3 * kHead);
        const int rows = zt::GetU16LE(dat->data() + 2);
        EXPECT_GT(rows, project.datLines);  // the start and board-end rows follow the main ones
        // Two needles share a byte, an odd width rounding up, and another 16-byte block lies
        // between the rows and the record head. With width 61 and 10 rows: 16 + 31 * 10 + 16 =
        // 342, so the record count is read at byte 344.
        const size_t recordHead = kHead + static_cast<size_t>((project.width + 1) / 2) * rows + kHead;
        ASSERT_GE(dat->size(), recordHead + kHead);
        const int programmeRecords = zt::GetU16LE(dat->data() + recordHead + 2);
        EXPECT_GT(programmeRecords, 0);
        // An exact match: nothing may follow the last programme record.
        EXPECT_EQ(dat->size(), recordHead + kHead + kRecord * programmeRecords);

        const auto con = zt_test::ReadAll(project.base + ".con");
        ASSERT_TRUE(con.has_value());
        ASSERT_EQ(con->size(), kRecord * (1 + static_cast<size_t>(project.conLines)));
        EXPECT_EQ((*con)[kRecord + 114], 1);
        int boardEndLinks = 0;
        // One 128-byte block precedes the control lines, so line k, counted from 0, starts at 128
        // * (k + 1). The first line holds 1 at its byte 114, and exactly one later line must hold
        // 2.
        for (int k = 1; k < project.conLines; ++k) boardEndLinks += (*con)[kRecord * (k + 1) + 114] == 2;
        EXPECT_EQ(boardEndLinks, 1);

        stovik::CStovikDoc simulation;
        simulation.OpenProject(project.base + ".sch");
        ASSERT_FALSE(simulation.m_strPath.empty());
        // Compared with the count in the file, not datLines, which leaves out the start and
        // board-end rows.
        EXPECT_EQ(simulation.m_nHeight, rows);
        EXPECT_EQ(simulation.LineCount(), project.conLines);
        EXPECT_EQ(simulation.AuxCount(), programmeRecords);

        const ztd::FilePrefix header = ztd::ReadProjectHeader(project.base + ".sch");
        const auto program = ztd::ReadMachineFiles(project.base, ztd::MachineWordFromHeader(header.bytes));
        ASSERT_TRUE(program.has_value());
        EXPECT_EQ(program->rows.height, rows);
        EXPECT_EQ(program->records.count, project.conLines);

        dezad::CBuildupDoc buildup;
        ASSERT_TRUE(buildup.OpenProject(project.base + ".sch"));
        EXPECT_EQ(buildup.Picture().grid.Rows(), rows);
        EXPECT_EQ(static_cast<int>(buildup.Picture().passes.size()), project.conLines);
    }
}

}  // namespace start_board_files_test
}  // namespace zt_test
