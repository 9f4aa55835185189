/*
 * Saves a document's planes and then its strip as companion pictures under one base name, each
 * only after the one before it was written.
 */
#include <string>
#include <vector>

#include "korvane/document/companion_bmp.h"
#include "korvane/document/companion_strip.h"
#include "korvane/document/korvane_doc.h"
#include "korvane/document/side_files.h"
#include "korvane/document/side_files_io.h"
#include "platform/win/program_folder.h"

namespace korvane {

bool BackupSmallPicFiles(CKorvaneDoc& doc) {
    if (doc.GetSavePath().empty() || !doc.HasCanvas()) return false;
    const std::string base = zt::StripExtension(doc.GetSavePath()) + "_SML";
    const int32_t w = doc.GetWidth();
    const int32_t h = doc.GetHeight();
    const char* const kPlaneExts[kPlaneCount] = {".bmp", ".flw", ".tlz"};
    for (int n = 0; n < kPlaneCount; ++n) {
        const std::span<const uint8_t> plane(doc.GetPlane(n), doc.GetPlaneSize());
        if (!WriteBmp(base + kPlaneExts[n], plane, w, h)) return false;
    }
    // Changes the document's own strip, so it comes before MakeLstRows reads it; after a failed
    // plane write the function has already returned with the markers untouched.
    ClearSectionMarkers(doc.GetOptData(), h);
    const std::vector<uint8_t> rows = MakeLstRows(doc.GetOptData(), h);
    return WriteBmp(base + ".lst", rows, kStripWidth, h) != 0;
}

}  // namespace korvane
