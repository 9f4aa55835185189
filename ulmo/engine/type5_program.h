#pragma once

#include <cstdint>
#include <vector>

#include "libs/machine_records/control_records.h"
#include "ulmo/engine/line_data.h"

// The start or the end program of controller type 5: its machine rows and its
// 128-byte control records, oldest first.
struct tagSUBPRO {
    std::vector<tagLINEDATA> vLines;
    std::vector<CntLineBytes> vRecords;
};

