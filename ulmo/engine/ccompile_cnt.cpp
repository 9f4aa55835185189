/*
 * Builds the 128-byte control record of a pass and links records into the numbered control list.
 * GetCntLine settles which cam system holds the pass, fills a local tagCNTLINE, copies it to the
 * caller's buffer and lets the writer for the controller type add its parameters there. Members
 * carry state from record to record: the last racking action and colours, the idle counts and the
 * record count behind the next number. The no-selection mark and the racking warning work on
 * finished bytes, so they run at once or, with m_bLateMarks set, later on stored records.
 */
#include <algorithm>
#include <cstring>
#include <functional>
#include <limits>

#include "ulmo/engine/ccompile.h"
#include "ulmo/engine/control_record_util.h"
#include "ulmo/model/act_step.h"
#include "ulmo/model/ccheck.h"
#include "ulmo/model/row_stride.h"
#include "ulmo/model/status_codes.h"
#include "ulmo/model/warn_info.h"
#include "ulmo/model/zt_opt.h"

using ulmo::DatImageRow;
using ulmo::IsKnitCommand;
using ulmo::IsTranAction;
using ulmo::IsValidGauze;
using ulmo::RowStride;

// The 128-byte control record of a pass and the control list it goes into.

namespace {

// Racking action of the colour continuation: 16-19, or a racking letter other than
// a lower-case h (upper-case H counts), either sign.
bool IsContinuationRock(uint8_t action) {
    if (IsTranAction(action)) return true;
    // The letters are tested on the magnitude of the signed byte: 0x9F is -97 and counts as 'a',
    // just as 0x61 does.
    const int a = std::abs(static_cast<int>(static_cast<int8_t>(action)));
    return (a >= 'a' && a <= 'g') || (a >= 'i' && a <= 'q') || (a >= 'A' && a <= 'Q');
}

void ClearSystem(CCompile& e, int s) {
    std::fill(std::begin(e.m_bSysGauze[s]), std::end(e.m_bSysGauze[s]), uint8_t{0});
    e.m_vActInfo[s].clear();
}

}  // namespace

int CCompile::Has185(const uint8_t* row, int len) {
    if (row == nullptr) return 0;
    return std::find(row, row + std::max(len, 0), uint8_t{185}) != row + std::max(len, 0) ? 1 : 0;
}

// Rows are 1-based and last is included. The result is the row where the carrier is next used, the
// negated row when pair is set and just the partner carrier is there, or 0 when neither turns up.
// The partner lies eight carriers away, wrapping at 16: carrier 1 gives bit 8, carrier 9 gives bit
// 0.
int CCompile::GetNextRowForGauzeUsed(uint8_t carrier, int first, int last, int pair) const {
    if (!IsValidGauze(carrier) || m_pGauzeInfo.empty()) return 0;
    const uint16_t bit = GetMaskFromGauze(carrier);
    const uint16_t pairBit = static_cast<uint16_t>(1u << ((carrier + 7) % 16));
    const int end = std::min(last, static_cast<int>(m_pGauzeInfo.size()));
    for (int r = std::max(first, 1); r <= end; ++r) {
        const uint16_t mask = m_pGauzeInfo[r - 1].wGauzeMask;
        if (mask & bit) return r;
        if (pair != 0 && (mask & pairBit)) return -r;
    }
    return 0;
}

// Takes over the node: it is linked, or discarded at the limit, so a caller must not touch it
// after a result of 0. A successful append also flips the pass direction and clears bit 1 of
// m_nAutoMacDrop, so code that needs this pass's direction has to read it before the call.
int CCompile::AppendConNode(tagCNTLIST* node) {
    // Record numbers and the count are 16-bit in the files: stop rather than wrap.
    if (m_nConCount < 0 || m_nConCount >= std::numeric_limits<int16_t>::max()) {
        CntList::Discard(node);
        SendStatus(ZT_ST_WRITE_CON_FAILED, 0);
        return 0;
    }
    node->nNumber = static_cast<uint16_t>(m_nConCount + 1);
    m_pConList.Link(node);
    ++m_nConCount;
    m_bDirection = m_bDirection == 0 ? 1 : 0;
    m_nAutoMacDrop &= ~uint32_t{2};
    return 1;
}

