#pragma once
// The sibling programs the design program starts (the machine-program viewer and the
// two simulations) and the project path it hands them.

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace korvane {

struct SiblingProgram {
    int command;                // the menu command that starts it
    std::string_view file;      // its file in the program folder
    std::string_view extension; // appended to the project's base path
    std::string_view title;     // the mailbox looked up first
    std::string_view className; // looked up when the title is not there; empty: none
    // Told of an unsaved design too (an empty path), so that it stops showing another.
    bool toldOfUnsaved = false;
};

// The launch table: ZTD (36002), Stovik (32834), Dezad (32842).
std::span<const SiblingProgram> SiblingPrograms();
// The row of `command`; null for any other command.
const SiblingProgram* FindSiblingProgram(int command);

// dwData of a path sent to a sibling: it comes to the front, or it stays where it is.
inline constexpr uint32_t kSiblingPathToFront = 0;
inline constexpr uint32_t kSiblingPathQuiet = 2;
// The knitting simulation's mailbox, told of the active design.
inline constexpr std::string_view kKnitSimMailbox = "CZTKnitTip";
inline constexpr std::string_view kKnitSimExtension = ".sch";

// The path a sibling receives for the project saved at `savePath`: the save path
// without its file name's extension, then `extension`, then a terminating zero byte.
// A design never saved has no project: its path is empty, the zero byte alone.
std::vector<uint8_t> SiblingPathPayload(const std::string& savePath, std::string_view extension);

}  // namespace korvane
