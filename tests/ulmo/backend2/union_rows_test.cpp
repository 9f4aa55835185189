// Back end 2's union rows: a row of user-macro colours compiled line by line of its
// macro, alike by the needle and the control walk.

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstring>
#include <vector>

#include "platform/win/messages.h"
#include "tests/support/act_step_tables.h"
#include "tests/support/no_warning_pause.h"
#include "tests/ulmo/backend2/walk_engine.h"
#include "tests/ulmo/backend2/walks_fixture.h"
#include "tests/ulmo/compile_messages.h"
#include "tests/ulmo/model/test_pattern.h"
#include "ulmo/backend2/ccompile2.h"
#include "ulmo/model/status_codes.h"
#include "ulmo/model/zt_opt.h"
#include "ulmo/quor/compile_session.h"
#include "tests/ulmo/union_blocks.h"

namespace zt_test {
namespace union_rows_test {

constexpr int kRows = 3;
constexpr uint8_t kFakeBack = 157;  // back knitting with a fake transfer: no macro colour
constexpr int kMacroNeedles = 10;   // the macro colour holds needles 0-9 of the union row
constexpr int kOptNoLink = 1;       // macro option columns
constexpr int kOptEnd = 46;

void SetOpt(CCompile2& e, int macro, int column, int line, uint8_t value) {
    zt_test::UnionOptByte(e, macro, column, line) = value;
}

// Row 0 is the union row of macro 1 (index 0): its macro colour on needles 0-9, front
// knitting on the rest; row 1 knits the front. Both walks get an engine of their own.
class Backend2Union : public ::testing::Test {
protected:
    Backend2Union() : scope_(StandardActStep()), pattern(kWidth, kRows) {
        std::vector<uint8_t> codes(kWidth, kFront);
        std::fill(codes.begin(), codes.begin() + kMacroNeedles, kMacroColour);
        pattern.SetRow(0, 0, codes);
        pattern.SetRow(0, 1, std::vector<uint8_t>(kWidth, kFront));
        for (int r = 0; r < kRows; ++r) {
            pattern.OptRow(r)[ZT_OPT::kGauze1] = 1;
            ulmo::SetOptSrcLine(pattern.OptRow(r), static_cast<uint16_t>(r + 7));
        }
        pattern.OptRow(0)[ZT_OPT::kMacro] = 1;
        for (CCompile2* e : {&dat, &con}) {
            AttachSource(*e, pattern, 2);
            e->PushLine();
        }
    }

    // The macro colour's code at the lines given (both engines).
    void Lines(const std::vector<std::pair<int, uint8_t>>& lines) {
        for (CCompile2* e : {&dat, &con}) {
            for (const auto& [line, code] : lines) DefineMacroLine(*e, 0, kMacroColour, line, code);
        }
    }
    void Opt(int column, int line, uint8_t value) {
        for (CCompile2* e : {&dat, &con}) SetOpt(*e, 0, column, line, value);
    }

    // Compiles the union row on both sides; each must give `result`, and the sides must
    // count the same machine rows and passes.
    void CompileBoth(int result = 1) {
        uint8_t* planes[3] = {pattern.Plane(0), pattern.Plane(1), pattern.Plane(2)};
        EXPECT_EQ(dat.MakeUnionDatFile(planes, pattern.Opt(), kWidth, ZT_OPT::kSize, kRows, 0), result);
        EXPECT_EQ(con.MakeUnionConFile(planes, pattern.Opt(), kWidth, ZT_OPT::kSize, kRows, 0), result);
        EXPECT_EQ(dat.m_nDatCount, con.m_nDatCount);
        EXPECT_EQ(dat.m_nConCount, con.m_nConCount);
        EXPECT_EQ(dat.m_bDirection, con.m_bDirection);
        EXPECT_EQ(dat.m_nCurSys, con.m_nCurSys);
    }

