#pragma once
// Removable media (USB sticks, SD cards) that are mounted now.

#include <string>
#include <vector>

namespace zt {

// The mount folders of mounted /dev block devices whose disk reports removable = 1 in
// <sysBlock>/<disk>/removable, sorted, without duplicates. Optical drives (sr*) and
// anything not backed by a /dev device are left out. Unreadable input gives an empty list.
std::vector<std::string> RemovableMounts(const std::string& procMounts = "/proc/mounts",
                                         const std::string& sysBlock = "/sys/block");

}  // namespace zt
