/*
 * Unpacks a compressed picture file and draws it into plane 0 of a design. DecodeSdsStream expands
 * the bytes, ReadSdPicture checks the head and both sizes, and PaintRuns turns the colour runs
 * into padded rows. ImportSdPicture then compares the result with the canvas and copies it within
 * one edit. The picture is built in a local and handed over only when complete.
 */
#include "korvane/document/sd_picture.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <optional>

#include "korvane/document/doc_edit.h"
#include "korvane/document/korvane_doc.h"
#include "korvane/document/undo_ring.h"
#include "korvane/document/undo_snapshot.h"
#include "korvane/res/string_catalogue.h"
#include "platform/win/atomic_file.h"
#include "platform/win/byte_order.h"
#include "platform/win/message_box.h"
#include "platform/win/open_failed.h"

namespace korvane {
namespace {

constexpr size_t kStreamStart = 68;
constexpr size_t kRingSize = 4096;
// References hold absolute ring positions, so writing must begin at 4096 − 18 = 4078; any other
// start would make them fetch the wrong bytes.
constexpr size_t kRingStart = kRingSize - 18;
constexpr size_t kMinMatch = 3;
constexpr size_t kHeadBytes = 8;
constexpr size_t kRunsStart = 1536;
// The largest picture file read: its head, then the stream of a picture as large as a
// canvas, a byte per cell and an eighth more for the stream's flag bytes.
constexpr size_t kSdLargestFile =
    kStreamStart + (kRunsStart + size_t{kMaxCanvasWidth} * kMaxCanvasHeight) * 9 / 8;

bool IsCompressedSd(std::span<const uint8_t> file) {
    return file.size() >= 3 && file[0] == 'S' && file[1] == 'D' && file[2] == 'S';
}

// Paints the runs into rows of the padded width; false when a row's runs pass its edge.
bool PaintRuns(std::span<const uint8_t> data, SdPicture& picture) {
    const size_t stride = static_cast<size_t>(PaddedWidth(picture.width));
    const size_t width = static_cast<size_t>(picture.width);
    size_t pair = kRunsStart;
    for (int32_t row = 0; row < picture.height; ++row) {
        uint8_t* cells = picture.codes.data() + stride * static_cast<size_t>(row);
        size_t x = 0;
        // Needs both bytes of a pair; when the data ends early, the remaining cells keep the 0
        // they were allocated with.
        while (x < width && pair + 1 < data.size()) {
            const uint8_t code = data[pair];
            const size_t run = data[pair + 1];
            // A run that crosses the edge is not painted, yet x still advances so that the test
            // after the loop refuses the row: width 10, x 8 and run 5 give 13.
            if (x + run <= width) std::fill_n(cells + x, run, code);
            x += run;
            pair += 2;
        }
        if (x > width) return false;
    }
    return true;
}

}  // namespace

std::vector<uint8_t> DecodeSdsStream(std::span<const uint8_t> file) {
    std::vector<uint8_t> out;
    std::array<uint8_t, kRingSize> ring{};
    size_t r = kRingStart;
    size_t in = kStreamStart;
    unsigned flags = 0;
    int flagBits = 0;
    const auto put = [&](uint8_t c) {
        out.push_back(c);
        ring[r] = c;
        r = (r + 1) % kRingSize;
    };
    while (in < file.size()) {
        if (flagBits == 0) {
            flags = file[in++];
            flagBits = 8;
            // Goes back to the loop's bounds test, since the flag byte may have been the file's
            // last.
            continue;
        }
        const bool literal = (flags & 1) != 0;
        flags >>= 1;
        --flagBits;
        if (literal) {
            put(file[in++]);
            continue;
        }
        if (in + 1 >= file.size()) break;
        const size_t i = file[in++];
        const size_t j = file[in++];
        // The bytes 0x10 and 0x23 give position 16 + 256 × 2 = 528 and length 3 + 3 = 6.
        const size_t position = i + 256 * (j >> 4);
        const size_t length = (j & 15) + kMinMatch;
        // Copied one byte at a time through put, because a reference may overlap its own output:
        // starting at the last byte written, it repeats that byte.
        for (size_t k = 0; k < length; ++k) put(ring[(position + k) % kRingSize]);
    }
    return out;
}

int ReadSdPicture(const std::string& path, SdPicture& out) {
    const std::optional<std::vector<uint8_t>> file = zt::ReadWholeFile(path, kSdLargestFile);
    if (!file) return kSdCannotOpen;
    if (file->empty()) return kSdEmptyFile;
    if (!IsCompressedSd(*file)) return kSdNotPicture;

    const std::vector<uint8_t> data = DecodeSdsStream(*file);
    // The length test must come first; it keeps the zero check and both size reads inside the
    // data.
    if (data.size() < kHeadBytes ||
        std::any_of(data.begin(), data.begin() + 4, [](uint8_t b) { return b != 0; })) {
        return kSdNotPicture;
    }
    // Both sizes wrap in 16 bits, as the file's writer counts them.
    SdPicture picture;
    // A stored 0 means one column, while 65535 wraps to 0 and is refused below as having no cells.
    picture.width = static_cast<uint16_t>(zt::GetU16LE(data.data() + 4) + 1);
    picture.height = static_cast<uint16_t>(zt::GetU16LE(data.data() + 6) + 1);
    if (picture.width == 0 || picture.height == 0) return kSdNoCells;
    if (picture.width > kMaxCanvasWidth || picture.height > kMaxCanvasHeight) return kSdTooLarge;

    picture.codes.assign(
        static_cast<size_t>(PaddedWidth(picture.width)) * static_cast<size_t>(picture.height), 0);
    if (!PaintRuns(data, picture)) return kSdRunPastEdge;
    out = std::move(picture);
    return kSdRead;
}

int ImportSdPicture(CKorvaneDoc& doc, const std::string& path) {
    SdPicture picture;
    const int status = ReadSdPicture(path, picture);
    if (status == kSdTooLarge) {
        zt::MessageBox(zt::kOpenFailed, LoadString(IDS_STRING40001),
                       zt::MB_OK | zt::MB_ICONERROR | zt::MB_TOPMOST);
        return -1;
    }
    if (status != kSdRead || !doc.HasCanvas()) return 0;
    if (picture.width > doc.GetWidth() || picture.height > doc.GetHeight()) {
        zt::MessageBox("画布过小，请重新调整画布大小", "警告", zt::MB_OK);
        return -1;
    }
    // The edit opens only after every refusal has returned, so a rejected picture never starts
    // one.
    DocEdit edit(doc, kUndoFlagPlane0);
    const size_t stride = static_cast<size_t>(doc.GetRowStride());
    const size_t pictureStride = static_cast<size_t>(PaddedWidth(picture.width));
    uint8_t* plane = doc.GetPlane(0);
    for (int32_t row = 0; row < picture.height; ++row) {
        // Only the picture's width is copied, which keeps its row padding out of the plane.
        std::memcpy(plane + stride * row, picture.codes.data() + pictureStride * row,
                    picture.width);
    }
    edit.Commit(DocRect{0, 0, picture.width, picture.height});
    return 1;
}

}  // namespace korvane
