#include <algorithm>
#include <vector>

#include "ulmo/backend2/board_record.h"
#include "ulmo/backend2/board_rows.h"
#include "ulmo/backend2/ccompile2.h"
#include "ulmo/backend2/waste_yarn.h"
#include "ulmo/model/ccheck.h"
#include "ulmo/model/row_stride.h"

namespace {

using Row = std::vector<uint8_t>;
using Half = BoardRecord::Half;

constexpr uint8_t kFrontCast = 4;  // cast-on codes of the start rows
constexpr uint8_t kBackCast = 5;
constexpr uint8_t kTieFirst = 7;   // alternate tie codes beside a zone
constexpr uint8_t kTieSecond = 6;
constexpr uint8_t kRun = ulmo::kCarrierRun;
constexpr int kZone = 30;          // needles of a tie-in zone
constexpr int kTieReach = 40;      // needles the alternate ties reach from the edge
constexpr int kLateUse = 41;       // a carrier first used from this row on runs out
constexpr int kStartLine = 1;      // S1, the cast-on row
constexpr int kRightWaste = 3;     // S3 and S5: the waste yarn's rows beside each zone
constexpr int kLeftWaste = 5;
// Main records that carry the start board's switch byte 106, and the one that carries
// bytes 105 and 110; the last two only when a carrier starts at the right.
constexpr int kSwitchRecords[4] = {23, 25, 27, 29};
constexpr int kClampRecord = 129;

// The start programme under construction: rows and records in the order the machine
// knits them, and the parameter bytes that each record carries on to the next.
class StartBoard {
public:
    StartBoard(CCompile2& e, int marked, uint8_t wasteYarn) : e_(e), marked_(marked), w1_(wasteYarn) {}

    // Start rows 1-5 from the 1-based first knitting row; false when the cast-on row
    // is empty (the programme is that row alone).
    bool MakeStartRows(int firstKnitRow);
    void FirstRecord();
    // Marks the start board's switches in the main records; returns the carriers they
    // carry, bit 16 - c for carrier c.
    uint16_t PatchMainRecords(bool rightStart);
    void BringIn(const std::vector<uint8_t>& carriers, bool right);
    // The waste yarn over the cast-on row between and after the carrier lists.
    void MiddleRecord(uint8_t front, uint8_t back) { Push(WasteRecord(kStartLine, front, back)); }
    void LastRecord();

private:
    int Width() const { return e_.m_nWidth; }
    uint16_t PushRow(Row row) { return out_.PushRow(std::move(row)); }
    void Push(const BoardRecord& rec) { out_.Push(rec); }
    // The tie-in (offset (c + 1) mod 8) or run-out (offset (c - 1) mod 8) row of the
    // carrier in its zone; the run-out row also runs the carrier out to where it knits.
    Row TieRow(uint8_t carrier, bool right, bool runOut) const;
    // The needle a carrier runs out to beside the knitting (right or left of it); 0
    // when it knits within the first rows and needs no run.
    int RunOutEnd(uint8_t carrier, bool right) const;
    void CarrierRecord(uint8_t c1, uint8_t c2, bool right, bool runOut);
    void EmptyPass();
    void WastePass(int line, uint16_t front, uint16_t back);
    BoardRecord WasteRecord(uint16_t line, uint8_t front, uint8_t back);

