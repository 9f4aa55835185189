/*
 * Collects a compile's row blocks, control records and parameter tables into one in-memory image,
 * clamping each count to what the header fields and fixed arrays can hold. The row setters share
 * the header's width: the first to find it at 0 stores its own, and later ones leave it. Auxiliary
 * rows, work rows and records are copied, while the pattern stays a view of the caller's buffer
 * until DoubleWidth copies it. DoubleWidth splits every row block by that shared width, so it
 * belongs after the row setters.
 */
#include "ulmo/engine/mac_image.h"

#include <algorithm>
#include <cstring>

#include "libs/machine_records/control_records.h"
#include "platform/win/byte_order.h"

// The zeros carry meaning: the row setters read a width or height of 0 as not yet taken.
CMacImage::CMacImage()
    : m_Head{}, m_nAuxRows1(0), m_nAuxRows2(0), m_nAuxRecords1(0), m_nAuxRecords2(0),
      m_bParam{}, m_nDumu{}, m_wYarnStop{} {}

CMacImage::~CMacImage() = default;

// A null source keeps the earlier table and its length. A shorter table overwrites only its own
// bytes: after 32 bytes and then 10, bytes 10 to 31 still hold old values, so bParamLen decides
// what is valid.
void CMacImage::SetParam(ParamTable table, const uint8_t* source, int count) {
    if (source == nullptr) return;
    const int length = std::clamp(count, 0, kParamBytes);
    m_Head.bParamLen[table] = static_cast<uint8_t>(length);
    std::memcpy(m_bParam[table], source, static_cast<size_t>(length));
}

void CMacImage::SetSpeedParam(const uint8_t* table, int count) { SetParam(SPEED, table, count); }
void CMacImage::SetRollParam(const uint8_t* table, int count) { SetParam(ROLL, table, count); }
void CMacImage::SetRabParam(const uint8_t* table, int count) { SetParam(RAB, table, count); }
void CMacImage::SetKaiheParam(const uint8_t* table, int count) { SetParam(KAIHE, table, count); }
void CMacImage::SetPullParam(const uint8_t* table, int count) { SetParam(PULL, table, count); }
void CMacImage::SetRudeParam(const uint8_t* table, int count) { SetParam(RUDE, table, count); }

// The source stride is the unclamped column count: with 40 columns, row 1 is read from value 40
// although only 32 values of each row are kept.
void CMacImage::SetDumuParam(const int16_t* table, int rows, int columns) {
    if (table == nullptr) return;
    const int useRows = std::clamp(rows, 0, kDumuRows);
    const int useCols = std::clamp(columns, 0, kDumuCols);
    m_Head.bDumuRows = static_cast<uint8_t>(useRows);
    m_Head.bDumuCols = static_cast<uint8_t>(useCols);
    for (int r = 0; r < useRows; ++r)
        std::copy_n(table + static_cast<ptrdiff_t>(r) * columns, useCols, m_nDumu[r]);
}

void CMacImage::SetYarnStopParam(const uint8_t* table, int columns, int rows) {
    if (table == nullptr) return;
    const int useCols = std::clamp(columns, 0, kYarnStopCols);
    const int useRows = std::clamp(rows, 0, kYarnStopRows);
    m_Head.bYarnStopCols = static_cast<uint8_t>(useCols);
    m_Head.bYarnStopRows = static_cast<uint8_t>(useRows);
    for (int r = 0; r < useRows; ++r) {
        // Two bytes per value, again with the unclamped stride: for 20 columns, row 1 starts at
        // byte 40.
        const uint8_t* source = table + static_cast<ptrdiff_t>(r) * columns * 2;
        for (int c = 0; c < useCols; ++c) m_wYarnStop[r][c] = zt::GetU16LE(source + 2 * c);
    }
}

namespace {

// A copy of count blocks of `size` bytes; empty for no source or no blocks.
std::vector<uint8_t> CopyBlock(const uint8_t* source, int count, size_t size) {
    if (source == nullptr || count <= 0 || size == 0) return {};
    return std::vector<uint8_t>(source, source + static_cast<size_t>(count) * size);
}

// Clamping avoids wrap-around: 65536 cast directly would give 0, which the setters take as not
// set.
uint16_t Count16(int count) { return static_cast<uint16_t>(std::clamp(count, 0, 0xFFFF)); }

}  // namespace

// The view replaces any copy made by an earlier DoubleWidth, so the flag is reset with it.
void CMacImage::SetDatRows(const uint8_t* rows, int width, int height) {
    if (m_Head.wWidth == 0) m_Head.wWidth = Count16(width);
    if (m_Head.wHeight == 0) m_Head.wHeight = Count16(height);
    m_Pattern.clear();
    m_bOwnPattern = false;
    m_PatternView = rows != nullptr && width > 0 && height > 0
                        ? std::span<const uint8_t>(rows, static_cast<size_t>(width) * static_cast<size_t>(height))
                        : std::span<const uint8_t>();
}

