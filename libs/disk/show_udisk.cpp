/*
 * Fetches the list of removable mounts and copies as many names as the caller's array holds; the
 * two public forms differ in where the list is read from.
 */
#include "libs/disk/show_udisk.h"

#include <algorithm>
#include <vector>

#include "platform/win/removable_drives.h"

namespace disk {
namespace {

int CopyNames(const std::vector<std::string>& mounts, std::string* names, int max) {
    if (names == nullptr || max < 1) return 0;
    // Capping before the cast keeps the count within an int.
    const int count = static_cast<int>(std::min<size_t>(mounts.size(), static_cast<size_t>(max)));
    std::copy_n(mounts.begin(), count, names);
    return count;
}

}  // namespace

int ShowUdisk(std::string* names, int max) {
    return CopyNames(zt::RemovableMounts(), names, max);
}

int ShowUdisk(std::string* names, int max, const std::string& procMounts, const std::string& sysBlock) {
    return CopyNames(zt::RemovableMounts(procMounts, sysBlock), names, max);
}

}  // namespace disk
