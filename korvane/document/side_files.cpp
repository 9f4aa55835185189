#include "korvane/document/side_files.h"

#include <algorithm>
#include <bit>
#include <cstring>
#include <initializer_list>
#include <optional>
#include <span>
#include <string>
#include <utility>
#include <vector>

#include "korvane/document/app_helpers.h"
#include "korvane/document/gauze_fill.h"
#include "korvane/document/japanese_files.h"
#include "korvane/document/korvane_doc.h"
#include "korvane/document/side_files_io.h"
#include "korvane/settings/zt_settings.h"
#include "platform/win/atomic_file.h"
#include "platform/win/byte_order.h"
#include "platform/win/program_folder.h"
#include "ulmo/model/cgauze.h"

namespace korvane {
namespace {

// The parameter blocks are the files' records byte for byte.
static_assert(std::endian::native == std::endian::little);

constexpr size_t kPosSidesSize = 16;  // carrier start sides; a table may follow
// The sides, then the back-jacquard table: its width and height bytes and its cells.
constexpr size_t kPosLargestFile = kPosSidesSize + 2 + 255 * 255;

// A template's writer keeps an older, longer file's tail, so a template is read from a
// file up to this generous bound.
constexpr size_t kTemplateLargestFile = size_t{1} << 20;

constexpr int kMissingPlain = 1;    // .spr .spd .stp .yrn .pos
constexpr int kMissingLibrary = 2;  // .yms .unn, which have fallbacks

struct Block {
    void* data;
    size_t size;
};

struct ConstBlock {
    const void* data;
    size_t size;
};

// Reads the blocks in file order, straight from the file. A file shorter than all of
// them changes none, and so does one larger than largest (by default the blocks
// together), which is refused unread. A side file that is there but cannot be read (too
// large, a FIFO, a link to a device) gives 0, so that it is named, not taken for missing.
int ReadBlocks(const std::string& path, std::initializer_list<Block> blocks, int missing,
               size_t largest = 0) {
    const std::optional<std::string> found = zt::FindPathNoCase(path);
    if (!found) return missing;
    std::vector<std::span<uint8_t>> pieces;
    size_t total = 0;
    for (const Block& b : blocks) {
        pieces.emplace_back(static_cast<uint8_t*>(b.data), b.size);
        total += b.size;
    }
    const std::optional<uint64_t> size = zt::ReadFileStartInto(*found, pieces, largest != 0 ? largest : total);
    if (!size) return 0;
    return *size >= total ? 1 : 0;
}

// Hands a side file read whole (at most largest bytes) to read and gives its result;
// missing when no such file is there, 0 when one is there but cannot be read (too large,
// a FIFO, a link to a device), so that it is named, not taken for missing.
template <class Read>
int ReadWhole(const std::string& path, size_t largest, int missing, Read read) {
    const std::optional<std::string> found = zt::FindPathNoCase(path);
    if (!found) return missing;
    const std::optional<std::vector<uint8_t>> bytes = zt::ReadWholeFile(*found, largest);
    return bytes ? read(*bytes) : 0;
}

std::vector<uint8_t> Concat(std::initializer_list<ConstBlock> blocks) {
    std::vector<uint8_t> bytes;
    for (const ConstBlock& b : blocks) {
        const auto* p = static_cast<const uint8_t*>(b.data);
        bytes.insert(bytes.end(), p, p + b.size);
    }
    return bytes;
}

int WriteImage(const std::string& path, const std::vector<uint8_t>& bytes) {
    return zt::WriteFileAtomic(path, bytes) ? 1 : 0;
}

// A side file's bytes, then its borrowed body.
int WriteImage(const SideFileImage& image) {
    zt::AtomicFile file;
    return file.Open(image.path) && file.Write(image.bytes.data(), image.bytes.size()) &&
                   file.Write(image.body.data(), image.body.size()) && file.Commit()
               ? 1
               : 0;
}

std::vector<uint8_t> SpdBytes(const CKorvaneDoc& doc) {
    return Concat({{&doc.SpeedParam(), sizeof(tagSPEEDPARAM)}});
}

std::vector<uint8_t> StpBytes(const CKorvaneDoc& doc) {
    return Concat({{&doc.DumuParam(), sizeof(tagDUMUPARAM)}});
}

}  // namespace

std::vector<uint8_t> SprBytes(const CKorvaneDoc& doc) {
    return Concat(
        {{&doc.ExpandParam(), sizeof(tagEXPANDPARAM)}, {&doc.NextPiece(), sizeof(tagNEXTPIECE)}});
}

std::vector<uint8_t> YrnBytes(const CKorvaneDoc& doc) {
    uint8_t head[4];
    zt::PutI32LE(head, doc.GetYarnHead());
    return Concat({{head, sizeof head}, {doc.YarnStop().data(), doc.YarnStop().size()}});
}

namespace {

std::vector<uint8_t> YmsBytes(const CKorvaneDoc& doc) {
    std::vector<uint8_t> bytes = Concat({{doc.YarnTable().data(), kYarnTableSize}});
    if (doc.GauzeFill()) WriteFillData(*doc.GauzeFill(), bytes);
    return bytes;
}

std::vector<uint8_t> UnnBytes(const tagUSERMACROLIB& lib) {
    return Concat({{lib.Bytes(), kUserMacroLibSize}});
}

// The yarn head value and the parking area are read together, so that a short file
// changes neither. With tableOnly (the template), a file shorter than that but holding
// the parking table gives just the table: the parking dialog may write the table alone.
int ReadYrnInto(CKorvaneDoc& doc, const std::string& path, bool tableOnly) {
    const size_t largest = tableOnly ? kTemplateLargestFile : kYrnFileSize;
    return ReadWhole(path, largest, kMissingPlain, [&](const std::vector<uint8_t>& bytes) {
        auto& area = doc.YarnStop();
        if (bytes.size() >= kYrnFileSize) {
            doc.SetYarnHead(zt::GetI32LE(bytes.data()));
            std::memcpy(area.data(), bytes.data() + 4, area.size());
            return 1;
        }
        if (tableOnly && bytes.size() >= kYarnStopTableSize) {
            std::memcpy(area.data(), bytes.data(), kYarnStopTableSize);
            return 1;
        }
        return 0;
    });
}

}  // namespace

std::string TemplateBase() { return GetAppDir() + "/template/template"; }

int ReadSprFile(CKorvaneDoc& doc, const std::string& base) {
    return ReadBlocks(
        base + ".spr",
        {{&doc.ExpandParam(), sizeof(tagEXPANDPARAM)}, {&doc.NextPiece(), sizeof(tagNEXTPIECE)}},
        kMissingPlain);
}

int ReadSpdFile(CKorvaneDoc& doc, const std::string& base) {
    return ReadBlocks(base + ".spd", {{&doc.SpeedParam(), sizeof(tagSPEEDPARAM)}}, kMissingPlain);
}

int ReadStpFile(CKorvaneDoc& doc, const std::string& base) {
    return ReadBlocks(base + ".stp", {{&doc.DumuParam(), sizeof(tagDUMUPARAM)}}, kMissingPlain);
}

int ReadYrnFile(CKorvaneDoc& doc, const std::string& base) {
    return ReadYrnInto(doc, base + ".yrn", false);
}

int ReadPosFile(CKorvaneDoc& doc, const std::string& base) {
    return ReadWhole(base + ".pos", kPosLargestFile, kMissingPlain, [&](const std::vector<uint8_t>& bytes) {
        zt::ByteReader in(bytes);
        const auto sides = in.Bytes(kPosSidesSize);
        if (!in.Ok()) return 0;
        if (bytes.size() == kPosSidesSize) {
            TakeGauzeStartSides(doc, sides);
            return 1;
        }
        const uint8_t w = in.U8();
        const uint8_t h = in.U8();
        const auto cells = in.Bytes(static_cast<size_t>(w) * h);
        if (!in.Ok()) return 0;
        TakeGauzeStartSides(doc, sides);
        if (w != 0 && h != 0) {
            doc.SetBackJqdSize(w, h);
            std::memcpy(doc.BackJqd().data(), cells.data(), cells.size());
        }
        return 1;
    });
}

void TakeGauzeStartSides(CKorvaneDoc& doc, std::span<const uint8_t> bytes) {
    auto& sides = doc.GauzeStartSides();
    for (size_t i = 0; i < sides.size() && i < bytes.size(); ++i) sides[i] = ulmo::SideFromByte(bytes[i]);
}

int ReadYmsFile(CKorvaneDoc& doc, const std::string& base) {
    return ReadWhole(base + ".yms", kYmsLargestFile, kMissingLibrary, [&](const std::vector<uint8_t>& bytes) {
        if (bytes.size() < kYarnTableSize) return 0;
        std::memcpy(doc.YarnTable().data(), bytes.data(), kYarnTableSize);
        // A file that ends with the yarn table has no fill block: the design keeps none.
        if (bytes.size() == kFillBlockOffset) return 1;
        GauzeFillTables tables;
        if (!ReadFillData(bytes, tables)) return 0;
        doc.GauzeFill() = std::move(tables);
        return 1;
    });
}

int ReadUnnFile(const std::string& base, tagUSERMACROLIB& lib) {
    return ReadBlocks(base + ".unn", {{lib.Bytes(), kUserMacroLibSize}}, kMissingLibrary);
}

int WriteSprFile(const CKorvaneDoc& doc, const std::string& base) {
    return WriteImage(base + ".spr", SprBytes(doc));
}

int WriteSpdFile(const CKorvaneDoc& doc, const std::string& base) {
    return WriteImage(base + ".spd", SpdBytes(doc));
}

int WriteStpFile(const CKorvaneDoc& doc, const std::string& base) {
    return WriteImage(base + ".stp", StpBytes(doc));
}

int WriteYrnFile(const CKorvaneDoc& doc, const std::string& base) {
    return WriteImage(base + ".yrn", YrnBytes(doc));
}

int WriteYmsFile(const CKorvaneDoc& doc, const std::string& base) {
    return WriteImage(base + ".yms", YmsBytes(doc));
}

int WriteUnnFile(const std::string& base, const tagUSERMACROLIB& lib) {
    return WriteImage(base + ".unn", UnnBytes(lib));
}

std::vector<std::string> ReadSideFiles(CKorvaneDoc& doc, const std::string& base, tagUSERMACROLIB& lib) {
    const std::pair<const char*, int> results[] = {
        {".spr", ReadSprFile(doc, base)}, {".spd", ReadSpdFile(doc, base)},
        {".yrn", ReadYrnFile(doc, base)}, {".yms", ReadYmsFile(doc, base)},
        {".unn", ReadUnnFile(base, lib)}, {".stp", ReadStpFile(doc, base)},
    };
    std::vector<std::string> unread;
    for (const auto& [ext, result] : results) {
        if (result == 0) unread.push_back(base + ext);
    }
    return unread;
}

void ReadOtherDesignSideFiles(CKorvaneDoc& doc, const std::string& base, tagUSERMACROLIB& lib) {
    if (ReadUnnFile(base, lib) == kMissingLibrary) ReadUwdFile(base, lib);
    if (ReadYmsFile(doc, base) == kMissingLibrary) ReadYsyFile(doc, base);
    ReadSpdFile(doc, base);
    ReadStpFile(doc, base);
    ReadYrnFile(doc, base);
    ReadPosFile(doc, base);
    ReadSprFile(doc, base);
}

std::vector<SideFileImage> SideFileImages(const CKorvaneDoc& doc, const std::string& base,
                                          const tagUSERMACROLIB& lib) {
    const zt::Settings& settings = TheSettings();
    std::vector<SideFileImage> images;
    images.push_back({base + ".spr", SprBytes(doc), "写展开数据失败"});
    if (settings.Int(setting::kSaveYrn) != 0) {
        images.push_back({base + ".yrn", YrnBytes(doc), "写纱嘴停放点和回转距数据失败"});
    }
    if (settings.Int(setting::kSaveSpeed) != 0) {
        images.push_back({base + ".spd", SpdBytes(doc), "写速度数据失败"});
    }
    if (settings.Int(setting::kSaveStp) != 0) {
        images.push_back({base + ".stp", StpBytes(doc), "写度目数据失败"});
    }
    images.push_back({base + ".yms", YmsBytes(doc), "写纱嘴组数据失败"});
    // The library is written from where it is held, not from a copy.
    images.push_back({base + ".unn", {}, "写使用者巨集数据失败", {lib.Bytes(), kUserMacroLibSize}});
    return images;
}

void WriteSideFiles(const CKorvaneDoc& doc, const std::string& base, const tagUSERMACROLIB& lib) {
    for (const SideFileImage& image : SideFileImages(doc, base, lib)) {
        if (!WriteImage(image)) ShowSideFileError(image.failText);
    }
}

void LoadTemplates(CKorvaneDoc& doc, tagUSERMACROLIB& lib) {
    const std::string base = TemplateBase();
    ReadBlocks(base + ".spd", {{&doc.SpeedParam(), sizeof(tagSPEEDPARAM)}}, kMissingPlain, kTemplateLargestFile);
    ReadBlocks(base + ".stp", {{&doc.DumuParam(), sizeof(tagDUMUPARAM)}}, kMissingPlain, kTemplateLargestFile);
    ReadYrnInto(doc, base + ".yrn", true);
    ReadBlocks(base + ".unn", {{lib.Bytes(), kUserMacroLibSize}}, kMissingLibrary, kTemplateLargestFile);
}

bool WriteTemplateStart(std::string_view extension, std::span<const uint8_t> block) {
    const std::string path = zt::WritePathNoCase(TemplateBase() + std::string(extension));
    std::vector<uint8_t> bytes;
    if (zt::FindPathNoCase(path)) {
        // A file that cannot be read would lose its tail.
        auto old = zt::ReadWholeFile(path, kTemplateLargestFile);
        if (!old) return false;
        bytes = std::move(*old);
    }
    if (bytes.size() < block.size()) bytes.resize(block.size());
    std::copy(block.begin(), block.end(), bytes.begin());
    return zt::WriteFileAtomic(path, bytes);
}

}  // namespace korvane