    // The machine rows of the needle walk, oldest first.
    std::vector<std::vector<uint8_t>> Rows() const {
        std::vector<std::vector<uint8_t>> rows;
        for (size_t i = 0; i + 1 < dat.m_pLineList.size(); ++i) rows.push_back(dat.m_pLineList[i].pRow1);
        return rows;
    }

    NoWarningPause noPause_;
    ScopedActStep scope_;
    TestPattern pattern;
    CCompile2 dat, con;
    zt::MessageRecorder recorder;
    CCompileSession session_{&recorder};
};

// Lines are compiled from the first defined one up to the end mark (column 46), or,
// without one, until no further line is defined; undefined lines are passed over.
TEST_F(Backend2Union, TheLinesRunToTheEndMarkOrTheLastDefinedLine) {
    struct Case {
        const char* name;
        std::vector<int> defined;
        int endMark;  // -1 none
        int lines;
    };
    const Case cases[] = {
        {"end mark at line 3", {0, 1, 2, 3, 4, 5}, 3, 4},
        {"no end mark", {0, 1, 2}, -1, 3},
        {"end mark past the last line", {0, 1}, 5, 2},
        {"a gap at line 1", {0, 2}, -1, 2},
        {"first line 2", {2, 3}, -1, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        for (CCompile2* e : {&dat, &con}) {
            std::fill(e->m_UnionData.begin(), e->m_UnionData.end(), 0);
            std::fill(e->m_UnionOpt.begin(), e->m_UnionOpt.end(), 0);
            ForgetWalk(*e);
        }
        for (const int line : c.defined) Lines({{line, kFront}});
        if (c.endMark >= 0) Opt(kOptEnd, c.endMark, 1);
        CompileBoth();
        const auto rows = Rows();
        ASSERT_EQ(static_cast<int>(rows.size()), c.lines);
        // The first line knits the whole row, the later ones the macro needles only.
        EXPECT_EQ(rows[0], std::vector<uint8_t>(kWidth, 0x11));
        for (size_t k = 1; k < rows.size(); ++k) {
            for (int n = 0; n < kWidth; ++n) EXPECT_EQ(rows[k][n], n < kMacroNeedles ? 0x11 : 0) << k << " " << n;
        }
    }
}

// 157 is a stitch, not a macro colour: a row whose only code of 120-183 it is has no
// line to compile; the call makes nothing and goes on.
TEST_F(Backend2Union, ARowWhoseOnlyMacroCodeIs157CompilesNothing) {
    std::vector<uint8_t> codes(kWidth, kFront);
    std::fill(codes.begin(), codes.begin() + kMacroNeedles, kFakeBack);
    pattern.SetRow(0, 0, codes);
    Lines({{0, kFront}});
    CompileBoth(1);
    EXPECT_EQ(dat.m_nDatCount, 0);
    EXPECT_EQ(con.m_nConCount, 0);
    EXPECT_TRUE(recorder.sent.empty());
}

TEST_F(Backend2Union, AMacroNumberAbove64IsRefusedWithTheSourceLine) {
    pattern.OptRow(0)[ZT_OPT::kMacro] = 65;
    Lines({{0, kFront}});
    CompileBoth(0);
    const std::pair<int32_t, int32_t> refused{ZT_ST_MACRO_OUT_OF_RANGE, 7};
    EXPECT_EQ(ulmo_test::CompileMessages(recorder), (std::vector{refused, refused}));
    EXPECT_EQ(dat.m_nDatCount, 0);
}

// Front knitting on line 0 and back knitting on line 1: the loops of the macro needles
// move to the back between the lines, unless option column 1 of line 0 is set.
TEST_F(Backend2Union, OptionColumn1KeepsTheLineFromBeingLinked) {
    for (const bool noLink : {false, true}) {
        SCOPED_TRACE(noLink);
        Lines({{0, kFront}, {1, kBack}});
        Opt(kOptNoLink, 0, noLink ? 1 : 0);
        for (CCompile2* e : {&dat, &con}) {
            ForgetWalk(*e);
            std::fill(e->m_pLoopOrigin.begin(), e->m_pLoopOrigin.end(), tagKNITINFO{});
            std::fill(e->m_pLoopCount.begin(), e->m_pLoopCount.end(), tagKNITINFO{});
        }
        CompileBoth();
        const auto rows = Rows();
        ASSERT_EQ(rows.size(), noLink ? 2u : 3u);
        if (!noLink) {
            for (int n = 0; n < kWidth; ++n) EXPECT_EQ(rows[1][n] != 0, n < kMacroNeedles) << n;
        }
    }
}

// Lines of jacquard knit types 21-61 are never linked, those of 72 and above like any
// other. The loops of the row stand on the back and both lines, without a stitch (so no
// row kind's knitting is involved), want them at the front: linked, a row of transfers
// follows each line that has a next line.
TEST_F(Backend2Union, JacquardLinesOfUpToSixColoursAreNotLinked) {
    constexpr uint8_t kFrontIdle = 60;  // a record the test writes: front bed, no action
    std::memcpy(CCPL::m_bActStep[kFrontIdle], std::array<uint8_t, 5>{1, 0, 0, 0, 1}.data(), 5);
    Lines({{0, kFrontIdle}, {1, kFrontIdle}});
    pattern.SetRow(0, 0, std::vector<uint8_t>(kWidth, kMacroColour));
    for (const uint8_t type : {21, 31, 61, 0, 72, 82, 102}) {
        SCOPED_TRACE(int{type});
        pattern.OptRow(0)[ZT_OPT::kKnitType] = type;
        for (CCompile2* e : {&dat, &con}) {
            ForgetWalk(*e);
            for (int n = 0; n < kWidth; ++n) e->m_pLoopOrigin[n] = tagKNITINFO{.bBack = 1};
            e->m_pLoopCount = e->m_pLoopOrigin;
        }
        CompileBoth();
        const bool linked = type == 0 || type >= 72;
        EXPECT_EQ(dat.m_nDatCount, linked ? 1 : 0);
    }
}

// Line 0 knits the front and leaves its transfers to the back to the link; the link
// after line 1 (back knitting followed by back knitting) has nothing to move.
TEST_F(Backend2Union, TransfersHandedToALinkAreMadeOnce) {
    constexpr uint8_t kKnitToBack = 60;  // a record the test writes: knit, then transfer
    std::memcpy(CCPL::m_bActStep[kKnitToBack], std::array<uint8_t, 5>{1, 1, 16, 0, 2}.data(), 5);
    pattern.SetRow(0, 0, std::vector<uint8_t>(kWidth, kMacroColour));
    Lines({{0, kKnitToBack}, {1, kBack}, {2, kBack}});
    CompileBoth();
    const auto rows = Rows();
    ASSERT_EQ(rows.size(), 4u);  // line 0, its transfers, line 1, line 2
    EXPECT_EQ(rows[1], std::vector<uint8_t>(kWidth, 4));
}

// A union row of macro `number` at the row: the macro colour on needles 0-9.
void MarkUnion(TestPattern& p, int row, uint8_t number) {
    std::fill(p.Row(0, row), p.Row(0, row) + kMacroNeedles, kMacroColour);
    p.OptRow(row)[ZT_OPT::kMacro] = number;
}

// Macro 1: front, back and front knitting on lines 0-2, linked between; macro 2: front
// knitting on lines 0-3, ending at line 1, line 0 not linked.
void DefineMacros(CCompile2& e) {
    DefineMacroLine(e, 0, kMacroColour, 0, kFront);
    DefineMacroLine(e, 0, kMacroColour, 1, kBack);
    DefineMacroLine(e, 0, kMacroColour, 2, kFront);
    for (int line = 0; line < 4; ++line) DefineMacroLine(e, 1, kMacroColour, line, kFront);
    SetOpt(e, 1, kOptEnd, 1, 1);
    SetOpt(e, 1, kOptNoLink, 0, 1);
}

const Design kUnionDesigns[] = {
    {"union row", [](TestPattern& p, int) { MarkUnion(p, 1, 1); }},
    {"union row first", [](TestPattern& p, int) { MarkUnion(p, 0, 1); }},
    {"union row last", [](TestPattern& p, int rows) { MarkUnion(p, rows - 1, 1); }},
    {"two union rows", [](TestPattern& p, int) {
         MarkUnion(p, 0, 2);
         MarkUnion(p, 1, 1);
     }},
    {"back knitting around a union row", [](TestPattern& p, int rows) {
         for (int r = 0; r < rows; r += 2) Fill(p, r, 0, kWidth - 1, kBack);
         MarkUnion(p, 1, 2);
     }},
};

TEST_F(Backend2Walks, UnionDesignsAgree) {
    prepare_ = DefineMacros;
    ExpectWalksAgree(kUnionDesigns);
}

// A union row knitted as jacquard of two colours (backing on every needle): colour 1 on
// carrier 3, colour 2 on carrier 4, alternating every five needles.
void UnionJacquard(TestPattern& p, int row, uint8_t knitType, uint8_t macro) {
    uint8_t* opt = p.OptRow(row);
    opt[ZT_OPT::kKnitType] = knitType;
    opt[ZT_OPT::kStyle] = 2;
    opt[ZT_OPT::kYarnGroup] = 1;
    for (int n = 0; n < kWidth; ++n) p.Row(1, row)[n] = static_cast<uint8_t>(n / 5 % 2 + 1);
    MarkUnion(p, row, macro);
}

const Design kUnionJacquardDesigns[] = {
    {"union row of jacquard", [](TestPattern& p, int) { UnionJacquard(p, 1, 21, 1); }},
    {"union row of wide jacquard", [](TestPattern& p, int) { UnionJacquard(p, 1, 72, 1); }},
    {"union rows after a jacquard row", [](TestPattern& p, int rows) {
         // Row 0 is a jacquard row of its own, the last two rows are plain ones.
         for (int r = 0; r < rows - 2; ++r) UnionJacquard(p, r, 21, 1);
         p.OptRow(0)[ZT_OPT::kMacro] = 0;
         Fill(p, 0, 0, kMacroNeedles - 1, kFront);
     }},
};

TEST_F(Backend2Walks, UnionJacquardDesignsAgree) {
    prepare_ = [](CCompile2& e) {
        DefineMacros(e);
        const uint8_t yarns[] = {2, 4, 0, 1, 3, 0};  // yarn group 1: colours 2 and 1
        std::copy(std::begin(yarns), std::end(yarns), e.m_YarnData);
    };
    ExpectWalksAgree(kUnionJacquardDesigns);
}

// In a whole compile the union row of macro 1 knits its three lines with the links
// between them: row 0, line 0, transfers to the back, line 1, transfers to the front,
// line 2, rows 2 and 3.
TEST_F(Backend2Walks, AUnionRowKnitsItsLinesInTheRun) {
    prepare_ = DefineMacros;
    TestPattern p(kWidth, kCanvas);
    Plain(p, 4, 0);
    MarkUnion(p, 1, 1);
    const Compiled c = Compile(p, 4, 2);
    ASSERT_EQ(c.result & 1u, 1u);
    ASSERT_EQ(c.DatRows(), 8);
    const auto row = [&](int k) { return c.dat.begin() + 4 + static_cast<ptrdiff_t>(k) * kWidth; };
    EXPECT_TRUE(std::all_of(row(1), row(2), [](uint8_t v) { return v != 0; }));  // line 0: the whole row
    for (const int k : {2, 3, 4, 5}) {  // the links and line 1: the macro needles only
        EXPECT_EQ(std::count(row(k), row(k + 1), 0), kWidth - kMacroNeedles) << k;
    }
}

}  // namespace union_rows_test
}  // namespace zt_test
