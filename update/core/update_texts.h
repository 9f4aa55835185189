#pragma once
// The texts of the updater's message boxes.

#include <optional>
#include <string>
#include <vector>

namespace update {

inline constexpr const char* kDesignProgramRuns = "请先关闭ZT花型准备系统";
inline constexpr const char* kDesignProgramRunsCaption = "提示";
inline constexpr const char* kCompleted = "现在可以启动ZT花型准备系统";
inline constexpr const char* kCompletedCaption = "升级完毕";
// The caption of every box that says why nothing was moved.
inline constexpr const char* kRefusedCaption = "提示";
inline constexpr const char* kFailedCaption = "升级失败";

// A second start while the updater runs.
inline constexpr const char* kUpdaterRuns = "升级程序运行中";
inline constexpr const char* kUpdaterRunsCaption = "提示";

// The dialog's line that names the install folder (the registry's value as it stands,
// or that there is none).
std::string InstallFolderLine(const std::optional<std::string>& folder);

inline constexpr const char* kMutexUnknown = "无法确认ZT花型准备系统是否在运行，没有升级";

// What is wrong with the install folder `folder`.
std::string NoInstallFolder();
std::string InstallFolderNotAbsolute(const std::string& folder);
std::string InstallFolderMissing(const std::string& folder);
std::string InstallFolderNotFolder(const std::string& folder);
std::string InstallFolderOverlaps(const std::string& folder, const std::string& appFolder);
std::string InstallFolderWithoutProgram(const std::string& folder);
std::string InstallFolderNotWritable(const std::string& folder);

// An item of the updater's folder that cannot be moved (`why` says what it is).
std::string ItemRefused(const std::string& item, const std::string& why);

// A step of the update failed on `item`; everything was put back.
std::string UpdateFailed(const std::string& item, const std::string& reason);
// A step failed and putting back failed too: the old files stay in `backup`.
std::string RollbackFailed(const std::string& item, const std::string& reason,
                           const std::string& backup);
// Files or folders that could not be removed after the update ended.
std::string CleanupFailed(const std::vector<std::string>& paths);

}  // namespace update
