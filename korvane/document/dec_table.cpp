/*
 * Holds the program's one narrowing table and moves it to and from its 22-byte record. Loading and
 * saving share one byte layout: kinds at 0 to 6, selvedges at 7 to 13, stolen cells at 14 to 20
 * and the widening at 21.
 */
#include "korvane/document/dec_table.h"

#include <algorithm>
#include <optional>
#include <vector>

#include "platform/win/atomic_file.h"
#include "platform/win/program_folder.h"

namespace korvane {

tagDECTABLE& GetDecTable() {
    static tagDECTABLE table;
    return table;
}

std::string DecFilePath() { return zt::ProgramPath("Src/zt.dec"); }

bool LoadDecFile(tagDECTABLE& table) {
    // Bytes past the record are not read.
    const std::optional<zt::FoundFile> file = zt::ReadFoundFileStart(DecFilePath(), kDecFileSize);
    // Checked before the first copy, so that a short file cannot leave the table half replaced.
    if (!file || file->bytes.size() < kDecFileSize) return false;
    const uint8_t* in = file->bytes.data();
    std::copy_n(in, kDecWidths, table.kind.begin());
    std::copy_n(in + kDecWidths, kDecWidths, table.selvedge.begin());
    std::copy_n(in + 2 * kDecWidths, kDecWidths, table.stolen.begin());
    table.widening = in[3 * kDecWidths];
    return true;
}

bool SaveDecFile(const tagDECTABLE& table) {
    std::vector<uint8_t> file;
    file.reserve(kDecFileSize);
    // The order of these appends is the file format and must match the offsets in LoadDecFile.
    file.insert(file.end(), table.kind.begin(), table.kind.end());
    file.insert(file.end(), table.selvedge.begin(), table.selvedge.end());
    file.insert(file.end(), table.stolen.begin(), table.stolen.end());
    file.push_back(table.widening);
    return zt::WriteFileAtomic(zt::WritePathNoCase(DecFilePath()), file);
}

}  // namespace korvane
