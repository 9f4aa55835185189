#include "ulmo/engine/ccompile.h"

#include <gtest/gtest.h>

#include <vector>

#include "tests/support/act_step_tables.h"
#include "tests/ulmo/union_blocks.h"

namespace ccompile_row_content_test {

TEST(CCompileRowContentTransfer, SectionsOfTransferringNeedles) {
    zt_test::ScopedActStep table(zt_test::StandardActStep());
    struct Section {
        int first;
        int last;
        int after;
    };
    struct Case {
        std::vector<uint8_t> row;
        std::vector<Section> expected;
    };
    const Case cases[] = {
        {{0, 100, 100, 0, 110}, {{1, 2, -1}, {4, 4, -1}}},
        {{100, 157, 100}, {{0, 2, 2}}},
        {{100, 157, 100, 157, 0, 100}, {{0, 3, 4}, {5, 5, -1}}},  // the last fake one counts
        {{1, 2, 20, 0}, {{2, 2, -1}}},        // knits, then a knit with a transfer
        {{254, 0, 255}, {{0, 0, 1}, {2, 2, 3}}},
        {{1, 2, 0, 8}, {}},
        {{}, {}},
        // Runs of one code: a section ends with its run, at the row's last needle too.
        {{0, 100, 100, 100, 100, 100, 100, 100, 100, 100, 1, 1}, {{1, 9, -1}}},
        {{1, 157, 157, 157, 157, 157, 157, 157, 157, 157, 157}, {{1, 10, 11}}},
        {{110, 110, 157, 157, 100, 100, 100, 100, 100, 100, 100, 0}, {{0, 10, 4}}},
    };
    for (const Case& c : cases) {
        CCompile engine;
        std::vector<tagTRANSFER> sections = {{7, 7, 7}};  // replaced, not appended to
        engine.ReadTransferSection(sections, c.row.data(), static_cast<int>(c.row.size()));
        ASSERT_EQ(sections.size(), c.expected.size()) << "row of " << c.row.size();
        for (size_t i = 0; i < sections.size(); ++i) {
            EXPECT_EQ(sections[i].nFirst, c.expected[i].first) << i;
            EXPECT_EQ(sections[i].nLast, c.expected[i].last) << i;
            EXPECT_EQ(sections[i].nAfter, c.expected[i].after) << i;
        }
    }
}

TEST(CCompileRowContentUnion, MacroColourRange) {
    struct Case {
        std::vector<uint8_t> row;
        int width;
        int expected;
    };
    const Case cases[] = {
        {{0, 1, 119, 184, 185, 255}, 6, 0},
        {{0, 120}, 2, 1},
        {{183}, 1, 1},
        {{157}, 1, 1},
        {{0, 150}, 1, 0},  // the colour lies past the width
    };
    for (const Case& c : cases) {
        EXPECT_EQ(CCompile::HasUnion(c.row.data(), c.width), c.expected) << int(c.row.back());
    }
    EXPECT_EQ(CCompile::HasUnion(nullptr, 4), 0);
}

// Macro tables addressed as the macro editor fills them: line bytes per macro and
// colour 120-183, option columns per macro.
class CCompileRowContentMacro : public ::testing::Test {
protected:
    void Define(int macro, int colour, int line, uint8_t code) {
        zt_test::UnionDataByte(engine_, macro, colour, line) = code;
    }
    void EndMark(int macro, int line) {
        zt_test::UnionOptByte(engine_, macro, 46, line) = 1;
    }

    CCompile engine_;
};

TEST_F(CCompileRowContentMacro, LinesOfAMacroRow) {
    constexpr int kMacro = 2;
    Define(kMacro, 130, 3, 1);
    Define(kMacro, 130, 5, 2);
    Define(kMacro, 140, 5, 9);
    Define(kMacro, 157, 1, 51);  // 157 is passed over for the first line ...
    Define(kMacro, 157, 4, 52);  // ... but counts for the next ones
    Define(kMacro + 1, 130, 0, 77);  // another macro

    const std::vector<uint8_t> source = {0, 130, 140, 1, 157};
    std::vector<uint8_t> row = source;
    EXPECT_EQ(engine_.GetNxtLineColor(row.data(), 5, kMacro), 3);
    EXPECT_EQ(row, (std::vector<uint8_t>{0, 1, 0, 1, 157}));

    EXPECT_EQ(engine_.GetUnionNxtPos(source.data(), 5, kMacro, 3), 4);
    EXPECT_EQ(engine_.GetUnionNxtPos(source.data(), 5, kMacro, 4), 5);
    EXPECT_EQ(engine_.GetUnionNxtPos(source.data(), 5, kMacro, 5), 64);
    EXPECT_EQ(engine_.GetUnionNxtPos(source.data(), 4, kMacro, 3), 5);  // 157 past the width
    EXPECT_EQ(engine_.GetUnionNxtPos(source.data(), 5, kMacro, 63), 64);

    std::vector<uint8_t> line5 = {7, 7, 7, 7, 7};
    engine_.GetCurLineColor(source.data(), line5.data(), 5, kMacro, 5);
    EXPECT_EQ(line5, (std::vector<uint8_t>{7, 2, 9, 7, 0}));
    std::vector<uint8_t> line4 = {7, 7, 7, 7, 7};
    engine_.GetCurLineColor(source.data(), line4.data(), 5, kMacro, 4);
    EXPECT_EQ(line4, (std::vector<uint8_t>{7, 0, 0, 7, 52}));
}

TEST_F(CCompileRowContentMacro, NoLineOrNoMacro) {
    Define(0, 130, 63, 5);  // the last line of the table is a line like any other
    std::vector<uint8_t> row = {130, 131, 0};
    EXPECT_EQ(engine_.GetNxtLineColor(row.data(), 3, 0), 63);
    EXPECT_EQ(row, (std::vector<uint8_t>{5, 0, 0}));

    // Macro colours without any defined line, or none at all: 64, row unchanged.
    for (std::vector<uint8_t> unchanged : {std::vector<uint8_t>{131, 132, 1},
                                           std::vector<uint8_t>{1, 2, 157}}) {
        std::vector<uint8_t> copy = unchanged;
        EXPECT_EQ(engine_.GetNxtLineColor(copy.data(), 3, 0), 64);
        EXPECT_EQ(copy, unchanged);
    }
    // Macro or line "none" (64) reads no table.
    row = {130, 0, 0};
    EXPECT_EQ(engine_.GetNxtLineColor(row.data(), 3, 64), 64);
    EXPECT_EQ(row[0], 130);
    EXPECT_EQ(engine_.GetUnionNxtPos(row.data(), 3, 64, 0), 64);
    std::vector<uint8_t> des = {9, 9, 9};
    engine_.GetCurLineColor(row.data(), des.data(), 3, 0, 64);
    engine_.GetCurLineColor(row.data(), des.data(), 3, 64, 63);
    EXPECT_EQ(des, (std::vector<uint8_t>{9, 9, 9}));
}

TEST_F(CCompileRowContentMacro, EndLine) {
    EndMark(4, 9);
    EndMark(4, 7);
    EndMark(5, 63);
    EXPECT_EQ(engine_.GetUnionEndPos(4), 7);
    EXPECT_EQ(engine_.GetUnionEndPos(5), 63);
    EXPECT_EQ(engine_.GetUnionEndPos(3), 64);
    EXPECT_EQ(engine_.GetUnionEndPos(64), 64);
    EXPECT_EQ(engine_.GetUnionEndPos(255), 64);
}

}  // namespace ccompile_row_content_test
