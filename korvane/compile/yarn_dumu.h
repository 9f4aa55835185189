#pragma once

#include <array>
#include <cstdint>
#include <string>

// The density section (0-32) that each carrier's rows knit with, program-wide, kept in
// the program folder's Src/yarn_dumu. The file holds the 16 values in carrier order,
// each value 10 stored as the pair 13, 10.
namespace korvane {

using YarnDumuTable = std::array<uint8_t, 16>;  // entry c for carrier c + 1

// The one table of the program, handed to the compiler before every compile. Zero at
// start.
YarnDumuTable& GetYarnDumu();

// Src/yarn_dumu of the program folder.
std::string YarnDumuFilePath();

// Start-up: reads the file into the table. A missing or short file leaves zeros where
// it has no value; a value above 32 becomes 7.
void LoadYarnDumu(YarnDumuTable& table = GetYarnDumu());

// Writes the table to the file, replacing it whole. False when it cannot be written.
bool SaveYarnDumu(const YarnDumuTable& table = GetYarnDumu());

}  // namespace korvane
