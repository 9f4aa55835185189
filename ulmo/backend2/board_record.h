#pragma once

#include <cstdint>
#include <initializer_list>
#include <utility>
#include <vector>

#include "libs/machine_records/control_records.h"
#include "platform/win/byte_order.h"
#include "ulmo/engine/type5_program.h"

// A 128-byte control record of the start board or a board end of controller type 5,
// built byte by byte: these programmes name their lines, needle codes and carriers
// directly instead of going through the pass bookkeeping.
struct BoardRecord {
    static constexpr uint8_t kKnit = 8;        // knit command of a bed half
    static constexpr uint8_t kBringIn = 129;   // carrier operation of a system
    static constexpr uint8_t kTakeOut = 130;
    static constexpr int kOperation1 = 82;     // carrier operation bytes of systems 1 and 2
    static constexpr int kOperation2 = 85;
    static constexpr int kDensity1 = 92;
    static constexpr int kDensity2 = 102;
    static constexpr int kSystemBytes = 20;
    static constexpr int kHalfBytes = 10;
    static constexpr int kCarrierBytes = 92;   // bed halves and carrier bytes of all systems

    enum Half { kFront = 0, kBack = 1 };

    CntLineBytes bytes{};

    uint8_t& operator[](int at) { return bytes[static_cast<size_t>(at)]; }
    uint8_t operator[](int at) const { return bytes[static_cast<size_t>(at)]; }

    // Bit n of a needle-code mask selects the needles of code n.
    static uint16_t Codes(std::initializer_list<int> codes) {
        uint16_t mask = 0;
        for (const int c : codes) mask = static_cast<uint16_t>(mask | (1u << c));
        return mask;
    }

    // The half (system 1 or 2) names the line and selects the codes of the mask; the
    // second command repeats the first, with an empty second mask.
    void Knit(int system, Half half, uint16_t line, uint16_t codes, uint8_t command = kKnit) {
        uint8_t* at = Block(system, half);
        zt::PutU16LE(at, line);
        at[2] = command;
        zt::PutU16LE(at + 3, codes);
        at[6] = command;
    }
    void SetLine(int system, Half half, uint16_t line) { zt::PutU16LE(Block(system, half), line); }
    // Adds codes to the half and makes it knit.
    void AddCodes(int system, Half half, uint16_t codes) {
        uint8_t* at = Block(system, half);
        zt::PutU16LE(at + 3, static_cast<uint16_t>(zt::GetU16LE(at + 3) | codes));
        at[2] = at[6] = kKnit;
    }
    // Carrier c of 1-8 is bit 7 - (c - 1) of byte 81 (84 for system 2), c of 9-16
    // bit 7 - (c - 9) of byte 80 (83).
    void Carry(int system, uint8_t carrier) {
        if (carrier < 1 || carrier > 16) return;
        const int at = 80 + 3 * (system - 1) + (carrier <= 8 ? 1 : 0);
        const int bit = 7 - ((carrier - 1) % 8);
        bytes[static_cast<size_t>(at)] = static_cast<uint8_t>(bytes[static_cast<size_t>(at)] | (1u << bit));
    }
    // Bytes 0-91: no system knits or carries anything.
    void ClearSystems() {
        for (int k = 0; k < kCarrierBytes; ++k) bytes[static_cast<size_t>(k)] = 0;
    }
    // Bytes at..at+count-1 := value.
    void Fill(int at, int count, uint8_t value) {
        for (int k = 0; k < count; ++k) bytes[static_cast<size_t>(at + k)] = value;
    }

    // An empty pass runs at the empty-pass speed when that is set (1-32), else at the
    // speed, take-down, auxiliary take-down and roller values of the fallback.
    void EmptyPassSpeed(uint8_t nullSpeed, const uint8_t* fallback) {
        for (int k = 0; k < 4; ++k) {
            bytes[static_cast<size_t>(93 + k)] = nullSpeed >= 1 && nullSpeed <= 32 ? nullSpeed : fallback[k];
        }
    }

private:
    uint8_t* Block(int system, Half half) {
        return bytes.data() + kSystemBytes * (system - 1) + kHalfBytes * half;
    }
};

// Appends rows (needle codes only) and records to a start or board-end programme, in the
// order the machine knits them; a record names a row by its 1-based place.
struct ProgrammeBuilder {
    tagSUBPRO& pro;

    uint16_t PushRow(std::vector<uint8_t> row) {
        tagLINEDATA line;
        line.pRow1 = std::move(row);
        pro.vLines.push_back(std::move(line));
        return static_cast<uint16_t>(pro.vLines.size());
    }
    void Push(const BoardRecord& rec) { pro.vRecords.push_back(rec.bytes); }
};
