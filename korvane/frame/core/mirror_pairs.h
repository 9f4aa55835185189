#pragma once

#include <array>
#include <cstdint>
#include <string>

// The 60 pairs of colour codes that mirror into each other (first code, second code),
// kept in the program folder's Src/zt.hmr: an unsigned 32-bit little-endian version,
// then the pairs two bytes each. Version 1 holds the first 42 pairs, any other version
// all 60.
namespace korvane {

using MirrorPairTable = std::array<uint8_t, 120>;

// The pairs the program starts with.
const MirrorPairTable& BuiltinMirrorPairs();

// Src/zt.hmr of the program folder.
std::string MirrorPairsPath();

// Reads the file (found case-insensitively) over table: a version-1 file replaces
// pairs 1-42, any other version all 60. Bytes a missing or short file does not hold
// keep their values in table.
void LoadMirrorPairs(const std::string& path, MirrorPairTable& table);

// Writes version 2 and all 60 pairs (124 bytes), replacing the file as a whole: the
// existing file found case-insensitively, else path in its folder found the same way.
// False when it cannot be written; the old file is then unchanged.
bool SaveMirrorPairs(const std::string& path, const MirrorPairTable& table);

}  // namespace korvane