// Returns 1 with rec filled, or -1 with rec all zero when CheckLoop stops the pass. Members that
// describe the pass are changed on the way in both cases, so a second call may not start from the
// same state.
int CCompile::GetCntLine(uint8_t* rec, const uint8_t* opt, int optWidth, int rows) {
    std::memset(rec, 0, sizeof(tagCNTLINE));
    tagCNTLINE cnt{};

    // One cam system: a cam-locked machine reports a direction-1 pass as system 2.
    if (m_nSysCams == 1) {
        if (m_nMacType == 5 || m_nCamLock != 0) ReverseGauze(m_bSysGauze[0]);
        if (m_nCamLock != 0) {
            m_nSysOptRow[1] = m_nSysOptRow[0];
            if (m_bDirection == 0) {
                m_nSysDatLine[1][0] = m_nSysDatLine[1][1] = 0;
                ClearSystem(*this, 1);
            } else {
                m_nSysDatLine[1][0] = m_nSysDatLine[0][0];
                m_nSysDatLine[1][1] = m_nSysDatLine[0][1];
                std::copy(std::begin(m_bSysGauze[0]), std::end(m_bSysGauze[0]), m_bSysGauze[1]);
                m_vActInfo[1] = std::move(m_vActInfo[0]);
                m_nSysDatLine[0][0] = m_nSysDatLine[0][1] = 0;
                ClearSystem(*this, 0);
            }
        }
    }
    for (int s = 0; s < 4; ++s) {
        if ((m_nSysDatLine[s][0] == 0 && m_nSysDatLine[s][1] == 0) || m_vActInfo[s].empty())
            ClearSystem(*this, s);
    }

    if (CheckLoop(opt, optWidth, rows) == 0) return -1;

    const std::vector<tagCOMMAND>& table = GetCmdTable();
    const uint32_t sprtMode = (m_nModeFlags >> 1) & 3u;
    bool knits[2] = {false, false};
    // Blocks run front, back for each system: b = 3 is the back bed of the second system and takes
    // colour groups 2 and 3.
    for (int b = 0; b < 8; ++b) {
        const int s = b / 2;
        const int bed = b % 2;
        tagCNTBED& block = cnt.bed[b];
        block.wLine = m_nSysDatLine[s][bed];
        uint8_t cmd = 0;
        GetActCode(bed, m_vActInfo[s], table, cmd);
        block.bCmd = block.bCmd2 = cmd;
        uint16_t masks[2] = {GetColorCode(m_vActInfo[s], 2 * bed, s + 1),
                             GetColorCode(m_vActInfo[s], 2 * bed + 1, s + 1)};
        // Colours carry on while the same racking action repeats. m_wLastColor and m_nLastRockAct
        // are shared by both systems, so the comparison is with the system handled just before, in
        // this record or the previous one. The merged mask is remembered: 0x0004 after 0x0002
        // gives 0x0006, which passes on in turn. An empty mask stays empty and ends the run for
        // its group.
        if (s < 2) {
            const uint8_t r = GetFirstAct(s);
            for (int k = 0; k < 2; ++k) {
                const int c = 2 * bed + k;
                const bool modeFits = (c % 2 == 0) ? sprtMode == 2 : sprtMode != 0;
                if (masks[k] != 0 && IsContinuationRock(r) && modeFits && m_nTranMode != 0 &&
                    r == m_nLastRockAct)
                    masks[k] |= m_wLastColor[c];
                m_wLastColor[c] = masks[k];
            }
            if (bed == 1) m_nLastRockAct = r;
            if (IsKnitCommand(cmd) && ((masks[0] | masks[1]) & 0x7FFE) != 0) knits[s] = true;
        }
        block.wColor1 = masks[0];
        block.wColor2 = masks[1];
        if (m_bYintaPass != 0) {
            uint8_t* slots[2] = {&block.bGauze1, &block.bGauze2};
            for (int k = 0; k < 2; ++k) {
                const uint8_t c = m_bSysGauze[k][2 * b];
                if (m_nMacType == 5) {
                    if (c != 0) *slots[k] = static_cast<uint8_t>(c - 1);
                    // Carriers are written less one, so carrier 1 would look like an empty slot.
                    // Byte 121 tells them apart by naming the slot, 1-8 for k = 0 and 9-16 for k =
                    // 1; b = 2 with k = 1 gives 11.
                    if (c == 1) cnt.bParam[121 - tagCNTLINE::kParamStart] =
                        static_cast<uint8_t>(k == 0 ? b + 1 : b + 9);
                } else {
                    *slots[k] = GetCntGauzeCode(c);
                }
            }
        }
    }

    const int stride = RowStride(optWidth);
    for (int s = 0; s < 4; ++s) {
        const uint16_t v = static_cast<uint16_t>(GetCntGauzeCode(m_bSysGauze[s]));
        tagCNTGAUZE& g = cnt.gauze[s];
        // Type 5 spreads sixteen carriers over both bytes; for the other types the high byte is
        // the constant 0x80 and just the low byte holds carrier bits.
        g.bHigh = m_nMacType == 5 ? static_cast<uint8_t>(v >> 8) : 0x80;
        g.bLow = static_cast<uint8_t>(v & 0xFF);
        if (s >= 2) continue;
        if (v == 0) knits[s] = false;
        const uint8_t* row = GetSysOptRow(opt, optWidth, s);
        if (m_nMacType != 1 && m_nMacType != 4 && HasKnit(m_vActInfo[s])) {
            if (ulmo::OptByte(row, ZT_OPT::kGauzeIn) != 0 && v != 0) {
                g.bMark = 0x81;
                SaveGauzeIO(1, s + 1);
            } else {
                g.bMark = ulmo::OptByte(row, ZT_OPT::kGauzeOut);
                if (g.bMark != 0 && v != 0) {
                    g.bMark = 0x82;
                    SaveGauzeIO(2, s + 1);
                }
            }
        }
        if (m_nMacType == 5 && m_bAutoTakeOut != 0 && (s == 1 || m_bYintaPass == 0)) {
            const int src = m_nSysOptRow[s] + 1;  // 1-based
            const int end = GetMastEnd(opt, stride, 1, rows);
            if (src < end) {
                // When no yarn is in both the tail and finish masks, the first carrier of the
                // cloth is kept instead. Both carriers of the system have to qualify for taking
                // out: one that is used again up to end, is in the keep mask or has a source
                // direction equal to this pass's holds the pair in place.
                uint16_t keep = static_cast<uint16_t>(m_wTailYarn & m_wFinishYarn);
                if (keep == 0) keep = GetMaskFromGauze(GetFirstGauzeOfCloth(opt, rows));
                enum { kNone, kCandidate, kStays } decision = kNone;
                for (int i = 0; i < 2 && decision != kStays; ++i) {
                    const uint8_t c = m_bSysGauze[s][i];
                    if (!IsValidGauze(c)) continue;
                    decision = kCandidate;
                    if (GetNextRowForGauzeUsed(c, src + 1, end, 0) != 0 ||
                        (keep & GetMaskFromGauze(c)) != 0 ||
                        m_Gauze.GetGauzeSrcDrt(c) == m_bDirection)
                        decision = kStays;
                }
                if (decision == kCandidate) {
                    g.bMark = 0x82;
                    SaveGauzeIO(2, s + 1);
                }
            }
        }
        if (m_nMacType == 5 && v != 0 && g.bMark == 0) {
            const uint16_t out = row != nullptr ? ulmo::GetYarnOutMask(row) : 0;
            const uint16_t order = static_cast<uint16_t>(
                ShiftBit(static_cast<uint8_t>(v & 0xFF)) | (ShiftBit(static_cast<uint8_t>(v >> 8)) << 8));
            if ((order & ~out) == 0) {
                g.bMark = 0x82;
                SaveGauzeIO(2, s + 1);
            }
        }
    }
    // Type 4 has one mark byte for both systems: the carrier bits of each system that goes out are
    // ORed into the first block, so 0x80 and 0x20 give 0xA0.
    if (m_nMacType == 4) {
        if (ulmo::OptByte(GetSysOptRow(opt, optWidth, 0), ZT_OPT::kGauzeOut) != 0)
            cnt.gauze[0].bMark |= cnt.gauze[0].bLow;
        if (ulmo::OptByte(GetSysOptRow(opt, optWidth, 1), ZT_OPT::kGauzeOut) != 0)
            cnt.gauze[0].bMark |= cnt.gauze[1].bLow;
    }

    // From here on the bytes in rec count: the parameter writers work on them and cnt is not
    // copied again.
    std::memcpy(rec, &cnt, sizeof(cnt));
    switch (m_nMacType) {
        case 1: WriteCntParam1(rec, opt, optWidth, rows); break;
        case 2: WriteCntParam2(rec, opt, optWidth, rows); break;
        case 3: WriteCntParam3(rec, opt, optWidth, rows); break;
        case 4: WriteCntParam4(rec, opt, optWidth, rows); break;
        default: WriteCntParam0(rec, opt, optWidth, rows); break;
    }

    if (!m_bLateMarks) MarkNoSelection(rec);

    // Line table: each source pattern row maps to its first control record.
    for (int s = 0; s < m_nSysCams && s < 4; ++s) {
        if (m_vActInfo[s].empty() || m_pLinePair == nullptr) continue;
        const int p = CCheck::GetSrcLine(opt, optWidth, m_nSysOptRow[s] + 1);
        // A slot already set is left alone, which keeps the first record when a pattern row takes
        // several passes.
        if (p > 0 && p <= m_nLinePairs && m_pLinePair[p - 1] == 0)
            m_pLinePair[p - 1] = static_cast<uint16_t>(m_nConCount + 1);
    }

    if (!m_bLateMarks) WarnRackCollision(rec, m_nSysOptRow);

    // Controller type 5: a pass whose carriers have all rested six records.
    if (m_nMacType == 5) {
        // least starts at the threshold and drops to the lowest count among the carriers used:
        // counts of 9 and 4 give 4 and byte 119 is left alone, while 9 and 7 leave it at 6 and the
        // byte becomes 5.
        int least = 6;
        for (int s = 0; s < 2; ++s) {
            if (!knits[s]) continue;
            const uint16_t w = static_cast<uint16_t>(rec[80 + 3 * s] | (rec[81 + 3 * s] << 8));
            for (int i = 0; i < 16; ++i) {
                if ((w & (0x8000 >> i)) == 0) {
                    if (m_nIdleCount[i] < std::numeric_limits<uint16_t>::max()) ++m_nIdleCount[i];
                } else {
                    least = std::min(least, static_cast<int>(m_nIdleCount[i]));
                    m_nIdleCount[i] = 0;
                }
            }
        }
        if ((knits[0] || knits[1]) && least == 6) rec[119] = 5;
    }
    return 1;
}

