#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "stovik/core/needle_rows_view.h"
#include "stovik/core/region_box.h"
#include "stovik/core/stovik_doc.h"
#include "stovik/core/view_geometry.h"

// The simulation view's editable image and its three tools. The view edits its own
// copy of the needle rows, never the document's; a save writes this image back. Cells
// outside the image are never written.
namespace stovik {

enum class ViewTool : uint8_t { kNone = 0, kRegion = 2, kPoint = 3, kLine = 4 };

// Sets the cells of the line from (x0, y0) to (x1, y1) in an image of columns × rows
// cells (rows padded to 4 bytes): one step per cell along the longer axis, the other
// coordinate carried in single precision and rounded to the nearest cell.
void DrawCellLine(std::span<uint8_t> image, int columns, int rows, int x0, int y0, int x1, int y1,
                  uint8_t colour);

class ViewImage {
public:
    // An empty image of the smallest size, as before any load.
    ViewImage();

    // Rebuilds the image from the document's rows (machine row r at image row r − 1),
    // at least kMinViewColumns × kMinViewRows cells; the colour becomes 0, the tool none
    // and any operation in progress is dropped. Rows that do not match their size load
    // as an empty image.
    void Load(const NeedleRowsView& rows);

    int Columns() const { return m_columns; }
    int Rows() const { return m_rows; }
    int Stride() const { return (m_columns + 3) & ~3; }
    // The image that the view shows: the work image while an operation is in progress.
    std::span<const uint8_t> Shown() const { return m_idle ? m_image : m_work; }
    // The committed image, as a save writes it.
    NeedleImage Committed() const { return NeedleImage{m_image, Stride()}; }
    // The shown cell; 0 outside the image.
    uint8_t Cell(int needle, int row) const;

    ViewTool Tool() const { return m_tool; }
    // Switching the tool leaves an operation in progress running.
    void SetTool(ViewTool tool) { m_tool = tool; }
    uint8_t Colour() const { return m_colour; }
    void SetColour(uint8_t colour) { m_colour = static_cast<uint8_t>(colour & 0x0F); }
    bool Idle() const { return m_idle; }
    const CRegionBox& Selection() const { return m_select; }

    // A left click on a cell: sets a point, starts or commits a line, starts or ends a
    // selection or a block move.
    void LeftDown(CellPos anchor);
    // The mouse over a cell: follows the operation in progress.
    void MouseMove(CellPos cell);
    // A right click abandons a line or a moved block in progress.
    void RightDown() { m_idle = true; }

private:
    bool Inside(int needle, int row) const;
    void Set(std::vector<uint8_t>& image, int needle, int row, uint8_t colour);
    // The work image becomes a copy of the image, whole at the start of an operation,
    // else only where the two may differ (a move redraws a line or a block from there).
    void CopyImageToWork();
    void RestoreWork();

    int m_columns = kMinViewColumns;
    int m_rows = kMinViewRows;
    std::vector<uint8_t> m_image;
    std::vector<uint8_t> m_work;
    bool m_idle = true;
    ViewTool m_tool = ViewTool::kNone;
    uint8_t m_colour = 0;
    CRegionBox m_select;
    bool m_lifting = false;
    std::vector<uint8_t> m_block;
    int m_blockWidth = 0;
    int m_blockHeight = 0;
    int m_liftDx = 0;
    int m_liftDy = 0;
    CellPos m_anchor;
    // Where the work image may differ from the image since the two were last the same:
    // the lines and blocks drawn into it and the points set in the image.
    struct StaleLine {
        CellPos from;
        CellPos to;
    };
    struct StaleBox {
        int needle = 1;
        int row = 1;
        int width = 0;
        int height = 0;
    };
    std::vector<StaleLine> m_staleLines;
    std::vector<StaleBox> m_staleBoxes;
};

}  // namespace stovik
