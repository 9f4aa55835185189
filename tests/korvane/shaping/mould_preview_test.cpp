// The preview picture of the shaping form (colours, size, highlighted rows) and where
// it is placed in the preview frame.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "korvane/shaping/mould.h"
#include "korvane/shaping/mould_preview.h"
#include "tests/korvane/shaping/mould_fixture.h"

namespace mould_preview_test {

using korvane::CMould;
using korvane::DrawMouldPreview;
using korvane::kOutlineKind;
using korvane::kPreviewHighlight;
using korvane::kPreviewOutline;
using korvane::MouldPreviewRect;
using korvane::PlaceMouldPreview;
using mould_fixture::Step;
namespace id = korvane::mould_id;

TEST(MouldPreviewPlacement, CentresWhatFitsWithTenPixelsToSpareAndStretchesTheRestPerDirection) {
    struct Case {
        int frameW, frameH, w, h;
        MouldPreviewRect rect;
    };
    const Case cases[] = {
        {200, 300, 100, 50, {50, 125, 100, 50}},   // fits both ways: centred, unscaled
        {120, 300, 100, 50, {10, 125, 100, 50}},   // exactly 10 to spare: unscaled
        {119, 300, 100, 50, {10, 125, 99, 50}},    // 9 to spare: squeezed to the frame less 20
        {200, 300, 100, 400, {50, 10, 100, 280}},  // taller: fills the height, width kept
        {200, 300, 500, 50, {10, 125, 180, 50}},   // wider: fills the width, height kept
        {200, 300, 101, 51, {49, 124, 101, 51}},   // odd spare rounds towards the left and top
    };
    for (const Case& c : cases)
        EXPECT_EQ(PlaceMouldPreview(c.frameW, c.frameH, c.w, c.h), c.rect) << c.w << " x " << c.h;
}

class MouldPreviewTest : public mould_fixture::MouldTest {
protected:
    // A 20-needle piece whose left outline narrows in steps 2-4 (indices 1-3) between
    // plain runs; the right edge stays straight over the same 60 rows. The list shows
    // the left outline with its heights.
    CMould& Narrowing(bool symmetric) {
        CMould& form = Make();
        form.SetText(id::kStartWidth, "20");
        if (!symmetric) Asymmetric();
        korvane::ShapeTable left{};
        left[0] = Step('0', 10);
        left[1] = Step('-', 1, 1, 2);
        left[2] = Step('-', 2, 1, 2);
        left[3] = Step('-', 1, 2, 2);
        left[4] = Step('0', 10);
        left[5] = Step('0', 2);
        for (size_t i = 1; i <= 3; ++i) left[i].narrowing = 1;
        korvane::ShapeTable right{};
        right[0] = Step('0', 30);
        form.Table(kOutlineKind, 0) = left;
        form.Table(kOutlineKind, 1) = symmetric ? left : right;
        form.RefreshTableList(kOutlineKind, 0);
        return form;
    }

    // The edges the preview draws: the form's piece built anew.
    korvane::PieceBuilder& Edges() {
        Retake();
        korvane::ShapeRowPair outline;
        korvane::ShapeRowPair vneck;
        Maker().MakeRowLists(outline, vneck);
        Maker().BuildEdges(outline, vneck);
        return Maker();
    }

    int Height(int step) const {
        return form_->Table(kOutlineKind, 0)[static_cast<size_t>(step)].height;
    }

    // Whether every pixel of points is red exactly on knitting rows lo..hi (0 the bottom
    // row of a picture of h rows), green elsewhere; and whether some are red.
    static void ExpectBand(const draw::Raster& picture, const korvane::PieceBuilder::PointList& points, int lo,
                           int hi, const char* what) {
        int red = 0;
        for (const zt::POINT& p : points) {
            const int row = picture.height() - 1 - p.y;
            const bool inBand = lo <= row && row <= hi;
            red += inBand ? 1 : 0;
            EXPECT_EQ(picture.At(p.x, p.y), inBand ? kPreviewHighlight : kPreviewOutline)
                << what << " at " << p.x << ", " << p.y;
        }
        if (lo <= hi) {
            EXPECT_GT(red, 0) << what;
        }
    }

