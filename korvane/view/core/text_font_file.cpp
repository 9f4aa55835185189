/*
 * Converts a logical font to and from its fixed file record and supplies a default font. Reading
 * and writing share one field walk, ForEachField, so both agree on order and widths; the face name
 * follows as raw bytes.
 */
#include "korvane/view/core/text_font_file.h"

#include <array>
#include <cstring>
#include <span>
#include <type_traits>
#include <vector>

#include "platform/win/atomic_file.h"
#include "platform/win/program_folder.h"

namespace korvane {
namespace {

constexpr size_t kRecordSize = sizeof(zt::LOGFONT);

// The record's fields in file order.
template <typename Visit>
void ForEachField(zt::LOGFONT& font, Visit visit) {
    // This order is the file format: five 4-byte fields and eight single bytes make 28, and the
    // face name fills bytes 28 to 59. The visitor must accept both pointer types.
    for (int32_t* field : {&font.lfHeight, &font.lfWidth, &font.lfEscapement, &font.lfOrientation, &font.lfWeight})
        visit(field, 4);
    for (uint8_t* field : {&font.lfItalic, &font.lfUnderline, &font.lfStrikeOut, &font.lfCharSet,
                           &font.lfOutPrecision, &font.lfClipPrecision, &font.lfQuality, &font.lfPitchAndFamily})
        visit(field, 1);
}

}  // namespace

std::string TextFontPath() { return zt::ProgramPath("Src/zt.fnt"); }

zt::LOGFONT SystemTextFont() {
    zt::LOGFONT font;
    font.lfHeight = 16;
    font.lfWeight = 700;
    static constexpr char kFace[] = "System";
    // The size of the array includes the terminating zero, so that is copied too.
    std::memcpy(font.lfFaceName, kFace, sizeof kFace);
    return font;
}

std::optional<zt::LOGFONT> ReadTextFont(const std::string& path) {
    // A longer file's first record counts; what follows it is not read.
    const std::optional<zt::FoundFile> file = zt::ReadFoundFileStart(path, kRecordSize);
    if (!file || file->bytes.size() < kRecordSize) return std::nullopt;
    const std::vector<uint8_t>* bytes = &file->bytes;
    zt::LOGFONT font;
    size_t at = 0;
    ForEachField(font, [&](auto* field, size_t size) {
        uint32_t value = 0;
        // Lowest byte first, whatever the machine's byte order. Bytes F0 FF FF FF make 0xFFFFFFF0,
        // which the cast below turns into a height of -16.
        for (size_t i = 0; i < size; ++i) value |= static_cast<uint32_t>((*bytes)[at + i]) << (8 * i);
        *field = static_cast<std::remove_pointer_t<decltype(field)>>(value);
        at += size;
    });
    std::memcpy(font.lfFaceName, bytes->data() + at, sizeof font.lfFaceName);
    // The face name is zero-terminated even when the file's is not.
    font.lfFaceName[sizeof font.lfFaceName - 1] = '\0';
    return font;
}

bool WriteTextFont(const std::string& path, const zt::LOGFONT& font) {
    std::array<uint8_t, kRecordSize> bytes{};
    // ForEachField hands out pointers to non-const fields, so the const font is walked through a
    // copy.
    zt::LOGFONT copy = font;
    size_t at = 0;
    ForEachField(copy, [&](auto* field, size_t size) {
        const auto value = static_cast<uint32_t>(*field);
        for (size_t i = 0; i < size; ++i) bytes[at + i] = static_cast<uint8_t>(value >> (8 * i));
        at += size;
    });
    std::memcpy(bytes.data() + at, font.lfFaceName, sizeof font.lfFaceName);
    return zt::WriteFileAtomic(path, std::span<const uint8_t>(bytes));
}

}  // namespace korvane
