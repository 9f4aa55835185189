#pragma once

#include <cstdint>
#include <string>

// Turns the needle file that the compiler wrote at base + ".dat" (16-bit needle count
// W, 16-bit row count H, then H rows of W bytes, one per needle) into the packed form
// the machines read, written to base + ".PAT". Two needles share a byte: the low four
// bits of the even (0-based) needle go into the high nibble, those of the odd needle
// into the low nibble; a row takes (W + 1) / 2 bytes, the last low nibble of an odd
// row staying 0. The head keeps W and H; the bytes between it and the rows are 0.
//
// kind 0: the rows start at byte 16 (the packed needle file, renamed to ".dat" by
// the caller). kind 1-4: the rows start at byte max(W / 2, 16) (the ".pat" file).
//
// Result: bit 0 set when the file was written. 0 when the needle file is missing or
// shorter than its head says, the kind is above 4 or the file cannot be written; the
// ".PAT" file is then left as it was.
int Convert2PAT(std::string basePath, uint8_t kind);
