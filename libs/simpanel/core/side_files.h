#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

// The project's parameter side files as the machine panels of the simulation and the
// viewer read them: stitch densities, speeds, yarn data and machine parameters.
namespace simpanel {

inline constexpr size_t kStpBytes = 576;
inline constexpr size_t kSpdBytes = 192;
inline constexpr size_t kYrnBytes = 580;
inline constexpr size_t kSprBytes = 211;
// The entries of one parameter row of .stp and .spd; the panels' indexes run 1 to 32.
inline constexpr int kRowEntries = 32;

// Each block is absent when its file could not be opened; a shorter file leaves the
// rest of its block zero (older .spr files hold only their first 120 bytes).
struct ParameterFiles {
    std::optional<std::array<uint8_t, kStpBytes>> stp;
    std::optional<std::array<uint8_t, kSpdBytes>> spd;
    std::optional<std::array<uint8_t, kYrnBytes>> yrn;
    std::optional<std::array<uint8_t, kSprBytes>> spr;
};

// Reads base + ".stp", ".spd", ".yrn" and ".spr" (found case-insensitively), at most
// each block's size of each.
ParameterFiles LoadParameterFiles(const std::string& base);

// Entry v (1-32) of .stp row k (a 16-bit word, rows 0-8) and of .spd row k (a byte,
// rows 0-5); 0 for any other v or k, or without the file.
int StpEntry(const ParameterFiles& files, int k, int v);
int SpdEntry(const ParameterFiles& files, int k, int v);

// The .spd row that a lookup button's caption reads. The rows: 0 second-stage density,
// 1 main speed ("速度"), 2 open/close ("开合", the simulation's caption), 3 low roller,
// the take-down ("拉布"), 4 high roller ("副拉布"), 5 start-board pull ("副拉布关闭",
// the viewer's caption); -1 for any other caption.
int SpdRowOf(std::string_view caption);

}  // namespace simpanel
