#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

#include "ztd/core/param_tables.h"

// The ".SET" expansion file: 8,192 bytes, 512 rows of 16 bytes, page 1 row 1 first:
// byte 0 the command code, then start point, end point, start and end as unaligned
// little-endian 16-bit words; bytes 9-15 zero.
namespace ztd {

inline constexpr size_t kSetFileSize = 8192;

std::vector<uint8_t> EncodeSet(const ExpandTable& table);

// Takes all 32 pages from the bytes read of a file (at most kSetFileSize; missing bytes
// count as zero).
void DecodeSet(std::span<const uint8_t> bytes, ExpandTable& table);

}  // namespace ztd
