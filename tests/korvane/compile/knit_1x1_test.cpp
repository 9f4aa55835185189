// A design is 1x1 when clearly more rows knit on every second needle than elsewhere;
// rows of the waste-yarn carriers do not count.

#include "korvane/compile/knit_1x1.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <initializer_list>
#include <string>
#include <vector>

#include "tests/support/program_folder.h"

namespace korvane {
namespace knit_1x1_test {

constexpr int kRow = 132;

// Plane 0 and the strip of a design built row by row.
class Design {
public:
    explicit Design(int width) : width_(width), stride_((width + 3) & ~3) {}

    // A row with the given codes at 1-based needles, carriers shown in strip 59 and 60.
    Design& Row(std::initializer_list<std::pair<int, uint8_t>> cells, uint8_t s59,
                uint8_t s60 = 0, int times = 1) {
        for (int t = 0; t < times; ++t) {
            const size_t r = plane_.size() / stride_;
            plane_.resize((r + 1) * stride_, 0);
            strip_.resize((r + 1) * kRow, 0);
            for (const auto& [needle, code] : cells) plane_[r * stride_ + needle - 1] = code;
            strip_[r * kRow + 59] = s59;
            strip_[r * kRow + 60] = s60;
        }
        return *this;
    }
    // Stitches on needles 3, 5, ..., 11 with nothing between them.
    Design& OneByOne(uint8_t s59, int times, uint8_t s60 = 0) {
        return Row({{3, 1}, {5, 2}, {7, 1}, {9, 1}, {11, 1}}, s59, s60, times);
    }

    int Rows() const { return static_cast<int>(plane_.size() / stride_); }
    int Run(int rows = -1) const {
        return Is1x1Knit(plane_, width_, rows < 0 ? Rows() : rows, strip_);
    }

private:
    int width_;
    size_t stride_;
    std::vector<uint8_t> plane_;
    std::vector<uint8_t> strip_;
};

class Knit1x1Test : public ::testing::Test {
protected:
    void WriteIni(const std::string& text) {
        ASSERT_TRUE(folder_.WriteIni(text));
    }

    zt_test::ScopedProgramFolder folder_;
};

TEST_F(Knit1x1Test, MoreThanTwentyRowsDecide) {
    EXPECT_EQ(Design(14).OneByOne(3, 21).Run(), 1);
    EXPECT_EQ(Design(14).OneByOne(3, 20).Run(), 0);
    EXPECT_EQ(Design(14).OneByOne(3, 21).Run(20), 0);  // only the rows asked for
    EXPECT_EQ(Design(14).OneByOne(0, 21, 3).Run(), 1);    // carrier in system 2
    EXPECT_EQ(Design(14).OneByOne(11, 21).Run(), 1);      // shown 11 is carrier 9
}

TEST_F(Knit1x1Test, RowsOfTheWasteYarnCarriersDoNotCount) {
    // Defaults: carriers 1 and 8 are the waste yarns.
    EXPECT_EQ(Design(14).OneByOne(1, 30).Run(), 0);
    EXPECT_EQ(Design(14).OneByOne(8, 30, 1).Run(), 0);
    EXPECT_EQ(Design(14).OneByOne(1, 21, 3).Run(), 1);  // a carrier besides the waste yarn
    EXPECT_EQ(Design(14).OneByOne(19, 30).Run(), 0);    // no carrier at all

    WriteIni("[InitData]\nFSYN1=3\nFSYN2=17\n");  // 17 names no carrier
    EXPECT_EQ(Design(14).OneByOne(3, 30).Run(), 0);
    EXPECT_EQ(Design(14).OneByOne(8, 21).Run(), 1);
    EXPECT_EQ(Design(14).OneByOne(1, 21).Run(), 1);

    WriteIni("[InitData]\nFSYN1=0\nFSYN2=11\n");  // carriers, not shown numbers
    EXPECT_EQ(Design(14).OneByOne(1, 21).Run(), 1);
    EXPECT_EQ(Design(14).OneByOne(13, 30).Run(), 0);  // shown 13 is carrier 11
}

TEST_F(Knit1x1Test, EachRowCountsForAgainstOrNothing) {
    struct Case {
        const char* name;
        std::initializer_list<std::pair<int, uint8_t>> cells;
        int vote;  // +1 for 1x1, -1 against, 0 nothing
    };
    const Case cases[] = {
        {"neighbours", {{3, 1}, {4, 1}}, -1},
        {"odd span", {{3, 1}, {5, 1}, {8, 1}}, -1},
        {"stitch in a gap", {{3, 1}, {5, 1}, {6, 1}, {7, 1}}, -1},
        {"fake transfer in a gap", {{3, 1}, {4, 235}, {5, 1}}, -1},
        {"16 and 186 in the gaps", {{3, 1}, {4, 16}, {5, 1}, {6, 186}, {7, 1}}, 1},
        {"two stitches six apart", {{3, 1}, {9, 1}}, 1},
        {"non-stitch codes at the ends", {{2, 16}, {3, 1}, {5, 1}, {6, 236}}, 1},
        {"one stitch", {{5, 1}}, 0},
        {"no stitch", {{5, 16}, {7, 186}}, 0},
        {"empty", {}, 0},
    };
    // 20 rows for 1x1, then the row: the sum decides 1 only when the row counts for.
    // A second pass with 21 rows shows a row against: 21 - 1 = 20 is not enough.
    for (const Case& c : cases) {
        for (int width : {14, 15}) {
            Design with20(width);
            with20.OneByOne(3, 20).Row(c.cells, 3);
            EXPECT_EQ(with20.Run(), c.vote > 0 ? 1 : 0) << c.name << " width " << width;
            Design with21(width);
            with21.OneByOne(3, 21).Row(c.cells, 3);
            EXPECT_EQ(with21.Run(), c.vote < 0 ? 0 : 1) << c.name << " width " << width;
        }
    }
}

TEST_F(Knit1x1Test, NeverLooksPastTheBuffers) {
    Design design(14);
    design.OneByOne(3, 21);
    EXPECT_EQ(design.Run(5000), 1);

    std::vector<uint8_t> plane(16 * 21, 0);
    std::vector<uint8_t> strip(kRow * 3, 0);  // only three strip rows
    for (int r = 0; r < 21; ++r) {
        plane[r * 16 + 2] = plane[r * 16 + 4] = 1;
    }
    for (int r = 0; r < 3; ++r) strip[r * kRow + 59] = 3;
    EXPECT_EQ(Is1x1Knit(plane, 14, 21, strip), 0);
    EXPECT_EQ(Is1x1Knit(plane, 0, 21, strip), 0);
    EXPECT_EQ(Is1x1Knit({}, 14, 21, {}), 0);
}

}  // namespace knit_1x1_test
}  // namespace korvane
