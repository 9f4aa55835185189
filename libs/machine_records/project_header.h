#pragma once

#include <cstddef>
#include <cstdint>
#include <span>

// The head of a project file (.sch) as the programs that read only its machine files see
// it: the first 100 bytes, which begin with "ZT" in every project the design program
// writes. A file that does not begin so is no project, whatever its bytes 4 and 5 would
// say of the machine files beside it.
inline constexpr size_t kProjectHeaderSize = 100;

// True when the bytes read from the start of a file begin as a project's do; how many
// of them a reader needs is its own rule.
bool IsProjectHeader(std::span<const uint8_t> header);
