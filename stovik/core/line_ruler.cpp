/*
 * Finds control lines and machine rows for the ruler, lists the marked rows and counts the blink.
 */
#include "stovik/core/line_ruler.h"

#include "platform/win/byte_order.h"
#include "stovik/core/machine_files_read.h"

namespace stovik {

int LineOfRow(std::span<const tagCNTLINE> lines, int row) {
    const int count = static_cast<int>(lines.size());
    if (row <= 0) return count;
    for (int i = 0; i < count; ++i) {
        const uint8_t* bytes = Bytes(lines[static_cast<size_t>(i)]);
        for (int hb = 0; hb < 8; ++hb) {
            if (zt::GetU16LE(bytes + 10 * hb) == row) return i + 1;
        }
    }
    return count;
}

int RulerRowAt(const ViewGeometry& view, int y) {
    // Rows count upwards from the image's bottom edge: with cell 4, 10 rows and no scroll, y 39
    // gives 1 / 4 + 1 = 1 and y 5 gives 35 / 4 + 1 = 9.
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
    // A late tick must not restart a stopped blink.
    if (m_count == 0) return;
    if (++m_count > 9) Stop();
}

}  // namespace stovik
