#pragma once

#include <cstdint>
#include <span>
#include <vector>

// Turns a needle file as the compiler writes it (16-bit needle count W, 16-bit row
// count H, then H rows of W bytes, one per needle) into the packed form the machines
// read. Two needles share a byte: the low four bits of the even (0-based) needle go
// into the high nibble, those of the odd needle into the low nibble; a row takes
// (W + 1) / 2 bytes, the last low nibble of an odd row staying 0. The head keeps W and
// H; the bytes between it and the rows are 0.
//
// kind 0: the rows start at byte 16 (the packed needle file, the ".dat" file of the
// machine). kind 1-4: the rows start at byte max(W / 2, 16) (the ".PAT" file).
//
// The bytes of the packed file; empty when the needle file is shorter than its head
// says or the kind is above 4.
std::vector<uint8_t> Convert2PAT(std::span<const uint8_t> dat, uint8_t kind);
