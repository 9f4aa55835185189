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
using ulmo::LoopClasses;

constexpr uint8_t kRightPartFirst = 12;  // the right part's waste-yarn carriers
constexpr uint8_t kRightPartSecond = 15;
constexpr uint8_t kPartDensity = 2;      // density and speed bytes of the part courses
constexpr int kGroupSize = 4;            // carriers taken out by one record
constexpr int kNeckReach = 5;            // needles the neck carriers step into the gap
constexpr int kNeckClear = 11;

// The neck board end under construction: rows and records in knitting order.
class NeckBoardEnd {
public:
    // firstFlag: byte 111 of the first record made.
    NeckBoardEnd(CCompile2& e, int gapFirst, int gapLast, uint8_t firstFlag)
        : e_(e), gapFirst_(gapFirst), gapLast_(gapLast), loops_(e.m_EndPro.vLines[0].pRow1),
          firstFlag_(firstFlag) {
        const int width = static_cast<int>(loops_.size());
        left_ = LoopClasses::Of(loops_, 1, gapFirst);
        right_ = LoopClasses::Of(loops_, gapFirst + 1, width);
        for (int n = width; n >= 1 && lastLoop_ == 0; --n) {
            if (loops_[n - 1] != 0) lastLoop_ = n;
        }
    }

    int Width() const { return static_cast<int>(loops_.size()); }
    // A zero row with the first row's loops on the left part (needles 1 to gap-first)
    // or on the right part (the needles after it).
    Row PartRow(bool right) const {
        Row row(loops_.size(), 0);
        for (int n = 1; n <= Width(); ++n) {
            if ((n > gapFirst_) == right) row[n - 1] = loops_[n - 1];
        }
        return row;
    }
    uint16_t PushRow(Row row) { return out_.PushRow(std::move(row)); }
    // The first record made carries byte 111; later ones 0.
    void Push(BoardRecord rec) {
        if (firstFlag_ != 0 && rec[111] == 0) rec[111] = firstFlag_;
        firstFlag_ = 0;
        out_.Push(rec);
    }
    // The system knits the line with the part's masks: the front half always knits
    // when frontKnits is set, else only for front loops; extra codes join the front.
    static void KnitPart(BoardRecord& rec, int system, uint16_t line, const LoopClasses& part,
                         bool frontKnits, uint16_t extra = 0) {
        const uint16_t front = static_cast<uint16_t>(part.FrontCodes() | extra);
        rec.Knit(system, Half::kFront, line, front, frontKnits || part.FrontCodes() != 0 ? BoardRecord::kKnit : 0);
        rec.Knit(system, Half::kBack, line, part.BackCodes(), part.BackCodes() != 0 ? BoardRecord::kKnit : 0);
    }
    // An empty pass at the empty-pass speed, or at the engine's current speed values;
    // the neck records always run at the current values.
    BoardRecord EmptyPass(bool current = false) const {
        BoardRecord rec;
        rec.EmptyPassSpeed(current ? 0 : e_.m_nNullSpeed, &e_.m_bLastParam[CCompile::kLastSpeed]);
        rec[107] = rec[119] = 1;
        return rec;
    }
    uint8_t Density() const { return e_.m_bLastParam[CCompile::kLastDumu]; }

    void NeckRecords(uint8_t n, uint8_t m);
    // Two carriers knit six courses over one part and go out with the last.
    void PartCourses(bool right, uint8_t c1, uint8_t c2, int16_t pos1, int16_t pos2);
    // The carriers still in work go out four to a record.
    void TakeOutOthers();
    void Close();

private:
    CCompile2& e_;
    ProgrammeBuilder out_{e_.m_EndPro};
    int gapFirst_, gapLast_;
    Row loops_;  // the first board-end row (the list grows while this runs)
    LoopClasses left_, right_;
    int lastLoop_ = 0;
    uint8_t firstFlag_ = 0;
};

