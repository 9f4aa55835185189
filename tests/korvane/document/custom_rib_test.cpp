#include "korvane/document/custom_rib.h"

#include <gtest/gtest.h>

#include "tests/support/program_folder.h"

namespace custom_rib_test {

using korvane::MakeCustomRib;
using korvane::MdlData;
using korvane::ModuleFile;

constexpr uint8_t kFF = 0xFF;
constexpr uint8_t kFE = 0xFE;

// The code of source cell (x, y) in the fixtures: tells row and column apart.
uint8_t Cell(int x, int y) { return static_cast<uint8_t>(10 * y + x + 1); }

// A width × height rib whose cells are Cell(x, y), then `marks` written over it.
struct Mark {
    int x, y;
    uint8_t code;
};
MdlData Rib(int width, int height, std::initializer_list<Mark> marks) {
    MdlData rib{static_cast<uint16_t>(width), static_cast<uint16_t>(height), {}};
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) rib.codes.push_back(Cell(x, y));
    for (const Mark& m : marks) rib.codes[static_cast<size_t>(m.y) * width + m.x] = m.code;
    return rib;
}

// The worked example: 5 × 7, the last column reading 0, FE, FF, FF, FE, 0 in rows 0-5,
// row 6 a mark row with FF in columns 1 and 2.
MdlData ExampleRib() {
    return Rib(5, 7, {{4, 0, 0}, {4, 1, kFE}, {4, 2, kFF}, {4, 3, kFF}, {4, 4, kFE}, {4, 5, 0},
                      {0, 6, 0}, {1, 6, kFF}, {2, 6, kFF}, {3, 6, 0}, {4, 6, 0}});
}

// Strip rows of `width` bytes, row r all r + 1, `rows` of them.
korvane::MdlOptData Options(int width, int rows) {
    korvane::MdlOptData options{static_cast<uint16_t>(width), static_cast<uint16_t>(rows), {}};
    for (int r = 0; r < rows; ++r) options.bytes.insert(options.bytes.end(), width, static_cast<uint8_t>(r + 1));
    return options;
}

class CustomRib : public ::testing::Test {
protected:
    CustomRib() : program_{"Rib/Custom", "Rib/Standard"} {}

    std::string SourcePath(const std::string& name) const { return program_ / ("Rib/Custom/" + name + ".mdl"); }
    void WriteSource(const std::string& name, const MdlData& rib, const korvane::MdlOptData& options) {
        ASSERT_TRUE(zt_test::WriteBinaryFile(SourcePath(name), korvane::EncodeModuleFile({rib, options})));
    }
    std::optional<ModuleFile> UserRib() const { return korvane::ReadModuleFile(korvane::UserRibPath()); }

    zt_test::ScopedProgramFolder program_;
};

TEST(RibMarks, MarkColumnAndMarkRowBoundTheRepeats) {
    // Rows 2 and 5 (the third and sixth) end in FF; the top row holds FF in columns 1 and 3.
    const korvane::RibMarks marks = korvane::FindRibMarks(Rib(6, 7, {{5, 2, kFF}, {5, 5, kFF}, {1, 6, kFF}, {3, 6, kFF}}));
    EXPECT_TRUE(marks.repeatRows);
    EXPECT_EQ(marks.ribWidth, 5);
    EXPECT_EQ(marks.ribHeight, 6);
    EXPECT_EQ(marks.firstRepeatRow, 2);
    EXPECT_EQ(marks.lastRepeatRow, 5);
    EXPECT_EQ(marks.firstSpanRow, 2);
    EXPECT_EQ(marks.lastSpanRow, 5);
    EXPECT_EQ(marks.firstRepeatCol, 1);
    EXPECT_EQ(marks.lastRepeatCol, 3);

    const korvane::RibMarks example = korvane::FindRibMarks(ExampleRib());
    EXPECT_EQ(example.ribWidth, 4);
    EXPECT_EQ(example.ribHeight, 6);
    EXPECT_EQ(example.firstSpanRow, 1);
    EXPECT_EQ(example.lastSpanRow, 4);
    EXPECT_EQ(example.firstRepeatRow, 2);
    EXPECT_EQ(example.lastRepeatRow, 3);
    EXPECT_EQ(example.firstRepeatCol, 1);
    EXPECT_EQ(example.lastRepeatCol, 2);
}

TEST_F(CustomRib, WorkedExampleStretchesRowsColumnsAndStripRows) {
    // 140 strip columns of which 130 are kept; 5 strip rows, so source row 5 gets zeros.
    WriteSource("ex", ExampleRib(), Options(140, 5));
    ASSERT_EQ(MakeCustomRib("ex", 10, 9), 11);

    const auto bytes = zt_test::ReadTextFile(korvane::UserRibPath());
    EXPECT_EQ(bytes.size(), 8u + 10 * 11 + 130 * 11);
    const auto out = UserRib();
    ASSERT_TRUE(out.has_value());
    EXPECT_EQ(out->pattern.width, 10);
    EXPECT_EQ(out->pattern.height, 11);
    EXPECT_EQ(out->options.width, 130);
    EXPECT_EQ(out->options.height, 11);
    const int rows[] = {0, 1, 2, 3, 2, 3, 2, 3, 2, 4, 5};
    const int columns[] = {0, 1, 2, 1, 2, 1, 2, 1, 2, 3};
    for (int y = 0; y < 11; ++y) {
        for (int x = 0; x < 10; ++x)
            EXPECT_EQ(out->pattern.codes[y * 10 + x], Cell(columns[x], rows[y])) << x << "," << y;
        const uint8_t strip = rows[y] < 5 ? static_cast<uint8_t>(rows[y] + 1) : 0;
        EXPECT_EQ(std::vector<uint8_t>(out->options.bytes.begin() + y * 130, out->options.bytes.begin() + (y + 1) * 130),
                  std::vector<uint8_t>(130, strip))
            << y;
    }
}