    CCompile2& e_;
    ProgrammeBuilder out_{e_.m_StartPro};
    int marked_;
    uint8_t w1_;  // the waste yarn
    int left_ = 0, right_ = 0;          // first and last cast-on needle, 1-based
    int rightZone_ = 0, leftZone_ = 0;  // first needle of the right zone, last of the left
    Row s1_;
    BoardRecord params_;
};

bool StartBoard::MakeStartRows(int firstKnitRow) {
    const uint8_t* design = e_.m_pPlane[0] + static_cast<size_t>(firstKnitRow - 1) * ulmo::RowStride(Width());
    s1_.assign(static_cast<size_t>(Width()), 0);
    for (int n = 0; n < Width(); ++n) {
        if (design[n] == 1 || design[n] == 8) s1_[n] = kFrontCast;
        if (design[n] == 2 || design[n] == 9) s1_[n] = kBackCast;
    }
    left_ = CCheck::GetLeftStart(s1_.data(), 1, Width());
    right_ = CCheck::GetRghtEnd(s1_.data(), 1, Width());
    PushRow(s1_);
    if (left_ > right_) return false;
    rightZone_ = std::max(left_, right_ - (kZone - 1));
    leftZone_ = std::min(right_, left_ + (kZone - 1));

    Row s2(s1_.size(), 0), s3(s1_.size(), 0), s4(s1_.size(), 0), s5(s1_.size(), 0);
    for (int n = rightZone_; n <= right_; ++n) s2[n - 1] = kRun, s3[n - 1] = s1_[n - 1];
    for (int n = left_; n <= leftZone_; ++n) s4[n - 1] = kRun, s5[n - 1] = s1_[n - 1];
    // Alternate ties beyond each zone hold the cast-on while the carriers come in.
    uint8_t tie = s1_[rightZone_ - 1] == kFrontCast ? kTieFirst : kTieSecond;
    for (int n = rightZone_ - 1; n >= std::max(left_, right_ - (kTieReach - 1)); --n) {
        s3[n - 1] = tie;
        tie = tie == kTieFirst ? kTieSecond : kTieFirst;
    }
    tie = s1_[leftZone_ - 1] == kFrontCast ? kTieFirst : kTieSecond;
    for (int n = leftZone_ + 1; n <= std::min(right_, left_ + (kTieReach - 1)); ++n) {
        s5[n - 1] = tie;
        tie = tie == kTieFirst ? kTieSecond : kTieFirst;
    }
    for (Row* row : {&s2, &s3, &s4, &s5}) PushRow(std::move(*row));
    return true;
}

void StartBoard::FirstRecord() {
    params_.Fill(92, 6, 1);
    params_[98] = 170;
    for (const int at : {107, 108, 119, 120}) params_[at] = 1;
    BoardRecord rec = params_;
    rec[111] = 128;
    rec.Knit(1, Half::kFront, kStartLine, BoardRecord::Codes({kFrontCast}));
    rec.Knit(1, Half::kBack, kStartLine, BoardRecord::Codes({kBackCast}));
    rec.Carry(1, w1_);
    rec[BoardRecord::kOperation1] = BoardRecord::kBringIn;
    Push(rec);
}

uint16_t StartBoard::PatchMainRecords(bool rightStart) {
    uint16_t carriers = 0;
    for (tagCNTLIST* node = e_.m_pConList.Head(); node != nullptr; node = node->pNext) {
        for (const int at : {80, 83, 86, 89}) {
            carriers = static_cast<uint16_t>(carriers | node->bRecord[at] | (node->bRecord[at + 1] << 8));
        }
        for (int k = 0; k < 4; ++k) {
            if (node->nNumber == kSwitchRecords[k] && (k < 2 || rightStart)) node->bRecord[106] = static_cast<uint8_t>(1u << k);
        }
        if (node->nNumber == kClampRecord) node->bRecord[105] = node->bRecord[110] = 1;
    }
    return carriers;
}

int StartBoard::RunOutEnd(uint8_t carrier, bool right) const {
    const int v = e_.GetNextRowForGauzeUsed(carrier, 1, marked_ + 1, 1);
    if (v >= 1 && v < kLateUse) return 0;
    const int last = v > 0 ? v : v < 0 ? -v : marked_ + 1;
    const int distance = v > 0 ? e_.m_nAutoGauze[1] : v < 0 ? e_.m_nAutoGauze[3] : e_.m_nAutoGauze[2];
    if (right) return std::min(Width(), CCheck::GetMostRghtPos(e_.m_pPlane[0], Width(), 1, last) + distance);
    return std::max(1, CCheck::GetMostLeftPos(e_.m_pPlane[0], Width(), 1, last) - distance);
}

Row StartBoard::TieRow(uint8_t carrier, bool right, bool runOut) const {
    Row row(s1_.size(), 0);
    const int first = right ? rightZone_ : left_, last = right ? right_ : leftZone_;
    for (int n = first; n <= last; ++n) row[n - 1] = kRun;
    const int d = (runOut ? carrier - 1 : carrier + 1) % 8;
    const uint8_t even = d > 3 ? kBackCast : kFrontCast, odd = d > 3 ? kFrontCast : kBackCast;
    const int step = right ? -8 : 8, from = right ? right_ - d : left_ + d;
    for (int half = 0; half < 2; ++half) {
        for (int n = from + (right ? -4 : 4) * half; n >= first && n <= last; n += step) {
            row[n - 1] = half == 0 ? even : odd;
        }
    }
    if (runOut) {
        if (const int end = RunOutEnd(carrier, right); end != 0) {
            const int a = right ? right_ + 1 : end, b = right ? end : left_ - 1;
            for (int n = a; n <= b; ++n) row[n - 1] = kRun;
        }
    }
    return row;
}

void StartBoard::CarrierRecord(uint8_t c1, uint8_t c2, bool right, bool runOut) {
    const uint16_t line1 = PushRow(TieRow(c1, right, runOut));
    params_[BoardRecord::kDensity1] = params_[BoardRecord::kDensity2] = CCPL::m_stDumu.bFull;
    BoardRecord rec = params_;
    const auto carry = [&](int system, uint16_t line, uint8_t c) {
        rec.Knit(system, Half::kFront, line, BoardRecord::Codes({kFrontCast, kRun}));
        rec.Knit(system, Half::kBack, line, BoardRecord::Codes({kBackCast}));
        rec.Carry(system, c);
        if (!runOut) rec[system == 1 ? BoardRecord::kOperation1 : BoardRecord::kOperation2] = BoardRecord::kBringIn;
    };
    carry(1, line1, c1);
    if (c2 != 0) {
        carry(2, PushRow(TieRow(c2, right, runOut)), c2);
    } else {
        // Alone, the carrier shares its record with the waste yarn beside the zone.
        const bool backFirst = right != runOut;
        const uint16_t line = right ? kRightWaste : kLeftWaste;
        rec.Knit(2, Half::kFront, line, BoardRecord::Codes({backFirst ? kBackCast : kFrontCast}));
        rec.Knit(2, Half::kBack, line, BoardRecord::Codes({backFirst ? kFrontCast : kBackCast}));
        rec.Carry(2, w1_);
    }
    Push(rec);
}

void StartBoard::EmptyPass() {
    params_[BoardRecord::kDensity1] = params_[BoardRecord::kDensity2] = 0;
    params_.Fill(93, 4, e_.m_nNullSpeed != 0 ? e_.m_nNullSpeed : 1);
    Push(params_);
}

void StartBoard::WastePass(int line, uint16_t front, uint16_t back) {
    params_[BoardRecord::kDensity1] = CCPL::m_stDumu.bFull;
    params_.Fill(93, 4, 1);
    params_[BoardRecord::kDensity2] = 0;
    BoardRecord rec = params_;
    rec.Knit(1, Half::kFront, static_cast<uint16_t>(line), front);
    rec.Knit(1, Half::kBack, static_cast<uint16_t>(line), back);
    rec.Carry(1, w1_);
    Push(rec);
}

void StartBoard::BringIn(const std::vector<uint8_t>& carriers, bool right) {
    const int line = right ? kRightWaste : kLeftWaste;
    // The waste yarn knits the other bed first on the left, mirroring the right.
    const uint16_t tieFront = BoardRecord::Codes({right ? kBackCast : kFrontCast});
    const uint16_t tieBack = BoardRecord::Codes({right ? kFrontCast : kBackCast});
    for (size_t k = 0; k < carriers.size(); k += 2) {
        const uint8_t c1 = carriers[k], c2 = k + 1 < carriers.size() ? carriers[k + 1] : 0;
        CarrierRecord(c1, c2, right, false);
        if (c2 != 0) EmptyPass(), WastePass(line, tieFront, tieBack);
        CarrierRecord(c1, c2, right, true);
        if (c2 != 0) EmptyPass(), WastePass(line, tieBack, tieFront);
        if (k + 2 < carriers.size()) {
            const uint16_t a = BoardRecord::Codes({kFrontCast, kTieSecond});
            const uint16_t b = BoardRecord::Codes({kBackCast, kTieFirst});
            WastePass(line, a, b);
            WastePass(line, b, a);
        }
    }
}

BoardRecord StartBoard::WasteRecord(uint16_t line, uint8_t front, uint8_t back) {
    params_[BoardRecord::kDensity1] = 1;
    params_.Fill(93, 5, 1);
    params_[BoardRecord::kDensity2] = 0;
    for (const int at : {107, 108, 119, 120}) params_[at] = 1;
    BoardRecord rec = params_;
    rec.Knit(1, Half::kFront, line, BoardRecord::Codes({front}));
    rec.Knit(1, Half::kBack, line, BoardRecord::Codes({back}));
    rec.Carry(1, w1_);
    return rec;
}

// The cast-on row once more, with the waste yarn run out to the left of the knitting.
void StartBoard::LastRecord() {
    Row row = s1_;
    if (const int start = RunOutEnd(w1_, false); start != 0) {
        for (int n = start; n < left_; ++n) row[n - 1] = kRun;
    }
    BoardRecord rec = WasteRecord(PushRow(std::move(row)), kBackCast, kFrontCast);
    rec[116] = 1;
    Push(rec);
}

}  // namespace

