#pragma once
// The simulation view among its panes, with a compiled project of its own: cell
// centres in client and frame coordinates, commands and a synchronous paint.

#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "platform/ui/mfc/zt_router.h"
#include "platform/win/message_box.h"
#include "stovik/core/view_symbols.h"
#include "tests/stovik/core/machine_files_fixtures.h"
#include "tests/stovik/ui/stovik_windows.h"
#include "tests/support/gui_harness.h"
#include "tests/support/program_folder.h"
#include "tests/support/temp_folder.h"

namespace stovik_test {

class StovikViewTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Type 0, kind 1: one byte per needle and 182-byte control lines.
        ASSERT_TRUE(zt_test::WriteBinaryFile(folder_ / "p.sch", Header(0, 1)));
        windows_ = std::make_unique<StovikWindows>(client_);
        view_ = windows_->View();
    }
    void TearDown() override { windows_.reset(); }

    // Opens a project of width × height needles, cell (r, j) = (r + 2j) % 16, with two
    // control lines.
    void Open(int width, int height) {
        ASSERT_TRUE(zt_test::WriteBinaryFile(folder_ / "p.dat", DatBytes(width, height, Cells(width, height))));
        ASSERT_TRUE(zt_test::WriteBinaryFile(folder_ / "p.con", Con182({ConRecord(), ConRecord()})));
        windows_->Open(folder_ / "p.sch");
        ASSERT_TRUE(boxes_.shown.empty()) << boxes_.shown.front().text;
    }

    void Command(int id) { zt::ui::SendCommand(id, view_); }
    // The view painted now, through its paint handler.
    void Paint() {
        view_->Refresh(false);
        view_->Update();
    }
    int CellSize() const { return view_->Geometry().cell; }
    // The client point at the middle of a cell.
    wxPoint Centre(int needle, int row) const {
        const stovik::ViewGeometry& g = view_->Geometry();
        return wxPoint((needle - 1) * g.cell - g.scrollX + g.cell / 2, (g.rows - row) * g.cell - g.scrollY + g.cell / 2);
    }
    // The last painted pixel under a client point.
    uint32_t FramePixel(wxPoint client) const {
        const stovik::ViewGeometry& g = view_->Geometry();
        return view_->LastFrame().At(client.x + g.scrollX % g.cell, client.y + g.scrollY % g.cell);
    }
    // A client point of the cell clear of its grid lines and of the symbol's frame and
    // digits, and its last painted pixel.
    wxPoint Inside(int needle, int row) const {
        const int s = CellSize();
        const int inset = s >= 8 ? 3 : s / 2;
        return Centre(needle, row) - wxPoint(s / 2 - inset, s / 2 - inset);
    }
    uint32_t Shown(int needle, int row) const { return FramePixel(Inside(needle, row)); }
    static uint32_t Colour(int index) { return stovik::ViewPalette()[static_cast<uint8_t>(index)]; }

    zt_test::ScopedProgramFolder folder_;
    zt::ScriptedMessageBoxes boxes_;
    wxSize client_{1200, 800};
    std::unique_ptr<StovikWindows> windows_;
    stovik::CStovikView* view_ = nullptr;
};

}  // namespace stovik_test
