#include <algorithm>
#include <cstring>

#include "platform/win/atomic_file.h"
#include "platform/win/byte_order.h"
#include "ulmo/engine/ccompile.h"
#include "ulmo/model/status_codes.h"

namespace {

constexpr int kCarriers = 16;

// Marks needles first..last (1-based, either order of walking) of the row that hold
// nothing or no selection (low nibble 0 or 15) with 15: a carrier passes over them.
void MarkPath(std::vector<uint8_t>& row, int from, int to) {
    const int step = from <= to ? 1 : -1;
    for (int needle = from;; needle += step) {
        if (needle >= 1 && needle <= static_cast<int>(row.size())) {
            uint8_t& code = row[static_cast<size_t>(needle - 1)];
            const int low = code & 0x0F;
            if (low == 0 || low == 15) code = 15;
        }
        if (needle == to) break;
    }
}

}  // namespace

uint16_t CCompile::GetGauzeArea(int16_t* extents, const tagLINEDATA& row, int width) {
    uint16_t all = 0;
    const int needles = std::min(width, static_cast<int>(row.pGauzeMask.size()));
    for (int i = 1; i <= needles; ++i) {
        const uint16_t mask = row.pGauzeMask[static_cast<size_t>(i - 1)];
        all = static_cast<uint16_t>(all | mask);
        for (int j = 0; j < kCarriers; ++j) {
            if ((mask & (1u << j)) == 0) continue;
            if (extents[j] == 0) extents[j] = static_cast<int16_t>(i);
            extents[kCarriers + j] = static_cast<int16_t>(i);
        }
    }
    return all;
}

void CCompile::StreamLine(const tagLINEDATA& row) { StreamLines(row.pRow1, row.pRow2); }

void CCompile::StreamLines(std::span<const uint8_t> row1, std::span<const uint8_t> row2) {
    const size_t w = static_cast<size_t>(std::max<int>(m_nWidth, 0));
    if (m_StreamRows.empty()) {
        // Room for a few lines a design row: pages that stay unused are never touched.
        const size_t rows = static_cast<size_t>(std::max(m_nRows, 0));
        m_StreamRows.reserve(kDatHead + w * (8 * rows + 64));
        m_StreamCounts.reserve(4 * rows + 64);
        m_StreamRows.resize(kDatHead);
    }
    uint8_t lines = 0;
    for (const std::span<const uint8_t> line : {row1, row2}) {
        if (line.empty()) continue;
        const size_t take = std::min(line.size(), w);
        m_StreamRows.insert(m_StreamRows.end(), line.begin(), line.begin() + static_cast<ptrdiff_t>(take));
        m_StreamRows.resize(m_StreamRows.size() + (w - take));  // a short line ends in zeros
        ++lines;
    }
    m_StreamCounts.push_back(lines);
}

int CCompile::WriteDatFile(const std::string& path) {
    CRunFile file(m_pRunFiles);
    if (!file.Open(path)) return ZT_ST_CREATE_DAT_FAILED;

    const int n = std::max<int>(m_nWidth, 0);
    const int lines = std::max<int>(m_nDatCount, 0);
    const size_t w = static_cast<size_t>(n);
    // The newest row is the unfinished one after the last pass; the rows before it
    // are in the image already when the walk streamed them.
    if (!m_pLineList.empty()) m_pLineList.pop_back();
    if (!m_bStreamLines) {
        for (const tagLINEDATA& node : m_pLineList) StreamLine(node);
    }
    m_pLineList.clear();
    std::vector<uint8_t> image = std::move(m_StreamRows);
    const std::vector<uint8_t> counts = std::move(m_StreamCounts);
    m_StreamRows.clear();
    m_StreamCounts.clear();
    // Lines past the count go; lines the rows did not fill stay 0.
    image.resize(kDatHead + w * static_cast<size_t>(lines));
    zt::PutU16LE(image.data(), static_cast<uint16_t>(n));
    zt::PutU16LE(image.data() + 2, static_cast<uint16_t>(lines));

    int16_t pos[kCarriers];
    m_Gauze.GetGauzeSrcPos(pos);

    int written = 0;
    for (const uint8_t count : counts) {
        if (written >= lines) break;
        // Carriers that an auxiliary program moves before this line leave a path of
        // no-selection needles in its rows.
        if (tagAUXCON* aux = GetAuxDatLine(written + 1)) {
            for (tagLINEDATA& row : aux->vLines) {
                if (row.bGauze == 0) continue;
                int16_t area[2 * kCarriers] = {};
                GetGauzeArea(area, row, n);
                for (int c = 0; c < kCarriers; ++c) {
                    const int first = area[c];
                    const int last = area[kCarriers + c];
                    if (row.bDirection == 0 && last != 0) {
                        if (pos[c] <= first - 1) MarkPath(row.pRow1, pos[c], first - 1);
                        pos[c] = static_cast<int16_t>(last);
                    } else if (row.bDirection == 1 && first != 0) {
                        if (pos[c] >= last + 1) MarkPath(row.pRow1, pos[c], last + 1);
                        pos[c] = static_cast<int16_t>(first);
                    }
                }
            }
        }
        written = std::min(lines, written + count);
    }

    m_pDatImage = std::move(image);
    m_MacImage.SetDatRows(m_pDatImage.data() + kDatHead, n, lines);

    m_pDatFile.clear();
    if ((m_nModeFlags & 1u) != 0) {
        m_pDatFile.resize(kDatHead + 2 * w * static_cast<size_t>(lines));
        zt::PutU16LE(m_pDatFile.data(), static_cast<uint16_t>(2 * n));
        zt::PutU16LE(m_pDatFile.data() + 2, static_cast<uint16_t>(lines));
        CMacImage::DoubleRowWidth(m_pDatImage.data() + kDatHead, n, lines, 15,
                                  m_pDatFile.data() + kDatHead);
    }
    const std::span<const uint8_t> bytes = DatFileBytes();
    if (!file.Write(bytes.data(), bytes.size()) || !file.Commit()) return ZT_ST_WRITE_DAT_FAILED;
    return 0;
}
