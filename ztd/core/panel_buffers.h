#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>

#include "libs/simpanel/core/side_files.h"
#include "ztd/core/prm_layout.h"
#include "ztd/core/set_layout.h"

// The parameter buffers of the viewer's machine panel, each absent when not loaded: a
// controller-type-0 project has its side files (.stp, .spd, .yrn, .spr, as the
// simulation reads them), any other its ".PRM" and ".SET".
namespace ztd {

struct PanelBuffers {
    simpanel::ParameterFiles sideFiles;
    // Zero beyond what the file held. Absent too when the file held exactly the
    // compiler's 512 bytes, which carry no parameter block.
    std::optional<std::array<uint8_t, kPrmFileSize>> prm;
    std::optional<std::array<uint8_t, kSetFileSize>> set;
};

// Reads the buffers for a project named by base (found case-insensitively) by the
// controller type of its machine word.
PanelBuffers LoadPanelBuffers(const std::string& base, uint32_t word);

}  // namespace ztd
