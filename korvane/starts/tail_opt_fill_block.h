#pragma once
// The block of strip rows that the tail fill builds before it pastes them: N rows of 132
// bytes, row 0 the lowest tail row, the zt.ini values its routines read and the column
// writers they share. Every write outside rows 0..N-1 is skipped.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "korvane/shaping/shaping_settings.h"

namespace korvane {

// A carrier column that a row leaves as it is ("-").
inline constexpr int kTailKeep = -1;

// The zt.ini values of the tail fill, the low byte of each.
struct TailSettings {
    uint8_t f1, f2, f3, f4;  // [InitData] FSYN1-4, the waste-yarn carriers
    uint8_t g1, g2;          // [InitData] Gauze1, Gauze2
    uint8_t dumu1, dumu2;
    bool newSink;
    uint8_t wysp, fssp, caix, zsqd, tailDumu;  // [Density]
    uint8_t buzheng;                           // [AutoFill] DumuBuzheng

    // Those of the settings a piece was made with.
    static TailSettings Of(const ShapingSettings& settings);
};

// The carriers a routine writes: as read ("raw") or as the strip holds them.
struct TailCarriers {
    int f1, f2, f3, f4, g1, g2;
};
TailCarriers RawTailCarriers(const TailSettings& set);
// With `oneSystemF2`, an F2 of 1 to 8 is written as F2 + 10.
TailCarriers StripTailCarriers(const TailSettings& set, bool oneSystemF2 = false);

class TailBlock {
public:
    static constexpr int kStride = 132;

    TailBlock(int rows, int systems, bool customRib, const TailSettings& settings);

    int N() const { return m_rows; }
    int S() const { return m_systems; }
    bool Custom() const { return m_custom; }
    // s = 2 with a custom rib.
    bool TwoCustom() const { return m_systems == 2 && m_custom; }
    const TailSettings& Set() const { return m_set; }
    std::vector<uint8_t>& Bytes() { return m_bytes; }
    const std::vector<uint8_t>& Bytes() const { return m_bytes; }
    uint8_t At(int row, int column) const;

    // Column `column` of rows from..to (inclusive) = value; kTailKeep writes nothing.
    void Put(int from, int to, int column, int value);
    void Put(int row, int column, int value) { Put(row, row, column, value); }
    // The named columns: D 24, L 26, Z 104, E 1, R (30 = 1).
    void D(int from, int to, int v) { Put(from, to, 24, v); }
    void L(int from, int to, int v) { Put(from, to, 26, v); }
    void Z(int from, int to, int v) { Put(from, to, 104, v); }
    void E(int from, int to, int v) { Put(from, to, 1, v); }
    void R(int from, int to) { Put(from, to, 30, 1); }
    // Column 35 = a, columns 39, 43 and 47 = b.
    void K(int from, int to, int a, int b);
    void K(int from, int to, int a) { K(from, to, a, a); }
    // Column 59 = a, column 60 = b.
    void Y(int from, int to, int a, int b);
    // Knit-type rows: column 54 = 91, column 55 = kind, no carriers.
    void KnitType(int from, int to, int kind);
    // The last row.
    int Last() const { return m_rows - 1; }

    // What every routine writes on every row, and the start mark on row 0.
    void Common();
    // The end mark on the last row.
    void EndMark() { Put(Last(), 95, 6); }

private:
    int m_rows;
    int m_systems;
    bool m_custom;
    TailSettings m_set;
    std::vector<uint8_t> m_bytes;
};

// The fill routines, one per tail mode or group of modes. Each writes on a block whose
// Common() columns are already set.
void FillTailMode17(TailBlock& b);
void FillTailMode23(TailBlock& b);
void FillTailMode18(TailBlock& b);
void FillTailMode19(TailBlock& b);
void FillTailMode29(TailBlock& b);  // modes 29 and 30
void FillTailMode20(TailBlock& b);
void FillTailMode20Custom(TailBlock& b);  // s = 2 with a custom rib
void FillTailMode28(TailBlock& b);
void FillTailMode27(TailBlock& b);
void FillTailMode21(TailBlock& b);
void FillTailMode24(TailBlock& b);  // modes 24 and 26
void FillTailMode25(TailBlock& b);
void FillTailMode22(TailBlock& b);
void FillTailMode12(TailBlock& b);
void FillTailMode8(TailBlock& b);
void FillTailMode16(TailBlock& b);
void FillTailMode7(TailBlock& b);        // FSYN3 and FSYN4 set
void FillTailMode7Unset(TailBlock& b);   // modes 7 and 9 with FSYN3 or FSYN4 unset
void FillTailMode1(TailBlock& b);
void FillTailMode4(TailBlock& b);
void FillTailMode10(TailBlock& b);       // also 11 and 15 with s = 2 and a custom rib
void FillTailMode15(TailBlock& b);       // s = 1
void FillTailMode6Custom(TailBlock& b);  // s = 2 with a custom rib

// The routine that the choice table gives for `mode`, or null for a template file.
using TailRoutine = void (*)(TailBlock&);
TailRoutine ChooseTailRoutine(int mode, int systems, bool customRib, bool fsyn34Unset);

// The tail template file of a head yarn ("STD", "XYQ", "QDB", "ZTT"): "STD2" and "XYQ2"
// for two systems, "ZTT" followed by the rows; empty for any other head yarn.
std::string TailTemplateName(const std::string& headYarn, int systems, int rows);
// Reads the template `name` of the program folder's Tail folder into the block's top
// left. nullopt when there is no such file or its sizes are negative or more than it
// holds (nothing is to be pasted then); else whether it held any cells.
std::optional<bool> LoadTailTemplate(TailBlock& b, const std::string& name);
// The ZTT columns over a block read from a ZTT template: by the rows, the piece's neck
// (a neck row with a neck mode other than 1, 2, 10 and 11) and its top width.
void ApplyZttColumns(TailBlock& b, bool hasNeck, int topWidth);

}  // namespace korvane