// Runs close as if the first two systems had no lines, carriers or actions, then puts these back
// so that the real pass can follow. m_nPassRock stays 0 and m_bNullPass stays 1 afterwards, and
// the carriers of systems 3 and 4 are left empty. The restore happens whatever close returns.
int CCompile::CloseEmptyPass(const std::function<int()>& close) {
    uint16_t lines[2][2];
    uint8_t gauze[2][32];
    std::vector<tagACTINFO> acts[2];
    for (int s = 0; s < 2; ++s) {
        lines[s][0] = m_nSysDatLine[s][0];
        lines[s][1] = m_nSysDatLine[s][1];
        m_nSysDatLine[s][0] = m_nSysDatLine[s][1] = 0;
        std::copy(std::begin(m_bSysGauze[s]), std::end(m_bSysGauze[s]), gauze[s]);
        acts[s] = std::move(m_vActInfo[s]);
        ClearSystem(*this, s);
    }
    m_nPassRock = 0;

    const int appended = close();

    for (auto& g : m_bSysGauze) std::fill(std::begin(g), std::end(g), uint8_t{0});
    m_bNullPass = 1;
    for (int s = 0; s < 2; ++s) {
        m_nSysDatLine[s][0] = lines[s][0];
        m_nSysDatLine[s][1] = lines[s][1];
        std::copy(std::begin(gauze[s]), std::end(gauze[s]), m_bSysGauze[s]);
        m_vActInfo[s] = std::move(acts[s]);
    }
    return appended;
}

