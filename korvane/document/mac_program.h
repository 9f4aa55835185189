#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "libs/machine_records/control_records.h"

// A compiled machine program read back for the import into a design: the control file
// the user chose, its needle file and, beside a ".con", its density sections.
namespace korvane {

// The two record forms of a control file.
enum class ConFileForm {
    kCon182,  // a 4-byte head with the count at byte 2, then 182-byte records
    kCnt128,  // a 128-byte head, then 128-byte records
};

// The form of a control file of `size` bytes whose bytes 2-3 hold `count`: the 182-byte
// one when the size is no multiple of 128 or is exactly that many 182-byte records
// behind their head.
ConFileForm DetectConForm(size_t size, uint16_t count);

// Converts `count` 182-byte records (`in`, one after another) into the 128-byte records
// the import works on (`out`, count × 128 bytes).
void ConvertConRecord(uint8_t* out, const uint8_t* in, int count);

// What CQUOR::Incompile needs of a program, every size checked against its file.
struct MacProgram {
    ConFileForm form = ConFileForm::kCnt128;
    std::array<uint8_t, kCntFileHead> header{};  // the control file's first 128 bytes
    int count = 0;                               // control records, at least 1
    std::vector<uint8_t> records;                // count 128-byte records
    std::vector<uint8_t> conRecords;             // count 182-byte records, zero in the 128-byte form
    int needleWidth = 0;                         // W and H of the needle file, at least 1
    int needleRows = 0;
    std::vector<uint8_t> needles;                // W × H values 0-15, row 1 first
    std::vector<uint8_t> dumu;                   // the .dst's sections, empty without one
    std::vector<std::pair<uint16_t, uint16_t>> sections;  // (0, entry count) per section
    int64_t rowsNeeded = 0;                      // design rows the records may fill
};

// Reads the program whose control file is `controlPath`: a ".CNT" (any case) with
// base + ".PAT", anything else with base + ".dat" and base + ".dst" (found
// case-insensitively; the .dst may be missing). nullopt when a file is missing or does
// not hold what its head says (a short needle file, missing records, no record at all, a
// .CNT of 182-byte records, an unreadable .dst).
std::optional<MacProgram> ReadMacProgram(const std::string& controlPath);

}  // namespace korvane
