/*
 * Moves the parameter tables between memory and the ".PRM" and ".SET" files of a base path,
 * leaving the byte layout to the Encode and Decode functions. The two Load functions decode into
 * the caller's tables and only after the read succeeded. ReadParamFiles instead starts from fresh
 * tables and gathers what was missing into one notice without a message box. The Save functions
 * encode the tables and lay the bytes over the start of the file, showing a message when the
 * design's file fails.
 */
#include "ztd/core/param_files.h"

#include <algorithm>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "libs/machine_records/machine_file_sizes.h"
#include "platform/win/message_box.h"
#include "platform/win/open_failed.h"
#include "platform/win/program_folder.h"
#include "ztd/core/file_access.h"
#include "ztd/core/prm_layout.h"
#include "ztd/core/set_layout.h"

namespace ztd {
namespace {

void ShowError(std::string_view text) {
    zt::MessageBox(text, "错误", zt::MB_OK | zt::MB_ICONERROR | zt::MB_TOPMOST);
}

// Writes data over the file's start and shows the message of a failure.
OverlayStatus WriteParamFile(const std::string& path, const std::vector<uint8_t>& data,
                             std::string_view createFailed, std::string_view writeFailed) {
    const OverlayStatus status = OverlayFileStart(PathForWriting(path), data, kParamFileLargest);
    if (status == OverlayStatus::CannotCreate) ShowError(createFailed);
    if (status == OverlayStatus::WriteFailed) ShowError(writeFailed);
    return status;
}

// The first size bytes of the parameter file at path, its fixed size; one larger than
// any parameter file is named and refused unread, the tables unchanged.
std::optional<std::vector<uint8_t>> ReadParamFile(const std::string& path, size_t size) {
    FilePrefix file = ReadFilePrefix(path, size, kParamFileLargest);
    // Only an oversized file gets a message; other failures, such as a missing file, come back as
    // a silent nullopt.
    if (file.status == ReadStatus::TooLarge) ShowError(zt::OpenFailedText(file.path));
    if (file.status != ReadStatus::Ok) return std::nullopt;
    return std::move(file.bytes);
}

}  // namespace

std::string TemplateBase() { return zt::ProgramPath("Template/Template"); }

bool LoadPrmFile(ParamTables& tables, const std::string& base) {
    const std::optional<std::vector<uint8_t>> file = ReadParamFile(base + ".PRM", kPrmFileSize);
    if (!file) return false;
    DecodePrm(*file, tables);
    return true;
}

bool LoadSetFile(ParamTables& tables, const std::string& base) {
    const std::optional<std::vector<uint8_t>> file = ReadParamFile(base + ".SET", kSetFileSize);
    if (!file) return false;
    DecodeSet(*file, tables.expand);
    return true;
}

ParamFilesRead ReadParamFiles(const std::string& base) {
    ParamFilesRead read;
    std::vector<std::string> notes;
    const std::string prmPath = PathForWriting(base + ".PRM");
    const FilePrefix prm = ReadFilePrefix(prmPath, kPrmFileSize);
    if (prm.status != ReadStatus::Ok) {
        notes.push_back("缺少参数文件 " + prmPath);
    } else {
        DecodePrm(prm.bytes, read.tables);
        // The loops come first in the file, so its length tells what it holds: 512 bytes or fewer
        // mean loops at most, 513 to 7,295 a parameter block cut short, 7,296 the whole.
        read.prmHasParams = prm.bytes.size() > kPrmLoopBlockSize;
        if (!read.prmHasParams)
            notes.push_back(prmPath + " 只有节约数据, 其它参数为0");
        else if (prm.bytes.size() < kPrmFileSize)
            notes.push_back(prmPath + " 不完整, 缺少的参数为0");
    }
    const std::string setPath = PathForWriting(base + ".SET");
    const FilePrefix set = ReadFilePrefix(setPath, kSetFileSize);
    if (set.status != ReadStatus::Ok) {
        notes.push_back("缺少展开文件 " + setPath);
    } else {
        DecodeSet(set.bytes, read.tables.expand);
        if (set.bytes.size() < kSetFileSize) notes.push_back(setPath + " 不完整, 缺少的行为0");
    }
    for (const std::string& note : notes) read.notice += (read.notice.empty() ? "" : "; ") + note;
    return read;
}

bool SavePrmLoops(const ParamTables& tables, const std::string& base) {
    std::vector<uint8_t> prm = EncodePrm(tables);
    // Cutting the encoded image is enough because the loops lead it; the overlay then leaves later
    // bytes of an existing file in place.
    prm.resize(kPrmLoopBlockSize);
    return WriteParamFile(base + ".PRM", prm, "创建prm参数文件失败", "写prm文件数据失败") ==
           OverlayStatus::Ok;
}

bool SavePrmFile(const ParamTables& tables, const std::string& base) {
    std::vector<uint8_t> prm = EncodePrm(tables);
    const OverlayStatus status =
        WriteParamFile(base + ".PRM", prm, "创建prm参数文件失败", "写prm文件数据失败");
    // When the design's file cannot be created the template stays untouched; after a failed write
    // it is still updated.
    if (status == OverlayStatus::CannotCreate) return false;
    // The buffer is reused, so the loops may be zeroed only after the design's file was written
    // from it.
    std::fill_n(prm.begin(), kPrmLoopBlockSize, uint8_t{0});
    // Bypasses WriteParamFile so that a failure here shows no message.
    OverlayFileStart(PathForWriting(TemplateBase() + ".prm"), prm, kParamFileLargest);
    return status == OverlayStatus::Ok;
}

bool SaveSetFile(const ParamTables& tables, const std::string& base) {
    return WriteParamFile(base + ".SET", EncodeSet(tables.expand), "创建set文件失败",
                          "写set文件数据失败") == OverlayStatus::Ok;
}

}  // namespace ztd
