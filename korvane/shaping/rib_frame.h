#pragma once
// What the standard rib generators share: the piece's parameters and the settings'
// carriers and section numbers as a generator reads them, and the module that a generator fills
// row by row from the bottom, every row with the option template's columns.

#include <cstdint>
#include <vector>

#include "korvane/document/module_file.h"

namespace korvane {

struct PieceSpec;
struct ShapingSettings;

// The codes of a pattern row: needle c ≥ shift holds unit[(c − shift) mod length];
// needle 0 and the last needle may take codes of their own, and needles from `needles`
// on hold 0.
struct RibPattern {
    std::vector<uint8_t> unit;
    int shift = 0;
    int first = -1;  // needle 0's code when not negative
    int last = -1;   // the last needle's code when not negative
    int needles = 0x7FFF;
};

// A row all `code`.
RibPattern RibAll(uint8_t code);
// The pattern with `last` on the last needle.
RibPattern RibWithLast(RibPattern pattern, uint8_t last);

// The start setting "起针设定" and the drop setting "落布".
inline constexpr int kRibPlain = 0;   // "正针"
inline constexpr int kRibPurl = 1;    // "反针"
inline constexpr int kRibMixed = 2;   // "正反针"
inline constexpr int kDropAuto = 0;   // "自动"
inline constexpr int kDropFront = 1;  // "前床落布"
inline constexpr int kDropBack = 2;   // "后床落布"

// The inputs of a standard rib, worked out once from the piece's form values and settings.
struct RibInputs {
    RibInputs(const PieceSpec& spec, const ShapingSettings& settings);

    int width;
    int idle;
    int rib;
    bool oddAdjusted;  // GetRibRows made the rib odd
    int lycra;         // capped to the rib rows
    int knit;          // knit type K
    int neckMode;
    bool fsyn34Unset;  // F
    int start;         // kRibPlain, kRibPurl or kRibMixed
    int drop;          // kDropAuto, kDropFront or kDropBack
    bool board;        // "起底板"
    bool hasPp;        // [InitData] PP_YARN set

    // Carriers as the strip holds them (9-16 as 11-18); the lycra carrier as it is.
    uint8_t fsyn1, fsyn2, gauze1, gauze2, second, pp, lycraCarrier;
    bool fsStart;
    bool ribSyn;
    // Section numbers.
    uint8_t wysp, fssp, caix, zsqd, qdkz, lwbz, gdh, dumu2;

    // Bed code k of the drop bed and its drop code.
    static uint8_t BedCode(bool front) { return front ? 8 : 9; }
    static uint8_t DropCode(bool front) { return front ? 15 : 17; }
};

// A module filled row by row from row 0. The template values (section, carriers, rack
// columns, lycra) hold for every row added until they change; the carrier in and out
// columns and column 13 hold for the next row only. From row topSectionFrom on, the
// section is topSection (the transition's).
class RibModuleBuilder {
public:
    RibModuleBuilder(const RibInputs& in, int height);

    bool AtTop() const { return m_row == m_height - 1; }

    void Add(const RibPattern& pattern);
    // Leaves the next row empty, options too.
    void Skip() { ++m_row; }
    // The module; every row must have been added or skipped.
    ModuleFile Finish();

    uint8_t section = 0;
    uint8_t carrier1 = 0;     // "1系统普通纱嘴"
    uint8_t carrier2 = 0;     // "2系统普通纱嘴"
    uint8_t rackNeedles = 0;  // "摇床针数"
    uint8_t rack = 0;         // "摇床位"
    int lycraRows = 0;        // rows, from the next one, that carry the lycra carrier
    uint8_t column13 = 0;     // next row only
    uint8_t carrierIn = 0;    // "纱嘴 入", next row only
    uint8_t carrierOut = 0;   // "纱嘴 出", next row only
    int topSectionFrom = 0x7FFF;
    uint8_t topSection = 0;

private:
    const RibInputs& m_in;
    int m_height;
    int m_row = 0;
    ModuleFile m_module;
};

// Rows a knit type adds: none for K = 0, `one` for K = 1, `more` for K ≥ 2.
inline int RibKnitRows(int knit, int one, int more) {
    return knit == 0 ? 0 : knit == 1 ? one : more;
}

// The rib's top row in the plain transition: every code 8, 9, 10 less 7, and with the
// neck mode 12 a resulting 2 as 40 and a resulting 3 as 69.
RibPattern RibTransition(const RibPattern& rib, int neckMode);

// The waste-yarn and start-board rows below the main-yarn start that the tubular rib
// and 4P share (the 1x1 family has its own): the drop bed and, for 4P, whether the drop
// row and its copies end in a code of their own.
void AddRoundStart(RibModuleBuilder& module, const RibInputs& in, bool dropFront, bool markLast);

// The start-board rows up to the second six-needle row, which every rib shares.
void AddBoardRows(RibModuleBuilder& module, const RibInputs& in);

// The standard rib types.
ModuleFile MakeRibTubular(const RibInputs& in);
ModuleFile MakeRib1x1(const RibInputs& in);
ModuleFile MakeRib2x1(const RibInputs& in);
ModuleFile MakeRib2x2(const RibInputs& in);
ModuleFile MakeRib3x2(const RibInputs& in);
ModuleFile MakeRib1x1T(const RibInputs& in);
ModuleFile MakeRib4P(const RibInputs& in);

}  // namespace korvane
