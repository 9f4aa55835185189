#include "korvane/compile/result_files.h"

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <span>
#include <system_error>
#include <utility>
#include <vector>

#include "korvane/compile/compile_host.h"
#include "korvane/document/app_helpers.h"
#include "korvane/document/japanese_files.h"
#include "korvane/document/korvane_doc.h"
#include "korvane/res/string_catalogue.h"
#include "libs/machine_records/control_records.h"
#include "libs/machine_records/machine_file_sizes.h"
#include "platform/outside/convert.h"
#include "platform/win/atomic_file.h"
#include "platform/win/program_folder.h"
#include "ulmo/engine/file_set.h"

using ulmo::ULMO_RET_FILES;
using ulmo::ULMO_RET_WARNINGS;

namespace korvane {
namespace {

constexpr size_t kRecordBytes = kCntLineSize;

// Where the packed needle file that Convert2PAT makes goes.
enum class Afterwards {
    ReplaceDat,  // over the ".dat" file
    WriteSet,    // to the ".PAT" file; the ".dat" file goes and the ".SET" file is written
};

struct Conversion {
    uint8_t kind;  // Convert2PAT's byte argument
    Afterwards afterwards;
    bool singleLock;  // the control file then gets the single-lock rewrite
};

// The conversion that the machine kind (as compiled), the cam lock and the controller
// type call for; none where the library's files are what the machine reads.
std::optional<Conversion> ChooseConversion(int kind, bool camLock, int type) {
    const bool japanese = type >= 1 && type <= 4;
    if (type != 0 && type != 5 && !japanese) return std::nullopt;
    if (kind == 1 && camLock) {
        return japanese ? Conversion{1, Afterwards::WriteSet, true}
                        : Conversion{0, Afterwards::ReplaceDat, true};
    }
    if (kind == 1) {
        if (type == 0) return std::nullopt;
        if (type == 5) return Conversion{0, Afterwards::ReplaceDat, false};
        return Conversion{static_cast<uint8_t>(type), Afterwards::WriteSet, false};
    }
    if (type == 5) return std::nullopt;
    if (type == 0) return Conversion{0, Afterwards::ReplaceDat, false};
    return Conversion{1, Afterwards::WriteSet, false};
}

// A file that is already gone counts as removed.
bool RemoveFile(const std::string& path) {
    std::error_code ec;
    std::filesystem::remove(path, ec);
    return !ec;
}

// Convert2PAT over the needle file the library wrote (its bytes, not the file read
// back) and what follows it; false as soon as a step fails. In a run's set nothing is in
// place before the commit; outside one, the needle file is replaced in one rename, or
// goes last, so that it is still whole when the conversion or the ".SET" file failed.
bool ConvertNeedleFile(const CKorvaneDoc& doc, const std::string& base, CFileSet* set,
                       std::span<const uint8_t> needleFile, const Conversion& c) {
    const std::vector<uint8_t> packed = Convert2PAT(needleFile, c.kind);
    if (packed.empty()) return false;
    // The packed needle file replaces the ".dat" file, and no ".PAT" file of an earlier
    // compile is left beside it.
    const char* out = c.afterwards == Afterwards::ReplaceDat ? ".dat" : ".PAT";
    if (set != nullptr && c.afterwards == Afterwards::WriteSet) {
        set->Include(".PAT");
        set->Include(".SET");
    }
    CRunFile file(set);
    if (!file.Open(base + out) || !file.Write(packed.data(), packed.size()) || !file.Commit()) return false;
    if (c.afterwards == Afterwards::ReplaceDat) return RemoveFile(base + ".PAT");
    return WriteSetFile(doc, base) == 1 && RemoveFile(base + ".dat");
}

void SwapSingleLock(uint8_t* rec) {
    for (int block = 0; block < 80; block += 10) std::swap(rec[block + 5], rec[block + 9]);

    // Records of controller type 5 name one carrier in byte 121; it moves to the
    // carrier of the other system (1-8 and 9-16 pair up).
    if (rec[98] == 0xAA && (rec[121] & 0x80) != 0) {
        const int n = rec[121] & 0x1F;
        const int moved = n >= 1 && n <= 8 ? n + 8 : n >= 9 && n <= 16 ? n - 8 : n;
        if (moved != 0) rec[121] = static_cast<uint8_t>((rec[121] & 0xE0) | moved);
    }

    for (int p = 0; p < 20; ++p) {
        if (p == 5 || p == 9 || p == 15 || p == 19) continue;
        std::swap(rec[p], rec[p + 20]);
    }
    std::swap_ranges(rec + 80, rec + 83, rec + 83);
    std::swap(rec[92], rec[102]);
}

}  // namespace

int ConvertSingleLock(const std::string& path) {
    auto file = zt::ReadFoundFile(path, kControlFileLargest);
    if (!file) return 0;
    auto& [found, data] = *file;
    if (data.size() % kRecordBytes != 0) return 0;
    if (data.size() <= kRecordBytes) return 1;
    for (size_t at = kRecordBytes; at < data.size(); at += kRecordBytes) SwapSingleLock(&data[at]);
    if (!zt::WriteFileAtomic(found, data)) {
        ShowInfoBox("单口锁定转换失败,请重新解译");
        return -1;
    }
    return 1;
}

int StampConCheckBytes(const std::string& path) {
    auto file = zt::ReadFoundFile(path, kControlFileLargest);
    if (!file) return 0;
    auto& [found, data] = *file;
    if (data.size() < 7) return 0;
    data[4] = 0xAA;
    data[5] = 0x01;
    data[6] = 0x01;
    for (size_t at = kRecordBytes; at + kRecordBytes <= data.size(); at += kRecordBytes) {
        uint8_t* rec = &data[at];
        rec[118] = 0;
        uint8_t check = 0;
        for (size_t i = 0; i < kRecordBytes; ++i) check ^= rec[i];
        rec[118] = check;
    }
    return zt::WriteFileAtomic(found, data) ? 1 : 0;
}

bool ConvertResultFiles(const CKorvaneDoc& doc, const std::string& base, CFileSet* set,
                        const CompileOutcome& outcome, CCompileHost& host) {
    if (const auto c = ChooseConversion(outcome.machineKind, outcome.camLock, outcome.controllerType)) {
        host.AddLine(std::string(LoadString(IDS_STRING40506)), InfoColour::Normal);
        const bool converted = ConvertNeedleFile(doc, base, set, outcome.needleFile, *c);
        host.AddLine(std::string(LoadString(converted ? IDS_STRING40508 : IDS_STRING40507)), InfoColour::Normal);
        // Nothing further is changed when the conversion failed.
        if (!converted) return false;
        // A control file left unconverted does not fit the locked machine.
        if (c->singleLock && (doc.GetMachineFlags() & kOptSingleLock3) != 0 &&
            ConvertSingleLock(base + ".con") < 0)
            return false;
    }
    if (outcome.controllerType == 5 || (outcome.controllerType == 0 && outcome.optionKind == 2))
        StampConCheckBytes(base + ".con");
    return true;
}

int FinishResultFiles(const CKorvaneDoc& doc, const CompileOutcome& outcome, CCompileHost& host) {
    const tagUlmoRetMask mask = outcome.mask;
    if ((mask & ULMO_RET_FILES) != 0 && !doc.Warnings().empty())
        host.SetWarnCount(static_cast<int>(doc.Warnings().size()));

    const bool clean = (mask & ULMO_RET_FILES) != 0 && (mask & ULMO_RET_WARNINGS) == 0;
    if (clean && host.CloseAfterSuccess()) host.Hide();
    return (mask & ULMO_RET_FILES) != 0 ? 1 : 0;
}

}  // namespace korvane
