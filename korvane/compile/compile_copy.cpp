/*
 * Works out every size before allocating, so one block can hold the three planes and then the
 * compile rows, and a single cursor hands out each part in turn.
 */
#include "korvane/compile/compile_copy.h"

#include <algorithm>

#include "korvane/document/compile_rows.h"

namespace korvane {

CompileCopy::CompileCopy(const CKorvaneDoc& doc) : width(doc.GetWidth()), height(doc.GetHeight()) {
    std::array<size_t, kPlaneCount> planeSizes{};
    for (int p = 0; p < kPlaneCount; ++p) {
        // A plane the document lacks keeps size 0: it gets an empty span and the cursor stays put
        // for the next part.
        if (doc.GetPlane(p) != nullptr) planeSizes[p] = doc.GetPlaneSize();
    }
    const size_t rowsSize = CompileRowsSize(doc);
    size_t whole = rowsSize;
    for (const size_t size : planeSizes) whole += size;
    memory_ = zt::ZeroedBlock(whole);

    uint8_t* at = memory_.data();
    for (int p = 0; p < kPlaneCount; ++p) {
        planes[p] = {at, planeSizes[p]};
        if (planeSizes[p] != 0) std::copy_n(doc.GetPlane(p), planeSizes[p], at);
        at += planeSizes[p];
    }
    rows = {at, rowsSize};
    BuildCompileRows(doc, rows);
}

}  // namespace korvane
