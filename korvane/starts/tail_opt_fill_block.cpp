// The tail block's column writers and the zt.ini values its routines read.
#include <algorithm>

#include "korvane/document/split_tail_rows.h"
#include "korvane/document/strip_carriers.h"
#include "korvane/starts/tail_opt_fill_block.h"
#include "ulmo/model/zt_opt.h"

namespace korvane {

// Each number keeps only its low 8 bits, so 256 becomes 0 and -1 becomes 255; newSink is copied as
// the flag it is.
TailSettings TailSettings::Of(const ShapingSettings& s) {
    const auto byte = [](int value) { return static_cast<uint8_t>(value & 0xFF); };
    TailSettings set{};
    set.f1 = byte(s.fsyn[0]);
    set.f2 = byte(s.fsyn[1]);
    set.f3 = byte(s.fsyn[2]);
    set.f4 = byte(s.fsyn[3]);
    set.g1 = byte(s.gauze1);
    set.g2 = byte(s.gauze2);
    set.dumu1 = byte(s.dumu1);
    set.dumu2 = byte(s.dumu2);
    set.newSink = s.newSink;
    set.wysp = byte(s.wysp);
    set.fssp = byte(s.fssp);
    set.caix = byte(s.caix);
    set.zsqd = byte(s.zsqd);
    set.tailDumu = byte(s.tailDumu);
    set.buzheng = byte(s.dumuBuzheng);
    return set;
}

TailCarriers RawTailCarriers(const TailSettings& set) {
    return {set.f1, set.f2, set.f3, set.f4, set.g1, set.g2};
}

TailCarriers StripTailCarriers(const TailSettings& set, bool oneSystemF2) {
    TailCarriers c{CarrierToStrip(set.f1), CarrierToStrip(set.f2), CarrierToStrip(set.f3),
                   CarrierToStrip(set.f4), CarrierToStrip(set.g1), CarrierToStrip(set.g2)};
    // This replaces the converted F2 from above: an F2 of 3 is written as 13, while 0 or 9 and up
    // keep what CarrierToStrip gave.
    if (oneSystemF2 && set.f2 >= 1 && set.f2 <= 8) c.f2 = set.f2 + 10;
    return c;
}

// A negative row count becomes 0. The size of m_bytes reads m_rows, so m_rows must stay declared
// before it.
TailBlock::TailBlock(int rows, int systems, bool customRib, const TailSettings& settings)
    : m_rows(std::max(rows, 0)),
      m_systems(systems),
      m_custom(customRib),
      m_set(settings),
      m_bytes(static_cast<size_t>(m_rows) * kStride, 0) {}

// Only the row is checked; a column outside 0 to 131 would land in another row or outside the
// block.
uint8_t TailBlock::At(int row, int column) const {
    if (row < 0 || row >= m_rows) return 0;
    return m_bytes[static_cast<size_t>(row) * kStride + static_cast<size_t>(column)];
}

void TailBlock::Put(int from, int to, int column, int value) {
    // Tested before the cast, which would store -1 as 255.
    if (value == kTailKeep) return;
    // Clipping lets routines count back from the end: with 30 rows, mode 17's n - 38 to n - 23 is
    // -8 to 7 and fills rows 0 to 7.
    for (int r = std::max(from, 0); r <= std::min(to, m_rows - 1); ++r)
        m_bytes[static_cast<size_t>(r) * kStride + static_cast<size_t>(column)] = static_cast<uint8_t>(value);
}

void TailBlock::K(int from, int to, int a, int b) {
    Put(from, to, 35, a);
    for (const int column : {39, 43, 47}) Put(from, to, column, b);
}

void TailBlock::Y(int from, int to, int a, int b) {
    Put(from, to, 59, a);
    Put(from, to, 60, b);
}

void TailBlock::KnitType(int from, int to, int kind) {
    Put(from, to, ZT_OPT::kKnitType, ZtKnit::kVNeck);
    Put(from, to, 55, kind);
}

// Runs before the routine, whose later writes to the same columns win; blocks read from a template
// skip it.
void TailBlock::Common() {
    for (const int column : {25, 36, 40, 44, 48}) Put(0, Last(), column, m_set.dumu2);
    for (const int column : {91, 101, 51, 108}) Put(0, Last(), column, 1);
    Put(0, Last(), 105, 2);
    Put(0, ZT_OPT::kEndMark, kTailStartMark);
}

}  // namespace korvane
