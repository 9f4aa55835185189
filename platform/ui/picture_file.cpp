#include "platform/ui/picture_file.h"

#include <cerrno>
#include <optional>
#include <vector>

#include <wx/log.h>
#include <wx/mstream.h>

#include "platform/win/atomic_file.h"

namespace zt::ui {

bool LoadPictureFile(const std::string& path, uint64_t maxBytes, wxImage& image, wxBitmapType type) {
    const std::optional<std::vector<uint8_t>> bytes = ReadWholeFile(path, static_cast<size_t>(maxBytes));
    if (!bytes) return false;
    wxImage decoded;
    {
        // A picture that does not decode is reported by the result, not by a log window.
        wxLogNull quiet;
        wxMemoryInputStream stream(bytes->data(), bytes->size());
        if (!decoded.LoadFile(stream, type) || !decoded.IsOk()) {
            errno = EINVAL;
            return false;
        }
    }
    image = decoded;
    return true;
}

}  // namespace zt::ui
