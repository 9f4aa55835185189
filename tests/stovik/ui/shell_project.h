#pragma once
// A compiled project for the shell's tests: the .sch header of a kind-1, controller-0
// machine with its one-byte .dat and its .con of 182-byte records.

#include <string>
#include <vector>

#include "tests/stovik/core/machine_files_fixtures.h"
#include "tests/support/temp_folder.h"

namespace stovik_test {

inline constexpr int kShellProjectWidth = 60;
inline constexpr int kShellProjectHeight = 50;

// Writes folder/name.sch, .dat and .con of `lines` control lines and returns the .sch
// path. `truncatedCon` cuts the last byte off the control file, which then cannot be read.
inline std::string WriteShellProject(const std::string& folder, const std::string& name, bool truncatedCon = false,
                                     int lines = 2) {
    const std::string base = folder + "/" + name;
    zt_test::WriteBinaryFile(base + ".sch", Header(0, 1));
    zt_test::WriteBinaryFile(base + ".dat", DatBytes(kShellProjectWidth, kShellProjectHeight,
                                                     Cells(kShellProjectWidth, kShellProjectHeight)));
    Bytes con = Con182(std::vector<Bytes>(static_cast<size_t>(lines), ConRecord()));
    if (truncatedCon) con.pop_back();
    zt_test::WriteBinaryFile(base + ".con", con);
    return base + ".sch";
}

}  // namespace stovik_test
