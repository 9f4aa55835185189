/*
 * Turns a project into the bytes of its file and back, and packs fields of the machine option word
 * into four header bytes. Both directions walk the same sequence: header, start sides, table size
 * and cells, note length and text, then two more tables when the version is 5. What follows the
 * cells has no fixed offset, so encoder and decoder must change together. The decoder checks that
 * a read succeeded before using it and stops at the first that falls short.
 */
#include "korvane/document/project_file_format.h"

#include <algorithm>
#include <cstring>

#include "platform/win/byte_order.h"

namespace korvane {
namespace {

// Header offsets.
constexpr size_t kMagic = 0;
constexpr size_t kVersion = 3;
constexpr size_t kControllerType = 4;
constexpr size_t kMachineKind = 5;
constexpr size_t kRdf = 6;
constexpr size_t kFlags = 7;
constexpr size_t kWidth = 8;
constexpr size_t kHeight = 10;
constexpr size_t kStripWidthAt = 12;
constexpr size_t kHllwLen = 19;
constexpr size_t kZtMode = 20;
constexpr size_t kStitchNum = 21;
constexpr size_t kMultiKnit = 22;

// Option word bits named by header byte 7, bit i of the byte holding kFlagBits[i].
constexpr int kFlagBits[8] = {16, 17, 18, 19, 21, 22, 23, 8};
constexpr int kRdfBit = 20;

// The longest prefix of GBK text of at most limit bytes that ends on a character
// boundary (a byte of 0x81 or above leads a two-byte character).
size_t GbkPrefixLength(std::string_view gbk, size_t limit) {
    size_t i = 0;
    while (i < gbk.size()) {
        const size_t n = static_cast<uint8_t>(gbk[i]) >= 0x81 ? 2 : 1;
        // Stops before a character that would cross the limit: with limit 1023 and 1022 bytes
        // taken, a two-byte character is left out and the result is 1022.
        if (i + n > limit) break;
        i += n;
    }
    // A lead byte at the very end counts as two and carries i one past the text, so the result is
    // held to the size.
    return std::min(i, gbk.size());
}

void Append(std::vector<uint8_t>& out, const void* data, size_t size) {
    const auto* p = static_cast<const uint8_t*>(data);
    out.insert(out.end(), p, p + size);
}

void AppendU16(std::vector<uint8_t>& out, uint16_t v) {
    uint8_t b[2];
    zt::PutU16LE(b, v);
    Append(out, b, 2);
}

// Copies n bytes from reader into dst when all are there.
bool ReadInto(zt::ByteReader& reader, void* dst, size_t n) {
    const std::span<const uint8_t> bytes = reader.Bytes(n);
    // Checked before the copy, so a short file leaves dst as it was.
    if (!reader.Ok()) return false;
    std::memcpy(dst, bytes.data(), n);
    return true;
}

}  // namespace

void SetSchOptionBytes(SchProject& project, uint32_t optionWord) {
    // The top byte holds two four-bit fields: a word of 0x53000000 gives controller type 5 and
    // machine kind 3.
    project.controllerType = static_cast<uint8_t>((optionWord >> 28) & 0x0F);
    project.machineKind = static_cast<uint8_t>((optionWord >> 24) & 0x0F);
    project.rdf = static_cast<uint8_t>((optionWord >> kRdfBit) & 1);
    uint8_t flags = 0;
    for (int i = 0; i < 8; ++i) {
        // The order of kFlagBits is part of the file format: word bit 16 becomes flag bit 0, and
        // word bit 8 becomes flag bit 7.
        if (optionWord & (1u << kFlagBits[i])) flags |= static_cast<uint8_t>(1u << i);
    }
    project.flags = flags;
}

uint32_t OptionWordFromSch(uint32_t base, const SchProject& project) {
    // The fields are cleared first because they are ORed in below; the eight flag bits are set or
    // cleared one by one in the loop.
    uint32_t word = base & ~(0xFFu << 24) & ~(1u << kRdfBit);
    word |= static_cast<uint32_t>(project.controllerType & 0x0F) << 28;
    word |= static_cast<uint32_t>(project.machineKind & 0x0F) << 24;
    word |= static_cast<uint32_t>(project.rdf & 1) << kRdfBit;
    for (int i = 0; i < 8; ++i) {
        const uint32_t bit = 1u << kFlagBits[i];
        word = (project.flags & (1u << i)) ? (word | bit) : (word & ~bit);
    }
    return word;
}

std::vector<uint8_t> EncodeSchFile(const SchProject& project) {
    // Header bytes that get no value below, such as 2 and 14 to 18, stay zero.
    std::vector<uint8_t> out(kSchHeaderSize, 0);
    out[kMagic] = 'Z';
    out[kMagic + 1] = 'T';
    out[kVersion] = project.version;
    out[kControllerType] = project.controllerType;
    out[kMachineKind] = project.machineKind;
    out[kRdf] = project.rdf;
    out[kFlags] = project.flags;
    zt::PutU16LE(&out[kWidth], project.width);
    zt::PutU16LE(&out[kHeight], project.height);
    zt::PutU16LE(&out[kStripWidthAt], project.stripWidth);
    out[kHllwLen] = project.hllwLen;
    out[kZtMode] = project.ztModePlusOne;
    out[kStitchNum] = project.stitchNum;
    std::memcpy(&out[kMultiKnit], &project.multiKnit, sizeof(tagMultiKnit));

    Append(out, project.startSides.data(), project.startSides.size());
    out.push_back(project.tflwWidth);
    out.push_back(project.tflwHeight);
    const size_t cells = static_cast<size_t>(project.tflwWidth) * project.tflwHeight;
    if (cells != 0) {
        // The table is written at exactly width times height bytes, padded with zeros or cut when
        // tflwCells has another length. Otherwise the reader would look for the note length at the
        // wrong place.
        std::vector<uint8_t> table(cells, 0);
        std::copy_n(project.tflwCells.begin(), std::min(cells, project.tflwCells.size()),
                    table.begin());
        Append(out, table.data(), cells);
    }

    // A zero inside the text would end it for the reader anyway. A note that fits the
    // reader's buffer is written as it is, even bytes that are not GBK.
    std::string gbk = project.note.substr(0, project.note.find('\0'));
    if (gbk.size() > kSchNoteBuffer - 1) gbk.resize(GbkPrefixLength(gbk, kSchNoteBuffer - 1));
    if (gbk.empty()) {
        AppendU16(out, 0);
    } else {
        // The stored length counts the closing zero: "AB" is written as length 3, then 'A', 'B',
        // 0. An empty note is just length 0, with no zero byte after it.
        AppendU16(out, static_cast<uint16_t>(gbk.size() + 1));
        Append(out, gbk.data(), gbk.size());
        out.push_back(0);
    }
    // The test is the same as the decoder's, so a project with another version number is written
    // without these tables.
    if (project.version == kSchVersion) {
        Append(out, project.gauzePairs.data(), project.gauzePairs.size());
        Append(out, project.gauzeLocks.data(), project.gauzeLocks.size());
    }
    return out;
}

SchReadStatus DecodeSchFile(std::span<const uint8_t> bytes, SchProject& project) {
    // The size is tested first, as the magic bytes and the header fields below are read without
    // further checks.
    if (bytes.size() < kSchHeaderSize || bytes[kMagic] != 'Z' || bytes[kMagic + 1] != 'T') {
        return SchReadStatus::BadHeader;
    }
    const uint8_t* h = bytes.data();
    project.version = h[kVersion];
    // Masked before the range check below: a byte of 0x15 reads as type 5 and passes, while 0x06
    // stays 6 and is refused.
    project.controllerType = h[kControllerType] & 0x0F;
    project.machineKind = h[kMachineKind] & 0x0F;
    project.rdf = h[kRdf] & 1;
    project.flags = h[kFlags];
    project.width = zt::GetU16LE(h + kWidth);
    project.height = zt::GetU16LE(h + kHeight);
    project.stripWidth = zt::GetU16LE(h + kStripWidthAt);
    project.hllwLen = h[kHllwLen];
    project.ztModePlusOne = h[kZtMode];
    project.stitchNum = h[kStitchNum];
    std::memcpy(&project.multiKnit, h + kMultiKnit, sizeof(tagMultiKnit));
    if (project.controllerType > kMaxControllerType || project.width == 0 ||
        project.height == 0) {
        return SchReadStatus::BadHeader;
    }

    zt::ByteReader reader(bytes.subspan(kSchHeaderSize));
    if (!ReadInto(reader, project.startSides.data(), project.startSides.size())) {
        return SchReadStatus::ShortTables;
    }
    const uint8_t w = reader.U8();
    const uint8_t th = reader.U8();
    if (!reader.Ok()) return SchReadStatus::ShortTables;
    const size_t cells = static_cast<size_t>(w) * th;
    if (cells != 0) {
        const std::span<const uint8_t> table = reader.Bytes(cells);
        if (!reader.Ok()) return SchReadStatus::ShortTables;
        // Size and cells are set only once the whole table is there, so a file cut short inside it
        // leaves all three as they were.
        project.tflwWidth = w;
        project.tflwHeight = th;
        project.tflwCells.assign(table.begin(), table.end());
    }

    const int16_t n = reader.I16();
    if (!reader.Ok()) return SchReadStatus::ShortTables;
    // The length is signed; zero or less means no note, and the next table is read straight after
    // the length.
    if (n > 0) {
        // All n bytes are taken from the reader even if fewer are kept, which puts it at the start
        // of the tables.
        const std::span<const uint8_t> text = reader.Bytes(static_cast<size_t>(n));
        if (!reader.Ok()) return SchReadStatus::ShortTables;
        const size_t kept = std::min(text.size(), kSchNoteBuffer - 1);
        std::string_view gbk(reinterpret_cast<const char*>(text.data()), kept);
        project.note = std::string(gbk.substr(0, gbk.find('\0')));
    }

    if (project.version == kSchVersion) {
        // The pair table is stored before the lock table is tried, so a file ending between them
        // keeps the pairs.
        if (!ReadInto(reader, project.gauzePairs.data(), project.gauzePairs.size()) ||
            !ReadInto(reader, project.gauzeLocks.data(), project.gauzeLocks.size())) {
            return SchReadStatus::ShortTables;
        }
    }
    return SchReadStatus::Ok;
}

}  // namespace korvane
