#include <algorithm>
#include <vector>

#include "ulmo/backend2/board_record.h"
#include "ulmo/backend2/board_rows.h"
#include "ulmo/backend2/ccompile2.h"
#include "ulmo/backend2/waste_yarn.h"

namespace {

using Half = BoardRecord::Half;
using Row = std::vector<uint8_t>;

constexpr uint8_t kEvenGap = 4;  // gap codes: even 1-based needles 4, odd ones 5
constexpr uint8_t kOddGap = 5;
constexpr int kLoopLine = 1;      // the first board-end row: the loops of every needle
constexpr int kWasteKnits = 6;    // K5-K10: the extra courses of a single waste yarn
constexpr uint8_t kFirstRecord = 128;
constexpr uint8_t kFirstAfterTurn = 160;

}  // namespace

void CCompile2::Auto2GauzeBoardEnd(int gapFirst, int gapLast) {
    // The programme grows from the first board-end row, made once by the control walk.
    if (m_EndPro.vLines.size() != 1 || !m_EndPro.vRecords.empty()) return;
    ulmo::WasteYarn waste = ulmo::TailYarnCarriers(m_wTailYarn);
    const auto inStart = [&](uint8_t c) { return c != 0 && (m_nStartGauze & GetMaskFromGauze(c)) != 0; };
    if (!inStart(waste.first)) {
        waste.first = inStart(waste.second) ? waste.second : GetFirstGauzeOfCloth(m_pOptRows, m_nHeight);
        waste.second = 0;
    } else if (!inStart(waste.second)) {
        waste.second = 0;
    }
    const uint8_t w1 = waste.first, w2 = waste.second;
    const uint8_t density = m_stDumu.bBoardEnd;

    Row& first = m_EndPro.vLines[0].pRow1;
    const ulmo::LoopClasses classes = ulmo::LoopClasses::Of(first, 1, static_cast<int>(first.size()));
    const bool gap = gapFirst >= 1 && gapLast >= gapFirst;
    if (gap) {
        // Alternate needles across the gap hold the two parts together.
        for (int n = gapFirst; n <= std::min<int>(gapLast, static_cast<int>(first.size())); ++n) {
            first[n - 1] = n % 2 == 0 ? kEvenGap : kOddGap;
        }
    }
    const Row loops = first;  // the list grows below
    const auto pushRow = [&](Row row) {
        tagLINEDATA line;
        line.pRow1 = std::move(row);
        m_EndPro.vLines.push_back(std::move(line));
        return static_cast<uint16_t>(m_EndPro.vLines.size());
    };
    for (const uint8_t c : {w1, w2}) {
        Row row = loops;
        if (c != 0) ulmo::RunOverEmpty(row, std::max<int>(m_StartSectPos[c - 1], 1), m_nWidth, true);
        pushRow(std::move(row));
    }
    const auto push = [&](const BoardRecord& rec) { m_EndPro.vRecords.push_back(rec.bytes); };

    const bool turn = m_bDirection == 1;
    if (turn) {
        BoardRecord rec;
        rec.EmptyPassSpeed(m_nNullSpeed, &m_bLastParam[kLastSpeed]);
        rec[107] = rec[119] = 1;
        rec[111] = kFirstAfterTurn;
        push(rec);
    }

    BoardRecord tmpl;
    const uint16_t loopLine = classes.Any() ? kLoopLine : 0;
    const uint8_t frontCommand = classes.FrontCodes() != 0 ? BoardRecord::kKnit : 0;
    const uint8_t backCommand = classes.BackCodes() != 0 ? BoardRecord::kKnit : 0;
    for (int system = 1; system <= (w2 != 0 ? 2 : 1); ++system) {
        tmpl.Knit(system, Half::kFront, loopLine, classes.FrontCodes(), frontCommand);
        tmpl.Knit(system, Half::kBack, loopLine, classes.BackCodes(), backCommand);
        tmpl.Carry(system, system == 1 ? w1 : w2);
        tmpl[system == 1 ? BoardRecord::kDensity1 : BoardRecord::kDensity2] = density;
    }
    tmpl.Fill(93, 4, density);
    tmpl[97] = 1;
    tmpl[98] = 170;
    tmpl[107] = tmpl[108] = tmpl[119] = 1;
    tmpl[120] = 3;

    // Gap courses: a single waste yarn knits the two halves of the gap in turn, two
    // knit both at once.
    const uint16_t even = BoardRecord::Codes({kEvenGap}), odd = BoardRecord::Codes({kOddGap});
    const auto firstGap = [&](BoardRecord& rec) {
        if (!gap) return;
        rec.AddCodes(1, Half::kFront, even);
        if (w2 != 0) rec.AddCodes(2, Half::kFront, odd);
    };
    const auto secondGap = [&](BoardRecord& rec) {
        if (!gap) return;
        rec.AddCodes(1, Half::kFront, w2 != 0 ? even : odd);
        if (w2 != 0) rec.AddCodes(2, Half::kFront, odd);
    };
    BoardRecord k1 = tmpl;
    for (const Half half : {Half::kFront, Half::kBack}) {
        k1.SetLine(1, half, kLoopLine + 1);
        if (w2 != 0) k1.SetLine(2, half, kLoopLine + 2);
    }
    k1[111] = turn ? 0 : kFirstRecord;
    firstGap(k1);
    push(k1);
    for (int k = 2; k <= 4; ++k) {
        BoardRecord rec = tmpl;
        k % 2 == 0 ? secondGap(rec) : firstGap(rec);
        push(rec);
    }
    if (w2 == 0) {
        for (int k = 0; k < kWasteKnits; ++k) {
            BoardRecord rec = tmpl;
            rec.AddCodes(1, Half::kFront, k % 2 == 0 ? even : odd);
            push(rec);
        }
    }
    BoardRecord k11 = tmpl;
    firstGap(k11);
    push(k11);
    BoardRecord k12 = tmpl;
    k12[BoardRecord::kOperation1] = k12[BoardRecord::kOperation2] = BoardRecord::kTakeOut;
    secondGap(k12);
    push(k12);
    for (const uint8_t c : {w1, w2}) m_Gauze.SetGauzeIO(c, 2);

    // The other carriers in work go out together: those that the design does not use
    // (start position 0) in record A, those that start at the left (1) in record B.
    Row takeOut(loops.size(), 0);
    BoardRecord groups[2];
    int counts[2] = {0, 0};
    for (int c = 1; c <= 16; ++c) {
        const uint8_t carrier = static_cast<uint8_t>(c);
        const int start = m_Gauze.GetGauzeSrcPos(carrier);
        if (m_Gauze.IsGauzeOut(carrier) != 1 || (start != 0 && start != 1)) continue;
        BoardRecord& rec = groups[start];
        const int system = counts[start]++ < 2 ? 1 : 2;
        rec.Knit(system, Half::kFront, 0, BoardRecord::Codes({ulmo::kCarrierRun}));
        rec.Carry(system, carrier);
        rec[system == 1 ? BoardRecord::kOperation1 : BoardRecord::kOperation2] = BoardRecord::kTakeOut;
        rec[system == 1 ? BoardRecord::kDensity1 : BoardRecord::kDensity2] = density;
        m_Gauze.SetGauzeIO(carrier, 2);
        const int at = m_Gauze.GetGauzePos(carrier);
        if (at >= 1 && at <= static_cast<int>(takeOut.size())) takeOut[at - 1] = ulmo::kCarrierRun;
    }
    if (counts[0] + counts[1] == 0) {
        m_EndPro.vRecords.back()[105] = 2;
    } else {
        const uint16_t takeOutLine = pushRow(std::move(takeOut));
        for (int g = 0; g < 2; ++g) {
            BoardRecord& rec = groups[g];
            rec[98] = 170;
            if (counts[g] == 0) {
                const uint8_t one[4] = {1, 1, 1, 1};
                rec.EmptyPassSpeed(m_nNullSpeed, one);
                rec[107] = rec[119] = 1;
            } else {
                rec.SetLine(1, Half::kFront, takeOutLine);
                rec.SetLine(1, Half::kBack, g == 0 ? loopLine : takeOutLine);
                if (counts[g] > 2) {
                    rec.SetLine(2, Half::kFront, takeOutLine);
                    rec.SetLine(2, Half::kBack, takeOutLine);
                }
                rec.Fill(93, 4, density);
                for (const int at : {97, 107, 108, 119, 120}) rec[at] = 1;
            }
            if (g == 1) rec[105] = 2;
            push(rec);
        }
    }

    // Two passes without yarn over the loops close the programme.
    BoardRecord z = tmpl;
    std::copy_n(z.bytes.begin(), BoardRecord::kSystemBytes, z.bytes.begin() + BoardRecord::kSystemBytes);
    for (const int at : {80, 81, 83, 84}) z[at] = 0;
    z[BoardRecord::kDensity2] = z[BoardRecord::kDensity1];
    if (gap) {
        for (int system = 1; system <= 2; ++system)
            z.AddCodes(system, Half::kFront, static_cast<uint16_t>(even | odd));
    }
    BoardRecord z1 = z;
    z1[110] = 1;
    push(z1);
    for (int c = 1; c <= 16; ++c) {
        if ((m_nStartGauze & GetMaskFromGauze(c)) != 0 && m_Gauze.GetGauzeSrcDrt(static_cast<uint8_t>(c)) == 1) {
            z[105] = 4;
            z[110] = 2;
            break;
        }
    }
    z[116] = 3;
    push(z);
}