void CMacImage::SetAuxDatRows1(const uint8_t* rows, int width, int count) {
    if (m_Head.wWidth == 0) m_Head.wWidth = Count16(width);
    m_AuxRows1 = width > 0 ? CopyBlock(rows, count, static_cast<size_t>(width))
                           : std::vector<uint8_t>{};
    // The count follows the copy, not the argument: a null source with a count of 12 stores 0, and
    // DoubleWidth then skips the block.
    m_nAuxRows1 = m_AuxRows1.empty() ? 0 : Count16(count);
}

void CMacImage::SetAuxDatRows2(const uint8_t* rows, int width, int count) {
    if (m_Head.wWidth == 0) m_Head.wWidth = Count16(width);
    m_AuxRows2 = width > 0 ? CopyBlock(rows, count, static_cast<size_t>(width))
                           : std::vector<uint8_t>{};
    m_nAuxRows2 = m_AuxRows2.empty() ? 0 : Count16(count);
}

void CMacImage::SetLineRows(const std::vector<tagLINEDATA>& list, int width, int count) {
    if (m_Head.wWidth == 0) m_Head.wWidth = Count16(width);
    if (m_Head.wHeight == 0) m_Head.wHeight = Count16(count);
    m_WorkRows.clear();
    if (width <= 0 || count <= 0) return;
    const size_t w = static_cast<size_t>(width);
    // Zeroed first, because rows without a list entry and the tail of a short pRow3 are not
    // written below.
    m_WorkRows.assign(w * static_cast<size_t>(count), 0);
    // With a count of 5 and 3 list entries, rows 4, 3 and 2 are filled and 0 and 1 stay zero; with
    // 7 entries the two oldest are left out.
    int row = count - 1;
    for (auto node = list.rbegin(); node != list.rend() && row >= 0; ++node, --row) {
        const size_t take = std::min(node->pRow3.size(), w);
        std::copy_n(node->pRow3.begin(), take, m_WorkRows.begin() + static_cast<ptrdiff_t>(row * w));
    }
}

void CMacImage::SetCntRecords(const uint8_t* records, int count) {
    m_Records = CopyBlock(records, count, kCntLineSize);
    // Unlike width and height, the record count is replaced on every call.
    m_Head.wRecords = m_Records.empty() ? 0 : Count16(count);
}

void CMacImage::SetAuxCntRecords1(const uint8_t* records, int count) {
    m_AuxRecords1 = CopyBlock(records, count, kCntLineSize);
    m_nAuxRecords1 = m_AuxRecords1.empty() ? 0 : Count16(count);
}

void CMacImage::SetAuxCntRecords2(const uint8_t* records, int count) {
    m_AuxRecords2 = CopyBlock(records, count, kCntLineSize);
    m_nAuxRecords2 = m_AuxRecords2.empty() ? 0 : Count16(count);
}

std::vector<uint8_t> CMacImage::DoubleRowWidth(const uint8_t* grid, int width, int rows,
                                               uint8_t filler) {
    if (grid == nullptr || width <= 0 || rows <= 0) return {};
    std::vector<uint8_t> out(2 * static_cast<size_t>(width) * static_cast<size_t>(rows), 0);
    DoubleRowWidth(grid, width, rows, filler, out.data());
    return out;
}

// The codes 7, 9, 0, 3 become 7, 15, 9, 0, 0, 0, 3, 0 with filler 15, and 7, 7, 9, 0, 0, 0, 3, 0
// with filler 255. The buffers must not overlap, since byte 2i+1 is written before needle i+1 is
// read.
void CMacImage::DoubleRowWidth(const uint8_t* grid, int width, int rows, uint8_t filler,
                               uint8_t* out) {
    if (grid == nullptr || width <= 0 || rows <= 0) return;
    const size_t w = static_cast<size_t>(width);
    for (size_t r = 0; r < static_cast<size_t>(rows); ++r) {
        const uint8_t* in = grid + r * w;
        uint8_t* row = out + r * 2 * w;
        for (size_t i = 0; i < w; ++i) {
            row[2 * i] = in[i];
            // The bound on i + 1 keeps the last needle from pairing with the first needle of the
            // next row.
            row[2 * i + 1] = in[i] != 0 && i + 1 < w && in[i + 1] != 0
                                 ? (filler == 255 ? in[i] : filler)
                                 : 0;
        }
    }
}

void CMacImage::DoubleWidth() {
    const int width = m_Head.wWidth;
    // Also guards the division by width below.
    if (width == 0) return;
    // Each block is doubled over the whole rows it holds, so a block set with another
    // width is never read past its end.
    const auto twice = [width](std::vector<uint8_t>& block, uint8_t filler) {
        const int rows = static_cast<int>(block.size() / static_cast<size_t>(width));
        block = DoubleRowWidth(block.data(), width, rows, filler);
    };
    if (m_Head.wHeight != 0) {
        // A second call doubles the image's own copy again instead of returning to the caller's
        // rows.
        if (!m_bOwnPattern) m_Pattern.assign(m_PatternView.begin(), m_PatternView.end());
        m_bOwnPattern = true;
        twice(m_Pattern, 15);
    }
    if (m_nAuxRows1 != 0) twice(m_AuxRows1, 15);
    if (m_nAuxRows2 != 0) twice(m_AuxRows2, 15);
    twice(m_WorkRows, 255);
    m_Head.wWidth = static_cast<uint16_t>(std::min(2 * width, 0xFFFF));
}
