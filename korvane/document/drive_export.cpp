#include "korvane/document/drive_export.h"

#include <sys/stat.h>
#include <unistd.h>

#include <array>

#include "korvane/document/document_params.h"
#include "korvane/document/project_file.h"
#include "korvane/document/side_files_io.h"
#include "korvane/settings/zt_settings.h"
#include "libs/density/dst_format.h"
#include "libs/disk/show_udisk.h"
#include "libs/machine_records/machine_file_sizes.h"
#include "platform/win/atomic_file.h"
#include "platform/win/message_box.h"
#include "platform/win/program_folder.h"

namespace korvane {
namespace {

constexpr int kMaxUdisks = 6;

// One file of an export: its extension, the text shown when its copy fails (empty:
// not shown), whether the progress bar advances after it, and for the optional
// parameter files the zt.ini [WriteToUdisk] key that asks for it; the most bytes its
// format holds (a larger file is not copied).
struct ExportFile {
    const char* ext;
    const char* failText;
    bool step;
    const zt::SettingKey* optionKey;
    size_t largest;
};

constexpr std::array<ExportFile, 4> kVarnFiles{{
    {".PAT", "写花样文件失败!", true, nullptr, kNeedleFileLargest},
    {".CNT", "写控制文件失败!", true, nullptr, kControlFileLargest},
    {".SET", "写展开数据失败", false, nullptr, kParamFileLargest},
    {".PRM", "写日系参数失败", true, nullptr, kParamFileLargest},
}};

constexpr std::array<ExportFile, 7> kPlainFiles{{
    {".dat", "写花样文件失败!", true, nullptr, kNeedleFileLargest},
    {".con", "写控制文件失败!", true, nullptr, kControlFileLargest},
    {".spr", "写展开数据失败", true, nullptr, sizeof(tagEXPANDPARAM) + sizeof(tagNEXTPIECE)},
    {".dst", "", false, nullptr, density::kDstLargestFile},
    {".spd", "写速度数据失败", true, &setting::kWriteToUdiskSpeed, sizeof(tagSPEEDPARAM)},
    {".stp", "写度目数据失败", true, &setting::kWriteToUdiskDumu, sizeof(tagDUMUPARAM)},
    {".yrn", "写纱嘴停放点和回转距数据失败", true, &setting::kWriteToUdiskYarnStop, kYrnFileSize},
}};

bool Exists(const std::string& path) { return zt::FindPathNoCase(path).has_value(); }

// An existing target is replaced only when it may be written: a file without write
// permission stays as the user protected it, as a read-only file does on the machine's
// own system.
bool TargetWritable(const std::string& path) {
    struct stat st {};
    if (stat(path.c_str(), &st) != 0) return true;
    if (!S_ISREG(st.st_mode)) return false;
    return (st.st_mode & (S_IWUSR | S_IWGRP | S_IWOTH)) != 0 && access(path.c_str(), W_OK) == 0;
}

// Copies from (found case-insensitively, at most largest bytes) over to; the target is
// written whole or not at all.
bool CopyOver(const std::string& from, const std::string& to, size_t largest) {
    const auto data = zt::ReadFileNoCase(from, largest);
    if (!data || !TargetWritable(to)) return false;
    return zt::WriteFileAtomic(to, *data);
}

}  // namespace

bool CheckUdiskItem(const std::string& itemText, const std::string& procMounts,
                    const std::string& sysBlock) {
    std::array<std::string, kMaxUdisks> drives;
    const int count = disk::ShowUdisk(drives.data(), kMaxUdisks, procMounts, sysBlock);
    for (int i = 0; i < count; ++i) {
        if (drives[i] == itemText) return true;
    }
    zt::MessageBox("指定的U盘不存在", "信息", zt::MB_OK | zt::MB_ICONERROR);
    return false;
}

bool MakeDriveExportPaths(const std::string& savePath, const std::string& destination,
                          DriveExportPaths& paths) {
    if (savePath.empty()) {
        zt::MessageBox("请先保存文件", "信息", zt::MB_OK | zt::MB_ICONEXCLAMATION);
        return false;
    }
    paths.sourceBase = zt::StripExtension(savePath);
    const size_t slash = paths.sourceBase.rfind('/');
    const std::string name =
        slash == std::string::npos ? paths.sourceBase : paths.sourceBase.substr(slash + 1);
    paths.destBase = destination;
    if (paths.destBase.empty() || paths.destBase.back() != '/') paths.destBase += '/';
    paths.destBase += name;
    return true;
}

uint8_t GetExportFileMask(const std::string& sourceBase) {
    uint8_t mask = 0;
    if (Exists(sourceBase + ".spd")) mask |= 1;
    if (Exists(sourceBase + ".stp")) mask |= 2;
    if (Exists(sourceBase + ".yrn")) mask |= 4;
    return mask;
}

DriveExportResult CopyMachineFilesToDrive(const DriveExportPaths& paths, int controllerType,
                                          const std::function<void()>& progressStep) {
    DriveExportResult result;
    const bool plain = UsesFlwFamily(controllerType);
    const std::string& dest = paths.destBase;

    const bool present = plain ? (Exists(dest + ".con") || Exists(dest + ".dat"))
                               : (Exists(dest + ".CNT") || Exists(dest + ".PAT"));
    if (present && zt::MessageBox(dest + "已经存在,是否覆盖?", "信息",
                                  zt::MB_YESNO | zt::MB_ICONINFORMATION) != zt::IDYES) {
        result.status = DriveExportStatus::Declined;
        return result;
    }

    const auto step = [&] {
        if (progressStep) progressStep();
    };
    step();  // the progress dialog is shown

    const auto copyAll = [&](const auto& files) {
        for (const ExportFile& f : files) {
            const bool wanted = f.optionKey == nullptr || TheSettings().Int(*f.optionKey) != 0;
            if (wanted && !CopyOver(paths.sourceBase + f.ext, dest + f.ext, f.largest)) {
                result.failed.push_back(f.ext);
                if (*f.failText != '\0') {
                    ShowSideFileError(f.failText);
                }
            }
            if (f.step) step();
        }
    };
    if (plain) {
        copyAll(kPlainFiles);
    } else {
        copyAll(kVarnFiles);
    }
    if (!result.failed.empty()) result.status = DriveExportStatus::Partial;
    return result;
}

}  // namespace korvane
