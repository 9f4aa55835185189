#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>

// The project's parameter side files as the machine panels of the simulation and the
// viewer read them: stitch densities, speeds, yarn data and machine parameters.
namespace stovik {

inline constexpr size_t kStpBytes = 576;
inline constexpr size_t kSpdBytes = 192;
inline constexpr size_t kYrnBytes = 580;
inline constexpr size_t kSprBytes = 211;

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

}  // namespace stovik
