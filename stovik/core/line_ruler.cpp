#include "stovik/core/line_ruler.h"

#include <cstring>

#include "platform/win/byte_order.h"

namespace stovik {

int LineOfRow(std::span<const tagCNTLINE> lines, int row) {
    const int count = static_cast<int>(lines.size());
    if (row <= 0) return count;
    for (int i = 0; i < count; ++i) {
        uint8_t bytes[kCntLineSize];
        std::memcpy(bytes, &lines[static_cast<size_t>(i)], sizeof bytes);
        for (int hb = 0; hb < 8; ++hb) {
            if (zt::GetU16LE(bytes + 10 * hb) == row) return i + 1;
        }
    }
    return count;
}

int RulerRowAt(const ViewGeometry& view, int y) {
    return (view.cell * view.rows - view.scrollY - y) / view.cell + 1;
}

std::vector<int> BuildMarks(const ViewGeometry& view, const RowMarks& marks, int machineKind) {
    std::vector<int> rows;
    for (int i = 0; i <= view.rows; ++i) {
        if (IsMarkedRow(marks, machineKind, i)) rows.push_back(i);
    }
    return rows;
}

void RowBlink::Tick() {
    if (m_count == 0) return;
    if (++m_count > 9) Stop();
}

}  // namespace stovik