void NeckBoardEnd::NeckRecords(uint8_t n, uint8_t m) {
    const bool nAtRight = e_.m_StartSectDrt[n - 1] != 0;
    const int clear = std::max(gapLast_ - kNeckReach, gapFirst_ + kNeckClear);
    // System 2 repeats system 1's first commands as its second ones.
    const auto copyCommands = [](BoardRecord& rec) {
        rec[26] = rec[2];
        rec[36] = rec[12];
    };
    BoardRecord na = EmptyPass(true);
    BoardRecord nb = na;
    if (nAtRight) {
        Row row = PartRow(true);
        ulmo::RunOverEmpty(row, std::min<int>(e_.m_StartSectPos[n - 1], Width()), lastLoop_ + 1, false);
        for (int k = clear; k <= gapLast_; ++k) {
            if (k >= 1 && k <= Width()) row[k - 1] = kCarrierRun;
        }
        KnitPart(na, 1, PushRow(std::move(row)), right_, true, BoardRecord::Codes({kCarrierRun}));
        na.Carry(1, n);
        na[BoardRecord::kDensity1] = Density();
    }
    KnitPart(na, 2, PushRow(PartRow(false)), left_, false);
    na.Carry(2, m);
    na[BoardRecord::kDensity2] = Density();
    na[98] = 170;
    copyCommands(na);
    Push(na);

    if (nAtRight) {
        Row row(loops_.size(), 0);
        if (clear >= 1 && clear <= Width()) row[clear - 1] = kCarrierRun;
        nb.Knit(1, Half::kFront, PushRow(std::move(row)), BoardRecord::Codes({kCarrierRun}));
        nb.Carry(1, n);
        nb[BoardRecord::kDensity1] = Density();
        e_.m_StartSectPos[n - 1] = static_cast<int16_t>(clear);
    }
    Row row = PartRow(false);
    for (int k = gapFirst_; k <= std::min(gapFirst_ + kNeckReach, gapLast_); ++k) {
        if (k >= 1 && k <= Width()) row[k - 1] = kCarrierRun;
    }
    KnitPart(nb, 2, PushRow(std::move(row)), left_, true, BoardRecord::Codes({kCarrierRun}));
    nb.Carry(2, m);
    nb[98] = 170;
    nb[BoardRecord::kDensity2] = Density();
    e_.m_StartSectPos[m - 1] = static_cast<int16_t>(std::min(gapFirst_ + kNeckReach, Width()));
    copyCommands(nb);
    Push(nb);
}

void NeckBoardEnd::PartCourses(bool right, uint8_t c1, uint8_t c2, int16_t pos1, int16_t pos2) {
    const LoopClasses& part = right ? right_ : left_;
    const auto runIn = [&](int16_t pos) {
        Row row = PartRow(right);
        if (right) {
            ulmo::RunOverEmpty(row, std::min<int>(pos, Width()), gapLast_ + 1, false);
        } else {
            ulmo::RunOverEmpty(row, std::max<int>(pos, 1), gapFirst_, true);
        }
        return PushRow(std::move(row));
    };
    const uint16_t line1 = runIn(pos1), line2 = runIn(pos2);
    BoardRecord rec;
    rec.Fill(92, 5, kPartDensity);
    rec[BoardRecord::kDensity2] = kPartDensity;
    rec[107] = rec[119] = 1;
    if (right) rec[98] = 170;
    rec.Carry(1, c1);
    rec.Carry(2, c2);
    BoardRecord first = rec;
    KnitPart(first, 1, line1, part, true, BoardRecord::Codes({kCarrierRun}));
    KnitPart(first, 2, line2, part, true, BoardRecord::Codes({kCarrierRun}));
    Push(first);
    uint16_t plain = PushRow(PartRow(right));
    for (int k = 2; k <= 6; ++k) {
        if (k == 3) plain = PushRow(PartRow(right));
        BoardRecord course = rec;
        KnitPart(course, 1, plain, part, true);
        KnitPart(course, 2, plain, part, false);
        if (k == 6) {
            course[BoardRecord::kOperation1] = course[BoardRecord::kOperation2] = BoardRecord::kTakeOut;
            e_.m_Gauze.SetGauzeIO(c1, 2);
            e_.m_Gauze.SetGauzeIO(c2, 2);
        }
        Push(course);
    }
}

