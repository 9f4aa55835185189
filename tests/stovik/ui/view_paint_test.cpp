// The simulation view's picture: the document's cells in a 100 × 80 image, zoom between
// its limits, the grid and symbols by cell size, the wheel's zoom at the mouse and the
// time of a full paint.

#include <algorithm>

#include <wx/dcmemory.h>
#include <wx/image.h>
#include <wx/utils.h>

#include "libs/zttip/zt_tooltip.h"
#include "stovik/core/view_frame.h"
#include "stovik/ui/knit_tip.h"
#include "tests/stovik/ui/view_fixture.h"

namespace stovik_test {
namespace view_paint_test {

// Pixels inside a cell (clear of its grid lines) that differ from the cell's colour.
int InkedPixels(const stovik::CStovikView& view, wxPoint centre, uint32_t colour) {
    const int s = view.Geometry().cell;
    const stovik::ViewGeometry& g = view.Geometry();
    const int left = centre.x - s / 2 + g.scrollX % s, top = centre.y - s / 2 + g.scrollY % s;
    int inked = 0;
    for (int y = top + 2; y < top + s - 2; ++y)
        for (int x = left + 2; x < left + s - 2; ++x) inked += view.LastFrame().At(x, y) != colour ? 1 : 0;
    return inked;
}

TEST_F(StovikViewTest, ShowsASmallProgramAsOneHundredByEightyCells) {
    // Registered with the mailbox's tip, whose window was never made.
    const auto& tools = stovik::KnitTip().Tools().Tools();
    EXPECT_EQ(std::count_if(tools.begin(), tools.end(), [](const auto& t) { return t.id == 0xFFFEu; }), 1);
    EXPECT_EQ(view_->Send(zt::WM_USER + 106, 0, 0), 1);

    Open(60, 50);
    EXPECT_EQ(view_->Geometry().columns, 100);
    EXPECT_EQ(view_->Geometry().rows, 80);
    // At cell size 2 the whole image fits into the window.
    for (int i = 0; i < 14; ++i) Command(stovik::kIdZoomOut);
    ASSERT_EQ(CellSize(), 2);
    Paint();
    const Bytes cells = Cells(60, 50);
    int wrong = 0;
    for (int row = 1; row <= 80; ++row) {
        for (int needle = 1; needle <= 100; ++needle) {
            const int index = needle <= 60 && row <= 50 ? cells[static_cast<size_t>((row - 1) * 60 + needle - 1)] : 0;
            if (Shown(needle, row) != Colour(index) && ++wrong < 5)
                ADD_FAILURE() << "needle " << needle << " row " << row;
        }
    }
    EXPECT_EQ(wrong, 0);
    // Below row 1 and right of needle 100 the window's face shows.
    const wxPoint corner = Centre(100, 1) + wxPoint(2, 2);
    EXPECT_NE(FramePixel(corner), Colour(0));
    EXPECT_EQ(view_->GetCellText(Centre(100, 1).x, Centre(100, 1).y), "X = 100  Y = 1");
}

TEST_F(StovikViewTest, ZoomStopsAtItsLimitsAndDrawsGridAndSymbolsBySize) {
    Open(60, 50);
    ASSERT_EQ(CellSize(), 16);
    Command(stovik::kIdZoomIn);
    EXPECT_EQ(CellSize(), 16);

    struct Case {
        int cell;
        bool grid;
        bool symbols;
    };
    for (const Case c : {Case{16, true, true}, Case{15, true, false}, Case{3, true, false}, Case{2, false, false}}) {
        SCOPED_TRACE(c.cell);
        while (CellSize() > c.cell) Command(stovik::kIdZoomOut);
        ASSERT_EQ(CellSize(), c.cell);
        Paint();
        // Cell (needle, row) holds (row − 1 + 2 (needle − 1)) % 16.
        const wxPoint centre = Centre(2, 12);
        const uint32_t colour = Colour((11 + 2 * 1) % 16);
        ASSERT_EQ(Shown(2, 12), colour);
        // The left edge of needle 2 and the upper edge of row 10 (a tenth line).
        const wxPoint left = centre - wxPoint(c.cell / 2, 0);
        const wxPoint top = Centre(2, 10) - wxPoint(0, c.cell / 2);
        EXPECT_EQ(FramePixel(left) == stovik::kViewGridColour, c.grid);
        EXPECT_EQ(FramePixel(top) == stovik::kViewTenthLineColour, c.grid);
        EXPECT_EQ(InkedPixels(*view_, centre, colour) > 0, c.symbols);
    }
    const draw::Raster before = view_->LastFrame();
    Command(stovik::kIdZoomOut);
    Paint();
    EXPECT_EQ(CellSize(), 2);
    EXPECT_TRUE(view_->LastFrame() == before);
}

TEST_F(StovikViewTest, WheelZoomKeepsTheCellUnderTheMouse) {
    Open(60, 50);
    for (int i = 0; i < 14; ++i) Command(stovik::kIdZoomOut);
    // The image is smaller than the window: the mouse moves with its cell.
    const wxPoint at = Centre(30, 20);
    const stovik::CellPos cell = view_->Geometry().CellFromPoint(at.x, at.y);
    ASSERT_TRUE(zt_test::MovePointerTo(view_, at));
    wxMouseEvent away(wxEVT_MOUSEWHEEL);
    away.SetPosition(at);
    away.m_wheelRotation = 120;
    away.m_wheelDelta = 120;
    away.m_wheelAxis = wxMOUSE_WHEEL_VERTICAL;
    view_->ProcessWindowEvent(away);
    EXPECT_EQ(CellSize(), 3);
    // Each of the 29 cells left of it and the 60 above it grew by a pixel.
    const wxPoint moved = at + wxPoint(29, 60);
    EXPECT_EQ(view_->Geometry().CellFromPoint(moved.x, moved.y), cell);
    EXPECT_TRUE(zt_test::PumpUntil([&] { return view_->ScreenToClient(wxGetMousePosition()) == moved; }));
}

class StovikViewFullScreenTest : public StovikViewTest {
protected:
    StovikViewFullScreenTest() { client_ = wxSize(1920, 1040); }
};

// A program of 1000 needles × 2000 rows in a full-screen view at cell size 16, grid
// and symbols on: every pixel of the client area is painted.
TEST_F(StovikViewFullScreenTest, PaintsAFullView) {
    Open(1000, 2000);
    const wxSize client = view_->GetClientSize();
    wxBitmap bitmap(client, 24);
    {
        wxMemoryDC dc(bitmap);
        dc.SetBackground(wxBrush(wxColour(1, 2, 3)));
        dc.Clear();
        view_->OnDraw(dc);
    }
    const wxImage painted = bitmap.ConvertToImage();
    for (const wxPoint at : {wxPoint(0, 0), wxPoint(client.x - 1, 0), wxPoint(0, client.y - 1),
                             wxPoint(client.x - 1, client.y - 1), wxPoint(client.x / 2, client.y / 2)})
        EXPECT_FALSE(painted.GetRed(at.x, at.y) == 1 && painted.GetGreen(at.x, at.y) == 2 &&
                     painted.GetBlue(at.x, at.y) == 3)
            << at.x << "," << at.y;
}

TEST_F(StovikViewTest, APointerMoveRendersNoCellAndAPointRendersOne) {
    Open(60, 50);
    // Cell (needle, row) holds (row − 1 + 2 (needle − 1)) % 16; the cross-hair inverts.
    const auto cell = [](int needle, int row) { return Colour((row - 1 + 2 * (needle - 1)) % 16); };
    const auto crossed = [&](int needle, int row) { return cell(needle, row) ^ 0xFFFFFFu; };
    // The real pointer goes there: a stray crossing of the window would move the cross-hair.
    ASSERT_TRUE(zt_test::MovePointerTo(view_, Inside(4, 2)));
    Paint();
    EXPECT_EQ(Shown(20, 2), crossed(20, 2));
    EXPECT_EQ(Shown(4, 20), crossed(4, 20));
    const int64_t before = view_->RenderedCells();
    // The cross-hair moves over the kept cells and leaves them as they were.
    ASSERT_TRUE(zt_test::MovePointerTo(view_, Inside(9, 7)));
    Paint();
    EXPECT_EQ(view_->RenderedCells(), before);
    EXPECT_EQ(Shown(20, 2), cell(20, 2));
    EXPECT_EQ(Shown(4, 20), cell(4, 20));
    EXPECT_EQ(Shown(20, 7), crossed(20, 7));
    EXPECT_EQ(Shown(9, 20), crossed(9, 20));
    // A point of colour 5 renders its own cell only.
    Command(stovik::kIdToolPoint);
    Command(stovik::kIdFirstColour + 5);
    zt_test::SendMouse(view_, wxEVT_LEFT_DOWN, Centre(12, 10));
    zt_test::SendMouse(view_, wxEVT_LEAVE_WINDOW, wxPoint(-1, -1));
    Paint();
    EXPECT_EQ(view_->RenderedCells(), before + 1);
    EXPECT_EQ(Shown(12, 10), Colour(5));
}

}  // namespace view_paint_test
}  // namespace stovik_test