int CCompile::FillCntNull(const uint8_t* opt, int optWidth, int rows) {
    return CloseEmptyPass([&] {
        // Closed like any 128-byte record: drop-for-transfer, density sections, list.
        uint8_t record[tagCNTLIST::kRecordSize] = {};
        WriteCntParam2(record, opt, optWidth, rows);
        return CloseRecord(record, 0);
    });
}

void CCompile::MarkNoSelection(uint8_t* rec) const {
    // Colour value 15 on one knitting bed whose .dat row has it.
    for (int s = 0; s < 2; ++s) {
        // A system takes 20 bytes, the back bed starting 10 after the front. In each block bytes
        // 0-1 are the line, low byte first, byte 2 is the command, and the top bit of byte 4 is
        // value 15.
        uint8_t* front = rec + 20 * s;
        uint8_t* back = front + 10;
        if ((front[4] & 0x80) != 0 || (back[4] & 0x80) != 0) continue;
        uint8_t* bed = IsKnitCommand(front[2]) ? front : IsKnitCommand(back[2]) ? back : nullptr;
        if (bed == nullptr) continue;
        const uint8_t* line = DatImageRow(m_pDatImage, m_nWidth, bed[0] | (bed[1] << 8));
        if (line != nullptr && HasCodeF(line, m_nWidth) != 0) bed[4] |= 0x80;
    }
}

