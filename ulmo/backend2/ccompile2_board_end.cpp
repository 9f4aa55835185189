#include <algorithm>
#include <vector>

#include "ulmo/backend2/board_record.h"
#include "ulmo/backend2/board_rows.h"
#include "ulmo/backend2/ccompile2.h"
#include "ulmo/backend2/waste_yarn.h"

namespace {

using Half = BoardRecord::Half;
using Row = std::vector<uint8_t>;
using ulmo::kCarrierRun;

constexpr uint8_t kEvenGap = 4;  // gap codes: even 1-based needles 4, odd ones 5
constexpr uint8_t kOddGap = 5;
constexpr int kLoopLine = 1;      // the first board-end row: the loops of every needle
constexpr int kWasteKnits = 6;    // K5-K10: the extra courses of a single waste yarn
constexpr uint8_t kFirstRecord = 128;
constexpr uint8_t kFirstAfterTurn = 160;

// The board end under construction. The records are copies of one template that knits
// the loops with the waste yarns; the gap courses add the gap codes to it.
class BoardEnd {
public:
    BoardEnd(CCompile2& e, int gapFirst, int gapLast, ulmo::WasteYarn waste)
        : e_(e), gap_(gapFirst >= 1 && gapLast >= gapFirst), w1_(waste.first), w2_(waste.second) {
        Row& first = e.m_EndPro.vLines[0].pRow1;
        classes_ = ulmo::LoopClasses::Of(first, 1, static_cast<int>(first.size()));
        // Alternate needles across the gap hold the two parts together.
        for (int n = gapFirst; gap_ && n <= std::min<int>(gapLast, static_cast<int>(first.size())); ++n) {
            first[n - 1] = n % 2 == 0 ? kEvenGap : kOddGap;
        }
        loops_ = first;
    }

    // Rows 2 and 3: the waste yarns run in from where they stood at the mark.
    void RunInRows();
    void TurnRecord();
    void MakeTemplate();
    // K1-K12: the waste yarns knit the loops and the gap, and go out with K12.
    void WasteCourses();
    // The other carriers in work go out in two records; false when none was in work.
    bool TakeOutOthers();
    void Close();

private:
    void FirstGap(BoardRecord& rec) const;
    void SecondGap(BoardRecord& rec) const;

