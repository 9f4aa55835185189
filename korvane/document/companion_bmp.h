#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <vector>

// The companion pictures of a project: 8-bit BMP files whose bytes are colour codes (or
// function-strip bytes) and whose palette is the colour table. Rows run from row 1 (the
// first knitting row) upward, each padded to a multiple of 4 bytes.
namespace korvane {

inline constexpr size_t kBmpFileHeaderSize = 14;
inline constexpr size_t kBmpInfoHeaderSize = 40;
// Information header and 256 palette entries: the code palette header.
inline constexpr size_t kCodePaletteHeaderSize = 1064;
inline constexpr size_t kBmpPixelOffset = kBmpFileHeaderSize + kCodePaletteHeaderSize;
// The largest picture a canvas takes: 32-bit pixels (the widest the readers take) over
// the widest and highest canvas, behind the longer, code palette head. A larger file is
// refused unread.
inline constexpr size_t kBmpLargestFile = kBmpPixelOffset + size_t{4} * 2048 * 32767;

// The information header of an 8-bit picture of width × height with imageSize bytes of
// pixel data, followed by the colour table as palette (blue, green, red, 0).
std::array<uint8_t, kCodePaletteHeaderSize> MakeCodePaletteHeader(int32_t width,
                                                                  int32_t height,
                                                                  uint32_t imageSize);

// The bytes of the padded rows of a picture of width × height codes (both positive).
uint64_t CompanionBmpRowBytes(int32_t width, int32_t height);

// The head of the picture file of width × height codes taken from rows, which holds
// height rows of the padded width: the file is the head, then the first
// CompanionBmpRowBytes of rows. Empty when the size is not positive or rows is too short.
std::vector<uint8_t> CompanionBmpHead(std::span<const uint8_t> rows, int32_t width,
                                      int32_t height);

// The whole picture file of width × height codes taken from rows, which holds height
// rows of the padded width. Empty when the size is not positive or rows is too short.
std::vector<uint8_t> EncodeCompanionBmp(std::span<const uint8_t> rows, int32_t width,
                                        int32_t height);

// Writes the picture to path, replacing a file there as a whole. 1 written, 0 failed.
int WriteBmp(const std::string& path, std::span<const uint8_t> rows, int32_t width,
             int32_t height);

// Codes read from a picture: height rows of the padded width.
struct BmpCodes {
    int32_t width = 0;
    int32_t height = 0;
    std::vector<uint8_t> codes;
};

// Reads the codes of a BMP file. 8-bit pixels are the codes themselves (pixel data from
// offset 1078, the palette not consulted); 16-bit (5-5-5), 24-bit and 32-bit pixels
// (from offset 54) become the nearest of the first 33 colour codes. False for a file
// that is not a BMP, a size that is not positive or larger than a canvas can be, another
// pixel size, or pixel data that the file does not hold in whole.
bool DecodeBmpCodes(std::span<const uint8_t> file, BmpCodes& out);

// DecodeBmpCodes on the file at path, found case-insensitively.
bool ReadBmpFile(const std::string& path, BmpCodes& out);

// Copies a picture's codes into a buffer of height rows of the padded width: at most
// the rows and columns both have, the rest of the buffer unchanged. Rows of equal width
// are copied whole, padding included, so that a plane reads back byte for byte.
void CopyBmpCodes(const BmpCodes& picture, uint8_t* buffer, int32_t width, int32_t height);

// ReadBmpFile and CopyBmpCodes into buffer. 1 read, 0 failed (buffer unchanged).
int ReadBmpCodes(const std::string& path, uint8_t* buffer, int32_t width, int32_t height);

// The size of the picture at path (found case-insensitively) when it is an 8-bit
// picture of a valid canvas size whose rows the file holds in whole, so that
// ReadBmpPlane reads it straight into a plane; false otherwise.
bool ReadBmpPlaneSize(const std::string& path, int32_t& width, int32_t& height);

// The picture at path (found case-insensitively) into a plane of width x height: 1 read;
// 0 when it is no picture DecodeBmpCodes reads or one of another size (buffer
// unchanged). An 8-bit picture whose rows the file holds is read straight into the
// buffer, with no copy of the file or of its codes in between; should the file break
// off while it is read, the buffer is cleared and 0 returned.
int ReadBmpPlane(const std::string& path, uint8_t* buffer, int32_t width, int32_t height);

// The picture at path (found case-insensitively), which must have height rows, into
// height rows of stride bytes: the first min(picture width, columns) codes of each row,
// the rest of each row unchanged. 1 read; 0 when it is no picture DecodeBmpCodes reads
// or has another height (rows unchanged). An 8-bit picture whose rows the file holds is
// read straight into the rows; should the file break off meanwhile, the codes it would
// have given are cleared and 0 returned.
int ReadBmpColumns(const std::string& path, uint8_t* rows, size_t stride, int32_t columns,
                   int32_t height);

}  // namespace korvane
