#pragma once

#include <array>
#include <cstdint>
#include <span>

#include "korvane/document/korvane_doc.h"
#include "platform/win/zeroed_block.h"

namespace korvane {

// The design one compile expands and compiles: copies of the document's three planes
// (its width, height and row stride) and its compile rows (BuildCompileRows). The
// compile inserts rows and rewrites codes here only, so the document's planes stay as
// they are while it runs and however it ends. Planes and rows lie in one block of fresh
// memory, which each byte is written to once.
struct CompileCopy {
    explicit CompileCopy(const CKorvaneDoc& doc);

    // The three planes, as the expanders and the library take them.
    std::array<uint8_t*, kPlaneCount> Planes() {
        return {planes[0].data(), planes[1].data(), planes[2].data()};
    }

    int width = 0;
    int height = 0;
    std::array<std::span<uint8_t>, kPlaneCount> planes;
    std::span<uint8_t> rows;  // height rows of ZT_OPT::kSize bytes

private:
    zt::ZeroedBlock memory_;
};

}  // namespace korvane
