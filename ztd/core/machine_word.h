#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "ztd/core/file_access.h"

// The machine word of an open project, built from the first 100 bytes of its ".sch"
// file: bits 28-31 controller type (header byte 4), 24-27 machine kind (byte 5),
// 20-23 header byte 6, bit 16 bit 0 of header byte 7, bits 0-7 the needle gauge
// (byte 21); the other bits are zero.
namespace ztd {

inline constexpr size_t kProjectHeaderSize = 100;
// Before any project: machine kind 1 with controller type 0.
inline constexpr uint32_t kInitialMachineWord = 0x1000000;

// Bytes the header does not supply (a shorter file) count as zero.
uint32_t MachineWordFromHeader(std::span<const uint8_t> header);

constexpr int ControllerType(uint32_t word) { return static_cast<int>(word >> 28); }
constexpr int MachineKind(uint32_t word) { return static_cast<int>((word >> 24) & 0x0F); }
constexpr int Gauge(uint32_t word) { return static_cast<int>(word & 0xFF); }

// Up to the first 100 bytes of the project file.
FilePrefix ReadProjectHeader(const std::string& schPath);

}  // namespace ztd