// Ribs without a mark column keep their height; their columns stretch or are cut.
TEST_F(CustomRib, WithoutRepeatRowsOnlyTheWidthChanges) {
    struct Case {
        const char* what;
        MdlData rib;
        int width;
        std::vector<int> columns;
        int rows;
    };
    const Case cases[] = {
        {"no marks", Rib(5, 3, {}), 12, {0, 1, 2, 3, 4, 0, 1, 2, 3, 4, 0, 1}, 3},
        {"mark row", Rib(5, 3, {{1, 2, kFF}, {2, 2, kFF}}), 12, {0, 1, 2, 1, 2, 1, 2, 1, 2, 1, 3, 4}, 2},
        {"cut", Rib(5, 3, {{1, 2, kFF}, {2, 2, kFF}}), 4, {0, 1, 2, 3}, 2},
    };
    for (const Case& c : cases) {
        WriteSource("r", c.rib, Options(130, c.rib.height));
        ASSERT_EQ(MakeCustomRib("r", c.width, 40), c.rows) << c.what;
        const auto out = UserRib();
        ASSERT_TRUE(out.has_value()) << c.what;
        for (int y = 0; y < c.rows; ++y)
            for (int x = 0; x < c.width; ++x)
                EXPECT_EQ(out->pattern.codes[y * c.width + x], Cell(c.columns[x], y)) << c.what << " " << x << "," << y;
    }
    // With a mark column a width within the rib is a plain cut too.
    WriteSource("ex", ExampleRib(), Options(130, 7));
    ASSERT_EQ(MakeCustomRib("ex", 3, 2), 4);
    const auto cut = UserRib();
    ASSERT_TRUE(cut.has_value());
    EXPECT_EQ(std::vector<uint8_t>(cut->pattern.codes.begin(), cut->pattern.codes.begin() + 3),
              (std::vector<uint8_t>{Cell(0, 0), Cell(1, 0), Cell(2, 0)}));
}

// Every failure gives 0 and leaves the old UserRib.mdl as it was.
TEST_F(CustomRib, FailuresGiveZeroAndKeepUserRib) {
    const std::string old = "old rib";
    ASSERT_TRUE(zt_test::WriteTextFile(korvane::UserRibPath(), old));
    auto source = [](const MdlData& rib) { return korvane::EncodeModuleFile({rib, Options(130, rib.height)}); };
    std::vector<uint8_t> noStrip = source(ExampleRib());
    noStrip.resize(4 + 35);
    struct Case {
        const char* what;
        std::vector<uint8_t> file;  // empty: no source file
        int width, height;
    };
    const Case cases[] = {
        {"missing source", {}, 10, 9},
        {"ends after its width", {5, 0}, 10, 9},
        {"no strip block", noStrip, 10, 9},
        {"height below the kept rows", source(ExampleRib()), 10, 1},
        {"width 0", source(ExampleRib()), 0, 9},
        {"empty repeat block", source(Rib(3, 3, {{2, 2, kFF}, {0, 2, kFF}})), 6, 4},
        {"no column beside the marks", source(Rib(1, 3, {{0, 1, kFF}})), 4, 4},
        {"only a mark row", source(Rib(3, 1, {{1, 0, kFF}})), 4, 4},
    };
    for (const Case& c : cases) {
        std::filesystem::remove(SourcePath("f"));
        if (!c.file.empty()) {
            ASSERT_TRUE(zt_test::WriteBinaryFile(SourcePath("f"), c.file));
        }
        EXPECT_EQ(MakeCustomRib("f", c.width, c.height), 0) << c.what;
        EXPECT_EQ(zt_test::ReadTextFile(korvane::UserRibPath()), old) << c.what;
    }
    EXPECT_EQ(MakeCustomRib("../Custom/f", 10, 9), 0);
}

TEST_F(CustomRib, UnwritableUserRibGivesZero) {
    WriteSource("ex", ExampleRib(), Options(130, 7));
    std::filesystem::remove_all(program_ / "Rib/Standard");
    EXPECT_EQ(MakeCustomRib("ex", 10, 9), 0);
}

// Cut and bit-flipped sources: no crash, and whatever is written reads back whole.
TEST_F(CustomRib, CutAndFlippedSourcesAreSafe) {
    const std::vector<uint8_t> good = korvane::EncodeModuleFile({ExampleRib(), Options(3, 2)});
    std::vector<std::vector<uint8_t>> files;
    for (size_t n = 0; n < good.size(); ++n) files.emplace_back(good.begin(), good.begin() + n);
    for (size_t i = 0; i < good.size(); ++i) {
        for (int bit : {0, 4, 7}) {
            files.push_back(good);
            files.back()[i] ^= static_cast<uint8_t>(1u << bit);
        }
    }
    for (const std::vector<uint8_t>& file : files) {
        ASSERT_TRUE(zt_test::WriteBinaryFile(SourcePath("z"), file));
        const int rows = MakeCustomRib("z", 10, 9);
        if (rows > 0) {
            const auto out = UserRib();
            ASSERT_TRUE(out.has_value());
            EXPECT_EQ(out->pattern.height, rows);
        }
    }
}

}  // namespace custom_rib_test
