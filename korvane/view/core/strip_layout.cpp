/*
 * Maps strip columns, bytes and scroll positions to column groups by comparing them with the start
 * bytes from GetOptSectStarts. A group's index also selects its entry in the code and name tables,
 * so starts, codes and names must keep the same order.
 */
#include "korvane/view/core/strip_layout.h"

namespace korvane {
namespace {

constexpr uint8_t kFirstCode = 201;

constexpr std::array<uint8_t, kOptGroupCount> MakeCodes() {
    std::array<uint8_t, kOptGroupCount> codes{};
    // The last of the 30 groups gets 201 + 29 = 230, which still fits a byte.
    for (int i = 0; i < kOptGroupCount; ++i) codes[i] = static_cast<uint8_t>(kFirstCode + i);
    return codes;
}

constexpr std::array<uint8_t, kOptGroupCount> kCodes = MakeCodes();

constexpr std::array<std::string_view, kOptGroupCount> kNames = {
    "201.节约与小图", "202.使用者巨集", "203.取消编织", "204.禁止连接",
    "205.空行",       "206.程式资源与二段度目", "207.度目", "208.摇床",
    "209.速度",       "210.低罗拉",     "211.高罗拉",   "212.高罗拉开合",
    "213.回转距",     "214.编织形式",   "215.纱嘴(1)",  "216.纱嘴(2)",
    "217.夹线放线",   "218.预备",       "219.纱嘴停放点", "220.结束",
    "221.启动两侧",   "222.分别翻针",   "223.沉降片",   "224.展开",
    "225.起底板",     "226.起底板拉力", "227.预备",     "227.预备",
    "227.预备",       "227.预备"};

}  // namespace

const std::array<uint8_t, kOptGroupCount>& GetOptSectCodes() { return kCodes; }

const std::array<std::string_view, kOptGroupCount>& GetOptSectNames() { return kNames; }

int GetOptSectOfCol(int column) {
    const auto& starts = GetOptSectStarts();
    const int byte = column - 1;
    // Each test needs the next section's start, so the last section is left out; its columns and
    // unmatched ones fall to the return below.
    for (int i = 0; i + 1 < kOptSectCount; ++i) {
        if (starts[i] <= byte && byte < starts[i + 1]) return i;
    }
    return kOptSectCount - 1;
}

int GetOptSectAtScroll(int scrollX, int cellSize) {
    if (cellSize < 1) return 0;
    const int column = scrollX / cellSize;  // 0-based first column in view
    const auto& starts = GetOptSectStarts();
    // Searching from the end makes the first match the nearest start, as long as the starts
    // ascend. Scroll 95 at cell size 10 gives column 9, so a partly visible column counts.
    for (int i = kOptGroupCount - 1; i > 0; --i) {
        if (column >= starts[i]) return i;
    }
    return 0;
}

uint8_t GetOptMarkerCode(int byte) {
    const auto& starts = GetOptSectStarts();
    for (int i = 0; i < kOptSectCount; ++i) {
        if (starts[i] == byte) return kCodes[i];
    }
    return 0;
}

}  // namespace korvane
