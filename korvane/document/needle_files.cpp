/*
 * Converts blocks of colour codes to picture or needle files and reads needle files back. Export
 * copies the box out of the design, encodes the whole file in memory and only then writes it.
 * Import reads the whole file, decodes it and, on success, switches the document to the placing
 * tool. Encoding and decoding share RowStart and RowBytes, so a layout change there affects files
 * already written as well as new ones.
 */
#include "korvane/document/needle_files.h"

#include <algorithm>
#include <cerrno>
#include <cstring>

#include "korvane/document/cell_blocks.h"
#include "korvane/document/companion_bmp.h"
#include "korvane/document/korvane_doc.h"
#include "korvane/document/undo_snapshot.h"
#include "libs/machine_records/machine_file_sizes.h"
#include "korvane/res/string_catalogue.h"
#include "platform/win/atomic_file.h"
#include "platform/win/byte_order.h"
#include "platform/win/message_box.h"
#include "platform/win/nibble_rows.h"
#include "platform/win/open_failed.h"

namespace korvane {
namespace {

constexpr size_t kHeadBytes = 4;
constexpr size_t kPackedStart = 16;
constexpr uint8_t kMaxNeedleCode = 15;

// The head and gap grow with the width: a width of 20 starts its rows at byte 16, a width of 40 at
// byte 20.
size_t PatRowStart(size_t width) { return std::max(width / 2, kPackedStart); }

size_t RowStart(NeedleFileForm form, size_t width) {
    switch (form) {
        case NeedleFileForm::kByteDat: return kHeadBytes;
        case NeedleFileForm::kPackedDat: return kPackedStart;
        case NeedleFileForm::kPat: return PatRowStart(width);
    }
    return kHeadBytes;
}

// The width must be the one in the file's head; EncodeNeedle therefore passes the rounded width,
// not the block's.
size_t RowBytes(NeedleFileForm form, int32_t width) {
    return form == NeedleFileForm::kByteDat ? static_cast<size_t>(width)
                                            : static_cast<size_t>(zt::PackedRowBytes(width));
}

std::vector<uint8_t> EncodeBmp(std::span<const uint8_t> block, int32_t width, int32_t height) {
    // The block's rows are packed tight while the picture encoder is given padded ones, so each
    // row is copied separately and the padding stays 0.
    const size_t stride = static_cast<size_t>(PaddedWidth(width));
    std::vector<uint8_t> rows(stride * static_cast<size_t>(height), 0);
    for (int32_t y = 0; y < height; ++y) {
        std::memcpy(rows.data() + stride * y, block.data() + static_cast<size_t>(width) * y, width);
    }
    return EncodeCompanionBmp(rows, width, height);
}

// Every needle form keeps its head and rows in the layout its reader expects; the
// packed forms store the width rounded up to even, so an odd block gains an empty column.
std::vector<uint8_t> EncodeNeedle(NeedleFileForm form, std::span<const uint8_t> block,
                                  int32_t width, int32_t height) {
    // A packed block 5 wide is stored as 6, with 3 bytes a row, and decoding it returns 6 columns.
    // The rounding comes before RowStart because the kPat start depends on the stored width.
    const int32_t stored = form == NeedleFileForm::kByteDat ? width : (width + 1) / 2 * 2;
    const size_t start = RowStart(form, static_cast<size_t>(stored));
    const size_t rowBytes = RowBytes(form, stored);
    // The zero fill also supplies the bytes between the head and the first row, which nothing
    // below writes.
    std::vector<uint8_t> file(start + rowBytes * static_cast<size_t>(height), 0);
    zt::PutU16LE(file.data(), static_cast<uint16_t>(stored));
    zt::PutU16LE(file.data() + 2, static_cast<uint16_t>(height));
    for (int32_t y = 0; y < height; ++y) {
        const uint8_t* in = block.data() + static_cast<size_t>(width) * y;
        uint8_t* out = file.data() + start + rowBytes * y;
        if (form == NeedleFileForm::kByteDat) {
            std::memcpy(out, in, width);
        } else {
            // Takes the block's width rather than the stored one, since an input row holds only
            // that many codes and the next row follows directly.
            zt::PackNibbleRow(in, width, out);
        }
    }
    return file;
}

// The default also covers kBmp, but EncodeBlockFile has returned before a picture form could get
// here.
NeedleFileForm NeedleFormOf(BlockFileForm form) {
    switch (form) {
        case BlockFileForm::kByteDat: return NeedleFileForm::kByteDat;
        case BlockFileForm::kPat: return NeedleFileForm::kPat;
        default: return NeedleFileForm::kPackedDat;
    }
}

}  // namespace

// File types other than 2 and 3 fall back to the picture form, the one without a limit on codes.
BlockFileForm BlockFileFormFor(int fileType, int controllerType) {
    switch (fileType) {
        case 2: return controllerType == 0 ? BlockFileForm::kByteDat : BlockFileForm::kPackedDat;
        case 3: return BlockFileForm::kPat;
        default: return BlockFileForm::kBmp;
    }
}

std::optional<std::vector<uint8_t>> EncodeBlockFile(BlockFileForm form,
                                                    std::span<const uint8_t> block, int32_t width,
                                                    int32_t height) {
    // The lower bounds come first because a negative size would become huge in the size_t product.
    // A block longer than width × height is accepted.
    if (width < 1 || height < 1 || width > kMaxCanvasWidth || height > kMaxCanvasHeight ||
        block.size() < static_cast<size_t>(width) * static_cast<size_t>(height)) {
        return std::nullopt;
    }
    if (form == BlockFileForm::kBmp) return EncodeBmp(block, width, height);
    // A packed code has four bits, so a larger one refuses the whole file instead of being cut.
    // The byte form obeys the same limit, as DecodeNeedleFile keeps only the low four bits. Every
    // code in the span is tested, including any beyond width × height.
    if (std::any_of(block.begin(), block.end(),
                    [](uint8_t code) { return code > kMaxNeedleCode; })) {
        return std::nullopt;
    }
    return EncodeNeedle(NeedleFormOf(form), block, width, height);
}

BlockExport ExportBlockFile(const CKorvaneDoc& doc, const DocRect& box, int layer,
                            const std::string& path, BlockFileForm form) {
    // Leaves before the box's sizes are used for the copy and the resize.
    if (!cell_blocks::HasCells(box)) return BlockExport::kNotWritten;
    std::vector<uint8_t> block =
        cell_blocks::CopyBlock(box, doc.GetWidth(), doc.GetHeight(), doc.GetPlane(layer));
    // Without the plane every cell lies outside the design.
    block.resize(static_cast<size_t>(box.cols) * static_cast<size_t>(box.rows), 0);
    const std::optional<std::vector<uint8_t>> file =
        EncodeBlockFile(form, block, box.cols, box.rows);
    if (!file) {
        // A picture takes any code and the block was just resized to fit, so only the canvas
        // limits can refuse it, and that stays silent.
        if (form == BlockFileForm::kBmp) return BlockExport::kNotWritten;
        zt::MessageBox(LoadString(IDS_STRING40001), LoadString(IDS_STRING40004),
                       zt::MB_OK | zt::MB_ICONERROR | zt::MB_TOPMOST);
        return BlockExport::kCodeAbove15;
    }
    return zt::WriteFileAtomic(path, *file) ? BlockExport::kWritten : BlockExport::kNotWritten;
}

// The controller type is everything from kControllerShift up, the machine kind a four-bit field.
// Both must match for the byte form; kind 1 with any other controller type is packed.
NeedleFileForm DatFormOf(uint32_t machineFlags) {
    const uint32_t type = machineFlags >> kControllerShift;
    const uint32_t kind = (machineFlags >> kMachineKindShift) & 0xF;
    return type == 0 && kind == 1 ? NeedleFileForm::kByteDat : NeedleFileForm::kPackedDat;
}

NeedleRead DecodeNeedleFile(std::span<const uint8_t> file, NeedleFileForm form) {
    // The status starts as kFailed, so the early returns for a short head or missing rows need not
    // set it.
    NeedleRead read;
    if (file.size() < kHeadBytes) return read;
    // Sizes are signed: a stored 0x8000 reads as -32768 and is reported as kSizeBelowOne. This
    // check comes before the length check, so a short file with such a size gets that status too.
    const int32_t width = zt::GetI16LE(file.data());
    const int32_t height = zt::GetI16LE(file.data() + 2);
    if (width < 1 || height < 1) {
        read.status = NeedleRead::Status::kSizeBelowOne;
        return read;
    }
    const size_t start = RowStart(form, static_cast<size_t>(width));
    const size_t rowBytes = RowBytes(form, width);
    // The start is compared first because the unsigned subtraction would wrap on a shorter file. A
    // kPat file of width 40 and height 3 needs 20 + 3 × 20 = 80 bytes; with 79, (79 - 20) / 20
    // gives 2 rows and the read fails.
    if (file.size() < start || (file.size() - start) / rowBytes < static_cast<size_t>(height))
        return read;

    CodeBlock& block = read.block;
    block.width = width;
    block.height = height;
    block.codes.resize(static_cast<size_t>(width) * static_cast<size_t>(height));
    for (int32_t y = 0; y < height; ++y) {
        const uint8_t* in = file.data() + start + rowBytes * y;
        uint8_t* out = block.codes.data() + static_cast<size_t>(width) * y;
        if (form == NeedleFileForm::kByteDat) {
            // The high four bits of each byte are dropped, so 0x1A is read as code 10.
            std::transform(in, in + width, out,
                           [](uint8_t b) { return static_cast<uint8_t>(b & 0x0F); });
        } else {
            zt::UnpackNibbleRow(in, width, out);
        }
    }
    read.status = NeedleRead::Status::kRead;
    return read;
}

NeedleRead ImportNeedleFile(CKorvaneDoc& doc, const std::string& path, NeedleFileForm form) {
    const std::optional<std::vector<uint8_t>> file = zt::ReadWholeFile(path, kNeedleFileLargest);
    // errno counts only after a failed read and must be looked at before another call can change
    // it.
    if (!file && errno == EFBIG) {
        // Larger than any needle file: named, as the open names a side file too large.
        zt::MessageBox(zt::OpenFailedText(path), LoadString(IDS_STRING40001),
                       zt::MB_OK | zt::MB_ICONERROR | zt::MB_TOPMOST);
        return NeedleRead{};
    }
    // A file that could not be read becomes a default NeedleRead, so it shares the kFailed message
    // below with one that does not decode.
    NeedleRead read = file ? DecodeNeedleFile(*file, form) : NeedleRead{};
    // A 16-bit height never passes the row limit; the width can.
    if (read.status == NeedleRead::Status::kRead && read.block.width > kMaxCanvasWidth) read = NeedleRead{};
    // kSizeBelowOne passes this test without a message and goes back to the caller, with the tool
    // unchanged.
    if (read.status == NeedleRead::Status::kFailed) {
        zt::MessageBox(zt::kOpenFailed, LoadString(IDS_STRING40001),
                       zt::MB_OK | zt::MB_ICONERROR | zt::MB_TOPMOST);
        return read;
    }
    if (read.status == NeedleRead::Status::kRead) {
        // Only a decoded block changes the tool. The current tool is saved before it is replaced,
        // since the reverse order would lose it.
        doc.SetPrevTool(doc.GetCurTool());
        doc.SetCurTool(kNeedleFileTool);
        doc.SetCopyMode(0);
    }
    return read;
}

}  // namespace korvane
