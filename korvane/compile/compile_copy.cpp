#include "korvane/compile/compile_copy.h"

#include "korvane/document/compile_rows.h"

namespace korvane {

CompileCopy::CompileCopy(const CKorvaneDoc& doc)
    : width(doc.GetWidth()), height(doc.GetHeight()), rows(BuildCompileRows(doc)) {
    for (int p = 0; p < kPlaneCount; ++p) {
        const uint8_t* plane = doc.GetPlane(p);
        if (plane != nullptr) planes[p].assign(plane, plane + doc.GetPlaneSize());
    }
}

}  // namespace korvane
