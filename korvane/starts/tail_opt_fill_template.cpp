// The tail template files under the program folder's Tail folder, the ZTT columns laid
// over them and the placeholders they hold.
#include <algorithm>
#include <cstring>

#include "korvane/document/app_helpers.h"
#include "korvane/document/strip_carriers.h"
#include "korvane/starts/tail_opt_fill.h"
#include "korvane/starts/tail_opt_fill_block.h"
#include "platform/win/program_folder.h"
#include "ulmo/model/zt_opt.h"

namespace korvane {

namespace {

constexpr int kZttKeep = kTailKeep;
// Width at byte 0 and height at byte 2, 16 bits each; the cells follow row by row.
constexpr size_t kTailTemplateHeader = 4;
// A template holds at most a canvas's cells (2,048 × 32,767): a larger file is no
// template and is not read.
constexpr size_t kTailTemplateLargestFile = kTailTemplateHeader + size_t{2048} * 32767;

// Reads the low byte first: 0x20, 0x01 gives 0x0120, or 288. The result is signed, so 0xFF, 0xFF
// gives -1, which the caller has to reject. Both at and at + 1 must lie inside bytes.
int16_t TemplateSize(const std::vector<uint8_t>& bytes, size_t at) {
    return static_cast<int16_t>(bytes[at] | bytes[at + 1] << 8);
}

}  // namespace

// The row count goes into the ZTT name alone (32 rows give ZTT32). For STD and XYQ two systems add
// a 2 and any other count adds nothing. An unlisted yarn gives an empty name.
std::string TailTemplateName(const std::string& headYarn, int systems, int rows) {
    if (headYarn == "ZTT") return "ZTT" + std::to_string(rows);
    if (headYarn == "STD" || headYarn == "XYQ") return systems == 2 ? headYarn + "2" : headYarn;
    if (headYarn == "QDB") return headYarn;
    return {};
}

// Nullopt means no usable file, false a template whose width or height is 0, and true that the
// copy was made; the block is written in the last case alone.
std::optional<bool> LoadTailTemplate(TailBlock& b, const std::string& name) {
    const std::optional<zt::FoundFile> file = zt::ReadFoundFile(GetAppDir() + "/Tail/" + name, kTailTemplateLargestFile);
    // Must come before the sizes are read; it also keeps the unsigned subtraction below from
    // wrapping.
    if (!file || file->bytes.size() < kTailTemplateHeader) return std::nullopt;
    const std::vector<uint8_t>& bytes = file->bytes;
    const int w = TemplateSize(bytes, 0);
    const int h = TemplateSize(bytes, 2);
    if (w < 0 || h < 0) return std::nullopt;
    const size_t cells = static_cast<size_t>(w) * static_cast<size_t>(h);
    // A file longer than its header asks for passes; with a shorter one the copy would read past
    // the end.
    if (cells > bytes.size() - kTailTemplateHeader) return std::nullopt;
    if (cells == 0) return false;
    // Cuts off what is wider than the block; a narrower template leaves the rest of each block row
    // as it was.
    const size_t copied = static_cast<size_t>(std::min(w, TailBlock::kStride));
    for (int r = 0; r < std::min(h, b.N()); ++r) {
        // Template rows are w bytes apart and block rows kStride, so the copy has to go row by
        // row.
        std::memcpy(b.Bytes().data() + static_cast<size_t>(r) * TailBlock::kStride,
                    bytes.data() + kTailTemplateHeader + static_cast<size_t>(r) * static_cast<size_t>(w),
                    copied);
    }
    return true;
}

void ApplyZttColumns(TailBlock& b, bool hasNeck, int topWidth) {
    const TailSettings& set = b.Set();
    const TailCarriers c = StripTailCarriers(set);
    const int g1 = set.g1;
    // 0 and values above 16 become 255: 16 stays 16, 17 turns into 255.
    const int g2 = set.g2 == 0 || set.g2 > 16 ? 255 : set.g2;
    const int n = b.N();
    const int last = b.Last();
    for (int r = 0; r < n; ++r) {
        for (const int column : {25, 36, 40, 44, 48}) b.Put(r, column, set.dumu2);
        // Knit-type rows keep the file's carriers.
        if (b.At(r, ZT_OPT::kKnitType) != ZtKnit::kVNeck) b.Y(r, r, c.f1, 0);
    }
    if (n == 32) {
        b.Y(0, 21, c.f1, c.f2);
        b.Y(22, 25, 0, 0);
        b.Y(26, 27, c.f1, c.f2);
        b.Y(28, 31, 0, 0);
    } else if (n == 30) {
        b.R(2, 21);
        b.D(0, 1, set.zsqd);
        b.K(0, 1, set.zsqd);
        b.K(2, 11, set.zsqd);
        b.K(16, 21, set.wysp);
        b.D(22, 29, set.caix);
        b.K(22, 25, kZttKeep, set.wysp);
        b.K(26, 27, kZttKeep, set.zsqd);
        b.K(28, 29, kZttKeep, set.caix);
        b.Y(0, 1, g1, g2);
        b.Y(2, 3, c.f3, c.f4);
        b.Y(24, 25, g1, g2);
        b.Y(22, 23, c.f2, c.f1);
        b.L(0, 13, 5);
    } else if (n == 24 && hasNeck) {
        // The ranges overlap in this case: calls for 0 to last come first and narrower ones
        // follow, such as 11 for the full range and then caix for 0 to 3, so the order must stay.
        b.Y(0, last, c.f1, c.f2);
        b.E(0, last, 0);
        b.R(0, last);
        b.D(0, last, 11);
        b.Z(0, last, 3);
        b.Z(0, 1, 1);
        b.D(0, 3, set.caix);
        b.K(0, 9, set.zsqd);
        b.K(10, 19, 11);
        b.Y(4, 7, c.f3, c.f4);
        b.E(16, 19, 10);
        b.E(20, 23, 2);
        b.K(20, 23, set.wysp);
        b.L(0, 17, 5);
    } else if (n == 24 && topWidth < 20) {
        b.R(0, last);
        b.Z(0, last, 3);
        b.Y(0, 3, c.f1, c.f2);
        b.D(0, 3, 2);
        b.Y(4, 7, c.f3, c.f4);
        b.D(4, last, 11);
        b.Y(8, last, c.f1, c.f2);
        b.Z(0, 1, 1);
        b.K(10, 19, 11);
        b.E(0, 15, 0);
        b.E(16, 19, 2);
        b.E(20, 23, 10);
        b.K(20, 23, 1);
    } else if (n == 24) {
        b.Y(0, 19, c.f3, c.f4);
        b.R(0, 19);
    } else {
        b.Y(0, last, c.f1, c.f2);
    }
}

void ResolveTailCodes(std::span<uint8_t> block, int32_t rows, const TailSettings& set) {
    const uint8_t caix = set.caix;
    const uint8_t f1 = CarrierToStrip(set.f1);
    const uint8_t f2 = CarrierToStrip(set.f2);
    const uint8_t f3 = CarrierToStrip(set.f3);
    const uint8_t f4 = CarrierToStrip(set.f4);
    // Negative rows count as 0 and a partial last row is left out: 30 rows asked of a block with
    // 24 whole rows gives 24.
    const int32_t count = std::min<int64_t>(std::max(rows, 0), block.size() / TailBlock::kStride);
    for (int32_t r = 0; r < count; ++r) {
        uint8_t* row = block.data() + static_cast<size_t>(r) * TailBlock::kStride;
        for (const int column : {24, 35, 39, 43, 47}) {
            if (row[column] == 2) row[column] = caix;
        }
        // The else keeps a carrier just written from being matched again: if f1 resolves to 14, a
        // separate test would turn it into f3. For the same reason a block should go through here
        // once.
        if (row[59] == 1)
            row[59] = f1;
        else if (row[59] == 14)
            row[59] = f3;
        if (row[60] == 8)
            row[60] = f2;
        else if (row[60] == 17)
            row[60] = f4;
    }
}

}  // namespace korvane
