// A garment piece written where it is placed: the codes of the rib's top row under the
// first body row, the clipped rib and the drawn centre needle.
#include <gtest/gtest.h>

#include <cstddef>
#include <vector>

#include "korvane/shaping/piece_write.h"
#include "korvane/shaping/shape_outline.h"
#include "tests/korvane/shaping/mould_fixture.h"

namespace piece_write_test {

using korvane::CodeBlock;
using korvane::tagSHAPEINFO;

TEST(BoundaryCode, TheFirstBodyRowPicksTheTransferOfTheRibCellBelowIt) {
    struct Case {
        uint8_t above;
        uint8_t rib;
        uint8_t want;
    };
    const Case cases[] = {
        {1, 2, 40},   {8, 9, 40},   {161, 2, 40}, {176, 9, 40}, {1, 3, 69},   {8, 10, 69},
        {2, 1, 20},   {9, 8, 20},   {141, 1, 20}, {156, 8, 20}, {2, 3, 68},   {9, 10, 68},
        {1, 1, 1},    {2, 2, 2},    {160, 2, 2},  {177, 3, 3},  {140, 1, 1},  {157, 3, 3},
        {0, 2, 2},    {3, 1, 1},    {1, 5, 5},    {2, 0, 0},
    };
    for (const Case& c : cases)
        EXPECT_EQ(korvane::BoundaryCode(c.above, c.rib), c.want) << int{c.above} << " over " << int{c.rib};
}

// A hand-made piece for the writer alone: 4 needles, 2 rib rows, 3 body rows, no tail,
// one sign code 5 at its top-left cell, placed at (2, 1) on a 8 × 8 plane whose first
// body row knits on the front.
class SmallPieceTest : public mould_fixture::MouldTest {
protected:
    void SetUp() override {
        form_ = &Make();
        form_->SetSelection(korvane::mould_id::kTailStyle, 0);  // no head yarn
        info_.startWidth = 4;
        info_.width = 4;
        info_.ribRows = 2;
        info_.bodyRows = 3;
        outline_.m_vBody = {{0, 0}, {4, 3}};
        outline_.m_vRib = {{0, 3}, {4, 2}};
        outline_.m_patternCodes.push_back({0, 0, 5});
        rib_ = {4, 2, {1, 1, 1, 1, 2, 2, 3, 9}};
        for (int32_t c = 0; c < 8; ++c) plane_[2 * 8 + c] = 1;
    }

    void Write(zt::POINT origin = {2, 1}) {
        korvane::ApplyRibAndStart(Placed(*form_), outline_, info_, origin, rib_, plane_.data(), 8, 8);
    }
    uint8_t Cell(int32_t column, int32_t row) const { return plane_[static_cast<size_t>(row * 8 + column)]; }

    korvane::CMould* form_ = nullptr;
    tagSHAPEINFO info_;
    korvane::CShapeOutline outline_;
    CodeBlock rib_;
    std::vector<uint8_t> plane_ = std::vector<uint8_t>(64, 0);
};

TEST_F(SmallPieceTest, TheRibsTopRowIsConvertedOnlyForPlainStartsOfKnitType0) {
    struct Case {
        uint8_t leftKind;
        uint8_t rightKind;
        uint8_t knitType;
        bool converted;
    };
    const Case cases[] = {{0, 0, 0, true}, {1, 4, 0, true}, {2, 0, 0, false}, {0, 3, 0, false},
                          {3, 2, 0, false}, {0, 0, 1, false}, {0, 0, 2, false}};
    for (const Case& c : cases) {
        SetUp();
        info_.leftStartKind = c.leftKind;
        info_.rightStartKind = c.rightKind;
        info_.knitType = c.knitType;
        Write();
        const std::vector<uint8_t> top = {Cell(1, 1), Cell(2, 1), Cell(3, 1), Cell(4, 1)};
        const std::vector<uint8_t> want =
            c.converted ? std::vector<uint8_t>{40, 40, 69, 40} : std::vector<uint8_t>{2, 2, 3, 9};
        EXPECT_EQ(top, want) << int{c.leftKind} << "/" << int{c.rightKind} << "/" << int{c.knitType};
        EXPECT_EQ(Cell(1, 0), 1);
        EXPECT_EQ(Cell(0, 1), 0);
        EXPECT_EQ(Cell(1, 4), 5);  // the stamped code, on the top body row
    }
}

TEST_F(SmallPieceTest, NothingIsWrittenWithoutTheOutlinesCodes) {
    outline_.m_vRib.clear();
    outline_.m_patternCodes.clear();
    info_.flags = korvane::kShapeInfoCentreNeedle;
    const std::vector<uint8_t> before = plane_;
    Write();
    EXPECT_EQ(plane_, before);
}

TEST_F(SmallPieceTest, ARibReachingPastTheCanvasIsCutAtItsEdge) {
    Write({7, 1});
    EXPECT_EQ(Cell(6, 0), 1);
    EXPECT_EQ(Cell(7, 0), 1);
    EXPECT_EQ(Cell(6, 1), 40);
    EXPECT_EQ(Cell(7, 1), 40);
    EXPECT_EQ(Cell(5, 1), 0);
}

TEST_F(SmallPieceTest, TheDrawnCentreNeedleTakesTheLeftHalfsLastColumnOutOfTheBodyRows) {
    info_.flags = korvane::kShapeInfoCentreNeedle;
    for (int32_t row = 3; row < 8; ++row) {
        plane_[static_cast<size_t>(row * 8 + 2)] = 6;
        plane_[static_cast<size_t>(row * 8 + 3)] = 6;
    }
    Write();
    // c = 2 + 0 + (4 + 1) / 2 − 2 = 2, r = 1 + 2 − 1 = 2; rows 3 and 4 lose their codes.
    EXPECT_EQ(Cell(2, 2), 71);
    EXPECT_EQ(Cell(2, 3), 0);
    EXPECT_EQ(Cell(2, 4), 0);
    EXPECT_EQ(Cell(3, 3), 6);
    EXPECT_EQ(Cell(2, 5), 6);
}

TEST_F(SmallPieceTest, ACentreNeedleOffTheCanvasWritesNothing) {
    info_.flags = korvane::kShapeInfoCentreNeedle;
    info_.startWidth = 0;  // c = 1 + 0 + 0 − 2 = −1
    outline_.m_vRib.clear();
    outline_.m_patternCodes.clear();
    outline_.m_vTail = {{0, 0}};  // an outline still, with nothing to paste or stamp
    const std::vector<uint8_t> before = plane_;
    Write({1, 1});
    EXPECT_EQ(plane_, before);
}

}  // namespace piece_write_test
