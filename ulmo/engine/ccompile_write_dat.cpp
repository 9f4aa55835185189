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

int CCompile::WriteDatFile(const std::string& path) {
    zt::AtomicFile file;
    if (!file.Open(path)) return ZT_ST_CREATE_DAT_FAILED;

    const int n = std::max<int>(m_nWidth, 0);
    const int lines = std::max<int>(m_nDatCount, 0);
    const size_t w = static_cast<size_t>(n);
    std::vector<uint8_t> image(kDatHead + w * static_cast<size_t>(lines), 0);
    zt::PutU16LE(image.data(), static_cast<uint16_t>(n));
    zt::PutU16LE(image.data() + 2, static_cast<uint16_t>(lines));

    // The newest row is the unfinished one after the last pass.
    if (!m_pLineList.empty()) m_pLineList.pop_back();

    int16_t pos[kCarriers];
    m_Gauze.GetGauzeSrcPos(pos);

    int written = 0;
    const auto put = [&](const std::vector<uint8_t>& row) {
        if (row.empty() || written >= lines) return;
        std::copy_n(row.begin(), std::min(row.size(), w),
                    image.begin() + kDatHead + static_cast<ptrdiff_t>(w * written));
        ++written;
    };
    for (const tagLINEDATA& node : m_pLineList) {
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
        put(node.pRow1);
        put(node.pRow2);
    }
    m_pLineList.clear();

    m_pDatImage = std::move(image);
    m_MacImage.SetDatRows(m_pDatImage.data() + kDatHead, n, lines);

    bool ok;
    if ((m_nModeFlags & 1u) != 0) {
        std::vector<uint8_t> doubled(kDatHead, 0);
        zt::PutU16LE(doubled.data(), static_cast<uint16_t>(2 * n));
        zt::PutU16LE(doubled.data() + 2, static_cast<uint16_t>(lines));
        const std::vector<uint8_t> rows =
            CMacImage::DoubleRowWidth(m_pDatImage.data() + kDatHead, n, lines, 15);
        doubled.insert(doubled.end(), rows.begin(), rows.end());
        ok = file.Write(doubled.data(), doubled.size());
    } else {
        ok = file.Write(m_pDatImage.data(), m_pDatImage.size());
    }
    if (!ok || !file.Commit()) return ZT_ST_WRITE_DAT_FAILED;
    return 0;
}
