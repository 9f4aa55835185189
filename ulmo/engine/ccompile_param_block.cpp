/*
 * Fills the machine-parameter bytes of one control record from the option rows and actions of the
 * pass being closed. WriteCntParam0 serves controller types 0 and 5 with its own layout, while the
 * writers for types 1-4 build on a shared head and tail. Bytes that a writer does not set keep
 * what the caller left in the record, and a few are combined with it by OR. The calls change
 * remembered values in the engine, so running a writer twice for one pass can give different
 * bytes.
 */
#include "ulmo/engine/ccompile.h"
#include "ulmo/engine/control_record_util.h"
#include "ulmo/model/zt_opt.h"

using ulmo::KnitsOrDrops;

// Parameter block of the 128-byte control record, bytes 92-127 (and 85, 91, 99 for
// controller type 4). The parameter functions remember their last values, so each
// writer calls them in the order of its byte list.

namespace {

// Bytes 92-97 and 100-101, common to types 1-4: density, speed, take-down, and the
// two roller bytes with bit 7 set, then the constant 1.
void WriteCommonHead(CCompile& e, uint8_t* rec, const uint8_t* opt, int optWidth, int rows) {
    rec[92] = e.GetZTDumu(0);
    rec[93] = e.GetZTSpeed();
    rec[94] = e.GetZTLabu();
    rec[95] = static_cast<uint8_t>(e.GetZTFulabu() | 0x80);
    rec[96] = static_cast<uint8_t>(e.GetZTKaihe() | 0x80);
    rec[97] = 1;
    // The racking word is stored low byte first.
    const uint16_t rock = e.GetCntRockInfo(opt, optWidth, rows);
    rec[100] = static_cast<uint8_t>(rock & 0xFF);
    rec[101] = static_cast<uint8_t>(rock >> 8);
}

// Bytes 107, 108 and 113 of types 1-4.
void WriteCommonTail(CCompile& e, uint8_t* rec) {
    rec[107] = e.GetZTStopPos();
    rec[108] = e.GetZTRetLen();
    rec[113] = 0x80;
}

// Option byte of system 1's row, else (when 0) of system 2's row.
uint8_t FirstOrSecond(const uint8_t* row1, const uint8_t* row2, int index) {
    // A 0 means "not set", so system 1 has priority and system 2 only fills the gap.
    const uint8_t v = ulmo::OptByte(row1, index);
    return v != 0 ? v : ulmo::OptByte(row2, index);
}

}  // namespace

void CCompile::WriteCntParam0(uint8_t* rec, const uint8_t* opt, int optWidth, int rows) {
    const uint8_t* row1 = GetSysOptRow(opt, optWidth, 0);
    const uint8_t* row2 = GetSysOptRow(opt, optWidth, 1);
    const bool type5 = m_nMacType == 5;

    rec[92] = GetZTDumu(0);
    rec[93] = GetZTSpeed();
    rec[94] = GetZTLabu();
    rec[95] = GetZTFulabu();
    rec[96] = GetZTKaihe();
    rec[97] = GetZTSpread();
    if (type5) rec[98] = 170;
    const uint16_t rock = GetCntRockInfo(opt, optWidth, rows);
    rec[100] = static_cast<uint8_t>(rock & 0xFF);
    rec[101] = static_cast<uint8_t>(rock >> 8);
    // The four densities share one remembered value. If system 1 gives 8 and system 2's row holds
    // 0, byte 102 repeats the 8; on type 5 an idle system returns 0 before that memory is used.
    rec[102] = GetZTDumu(1);
    rec[103] = GetZTDumu(2);
    rec[104] = GetZTDumu(3);

    // Clamp, release and scissors go out once per source row: a further record from
    // the same row leaves them 0.
    const bool has1 = HasKnit(m_vActInfo[0]) != 0;
    const bool has2 = HasKnit(m_vActInfo[1]) != 0;
    const bool k1 = KnitsOrDrops(m_vActInfo[0], has1);
    const bool k2 = KnitsOrDrops(m_vActInfo[1], has2);
    const auto once = [&](int slot, int column) -> uint8_t {
        // Each of the three functions has its own slot, so sending the clamp does not use up the
        // row for the release or the scissors.
        int& last = m_nOnceRow[slot];
        uint8_t v = 0;
        // Exactly one system knits or drops, so its row alone supplies the value. The first record
        // from row 7 sends the option and stores 7; the next one from row 7 finds it equal and
        // sends 0.
        if (k1 != k2) {
            const int s = k1 ? 0 : 1;
            if (m_nSysOptRow[s] != last) {
                v = ulmo::OptByte(s == 0 ? row1 : row2, column);
                last = m_nSysOptRow[s];
            }
        } else if (k1 && last != m_nSysOptRow[0]) {
            v = ulmo::OptByte(row1, column);
            last = m_nSysOptRow[0];
            if (v == 0) {
                v = ulmo::OptByte(row2, column);
                last = m_nSysOptRow[1];
            }
        }
        return v;
    };
    const auto clampValue = [type5](uint8_t v) -> uint8_t {
        // Type 5 takes one bit per clamp, the others the plain number: 3 becomes 4 on type 5 and
        // stays 3 on type 0. Values outside 1-4 become 0, though the row already counts as sent.
        if (v < 1 || v > 4) return 0;
        return type5 ? static_cast<uint8_t>(1u << (v - 1)) : v;
    };
    rec[105] = clampValue(once(0, ZT_OPT::kClampClose));
    rec[106] = clampValue(once(1, ZT_OPT::kClampOpen));
    rec[107] = GetZTStopPos();
    rec[108] = GetZTRetLen();
    rec[110] = once(2, ZT_OPT::kCutter);
    rec[111] = ulmo::OptByte(row1, ZT_OPT::kSecondDumu);
    rec[112] = GetZTQdLali();

    if (type5 && m_nConCount > 10 && (has1 || has2)) {
        if (ulmo::OptByte(row1, ZT_OPT::kEndMark) == 5) {
            rec[116] = 4;
            m_nModeFlags |= kSecondPieceMark;
            // The copy is taken before the block below can advance the mark, so it holds the old
            // value.
            m_nWidthMarkCopy = static_cast<int>((m_nModeFlags >> kWidthMarkShift) & 3);
        }
        // Only the units digit counts, so 6, 16 and 26 all match.
        if (ulmo::OptByte(row2, ZT_OPT::kEndMark) % 10 == 6) {
            rec[116] = 8;
            // The mark is a two-bit counter that runs 0, 1, 2, 3 and back to 0; the other flag
            // bits are kept.
            const uint32_t mark = (((m_nModeFlags >> kWidthMarkShift) & 3) + 1) & 3;
            m_nModeFlags = (m_nModeFlags & ~(3u << kWidthMarkShift)) | (mark << kWidthMarkShift);
        }
    }
    rec[118] = ulmo::OptByte(row2, ZT_OPT::kSecondDumu);
    rec[119] = GetDumuAdjust();
    // With two sinker values, byte 97 carries system 2's and replaces the spread written earlier,
    // so this must stay after that write. Both calls share one remembered value: a 0 for system 2
    // repeats system 1's.
    if (m_nSinkNum == 2) {
        rec[120] = GetZT2Sink(1);
        rec[97] = GetZT2Sink(2);
    } else {
        rec[120] = GetZTSink();
    }
    // Type 5 adds bit 7 to what the byte already holds; otherwise the byte is replaced, which
    // clears it when m_bYintaPass is 0.
    if (type5 && m_bYintaPass != 0) {
        rec[121] |= 0x80;
    } else {
        rec[121] = m_bYintaPass;
    }
}

