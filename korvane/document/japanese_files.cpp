/*
 * Converts carrier groups, user macros and expansion data between the design's memory and
 * fixed-size controller files. Writers build a complete image in memory before an atomic write;
 * readers check the length before they change anything. The controller type selects one of two
 * carrier layouts through a lookup used by both encoder and decoder, so the two directions must be
 * changed together. Values too large for a 4-bit field are collected while encoding and turned
 * into one warning, shown separately from the encoding.
 */
#include "korvane/document/japanese_files.h"

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include "korvane/document/document_params.h"
#include "korvane/document/korvane_doc.h"
#include "korvane/document/side_files_io.h"
#include "platform/win/atomic_file.h"
#include "platform/win/byte_order.h"
#include "platform/win/message_box.h"
#include "platform/win/program_folder.h"

namespace korvane {
namespace {

constexpr size_t kYsyHeaderSize = 16;
// The header plus 32 groups: 16 + 32 * 512 = 16400 here, and 16 + 32 * 256 = 8208 for the other
// types.
constexpr size_t kYsyFileSizeType2 = 16400;
constexpr size_t kYsyFileSizeOther = 8208;
constexpr size_t kUwdFileSize = 0x70000;
constexpr size_t kSetFileSize = 8192;

constexpr int kGroups = 32;
constexpr int kRecordsPerGroup = 32;
// Each slot holds two consecutive records, so 12 slots cover 24.
constexpr int kUsedSlots = 12;  // records 0-23; records 24-31 are not stored
constexpr size_t kRecordSize = 3;

// Controller type 2 keeps 512 bytes per group, the other types 256.
struct YsyLayout {
    bool wide;
    size_t groupSize;
    size_t slotSize;
    size_t fileSize;
};

// A wide slot spans 8 bytes with the first 4 used, a narrow one 4 bytes with the first 2 used. The
// encoder leaves the rest of each slot at 0.
YsyLayout LayoutOf(int controllerType) {
    if (controllerType == 2) return {true, 512, 8, kYsyFileSizeType2};
    return {false, 256, 4, kYsyFileSizeOther};
}

// One value the .YSY layout cannot hold, for the warning after the write.
struct UnfitValue {
    int group;   // 1-32
    int record;  // 1-24
    const char* what;
    int value;
};

// Keeps the message box to a readable length; further values are indicated by a closing ellipsis.
constexpr size_t kMaxNamedUnfit = 10;

std::string UnfitWarning(const std::vector<UnfitValue>& unfit) {
    std::string text = "日系纱嘴组文件只能保存0-15的数值, 以下数值只保存了低4位:";
    for (size_t i = 0; i < unfit.size() && i < kMaxNamedUnfit; ++i) {
        const UnfitValue& u = unfit[i];
        text += "\n第" + std::to_string(u.group) + "组第" + std::to_string(u.record) + "项" +
                u.what + std::to_string(u.value);
    }
    if (unfit.size() > kMaxNamedUnfit) text += "\n……";
    return text;
}

// One field of record r of group g cut to its 4 bits; a value that does not fit is
// noted for the warning.
uint8_t Nibble(const uint8_t* rec, int g, int r, size_t field, const char* what,
               std::vector<UnfitValue>& unfit) {
    const uint8_t v = rec[field];
    // The table indexes count from 0 and the message from 1. A value of 18 is noted in full but
    // stored as 2.
    if (v > 0x0F) unfit.push_back({g + 1, r + 1, what, v});
    return v & 0x0F;
}

std::vector<uint8_t> EncodeYsy(const uint8_t* table, int controllerType,
                               std::vector<UnfitValue>& unfit) {
    const YsyLayout layout = LayoutOf(controllerType);
    std::vector<uint8_t> image(layout.fileSize, 0);
    // Only the first 8 of the 16 header bytes are set; the other 8 stay 0.
    std::fill(image.begin(), image.begin() + 8, uint8_t{1});
    for (int g = 0; g < kGroups; ++g) {
        for (int s = 0; s < kUsedSlots; ++s) {
            uint8_t* slot =
                image.data() + kYsyHeaderSize + layout.groupSize * g + layout.slotSize * s;
            for (int half = 0; half < 2; ++half) {
                // Slot 5, second half, is record 11; in group index 1 that record starts at table
                // byte (32 + 11) * 3 = 129.
                const int r = 2 * s + half;
                const uint8_t* rec = table + (g * kRecordsPerGroup + r) * kRecordSize;
                if (layout.wide) {
                    const uint8_t carrier = Nibble(rec, g, r, 1, "纱嘴", unfit);
                    const uint8_t second = Nibble(rec, g, r, 2, "副纱嘴", unfit);
                    slot[2 * half] = rec[0];
                    // The carrier takes the low half and the second carrier the high half: 3 and 5
                    // give 0x53.
                    slot[2 * half + 1] = static_cast<uint8_t>(carrier | (second << 4));
                } else {
                    const uint8_t key = Nibble(rec, g, r, 0, "颜色", unfit);
                    const uint8_t carrier = Nibble(rec, g, r, 1, "纱嘴", unfit);
                    // Here the colour key takes the high half, so key 3 with carrier 5 gives 0x35.
                    // This layout has no place for the second carrier, and it raises no warning.
                    slot[half] = static_cast<uint8_t>((key << 4) | carrier);
                }
            }
        }
    }
    return image;
}

// The library's cells, macro by macro and row by row: 64 pattern bytes, then 48
// option bytes per row.
constexpr size_t kUwdRowSize = kUserMacroPatternColumns + kUserMacroOptionColumns;
// A row is 64 + 48 = 112 bytes, so the 0x70000 bytes of the file hold 4096 rows over all macros.
constexpr size_t kUwdMacroSize = kUwdRowSize * kUserMacroRows;
static_assert(kUwdMacroSize * kUserMacroCount == kUwdFileSize);

std::vector<uint8_t> YsyBytes(const CKorvaneDoc& doc, std::string& warning) {
    std::vector<UnfitValue> unfit;
    std::vector<uint8_t> image = EncodeYsy(doc.YarnTable().data(), doc.GetControllerType(), unfit);
    // Assigned on every call, so text left from an earlier encoding cannot survive.
    warning = unfit.empty() ? std::string() : UnfitWarning(unfit);
    return image;
}

std::vector<uint8_t> UwdBytes(const tagUSERMACROLIB& lib) {
    std::vector<uint8_t> image(kUwdFileSize);
    for (int m = 0; m < kUserMacroCount; ++m) {
        for (int r = 0; r < kUserMacroRows; ++r) {
            uint8_t* row = image.data() + kUwdMacroSize * m + kUwdRowSize * r;
            for (int c = 0; c < kUserMacroPatternColumns; ++c) {
                // The library stores each macro column by column, the file row by row, so the
                // index is transposed here. ReadUwdFile applies the same index in reverse.
                row[c] = lib.bPattern[m][c * kUserMacroRows + r];
            }
            for (int c = 0; c < kUserMacroOptionColumns; ++c) {
                row[kUserMacroPatternColumns + c] = lib.bOption[m][c * kUserMacroRows + r];
            }
        }
    }
    return image;
}

}  // namespace

void ShowUnfitWarning(const std::string& warning) {
    if (!warning.empty()) zt::MessageBox(warning, "警告", zt::MB_OK | zt::MB_ICONWARNING);
}

int WriteYsyFile(const CKorvaneDoc& doc, const std::string& base) {
    std::string warning;
    // The warning describes what was saved, so a failed write returns before showing it.
    if (!zt::WriteFileAtomic(base + ".YSY", YsyBytes(doc, warning))) return 0;
    ShowUnfitWarning(warning);
    return 1;
}

int WriteUwdFile(const std::string& base, const tagUSERMACROLIB& lib) {
    return zt::WriteFileAtomic(base + ".UWD", UwdBytes(lib)) ? 1 : 0;
}

// Only builds the images and writes nothing. Each one carries its own failure text, and the
// warning is handed back so that the caller can show it through ShowUnfitWarning.
std::vector<SideFileImage> VarnFileImages(const CKorvaneDoc& doc, const std::string& base,
                                          std::string& warning, const tagUSERMACROLIB& lib) {
    std::vector<SideFileImage> images;
    images.push_back({base + ".YSY", YsyBytes(doc, warning), "写日系纱嘴组数据失败"});
    images.push_back({base + ".UWD", UwdBytes(lib), "写日系使用者巨集数据失败"});
    return images;
}

int ReadYsyFile(CKorvaneDoc& doc, const std::string& base) {
    const YsyLayout layout = LayoutOf(doc.GetControllerType());
    const auto bytes = zt::ReadFileNoCase(base + ".YSY", kYsyFileSizeType2);
    // Checked against the current controller type's layout, before the start sides or the table
    // are touched. A longer file is accepted and its extra bytes are ignored.
    if (!bytes || bytes->size() < layout.fileSize) return 0;
    const uint8_t* image = bytes->data();

    for (int i = 0; i < 8; ++i) {
        // A header byte of 2 sets the start side to 1; any other value leaves the side as it was.
        if (image[i] == 2) doc.GauzeStartSides()[i] = 1;
    }
    uint8_t* table = doc.YarnTable().data();
    for (int g = 0; g < kGroups; ++g) {
        for (int s = 0; s < kUsedSlots; ++s) {
            const uint8_t* slot =
                image + kYsyHeaderSize + layout.groupSize * g + layout.slotSize * s;
            for (int half = 0; half < 2; ++half) {
                uint8_t* rec = table + (g * kRecordsPerGroup + 2 * s + half) * kRecordSize;
                if (layout.wide) {
                    // The colour key has a whole byte in this layout, for both records.
                    rec[0] = slot[2 * half];
                    // Reverses the encoder's packing: 0x53 yields carrier 3 and second carrier 5.
                    rec[1] = slot[2 * half + 1] & 0x0F;
                    rec[2] = slot[2 * half + 1] >> 4;
                } else {
                    // rec[2] is not assigned in this layout, so the second carrier already in the
                    // table stays.
                    rec[0] = slot[half] >> 4;
                    rec[1] = slot[half] & 0x0F;
                }
            }
        }
    }
    return 1;
}

int ReadUwdFile(const std::string& base, tagUSERMACROLIB& lib) {
    const auto bytes = zt::ReadFileNoCase(base + ".UWD", kUwdFileSize);
    // The library is filled in place, so the length has to be settled before the first cell is
    // copied.
    if (!bytes || bytes->size() < kUwdFileSize) return 0;
    const uint8_t* image = bytes->data();
    for (int m = 0; m < kUserMacroCount; ++m) {
        for (int r = 0; r < kUserMacroRows; ++r) {
            const uint8_t* row = image + kUwdMacroSize * m + kUwdRowSize * r;
            for (int c = 0; c < kUserMacroPatternColumns; ++c) {
                lib.bPattern[m][c * kUserMacroRows + r] = row[c];
            }
            for (int c = 0; c < kUserMacroOptionColumns; ++c) {
                lib.bOption[m][c * kUserMacroRows + r] = row[kUserMacroPatternColumns + c];
            }
        }
    }
    return 1;
}

void WriteVarnFiles(const CKorvaneDoc& doc, const std::string& base, const tagUSERMACROLIB& lib) {
    // The two files are independent: a failure of the first is reported and the second is still
    // written.
    if (!WriteYsyFile(doc, base)) ShowSideFileError("写日系纱嘴组数据失败");
    if (!WriteUwdFile(base, lib)) ShowSideFileError("写日系使用者巨集数据失败");
}

void ReadVarnFiles(CKorvaneDoc& doc, const std::string& base, tagUSERMACROLIB& lib) {
    // As when writing, a failed carrier file does not stop the macros from being read.
    if (!ReadYsyFile(doc, base)) ShowSideFileError("读日系纱嘴组数据失败");
    if (!ReadUwdFile(base, lib)) ShowSideFileError("读日系使用者巨集数据失败");
}

int WriteSetFile(const CKorvaneDoc& doc, const std::string& base) {
    std::vector<uint8_t> image(kSetFileSize, 0);
    const tagEXPANDPARAM& expand = doc.ExpandParam();
    // With any other command the file is still written at full size, all zeros.
    if (expand.nCommand[0] == 1) {
        image[0] = 19;
        // Both bed limits are cut to 16 bits and stored low byte first at odd offsets: a start of
        // 300 becomes 0x2C, 0x01 in bytes 1 and 2.
        zt::PutU16LE(&image[1], static_cast<uint16_t>(expand.nBedStart[0]));
        zt::PutU16LE(&image[3], static_cast<uint16_t>(expand.nBedEnd[0]));
        image[5] = 1;
    }
    if (!zt::WriteFileAtomic(base + ".SET", image)) {
        ShowSideFileError("写日系展开数据失败");
        return 0;
    }
    return 1;
}

}  // namespace korvane
