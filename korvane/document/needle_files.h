#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "korvane/document/doc_change.h"
#include "korvane/edit/draw_tool.h"

// Blocks of colour codes as files of their own: the export of the pattern view's box
// (command 32884) as a picture or a needle data file, and the import of a needle data
// file (command 32806) as the block the placing tool 25 puts down. Multi-byte values
// are little-endian; packed rows hold two codes a byte, the even (0-based) column in
// the high four bits.
namespace korvane {

class CKorvaneDoc;

inline constexpr uint8_t kNeedleFileTool = 25;

// ---- Block export ----

enum class BlockFileForm {
    kBmp,        // the companion pictures' 8-bit layout, any code
    kPackedDat,  // width rounded up to even, rows of width / 2 bytes from byte 16
    kByteDat,    // rows of one byte per code from byte 4
    kPat,        // as kPackedDat, the rows from byte max(16, width / 2)
};

// The form of the save dialog's file type (1 "*.bmp", 2 "*.dat", 3 "*.pat"): a ".dat"
// is the byte form for controller type 0, packed for the others.
BlockFileForm BlockFileFormFor(int fileType, int controllerType);

// The file of a width × height block (codes lowest row first, no row padding) in a
// form; nullopt when a needle form meets a code above 15 or the block is not whole.
std::optional<std::vector<uint8_t>> EncodeBlockFile(BlockFileForm form,
                                                    std::span<const uint8_t> block, int32_t width,
                                                    int32_t height);

enum class BlockExport { kWritten, kCodeAbove15, kNotWritten };

// Writes the box's cells of plane `layer` (cells outside the design read 0) to `path`
// whole, replacing a file there. A code above 15 in a needle form shows the program's
// "信息" error box and leaves the path as it was, as does a failed write (silently).
// Nothing for a box without cells.
BlockExport ExportBlockFile(const CKorvaneDoc& doc, const DocRect& box, int layer,
                            const std::string& path, BlockFileForm form);

// ---- Needle file import ----

enum class NeedleFileForm {
    kByteDat,    // int16 width and height, rows of one byte per needle from byte 4
    kPackedDat,  // the same head, packed rows from byte 16
    kPat,        // the same head, packed rows from byte max(16, width / 2)
};

// The layout the compile leaves in a design's ".dat": one byte per needle only when it
// was not converted (machine kind 1, controller type 0), packed otherwise.
NeedleFileForm DatFormOf(uint32_t machineFlags);

struct NeedleRead {
    enum class Status {
        kRead,
        kSizeBelowOne,  // width or height below 1
        kFailed,        // no whole head or rows (the import: or wider than the canvas can be)
    };
    Status status = Status::kFailed;
    CodeBlock block;  // the codes (low four bits), lowest row first, no row padding
};

// Decodes a needle file; bytes after its rows are not looked at.
NeedleRead DecodeNeedleFile(std::span<const uint8_t> file, NeedleFileForm form);

// The import of the needle file at `path`: a file that cannot be read or decoded shows
// "打开文件失败" (one larger than any needle file "<path>: 打开文件失败"); a readable one makes the placing tool current (the tool before it the
// previous tool) with copy mode 0. The caller hands the block to the pattern view and
// shows "花样高度错误" for a size below 1; neither changes the document.
NeedleRead ImportNeedleFile(CKorvaneDoc& doc, const std::string& path, NeedleFileForm form);

}  // namespace korvane