    CCompile2& e_;
    ProgrammeBuilder out_{e_.m_EndPro};
    bool gap_;
    uint8_t w1_, w2_;  // w2_ 0: one waste yarn
    ulmo::LoopClasses classes_;
    Row loops_;  // the first row with its gap codes (the list grows while this runs)
    uint16_t loopLine_ = 0;
    BoardRecord tmpl_;
};

void BoardEnd::RunInRows() {
    for (const uint8_t c : {w1_, w2_}) {
        Row row = loops_;
        if (c != 0) ulmo::RunOverEmpty(row, std::max<int>(e_.m_StartSectPos[c - 1], 1), e_.m_nWidth, true);
        out_.PushRow(std::move(row));
    }
}

void BoardEnd::TurnRecord() {
    BoardRecord rec;
    rec.EmptyPassSpeed(e_.m_nNullSpeed, &e_.m_bLastParam[CCompile::kLastSpeed]);
    rec[107] = rec[119] = 1;
    rec[111] = kFirstAfterTurn;
    out_.Push(rec);
}

void BoardEnd::MakeTemplate() {
    const uint8_t density = CCPL::m_stDumu.bBoardEnd;
    loopLine_ = classes_.Any() ? kLoopLine : 0;
    const uint8_t front = classes_.FrontCodes() != 0 ? BoardRecord::kKnit : 0;
    const uint8_t back = classes_.BackCodes() != 0 ? BoardRecord::kKnit : 0;
    for (int system = 1; system <= (w2_ != 0 ? 2 : 1); ++system) {
        tmpl_.Knit(system, Half::kFront, loopLine_, classes_.FrontCodes(), front);
        tmpl_.Knit(system, Half::kBack, loopLine_, classes_.BackCodes(), back);
        tmpl_.Carry(system, system == 1 ? w1_ : w2_);
        tmpl_[system == 1 ? BoardRecord::kDensity1 : BoardRecord::kDensity2] = density;
    }
    tmpl_.Fill(93, 4, density);
    tmpl_[97] = 1;
    tmpl_[98] = 170;
    tmpl_[107] = tmpl_[108] = tmpl_[119] = 1;
    tmpl_[120] = 3;
}

// A single waste yarn knits the two halves of the gap in turn; two knit both at once.
void BoardEnd::FirstGap(BoardRecord& rec) const {
    if (!gap_) return;
    rec.AddCodes(1, Half::kFront, BoardRecord::Codes({kEvenGap}));
    if (w2_ != 0) rec.AddCodes(2, Half::kFront, BoardRecord::Codes({kOddGap}));
}

void BoardEnd::SecondGap(BoardRecord& rec) const {
    if (!gap_) return;
    rec.AddCodes(1, Half::kFront, BoardRecord::Codes({w2_ != 0 ? kEvenGap : kOddGap}));
    if (w2_ != 0) rec.AddCodes(2, Half::kFront, BoardRecord::Codes({kOddGap}));
}

void BoardEnd::WasteCourses() {
    BoardRecord k1 = tmpl_;
    for (const Half half : {Half::kFront, Half::kBack}) {
        k1.SetLine(1, half, kLoopLine + 1);
        if (w2_ != 0) k1.SetLine(2, half, kLoopLine + 2);
    }
    k1[111] = e_.m_EndPro.vRecords.empty() ? kFirstRecord : 0;
    FirstGap(k1);
    out_.Push(k1);
    for (int k = 2; k <= 4; ++k) {
        BoardRecord rec = tmpl_;
        k % 2 == 0 ? SecondGap(rec) : FirstGap(rec);
        out_.Push(rec);
    }
    if (w2_ == 0) {
        for (int k = 0; k < kWasteKnits; ++k) {
            BoardRecord rec = tmpl_;
            rec.AddCodes(1, Half::kFront, BoardRecord::Codes({k % 2 == 0 ? kEvenGap : kOddGap}));
            out_.Push(rec);
        }
    }
    BoardRecord k11 = tmpl_;
    FirstGap(k11);
    out_.Push(k11);
    BoardRecord k12 = tmpl_;
    k12[BoardRecord::kOperation1] = k12[BoardRecord::kOperation2] = BoardRecord::kTakeOut;
    SecondGap(k12);
    out_.Push(k12);
    for (const uint8_t c : {w1_, w2_}) e_.m_Gauze.SetGauzeIO(c, 2);
}

// Those that the design does not use (start position 0) go in record A, those that
// start at the left (1) in record B; carriers that start at the right stay.
bool BoardEnd::TakeOutOthers() {
    const uint8_t density = CCPL::m_stDumu.bBoardEnd;
    CGauze& gauze = e_.m_Gauze;
    Row takeOut(loops_.size(), 0);
    BoardRecord groups[2];
    int counts[2] = {0, 0};
    for (int c = 1; c <= 16; ++c) {
        const uint8_t carrier = static_cast<uint8_t>(c);
        const int start = gauze.GetGauzeSrcPos(carrier);
        if (gauze.IsGauzeOut(carrier) != 1 || (start != 0 && start != 1)) continue;
        BoardRecord& rec = groups[start];
        const int system = counts[start]++ < 2 ? 1 : 2;
        rec.Knit(system, Half::kFront, 0, BoardRecord::Codes({kCarrierRun}));
        rec.Carry(system, carrier);
        rec[system == 1 ? BoardRecord::kOperation1 : BoardRecord::kOperation2] = BoardRecord::kTakeOut;
        rec[system == 1 ? BoardRecord::kDensity1 : BoardRecord::kDensity2] = density;
        gauze.SetGauzeIO(carrier, 2);
        const int at = gauze.GetGauzePos(carrier);
        if (at >= 1 && at <= static_cast<int>(takeOut.size())) takeOut[at - 1] = kCarrierRun;
    }
    if (counts[0] + counts[1] == 0) return false;

    const uint16_t line = out_.PushRow(std::move(takeOut));
    for (int g = 0; g < 2; ++g) {
        BoardRecord& rec = groups[g];
        rec[98] = 170;
        if (counts[g] == 0) {
            const uint8_t one[4] = {1, 1, 1, 1};
            rec.EmptyPassSpeed(e_.m_nNullSpeed, one);
            rec[107] = rec[119] = 1;
        } else {
            rec.SetLine(1, Half::kFront, line);
            rec.SetLine(1, Half::kBack, g == 0 ? loopLine_ : line);
            if (counts[g] > 2) {
                rec.SetLine(2, Half::kFront, line);
                rec.SetLine(2, Half::kBack, line);
            }
            rec.Fill(93, 4, density);
            for (const int at : {97, 107, 108, 119, 120}) rec[at] = 1;
        }
        if (g == 1) rec[105] = 2;
        out_.Push(rec);
    }
    return true;
}

// Two passes without yarn over the loops end the programme.
void BoardEnd::Close() {
    BoardRecord z = tmpl_;
    std::copy_n(z.bytes.begin(), BoardRecord::kSystemBytes, z.bytes.begin() + BoardRecord::kSystemBytes);
    for (const int at : {80, 81, 83, 84}) z[at] = 0;
    z[BoardRecord::kDensity2] = z[BoardRecord::kDensity1];
    if (gap_) {
        for (int system = 1; system <= 2; ++system) {
            z.AddCodes(system, Half::kFront, BoardRecord::Codes({kEvenGap, kOddGap}));
        }
    }
    BoardRecord z1 = z;
    z1[110] = 1;
    out_.Push(z1);
    for (int c = 1; c <= 16; ++c) {
        const uint8_t carrier = static_cast<uint8_t>(c);
        if ((e_.m_nStartGauze & CCPL::GetMaskFromGauze(c)) != 0 && e_.m_Gauze.GetGauzeSrcDrt(carrier) == 1) {
            z[105] = 4;
            z[110] = 2;
            break;
        }
    }
    z[116] = 3;
    out_.Push(z);
}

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
    BoardEnd board(*this, gapFirst, gapLast, waste);
    board.RunInRows();
    if (m_bDirection == 1) board.TurnRecord();
    board.MakeTemplate();
    board.WasteCourses();
    // Without other carriers K12 carries the switch that the take-out records would.
    if (!board.TakeOutOthers()) m_EndPro.vRecords.back()[105] = 2;
    board.Close();
}
