#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

// Copying a project's machine files to a removable drive or a chosen folder, so that
// they can be carried to the knitting machine. The choice of the destination and the
// extras and progress dialogs belong to the window layer; this is the file work.
namespace korvane {

// The names one export works with.
struct DriveExportPaths {
    std::string sourceBase;  // save path without its extension
    std::string destBase;    // destination folder + "/" + the source base's file name
};

// Step 1 for a drive item: the item's text must name one of the removable drives
// present now (at most 6 are listed). Shows "指定的U盘不存在" and returns false when not.
bool CheckUdiskItem(const std::string& itemText, const std::string& procMounts = "/proc/mounts",
                    const std::string& sysBlock = "/sys/block");

// The base paths of an export of the project saved at savePath to the folder
// destination. Without a save path, shows "请先保存文件" and returns false.
bool MakeDriveExportPaths(const std::string& savePath, const std::string& destination,
                          DriveExportPaths& paths);

// Bits of the optional parameter files present beside the project, for the extras
// dialog: bit 0 ".spd", bit 1 ".stp", bit 2 ".yrn".
uint8_t GetExportFileMask(const std::string& sourceBase);

enum class DriveExportStatus {
    Copied,    // every file was copied
    Partial,   // some copies failed (listed); the others stay at the destination
    Declined,  // the destination already held the machine files and the user said No
};

struct DriveExportResult {
    DriveExportStatus status = DriveExportStatus::Copied;
    std::vector<std::string> failed;  // extensions whose copy failed, in copy order
};

// Copies the machine files of sourceBase to destBase for the controller type (1-4:
// ".PAT", ".CNT", ".SET", ".PRM"; 0 and 5: ".dat", ".con", ".spr", ".dst" and the
// parameter files chosen in zt.ini [WriteToUdisk]). Asks first when the destination
// already holds the machine files. Each failed copy is shown (".dst" silently) and the
// export goes on. progressStep is called for every step of the progress bar.
DriveExportResult CopyMachineFilesToDrive(const DriveExportPaths& paths, int controllerType,
                                          const std::function<void()>& progressStep = {});

}  // namespace korvane
