#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <vector>

// The SD picture file: the letters S, D, S, 65 bytes not interpreted, then an LZSS
// stream. Its data holds four zero bytes, the width − 1 and height − 1 (uint16), and
// from byte 1536 pairs of (colour code, run length), row after row, the first
// (bottom) row first. Other files that begin with S and D are not understood.
namespace korvane {

class CKorvaneDoc;

// ReadSdPicture's results.
enum : int {
    kSdRead = 0,
    kSdCannotOpen = -1,  // also a file that cannot be read whole
    kSdEmptyFile = -2,
    kSdNoCells = -4,      // width × height is 0 in 16 bits
    kSdRunPastEdge = -5,  // a row's runs go beyond the width
    kSdNotPicture = -6,   // not a compressed SD picture, or its data holds no picture
    kSdTooLarge = -7,     // wider or higher than the editor's canvas can be
};

struct SdPicture {
    int32_t width = 0;
    int32_t height = 0;
    std::vector<uint8_t> codes;  // height rows of the width rounded up to a multiple of 4
};

// The data of the LZSS stream after the file's first 68 bytes (4,096-byte ring written
// from 4078, references of 3 to 18 bytes, flag bits from bit 0). The stream ends where
// the file does, also inside a flag group or a reference.
std::vector<uint8_t> DecodeSdsStream(std::span<const uint8_t> file);

// Reads the SD picture at `path` into `out`; kSdRead, or a negative status with `out`
// untouched. Cells past the pairs stay 0; a picture beyond the limits is refused before
// its codes are allocated.
int ReadSdPicture(const std::string& path, SdPicture& out);

// The SD picture at `path` into plane 0 from column 1, row 1, as one undo step of
// plane 0 that marks the design modified. 1 written; 0 when the file is no such
// picture; -1 when it does not fit the canvas ("画布过小，请重新调整画布大小") or is beyond
// the editor's limits ("打开文件失败"), the design unchanged.
int ImportSdPicture(CKorvaneDoc& doc, const std::string& path);

}  // namespace korvane
