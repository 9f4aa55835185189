#pragma once
// Projects for the build-up program's window tests: a design compiled by the design
// program's compile driver, and hand-made machine files of 128-byte lines whose second
// line makes a pass on each of the four cam systems.

#include <cstdint>
#include <string>
#include <vector>

#include "tests/dezad/core/buildup_fixtures.h"
#include "tests/support/machine_file_fixtures.h"
#include "tests/support/temp_folder.h"

namespace dezad_test {

// A line in which cam systems `first` … `last` knit value 1 on both beds with
// carrier 1.
inline tagCNTLINE KnitLine(int first, int last) {
    tagCNTLINE line = ZeroCntLine();
    for (int s = first; s <= last; ++s) {
        tagCNTBED& front = line.bed[2 * (s - 1)];
        tagCNTBED& back = line.bed[2 * (s - 1) + 1];
        front.wLine = 1;
        back.wLine = 2;
        front.bCmd = back.bCmd = 8;
        front.wColor1 = back.wColor1 = 1u << 1;
        line.gauze[s - 1].bLow = 0x80;
    }
    return line;
}

// Controller type 5 on machine kind 2 (packed .dat, 128-byte .con) over `width`
// needles, 2 machine rows (front row 1, back row 2, every needle value 1): line 1 makes
// pass 1 on system 1, line 2 makes passes 2-5 on systems 1-4 at stitch density 7.
// Returns the project path.
inline std::string WriteFourSystemProject(const std::string& base, int width = 4) {
    using zt_test::WriteBinaryFile;
    tagCNTLINE second = KnitLine(1, 4);
    Bytes(second)[92] = 7;
    EXPECT_TRUE(WriteBinaryFile(base + ".sch", SchHeader(5, 2)));
    EXPECT_TRUE(WriteBinaryFile(base + ".dat", zt_test::PackedNeedleFile(width, 2, std::vector<uint8_t>(static_cast<size_t>(2 * width), 1), 16)));
    EXPECT_TRUE(WriteBinaryFile(base + ".con", zt_test::CntFile128({KnitLine(1, 1), second})));
    return base + ".sch";
}

}  // namespace dezad_test
