// The tail fill routines, each checked whole: every column of its block, row by row, for
// one and two systems and a standard and a custom rib, under a zt.ini whose values all
// differ, so that a carrier written raw and one written as the strip holds it (9-16 as
// 11-18) tell apart.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "korvane/starts/tail_opt_fill_block.h"
#include "tests/support/program_folder.h"

namespace tail_opt_fill_routines_test {

using korvane::TailBlock;
using korvane::TailRoutine;
using korvane::TailSettings;

// Raw F1 9, F2 10, F3 13, F4 16 are written 11, 12, 15, 18 as strip carriers.
constexpr const char* kIni =
    "[InitData]\r\nFSYN1=9\r\nFSYN2=10\r\nFSYN3=13\r\nFSYN4=16\r\nGauze1=5\r\nGauze2=6\r\n"
    "Dumu1=7\r\nDumu2=22\r\nNEW_SINK=0\r\n[Density]\r\nWYSP=24\r\nFSSP=25\r\nCAIX=26\r\n"
    "ZSQD=27\r\nTAIL_DUMU=28\r\n[AutoFill]\r\nDumuBuzheng=4\r\n";
// The same with FSYN3 unset.
constexpr const char* kIniFsyn3Unset =
    "[InitData]\r\nFSYN1=9\r\nFSYN2=10\r\nFSYN3=0\r\nFSYN4=16\r\nGauze1=5\r\nGauze2=6\r\n"
    "Dumu1=7\r\nDumu2=22\r\nNEW_SINK=0\r\n[Density]\r\nWYSP=24\r\nFSSP=25\r\nCAIX=26\r\n"
    "ZSQD=27\r\nTAIL_DUMU=28\r\n[AutoFill]\r\nDumuBuzheng=4\r\n";

// The columns every routine writes on every row, and their values but Dumu2's.
constexpr int kCommonColumns[] = {25, 36, 40, 44, 48, 51, 91, 101, 105, 108};
int CommonValue(int column) {
    if (column == 105) return 2;
    return column == 51 || column > 90 ? 1 : 22;
}
bool IsCommon(int column) {
    for (const int c : kCommonColumns) {
        if (c == column) return true;
    }
    return false;
}

// Every other column that holds anything, as "column:value*rows,value*rows…" from row 0
// up, the columns apart by spaces.
std::string Describe(const TailBlock& block) {
    std::string text;
    for (int column = 0; column < TailBlock::kStride; ++column) {
        if (IsCommon(column)) continue;
        bool any = false;
        for (int r = 0; r < block.N(); ++r) any = any || block.At(r, column) != 0;
        if (!any) continue;
        if (!text.empty()) text += ' ';
        text += std::to_string(column) + ':';
        int r = 0;
        while (r < block.N()) {
            const int value = block.At(r, column);
            int run = 0;
            while (r < block.N() && block.At(r, column) == value) ++r, ++run;
            if (text.back() != ':') text += ',';
            text += std::to_string(value) + '*' + std::to_string(run);
        }
    }
    return text;
}

struct Case {
    const char* name;
    TailRoutine routine;
    int rows;
    int systems;
    bool customRib;
    bool fsyn3Unset;
    const char* columns;
};

#include "tests/korvane/starts/tail_opt_fill_golden.inc"

TEST(TailFillRoutines, EveryColumnOfEveryRoutine) {
    for (const Case& c : kCases) {
        zt_test::ScopedProgramFolder folder;
        folder.WriteIni(c.fsyn3Unset ? kIniFsyn3Unset : kIni);
        TailBlock block(c.rows, c.systems, c.customRib, TailSettings::Of(korvane::CurrentShapingSettings()));
        block.Common();
        c.routine(block);
        for (const int column : kCommonColumns) {
            for (int r = 0; r < c.rows; ++r)
                ASSERT_EQ(block.At(r, column), CommonValue(column)) << c.name << " row " << r << " column " << column;
        }
        EXPECT_EQ(Describe(block), c.columns)
            << c.name << " s=" << c.systems << (c.customRib ? " custom" : " standard")
            << (c.fsyn3Unset ? " FSYN3 unset" : "");
    }
}

}  // namespace tail_opt_fill_routines_test