void NeckBoardEnd::TakeOutOthers() {
    int wanted = 1, inGroup = 0;
    uint16_t line = 0;
    BoardRecord group;
    for (int c = 1; c <= 16; ++c) {
        const uint8_t carrier = static_cast<uint8_t>(c);
        if (e_.m_Gauze.IsGauzeOut(carrier) != 1 || e_.m_Gauze.GetGauzeSrcPos(carrier) != wanted) continue;
        if (inGroup == 0) {
            group = BoardRecord{};
            group[98] = 170;
            group.Fill(93, 4, kPartDensity);
            group[107] = group[119] = 1;
        }
        // Two carriers share a system and its row.
        if (inGroup % 2 == 0) line = PushRow(Row(loops_.size(), 0));
        const int16_t at = e_.m_StartSectPos[c - 1];
        if (at >= 1 && at <= Width()) e_.m_EndPro.vLines[line - 1].pRow1[at - 1] = kCarrierRun;
        const int system = inGroup < 2 ? 1 : 2;
        group.Knit(system, Half::kFront, line, BoardRecord::Codes({kCarrierRun}));
        group.SetLine(system, Half::kBack, line);
        group.Carry(system, carrier);
        group[system == 1 ? BoardRecord::kOperation1 : BoardRecord::kOperation2] = BoardRecord::kTakeOut;
        group[system == 1 ? BoardRecord::kDensity1 : BoardRecord::kDensity2] = Density();
        e_.m_Gauze.SetGauzeIO(carrier, 2);
        if (++inGroup == kGroupSize) {
            Push(group);
            inGroup = 0;
            wanted = 1 - wanted;
        }
    }
    if (inGroup != 0) {
        Push(group);
        wanted = 1 - wanted;
    }
    // The switch bytes of the last two records tell the machine where the carriage
    // ends; from the right an empty pass brings it back.
    auto& records = e_.m_EndPro.vRecords;
    const size_t last = records.size() - 1;
    records[last][105] = wanted == 0 ? 2 : 4;
    if (last > 0) records[last - 1][105] = wanted == 0 ? 4 : 2;
    if (wanted == 1) Push(EmptyPass());
}

void NeckBoardEnd::Close() {
    BoardRecord drop;
    KnitPart(drop, 1, 1, left_ | right_, false);
    std::copy_n(drop.bytes.begin(), BoardRecord::kSystemBytes, drop.bytes.begin() + BoardRecord::kSystemBytes);
    drop.Fill(92, 5, kPartDensity);
    drop[BoardRecord::kDensity2] = kPartDensity;
    drop[107] = drop[119] = 1;
    drop[110] = 1;
    Push(drop);
    BoardRecord z;
    const uint8_t one[4] = {1, 1, 1, 1};
    z.EmptyPassSpeed(e_.m_nNullSpeed, one);
    z[107] = z[119] = 1;
    z[110] = 2;
    z[116] = 3;
    Push(z);
}

}  // namespace

void CCompile2::AutoBoardEndForNeck(int gapFirst, int gapLast) {
    // The programme grows from the first board-end row of the control walk; without it
    // there are no loops to finish.
    if (m_EndPro.vLines.empty()) return;
    m_EndPro.vLines.resize(1);
    m_EndPro.vRecords.clear();
    uint8_t direction = m_bDirection;
    NeckBoardEnd board(*this, gapFirst, gapLast, direction == 1 ? 160 : 128);

    const auto lowest = [](uint16_t mask, uint8_t other) -> uint8_t {
        for (int c = 1; c <= 16; ++c) {
            if ((mask & GetMaskFromGauze(c)) != 0 && c != other) return static_cast<uint8_t>(c);
        }
        return 0;
    };
    uint8_t n = lowest(m_wNeckYarn, 0);
    uint8_t m = lowest(m_wMastYarn, n);
    if (m == 0) m = n == 5 ? 6 : 5;
    if (n == 0) n = 6;
    const auto inGap = [&](uint8_t c) {
        const int at = m_StartSectPos[c - 1];
        return at >= gapFirst - 1 && at <= gapLast;
    };
    bool gapCarrier = inGap(m);
    if (!gapCarrier && inGap(n)) {
        std::swap(m, n);
        gapCarrier = true;
    }
    if (gapCarrier && m_StartSectDrt[m - 1] != 0) {
        direction = m_StartSectDrt[m - 1];
        board.NeckRecords(n, m);
    }
    if (direction == 1) board.Push(board.EmptyPass());

    const ulmo::WasteYarn waste = ulmo::TailYarnCarriers(m_wTailYarn);
    board.PartCourses(false, waste.first, waste.second, m_StartSectPos[waste.first - 1],
                      m_StartSectPos[waste.second - 1]);
    board.Push(board.EmptyPass());
    const int16_t pos12 = m_StartSectPos[kRightPartFirst - 1], pos15 = m_StartSectPos[kRightPartSecond - 1];
    board.PartCourses(true, kRightPartFirst, kRightPartSecond,
                      pos12 != 0 ? pos12 : m_Gauze.GetGauzeBackupPos(0),
                      pos15 != 0 ? pos15 : m_Gauze.GetGauzeBackupPos(1));
    board.TakeOutOthers();
    board.Close();
}
