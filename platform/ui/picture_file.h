#pragma once
// A picture file of any type wxImage decodes, read through the bounded reader: only a
// regular file of at most the caller's bound is read, so that a FIFO or a device under
// a picture's name is not waited on and a huge file is not read whole.

#include <cstdint>
#include <string>

#include <wx/image.h>

namespace zt::ui {

// Decodes the file at path (UTF-8) into image. False, image untouched, when the file
// cannot be read as such (errno EFBIG: larger than maxBytes) or does not decode (errno
// EINVAL).
bool LoadPictureFile(const std::string& path, uint64_t maxBytes, wxImage& image,
                     wxBitmapType type = wxBITMAP_TYPE_ANY);

}  // namespace zt::ui
