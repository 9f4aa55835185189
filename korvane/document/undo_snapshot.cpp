#include "korvane/document/undo_snapshot.h"

#include <algorithm>
#include <cstddef>

#include "platform/win/byte_runs.h"

namespace korvane {
namespace {

// Position in the grid of the k-th byte that a snapshot covers.
struct GridOrder {
    size_t padded;
    size_t rows;
    bool transpose;

    size_t operator()(size_t k) const {
        if (!transpose) return k;
        // Column by column: byte k is row k % rows of column k / rows.
        return (k % rows) * padded + k / rows;
    }
};

}  // namespace

int32_t PaddedWidth(int32_t w) { return w <= 0 ? 0 : (w + 3) / 4 * 4; }

void EncodeSnapshot(UndoSnapshot& list, const uint8_t* data, int32_t w, int32_t h,
                    int transpose) {
    list.clear();
    const size_t padded = static_cast<size_t>(PaddedWidth(w));
    const size_t rows = h > 0 ? static_cast<size_t>(h) : 0;
    const size_t n = padded * rows;
    if (n == 0 || data == nullptr) return;

    if (transpose == 0) {
        // In storage order the runs are found a word at a time: a plane's snapshot is taken
        // before every whole-design edit.
        const uint8_t* end = data + n;
        for (const uint8_t* p = data; p < end;) {
            const uint8_t value = *p;
            const uint8_t* q = zt::RunEnd(p + 1, end, value);
            list.push_back({static_cast<int32_t>(q - p), value});
            p = q;
        }
        return;
    }
    const GridOrder at{padded, rows, true};
    int32_t value = data[at(0)];
    int32_t run = 1;
    for (size_t k = 1; k < n; ++k) {
        const int32_t b = data[at(k)];
        if (b != value) {
            list.push_back({run, value});
            value = b;
            run = 1;
        } else {
            ++run;
        }
    }
    list.push_back({run, value});
}

bool DecodeSnapshot(const UndoSnapshot& list, uint8_t* data, int32_t w, int32_t h,
                    int transpose) {
    const size_t padded = static_cast<size_t>(PaddedWidth(w));
    const size_t rows = h > 0 ? static_cast<size_t>(h) : 0;
    const size_t n = padded * rows;
    if (list.empty()) {
        if (n != 0 && data != nullptr) std::fill(data, data + n, uint8_t{0});
        return true;
    }
    if (data == nullptr) return false;

    // Check the whole list before the first write, so a corrupt one changes nothing.
    size_t covered = 0;
    for (const UndoRun& r : list) {
        if (r.length < 1 || r.value < 0 || r.value > 255) return false;
        if (static_cast<size_t>(r.length) > n - covered) return false;
        covered += static_cast<size_t>(r.length);
    }
    if (covered != n) return false;

    const GridOrder at{padded, rows, transpose != 0};
    size_t k = 0;
    for (const UndoRun& r : list) {
        const auto value = static_cast<uint8_t>(r.value);
        for (int32_t i = 0; i < r.length; ++i) data[at(k++)] = value;
    }
    return true;
}

}  // namespace korvane