    static int Count(const draw::Raster& picture, uint32_t colour) {
        int n = 0;
        for (int y = 0; y < picture.height(); ++y)
            for (int x = 0; x < picture.width(); ++x) n += picture.At(x, y) == colour ? 1 : 0;
        return n;
    }
};

TEST_F(MouldPreviewTest, FreshTablesGiveNoPicture) {
    CMould& form = Make();
    const draw::Raster picture = DrawMouldPreview(form);
    EXPECT_EQ(picture.height(), 0);
    EXPECT_EQ(picture.width(), 0);
}

TEST_F(MouldPreviewTest, AStraightPieceIsItsGreenOutlineOnBlackOnePixelPerNeedleAndRow) {
    CMould& form = Make();
    form.SetText(id::kStartWidth, "40");
    form.Table(kOutlineKind, 0)[0] = Step('0', 50);
    form.Table(kOutlineKind, 1)[0] = Step('0', 50);
    const draw::Raster picture = DrawMouldPreview(form);
    ASSERT_EQ(picture.width(), 40);
    ASSERT_EQ(picture.height(), 100);
    for (int y = 0; y < 100; ++y) {
        for (int x = 0; x < 40; ++x) {
            const bool outline = x == 0 || x == 39 || y == 0 || y == 99;
            ASSERT_EQ(picture.At(x, y), outline ? kPreviewOutline : draw::kBlack) << x << ", " << y;
        }
    }
    // No row selected and no current row: nothing red.
    EXPECT_EQ(Count(picture, kPreviewHighlight), 0);
}

TEST_F(MouldPreviewTest, SelectedStepsOfTheShownSideTurnTheirRowsRed) {
    for (const bool symmetric : {false, true}) {
        CMould& form = Narrowing(symmetric);
        const int h1 = Height(0);
        const int h4 = Height(3);
        ASSERT_LT(h1, h4);
        form.TableList().selectedRows = {1, 2, 3};
        form.TableList().currentRow = 0;  // a selection wins over the current row
        const draw::Raster picture = DrawMouldPreview(form);
        ASSERT_GT(picture.height(), h4);
        const char* what = symmetric ? "symmetric" : "asymmetric";
        const korvane::PieceBuilder& edges = Edges();
        ExpectBand(picture, edges.m_vLeftEdge, h1 - 1, h4 - 1, what);
        ExpectBand(picture, edges.m_vLeftSteps, h1 - 1, h4 - 1, what);
        if (symmetric)
            ExpectBand(picture, edges.m_vRightEdge, h1 - 1, h4 - 1, what);
        else
            ExpectBand(picture, edges.m_vRightEdge, 0, -1, what);
    }
}

TEST_F(MouldPreviewTest, WithoutASelectionTheCurrentRowsStepIsRed) {
    CMould& form = Narrowing(false);
    form.TableList().currentRow = 5;
    const draw::Raster picture = DrawMouldPreview(form);
    const int lo = std::max({Height(0), Height(1), Height(2), Height(3), Height(4)}) - 1;
    const int hi = std::max(lo + 1, static_cast<int>(Height(5))) - 1;
    ASSERT_LE(lo, hi);
    ExpectBand(picture, Edges().m_vLeftEdge, lo, hi, "row 5");
}

TEST_F(MouldPreviewTest, TheMarkTableHighlightsNothing) {
    CMould& form = Narrowing(true);
    form.SetSelection(id::kTableTab, korvane::kMarkKind);
    form.OnSelchangeTableTab();
    form.TableList().selectedRows = {0, 1, 2, 3, 4};
    const draw::Raster picture = DrawMouldPreview(form);
    ASSERT_GT(picture.height(), 0);
    EXPECT_EQ(Count(picture, kPreviewHighlight), 0);
    EXPECT_GT(Count(picture, kPreviewOutline), 0);
}

}  // namespace mould_preview_test
