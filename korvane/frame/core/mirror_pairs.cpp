/*
 * Keeps the built-in mirror table and reads or writes a table of the same layout as a small binary
 * file. Loading overlays the file's bytes on the caller's table, so the caller fills it first, for
 * instance from BuiltinMirrorPairs.
 */
#include "korvane/frame/core/mirror_pairs.h"

#include <algorithm>
#include <optional>
#include <vector>

#include "platform/win/atomic_file.h"
#include "platform/win/program_folder.h"

namespace korvane {
namespace {

constexpr size_t kVersionSize = 4;
constexpr uint32_t kWrittenVersion = 2;
// A version-1 file stops after pair 42.
constexpr size_t kVersion1Bytes = 84;

// Entries 2n and 2n + 1 form a pair, so 21 mirrors into 31; 84, 84 is a code that mirrors into
// itself. Pair 42 is 230, 234, the last one a version-1 file can replace.
constexpr MirrorPairTable kBuiltin = {
    21,  31,  22,  32,  23,  33,  24,  34,  25,  35,  26,  36,  27,  37,  41,  51,
    42,  52,  43,  53,  44,  54,  45,  55,  46,  56,  47,  57,  61,  88,  62,  89,
    63,  98,  64,  99,  65,  75,  66,  76,  67,  77,  81,  91,  82,  92,  83,  93,
    84,  84,  85,  95,  86,  96,  87,  97,  101, 71,  102, 72,  103, 73,  104, 74,
    105, 109, 106, 113, 107, 114, 108, 115, 116, 117, 118, 119, 227, 231, 228, 232,
    229, 233, 230, 234, 198, 188, 199, 189, 200, 190, 201, 191, 202, 192, 203, 193,
    204, 194, 205, 195, 206, 196, 218, 208, 219, 209, 220, 210, 221, 211, 222, 212,
    223, 213, 224, 214, 225, 215, 226, 216,
};

}  // namespace

const MirrorPairTable& BuiltinMirrorPairs() { return kBuiltin; }

std::string MirrorPairsPath() { return zt::ProgramPath("Src/zt.hmr"); }

void LoadMirrorPairs(const std::string& path, MirrorPairTable& table) {
    // Bytes past the table are not read.
    const std::optional<zt::FoundFile> file = zt::ReadFoundFileStart(path, kVersionSize + table.size());
    if (!file || file->bytes.size() <= kVersionSize) return;
    const uint8_t* bytes = file->bytes.data();
    const uint32_t version = bytes[0] | bytes[1] << 8 | bytes[2] << 16 | uint32_t{bytes[3]} << 24;
    const size_t wanted = version == 1 ? kVersion1Bytes : table.size();
    // A version-2 file of 50 bytes holds 46 table bytes and so replaces 23 pairs; the rest stay.
    const size_t count = std::min(wanted, file->bytes.size() - kVersionSize);
    std::copy_n(bytes + kVersionSize, count, table.begin());
}

bool SaveMirrorPairs(const std::string& path, const MirrorPairTable& table) {
    // A table loaded from a version-1 file is also written back as version 2 with all pairs.
    std::vector<uint8_t> file = {kWrittenVersion, 0, 0, 0};
    file.insert(file.end(), table.begin(), table.end());
    return zt::WriteFileAtomic(zt::WritePathNoCase(path), file);
}

}  // namespace korvane