void CCompile2::AutoBoardStart(uint16_t extraCarriers, int markedRow) {
    if (m_nFirstKnitRow == 0 || !m_StartPro.vLines.empty()) return;
    const ulmo::WasteYarn waste =
        ulmo::StartBoardWasteYarn(m_wTailYarn, m_nStartGauze, GetFirstGauzeOfCloth(m_pOptRows, m_nHeight));
    const auto inStart = [&](uint8_t c) { return c != 0 && (m_nStartGauze & GetMaskFromGauze(c)) != 0; };
    StartBoard board(*this, markedRow, waste.first);
    if (!board.MakeStartRows(m_nFirstKnitRow)) return;
    board.FirstRecord();

    // Carriers in record order: bit 16 - c for carrier c.
    const auto recordBit = [](int c) { return static_cast<uint16_t>(1u << (16 - c)); };
    bool rightStart = false;
    for (int c = 1; c <= 16; ++c) {
        const bool named = inStart(static_cast<uint8_t>(c)) || (extraCarriers & recordBit(c)) != 0;
        if (named && m_Gauze.GetGauzeSrcDrt(static_cast<uint8_t>(c)) == 1) rightStart = true;
    }
    uint16_t carriers = static_cast<uint16_t>(board.PatchMainRecords(rightStart) | extraCarriers);
    if (inStart(waste.second)) carriers |= recordBit(waste.second);
    if (ulmo::IsValidGauze(waste.first)) carriers &= static_cast<uint16_t>(~recordBit(waste.first));
    std::vector<uint8_t> rightList, leftList;
    for (int c = 1; c <= 16; ++c) {
        if ((carriers & recordBit(c)) == 0) continue;
        (m_Gauze.GetGauzeSrcDrt(static_cast<uint8_t>(c)) == 1 ? rightList : leftList).push_back(static_cast<uint8_t>(c));
    }
    board.BringIn(rightList, true);
    board.MiddleRecord(kBackCast, kFrontCast);
    board.BringIn(leftList, false);
    board.MiddleRecord(kFrontCast, kBackCast);
    board.LastRecord();
}
