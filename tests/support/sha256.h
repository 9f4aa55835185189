#pragma once
// Test helper: SHA-256 of a byte string, as lower-case hex, for the golden tables that
// pin down whole output files.

#include <cstdint>
#include <span>
#include <string>

namespace zt_test {

std::string Sha256Hex(std::span<const uint8_t> data);

}  // namespace zt_test
