// The carrier-fill block of the .yms: front count and rows, back count and rows.

#include <algorithm>
#include <cmath>
#include <cstring>
#include <optional>
#include <utility>

#include "korvane/document/gauze_fill.h"
#include "platform/win/byte_order.h"
#include "platform/win/program_folder.h"

namespace korvane {
namespace {

constexpr size_t kFillRowSize = sizeof(tagGAUZEFILL);

// Zero passes; NaN and the infinities fail the isfinite test.
bool IsFillNumber(float v) { return std::isfinite(v) && v >= 0; }

// One piece at `at`, which moves past it; nothing when the piece is damaged. The file
// ending before the count reads as a count of 0.
std::optional<GauzeFillRows> ReadPiece(std::span<const uint8_t> file, size_t& at) {
    // Moving to the end makes the next piece read as empty too, and keeps at within the file so
    // the subtraction below cannot wrap.
    if (at + 4 > file.size()) {
        at = file.size();
        return GauzeFillRows{};
    }
    const int32_t count = zt::GetI32LE(file.data() + at);
    at += 4;
    // Dividing the bytes left avoids multiplying an unchecked count: with 50 bytes left, 50 / 20
    // allows 2 rows, and a count of 3 is refused.
    if (count < 0 || static_cast<size_t>(count) > (file.size() - at) / kFillRowSize) return std::nullopt;
    GauzeFillRows rows(static_cast<size_t>(count));
    if (!rows.empty()) std::memcpy(rows.data(), file.data() + at, rows.size() * kFillRowSize);
    at += rows.size() * kFillRowSize;
    for (const tagGAUZEFILL& row : rows) {
        if (!IsFillNumber(row.fTurns) || !IsFillNumber(row.fRepeat1) || !IsFillNumber(row.fRepeat2))
            return std::nullopt;
    }
    return rows;
}

}  // namespace

// Appends at the end of out, so ReadFillData finds the block only if out already holds exactly
// kFillBlockOffset bytes.
void WriteFillData(const GauzeFillTables& tables, std::vector<uint8_t>& out) {
    for (const GauzeFillRows& rows : tables.pieces) {
        uint8_t count[4];
        zt::PutI32LE(count, static_cast<int32_t>(rows.size()));
        out.insert(out.end(), count, count + sizeof count);
        const auto* bytes = reinterpret_cast<const uint8_t*>(rows.data());
        out.insert(out.end(), bytes, bytes + rows.size() * kFillRowSize);
    }
}

int ReadFillData(std::span<const uint8_t> file, GauzeFillTables& tables) {
    // Both pieces are gathered here and moved into tables only at the end, so a damaged back piece
    // does not leave a new front table behind.
    GauzeFillTables read;
    size_t at = std::min(kFillBlockOffset, file.size());
    for (GauzeFillRows& rows : read.pieces) {
        std::optional<GauzeFillRows> piece = ReadPiece(file, at);
        if (!piece) return 0;
        rows = std::move(*piece);
    }
    tables = std::move(read);
    return 1;
}

int LoadFillFile(const std::string& path, GauzeFillTables& tables) {
    // The limit is the size with both tables full: 3072 + 2 * (4 + 32767 * 20) = 1313760 bytes.
    const auto bytes = zt::ReadFileNoCase(path, kYmsLargestFile);
    return bytes ? ReadFillData(*bytes, tables) : 0;
}

}  // namespace korvane
