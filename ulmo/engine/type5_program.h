#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "ulmo/engine/line_data.h"

// The start or the end program of controller type 5: its machine rows and its
// 128-byte control records, oldest first.
struct tagSUBPRO {
    std::vector<tagLINEDATA> vLines;
    std::vector<std::array<uint8_t, 128>> vRecords;
};