// The option rows are passed in because SetLateMarks calls this for stored records, when
// m_nSysOptRow may describe another pass.
void CCompile::WarnRackCollision(const uint8_t* rec, const int16_t* optRows) {
    // One colour value selected on both beds of a racking record.
    if ((rec[100] & 1) == 0) return;
    tagCNTLINE cnt;
    std::memcpy(&cnt, rec, sizeof(cnt));
    for (int s = 0; s < 2; ++s) {
        const tagCNTBED& f = cnt.bed[2 * s];
        const tagCNTBED& k = cnt.bed[2 * s + 1];
        // Colour 15 (the no-selection mark) and colour 0 take no part.
        const uint16_t u = static_cast<uint16_t>((f.wColor1 | f.wColor2) & (k.wColor1 | k.wColor2) & 0x7FFE);
        if (u == 0) continue;
        const uint16_t line = f.wLine != 0 ? f.wLine : k.wLine;
        const uint8_t* row = DatImageRow(m_pDatImage, m_nWidth, line);
        if (row == nullptr) continue;
        // Just the lowest shared colour is searched for: masks 0x0006 and 0x000C share 0x0004,
        // colour 2. A system therefore adds at most one warning.
        const int needle = LineHasThisColor(row, 1, m_nWidth, static_cast<uint8_t>(GetMinIndex(u) - 1), 1);
        if (needle != 0 && m_pWarnVct != nullptr) {
            const int src = CCheck::GetSrcLine(m_pOptRows, ZT_OPT::kSize, optRows[s] + 1);
            m_pWarnVct->push_back({static_cast<uint16_t>(needle), static_cast<uint16_t>(src), WARN_RACK_COLLISION});
        }
    }
}