void CCompile::WriteCntParam1(uint8_t* rec, const uint8_t* opt, int optWidth, int rows) {
    WriteCommonHead(*this, rec, opt, optWidth, rows);
    WriteCommonTail(*this, rec);
    // Must follow the head, which asks for system 1's density first: a 0 in system 2's row then
    // repeats that value.
    rec[125] = GetZTDumu(1);
}

void CCompile::WriteCntParam2(uint8_t* rec, const uint8_t* opt, int optWidth, int rows) {
    WriteCommonHead(*this, rec, opt, optWidth, rows);
    WriteCommonTail(*this, rec);
    rec[119] = GetDumuAdjust();
    rec[120] = GetZTSink();
}

void CCompile::WriteCntParam3(uint8_t* rec, const uint8_t* opt, int optWidth, int rows) {
    const uint8_t* row1 = GetSysOptRow(opt, optWidth, 0);
    const uint8_t* row2 = GetSysOptRow(opt, optWidth, 1);
    const bool knits = HasKnit(m_vActInfo[0]) != 0 || HasKnit(m_vActInfo[1]) != 0;
    WriteCommonHead(*this, rec, opt, optWidth, rows);
    // Without knitting, bytes 105, 106, 121 and 122 are left untouched. The codes go out unchanged
    // and again for each record of the same row, unlike in WriteCntParam0.
    if (knits) {
        rec[105] = FirstOrSecond(row1, row2, ZT_OPT::kClampClose);
        rec[106] = FirstOrSecond(row1, row2, ZT_OPT::kClampOpen);
    }
    WriteCommonTail(*this, rec);
    rec[119] = GetDumuAdjust();
    rec[120] = GetZTSink();
    if (knits) {
        rec[121] = FirstOrSecond(row1, row2, ZT_OPT::kCutter);
        rec[122] = FirstOrSecond(row1, row2, ZT_OPT::kStartBoard);
    }
    rec[123] = GetZTQdLali();
}

void CCompile::WriteCntParam4(uint8_t* rec, const uint8_t* opt, int optWidth, int rows) {
    uint8_t scissors = 0;
    for (int s = 0; s < 2; ++s) {
        if (HasKnit(m_vActInfo[s]) == 0) continue;
        const uint8_t* row = GetSysOptRow(opt, optWidth, s);
        const uint8_t clamp = ulmo::OptByte(row, ZT_OPT::kClampClose);
        const uint8_t release = ulmo::OptByte(row, ZT_OPT::kClampOpen);
        const uint8_t cut = ulmo::OptByte(row, ZT_OPT::kCutter);
        // Clamps 1-4 take bits 7, 5, 3 and 1, and releases 1-4 take bits 6, 4, 2 and 0: clamp 2
        // with release 1 gives 0x20 | 0x40 = 0x60. The range tests also keep the shift from going
        // negative. Both systems add their bits to the same byte.
        if (clamp >= 1 && clamp <= 4) rec[85] |= static_cast<uint8_t>(1u << (9 - 2 * clamp));
        if (release >= 1 && release <= 4) rec[85] |= static_cast<uint8_t>(1u << (8 - 2 * release));
        // Scissors 1-8 map to bits 0-7, so 3 gives 4.
        if (cut >= 1 && cut <= 8) scissors |= static_cast<uint8_t>(1u << (cut - 1));
    }
    // GetDumuAdjust is const and remembers nothing, so its place before the head does not affect
    // the other values.
    rec[91] = GetDumuAdjust();
    WriteCommonHead(*this, rec, opt, optWidth, rows);
    rec[99] = scissors;
    WriteCommonTail(*this, rec);
}
