#pragma once
// A picture file of any type wxImage decodes, read through the bounded reader: only a
// regular file of at most the caller's bound is read, so that a FIFO or a device under
// a picture's name is not waited on and a huge file is not read whole. The picture's
// size is read from the file's head before anything is decoded: a small file may claim
// a picture far larger than any the caller takes.

#include <cstdint>
#include <optional>
#include <span>
#include <string>

#include <wx/image.h>

namespace zt::ui {

// Decodes the file at path (UTF-8) into image. False, image untouched, when the file
// cannot be read as such (errno EFBIG: larger than maxBytes, or its head names a picture
// whose pixels at four bytes each would not fit maxBytes, the size of the largest
// uncompressed file of it) or does not decode (errno EINVAL).
bool LoadPictureFile(const std::string& path, uint64_t maxBytes, wxImage& image,
                     wxBitmapType type = wxBITMAP_TYPE_ANY);

// The width and height a BMP, PNG or JPEG file's head names; none for other files and
// for a head cut short.
struct PictureSize {
    uint64_t width = 0;
    uint64_t height = 0;
};
std::optional<PictureSize> PictureSizeOf(std::span<const uint8_t> file);

}  // namespace zt::ui
