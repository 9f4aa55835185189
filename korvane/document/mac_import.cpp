/*
 * Turns a compiled machine program into the open design in two steps. The first reads the program
 * and grows the canvas to hold it, showing a message if either fails; the second clears plane 0
 * and the strip and rebuilds them as one edit. The second step checks no sizes itself, so it
 * relies on the first having succeeded on the same document.
 */
#include "korvane/document/mac_import.h"

#include <algorithm>
#include <cstring>
#include <string_view>

#include "korvane/document/companion_strip.h"
#include "korvane/document/doc_edit.h"
#include "korvane/document/korvane_doc.h"
#include "korvane/document/mac_program.h"
#include "korvane/document/resize_canvas.h"
#include "korvane/res/string_catalogue.h"
#include "platform/win/message_box.h"
#include "platform/win/open_failed.h"
#include "ulmo/quor/quor.h"

namespace korvane {
namespace {

constexpr std::string_view kCaption = "信息";

void ShowError(std::string_view text) { zt::MessageBox(text, kCaption, zt::MB_OK | zt::MB_ICONERROR); }

// Makes the canvas at least the program's width and rows; false, with its message and
// nothing changed, when that would pass the editor's limits.
bool MakeRoom(CKorvaneDoc& doc, const MacProgram& program) {
    // Each dimension takes the larger value on its own, so the canvas never shrinks: a 200 × 500
    // design and a program of 300 needles and 400 rows give 300 × 500.
    const int64_t width = std::max<int64_t>(doc.GetWidth(), program.needleWidth);
    const int64_t height = std::max<int64_t>(doc.GetHeight(), program.rowsNeeded);
    if (width == doc.GetWidth() && height == doc.GetHeight()) return true;
    // Checked before the resize, so that this case gets its own message and the casts to 32 bits
    // below cannot cut a value.
    if (width > kMaxCanvasWidth || height > kMaxCanvasHeight) {
        ShowError(LoadString(IDS_STRING40642));
        return false;
    }
    if (ResizeCanvas(doc, static_cast<int32_t>(width), static_cast<int32_t>(height))) return true;
    ShowError(zt::kOpenFailed);
    return false;
}

}  // namespace

std::optional<MacProgram> ReadMacImport(CKorvaneDoc& doc, const std::string& controlPath) {
    if (!doc.HasCanvas()) return std::nullopt;
    std::optional<MacProgram> program = ReadMacProgram(controlPath);
    if (!program) {
        ShowError(zt::kOpenFailed);
        return std::nullopt;
    }
    if (!MakeRoom(doc, *program)) return std::nullopt;
    return program;
}

void ApplyMacProgram(CKorvaneDoc& doc, const MacProgram& program) {
    DocEdit edit(doc, kUndoFlagPlane0 | kUndoFlagStrip);
    // The canvas may be larger than the program, so both parts are cleared whole; otherwise old
    // cells could remain where the program puts nothing.
    std::memset(doc.GetPlane(0), 0, doc.GetPlaneSize());
    std::memset(doc.GetOptData(), 0, doc.GetOptSize());
    const int fileKind = program.form == ConFileForm::kCon182 ? 1 : 2;
    CQUOR::Incompile(doc.GetPlane(0), doc.GetPlane(1), doc.GetWidth(), doc.GetHeight(), doc.GetOptData(),
                     kStripStride, program.needles.data(), program.needleWidth, program.needleRows,
                     program.records.data(), program.count, program.header.data(), program.conRecords.data(),
                     fileKind, program.dumu, static_cast<int>(program.sections.size()), program.sections);
    // Incompile writes no yarn-knot carrier, so this renumbers the carrier columns of
    // systems 1-3 and their wide carriers.
    LstCarriersToShown(doc.GetOptData(), doc.GetHeight());
    // Committed only after the renumbering, so that one undo step covers it together with the
    // rebuilt cells.
    edit.Commit();
}

bool ImportMacFile(CKorvaneDoc& doc, const std::string& controlPath) {
    const std::optional<MacProgram> program = ReadMacImport(doc, controlPath);
    if (!program) return false;
    ApplyMacProgram(doc, *program);
    return true;
}

}  // namespace korvane
