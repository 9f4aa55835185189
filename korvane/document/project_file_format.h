#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "korvane/document/document_params.h"
#include "korvane/document/korvane_doc.h"

// The .sch project file as bytes: a 100-byte header, the carrier start sides, the
// back-jacquard table, the note (GBK bytes, kept as they are) and, from version 5 on, the
// carrier pair and lock tables. Little-endian throughout.
namespace korvane {

inline constexpr uint8_t kSchVersion = 5;
// Version 1 projects keep some strip columns elsewhere (ConvertVersion1Strip).
inline constexpr uint8_t kSchVersionOldStrip = 1;
inline constexpr size_t kSchHeaderSize = 100;
// The reader's note buffer: a note holds at most 1023 bytes of text and its zero.
inline constexpr size_t kSchNoteBuffer = 1024;
inline constexpr int kMaxControllerType = 5;
// The longest project the layout can describe: the header, the start sides, a 255 x 255
// back-jacquard table, a note of the longest 16-bit length and the two tables of 16.
// Anything longer is not a project, and is refused before it is read.
inline constexpr size_t kSchLargestFile = kSchHeaderSize + 16 + 2 + 255 * 255 + 2 + 32767 + 2 * 16;

struct SchProject {
    uint8_t version = kSchVersion;
    // Bytes 4-7 of the header: the option word's fields (SetSchOptionBytes).
    uint8_t controllerType = 0;
    uint8_t machineKind = 0;
    uint8_t rdf = 0;
    uint8_t flags = 0;
    uint16_t width = 0;
    uint16_t height = 0;
    uint16_t stripWidth = static_cast<uint16_t>(kStripWidth);
    uint8_t hllwLen = 0;        // zt.ini [Compile] HllwLen when saved
    uint8_t ztModePlusOne = 0;  // zt.ini [Compile] ZTMode + 1 when saved
    uint8_t stitchNum = 0;      // zt.ini [MachineType] StitchNum when saved
    tagMultiKnit multiKnit{};
    std::array<uint8_t, 16> startSides{};
    uint8_t tflwWidth = 0;
    uint8_t tflwHeight = 0;
    std::vector<uint8_t> tflwCells;  // tflwWidth × tflwHeight, empty when that is 0
    std::string note;                // the stored bytes, GBK (note_text.h)
    std::array<uint8_t, 16> gauzePairs{};
    std::array<uint8_t, 16> gauzeLocks{};
};

// Header bytes 4-7 from the option word.
void SetSchOptionBytes(SchProject& project, uint32_t optionWord);
// The option word with the fields of header bytes 4-7 replaced (each masked to its
// width); bits the header does not name keep their value from base.
uint32_t OptionWordFromSch(uint32_t base, const SchProject& project);

// The whole file. The note's bytes are written up to a zero; a note longer than the
// reader's buffer is cut at a GBK character boundary to fit it.
std::vector<uint8_t> EncodeSchFile(const SchProject& project);

enum class SchReadStatus {
    Ok,
    // Not a readable project: shorter than the header, no "ZT", controller type above
    // 5, or width or height 0. Nothing of the file is usable.
    BadHeader,
    // The header is sound but the file ends inside the tables after it; what was read
    // in whole is kept, the rest stays at its zero start value.
    ShortTables,
};

// Reads bytes into project (which should start default-constructed). A note longer
// than the reader's buffer keeps its first 1023 bytes; the tables after it are still
// read at the position the stored length gives. Tables are read only for version 5.
SchReadStatus DecodeSchFile(std::span<const uint8_t> bytes, SchProject& project);

}  // namespace korvane
