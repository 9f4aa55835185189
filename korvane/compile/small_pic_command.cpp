/*
 * Expands small figures in a design and brings the design back from its "_SML" copies. The
 * expansion proper is one helper that lends scratch memory and drives the progress page;
 * RunCompile calls it on its private copy, the expand command on the document itself. That command
 * validates first, then opens an undo step, writes the copies and expands, committing or
 * cancelling by the result. The restore command reads those same copies, so they have to be
 * written before the planes change.
 */
#include "korvane/compile/small_pic_command.h"

#include <algorithm>
#include <array>
#include <string>
#include <vector>

#include "korvane/compile/compile_host.h"
#include "korvane/document/app_helpers.h"
#include "korvane/document/companion_bmp.h"
#include "korvane/document/companion_strip.h"
#include "korvane/document/doc_edit.h"
#include "korvane/document/korvane_doc.h"
#include "korvane/document/side_files.h"
#include "korvane/document/small_pics.h"
#include "korvane/document/undo_ring.h"
#include "platform/win/program_folder.h"
#include "ulmo/model/ccpl.h"

namespace korvane {

// The strip's rows are compile-row records as they stand, so the figures expand in it
// directly, and a picture of the strip's width fills exactly one strip row.
static_assert(kStripStride >= ZT_OPT::kSize);
static_assert((kStripWidth + 3) / 4 * 4 == kStripStride);

int ExpandSmallPicsShown(const std::array<uint8_t*, 3>& planes, int width, int height, uint8_t* rows,
                         int rowWidth, const std::vector<tagSMALLPIC>& defs, int endRow, int usedWidth,
                         CCompileHost& host) {
    host.ShowMode(2);
    // Scratch rows are padded to a multiple of four bytes: a width of 201 takes 204.
    const size_t planeSize = static_cast<size_t>((width + 3) / 4 * 4) * static_cast<size_t>(height);
    std::array<std::vector<uint8_t>, 3> scratch;
    // The pointers stay good only while the vectors are not resized again.
    std::array<uint8_t*, 3> scratchPointers{};
    for (size_t p = 0; p < scratch.size(); ++p) {
        scratch[p].resize(planeSize);
        scratchPointers[p] = scratch[p].data();
    }
    std::vector<uint8_t> rowsCopy(static_cast<size_t>(height) * static_cast<size_t>((rowWidth + 3) / 4 * 4));
    const int done = ExpandSmallPics(planes, scratchPointers, width, height, rows, rowsCopy.data(), rowWidth,
                                     defs, endRow, usedWidth, [&host] { host.StepProgress(); });
    // Reached on success and failure alike, so the progress page never outlives the expansion.
    host.Hide();
    return done;
}

// All checks come before the edit is opened, so a design that is refused gets neither an undo step
// nor new copies.
void OnSmallPicExpand(CKorvaneDoc& doc, CCompileHost& host) {
    if (!doc.HasCanvas()) return;
    const int width = doc.GetWidth();
    const int height = doc.GetHeight();
    uint8_t* strip = doc.GetOptData();
    const int endRow = CCPL::GetHeight(strip, kStripStride, height);
    if (endRow < 1) {
        ShowInfoBox("结束点未设");
        return;
    }
    const int usedWidth = GetUsedWidth(doc.GetPlane(0), width, endRow);
    if (usedWidth <= 0) {
        ShowInfoBox("衣服宽度有误");
        return;
    }
    std::vector<tagSMALLPIC> defs;
    std::vector<uint8_t> codes;
    // Only 1 goes on to the expansion. RunCompile treats 0 differently: it skips the figures and
    // carries on.
    if (CheckSmallPicDef(doc.GetPlane(0), width, height, strip, kStripStride, defs, codes,
                         endRow) != 1) {
        return;
    }

    // Taken before the backup, which clears the strip's section markers, so that a
    // failed expansion gives back the design byte for byte.
    DocEdit edit(doc, kUndoFlagAll);
    // Has to run before the expansion: the copies must hold the design with its figures
    // unexpanded, for OnSmallPicRestore to bring back.
    BackupSmallPicFiles(doc);

    const int done = ExpandSmallPicsShown({doc.GetPlane(0), doc.GetPlane(1), doc.GetPlane(2)}, width,
                                          height, strip, kStripStride, defs, endRow, usedWidth, host);
    if (done != 0) {
        edit.Commit();
    } else {
        edit.Cancel();
    }
}

void OnSmallPicRestore(CKorvaneDoc& doc) {
    if (doc.GetSavePath().empty() || !doc.HasCanvas()) return;
    // The order of kCopies matters: entries 0 to 2 double as plane numbers below, and entry 3 is
    // the strip.
    struct Copy {
        const char* extension;
        uint8_t part;
    };
    // Found whatever the case of their names.
    static constexpr std::array<Copy, 4> kCopies = {{{".BMP", kUndoFlagPlane0},
                                                    {".flw", kUndoFlagPlane1},
                                                    {".tlz", kUndoFlagPlane2},
                                                    {".lst", kUndoFlagStrip}}};
    const std::string base = zt::StripExtension(doc.GetSavePath()) + "_SML";

    // Every copy is read before anything changes; one that is missing or cannot be read
    // leaves its part alone.
    std::array<BmpCodes, kCopies.size()> pictures;
    // One bit for each part whose copy was read. With only .BMP and .lst readable, plane 0 and the
    // strip are replaced and planes 1 and 2 stay.
    uint8_t parts = 0;
    for (size_t i = 0; i < kCopies.size(); ++i) {
        if (ReadBmpFile(base + kCopies[i].extension, pictures[i])) parts |= kCopies[i].part;
    }

    DocEdit edit(doc, parts);
    const int32_t width = doc.GetWidth();
    const int32_t height = doc.GetHeight();
    for (int p = 0; p < kPlaneCount; ++p) {
        if ((parts & kCopies[p].part) == 0) continue;
        // Cleared first, so that cells the picture does not cover end up 0 instead of keeping
        // stitches of the expanded design.
        std::fill_n(doc.GetPlane(p), doc.GetPlaneSize(), 0);
        CopyBmpCodes(pictures[p], doc.GetPlane(p), width, height);
    }
    if (parts & kUndoFlagStrip) {
        std::fill_n(doc.GetOptData(), doc.GetOptSize(), 0);
        CopyBmpCodes(pictures[3], doc.GetOptData(), kStripWidth, height);
        // Works on the strip just copied in, so it must come after CopyBmpCodes.
        LstCarriersToShown(doc.GetOptData(), height);
    }
    edit.Commit();
}

}  // namespace korvane
