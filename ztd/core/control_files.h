#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "libs/machine_records/control_records.h"

// Control files of a compiled program. The viewer keeps every control record in the
// 128-byte form (tagCNTLINE); 182-byte records are converted on reading.
namespace ztd {

struct ControlRecords {
    int count = 0;
    std::vector<uint8_t> bytes;  // count x 128
    bool operator==(const ControlRecords&) const = default;
};

// ".con" of 182-byte records: the 16-bit record count at byte 2 (at least 1), the
// records from byte 4 and nothing after them.
std::optional<ControlRecords> ReadConLong(const std::string& path);

// ".con" of 128-byte records: a size that is a multiple of 128 and at least 256; a
// 128-byte head, then size / 128 - 1 records.
std::optional<ControlRecords> ReadConFile(const std::string& path);

// ".cnt": as ReadConFile, then corrected for the controller type (CorrectCntRecords).
std::optional<ControlRecords> ReadCntFile(const std::string& path, int controllerType);

// One 182-byte record as a 128-byte one (bytes not carried over are zero).
tagCNTLINE ConvertConLine(const tagCONLINE& in);

// The non-zero carrier bytes 81, 84, 87 and 90 of every record have their bit order
// reversed (bit i moves to bit 7 - i); controller type 1 also exchanges bits 0 and 1 of
// the racking byte 100. Nothing else of the records changes.
void CorrectCntRecords(uint8_t* records, int count, int controllerType);

}  // namespace ztd
