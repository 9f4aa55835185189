// The group passes of intarsia mode 3. Each call is one carriage pass over one row of a
// pair with two machine rows on consecutive cam systems: one moves the carriers of a
// group of areas to their first needles, the other knits another group. The first row
// travels rightwards and moves before it knits; the second travels leftwards, knits the
// second row's area of each first-row carrier of its group and then moves the carriers
// to the first row's area starts. Tuck markers beside the knitted areas hold the edge
// of the neighbouring area that waits for its own group.
#include <algorithm>
#include <cstdint>
#include <vector>

#include "ulmo/backend2/ccompile2.h"
#include "ulmo/backend2/row_pass.h"
#include "ulmo/backend2/yinta3_moves.h"
#include "ulmo/engine/ccompile_act_classes.h"
#include "ulmo/engine/line_data.h"
#include "ulmo/model/act_step.h"

namespace {

using Side = CCompile2::Side;
using Areas = std::vector<tagSUOGU>;

constexpr uint8_t kWideByte = 15;   // the outer needle of a wide marker
constexpr uint8_t kMarkerByte = 10;
constexpr uint8_t kMarkerByte6 = 11;    // a first-row marker under tuck mode 6
constexpr uint8_t kWideTuckMode = 5;    // markers beside wide neighbours take two needles
constexpr uint8_t kBackTuckMode = 6;    // first-row markers tuck on the back bed
constexpr int kWideNeighbour = 3;       // last - first of a neighbour that is wide
constexpr int kExtensionMargin = 3;

// The areas each routine moves and knits, by index into the row's list (first row) or
// the pair's first-row list (second row).
struct Member {
    Yinta3Group firstMove, firstKnit, secondKnit, secondMove;
    // Two groups: the rows take row kind 71, second rows the extension marks, and a
    // knitted needle takes the carrier's bit only where it got a byte.
    bool normal;
    // Needle walk: the carrier record is cleared after the first machine row.
    bool clearsAfterFirst;
};

constexpr Member kOdd1{{1, 2}, {0, 2}, {0, 2}, {1, 2}, true, true};
constexpr Member kEven1{{2, 2}, {1, 2}, {1, 2}, {2, 2}, true, true};
constexpr Member kNum1{{2, 4}, {0, 4}, {0, 4}, {1, 4}, false, true};
constexpr Member kNum2{{3, 4}, {1, 4}, {1, 4}, {2, 4}, false, true};
constexpr Member kNum3{{4, 4}, {2, 4}, {2, 4}, {3, 4}, false, false};
constexpr Member kNum4{{1, 4}, {3, 4}, {3, 4}, {4, 4}, false, false};

// Spans at least four needles.
bool IsWide(const tagSUOGU& area) { return area.nEnd - area.nStart >= kWideNeighbour; }

class GroupPass {
public:
    GroupPass(CCompile2& e, Side side, const Member& m, uint8_t* opt, int optWidth,
              uint8_t** pair, uint8_t* step, int16_t row, uint8_t* mask)
        : e_(e), pass_(e, side, opt, optWidth, row), m_(m), pair_(pair), step_(step),
          mask_(mask) {}

    int Run(const Areas& own, const Areas& prev, const Areas& next, bool second) {
        cam_ = CCompile::kFirstYintaCam;
        // The cam codes of the pass start over, and with them the actions they stand for.
        e_.m_Cam.ClearCodeInfo();
        if (e_.m_nCurSys > 1 && !pass_.Turn()) return 0;
        return second ? SecondRow(own, prev, next) : FirstRow(own);
    }

private:
    int FirstRow(const Areas& own) {
        if (e_.m_bDirection != 0 && !pass_.Turn()) return 0;
        StartBranch();
        MoveYinta3Carriers(e_, pass_, own, m_.firstMove, k_);
        CloseRow(false);
        AfterFirstRow();

        const uint8_t tuckMode = e_.m_nTuckMode;
        for (size_t i = Index(m_.firstKnit.first); i < own.size(); i += Index(m_.firstKnit.by)) {
            const tagSUOGU& area = own[i];
            const uint8_t c = area.bValue;
            AppendYinta3Carrier(pass_, c, k_);
            if (i != 0) {
                int p = area.nStart - 1;
                if (tuckMode == kWideTuckMode && IsWide(own[i - 1])) {
                    PutYinta3Byte(e_, pass_, p, kWideByte, c);
                    --p;
                }
                PutYinta3Byte(e_, pass_, p, tuckMode == kBackTuckMode ? kMarkerByte6 : kMarkerByte,
                              c);
            }
            Knit(area, c);
            if (pass_.Con() && i + 1 != own.size() && EndsInside(area)) {
                if (tuckMode == kBackTuckMode) {
                    pass_.AddAction(ulmo::ACT_BACK_TUCK, kMarkerByte6);
                } else {
                    pass_.AddAction(ulmo::ACT_FRONT_TUCK, kMarkerByte);
                }
            }
            e_.m_Gauze.ShiftGauzeDrt(c);
            e_.m_Gauze.ChangeGauzePos(c, static_cast<int16_t>(area.nEnd + 1));
        }
        CloseRow(false);
        return Finish();
    }

    int SecondRow(const Areas& own, const Areas& prev, const Areas& next) {
        if (e_.m_bDirection == 0 && !pass_.Turn()) return 0;
        StartBranch();
        const bool wideMarkers = e_.m_nTuckMode == kWideTuckMode;
        for (size_t i = Index(m_.secondKnit.first); i < prev.size(); i += Index(m_.secondKnit.by)) {
            const uint8_t c = prev[i].bValue;
            const auto it = std::find_if(own.begin(), own.end(),
                                         [c](const tagSUOGU& a) { return a.bValue == c; });
            if (it == own.end()) continue;
            const tagSUOGU& area = *it;
            const int f = area.nStart;
            const int l = area.nEnd;
            AppendYinta3Carrier(pass_, c, k_);
            if (m_.normal && i < next.size() && next[i].bValue == c) {
                // The area of the row after next reaches further left: its carrier tucks
                // on the way there.
                for (int g = next[i].nStart; g + kExtensionMargin <= f; g += 2) {
                    PutYinta3Byte(e_, pass_, g + 1, kMarkerByte, c);
                    PutYinta3Byte(e_, pass_, g + 2, kWideByte, c);
                }
            }
            const bool markerAfter = i + 1 != prev.size();
            if (markerAfter) {
                int p = l + 1;
                // A second row with fewer areas than the first has no neighbour to
                // measure there.
                if (wideMarkers && i + 1 < own.size() && IsWide(own[i + 1])) {
                    PutYinta3Byte(e_, pass_, p, kWideByte, c);
                    ++p;
                }
                PutYinta3Byte(e_, pass_, p, kMarkerByte, c);
            }
            const bool conMarker = pass_.Con() && markerAfter && l > 0 && EndsInside(area);
            if (conMarker && !m_.normal) pass_.AddAction(ulmo::ACT_FRONT_TUCK, kMarkerByte);
            Knit(area, c);
            if (conMarker && m_.normal) pass_.AddAction(ulmo::ACT_FRONT_TUCK, kMarkerByte);
            e_.m_Gauze.ShiftGauzeDrt(c);
            e_.m_Gauze.ChangeGauzePos(c, static_cast<int16_t>(f + 1));
        }
        CloseRow(true);
        AfterFirstRow();
        MoveYinta3Carriers(e_, pass_, prev, m_.secondMove, k_);
        CloseRow(true);
        return Finish();
    }

    static size_t Index(int i) { return static_cast<size_t>(i); }

    // The needle after the area lies on the bed.
    bool EndsInside(const tagSUOGU& area) const {
        return area.nEnd + 1 >= 0 && area.nEnd + 1 < e_.m_nWidth;
    }

    void ClearRecord() { std::fill_n(pass_.Block(), 32, uint8_t{0}); }

    void StartBranch() {
        pass_.ClearWork();
        if (pass_.Con() || m_.normal) ClearRecord();
        k_ = 0;
    }

    void AfterFirstRow() {
        pass_.ClearWork();
        if (pass_.Con() || m_.clearsAfterFirst) ClearRecord();
        k_ = 0;
    }

    // Knits needles f..l of the area with carrier c; each knitted needle goes into the
    // row's mask for the finishing loop.
    void Knit(const tagSUOGU& area, uint8_t c) {
        const uint8_t* codes = pair_[0];
        const int last = std::min<int>(area.nEnd, e_.m_nWidth - 1);
        for (int n = std::max<int>(area.nStart, 0); n <= last; ++n) {
            const uint8_t action = ulmo::CurrentAction(codes, step_, n);
            e_.ProcessYintaAct(pair_, pass_.Work(), step_, n, cam_, pass_.Row());
            if (!m_.normal || pass_.Work()[n] != 0) MarkYinta3Needle(e_, pass_, n, c);
            pass_.Knitted(codes, step_, n, action);
            mask_[n] = 1;
        }
    }

    // The machine row in the work row takes the next cam system. The control walk lists
    // a second row's carriers in the order of its leftward travel.
    void CloseRow(bool second) {
        if (pass_.Con() && second) CCompile::ReverseGauze(pass_.Block());
        if (!pass_.Con() && m_.normal) e_.HeadLine().bRowKind = ulmo::kRowKindYinta3;
        pass_.NameLine(true);
        ++e_.m_nCurSys;
        pass_.StoreRow();
        ++e_.m_nDatCount;
    }

    // Every call ends its pass; the record takes its carriers from the systems' records.
    int Finish() {
        e_.m_bYintaPass = 1;
        return pass_.Turn();
    }

    CCompile2& e_;
    CRowPass pass_;
    const Member& m_;
    uint8_t** pair_;
    uint8_t* step_;
    uint8_t* mask_;
    uint8_t cam_ = CCompile::kFirstYintaCam;
    int k_ = 0;  // entries in the carrier record of the next cam system
};

}  // namespace

// The normal-mode needle routines read the row after the knitted one for the
// extension marks.
#define ZT_YINTA3_NEXT_GROUP(name, member)                                                       \
    int CCompile2::name(uint8_t* opt, int optWidth, int, uint8_t** pair,                         \
                        std::vector<tagSUOGU> own, std::vector<tagSUOGU> prev,                   \
                        std::vector<tagSUOGU> next, uint8_t*, uint8_t* step, int16_t row,        \
                        int16_t, uint8_t* mask, uint8_t second) {                                \
        return GroupPass(*this, Side::Dat, member, opt, optWidth, pair, step, row, mask)         \
            .Run(own, prev, next, second != 0);                                                  \
    }
ZT_YINTA3_NEXT_GROUP(ProcessYintaDat3_ODD1, kOdd1)
ZT_YINTA3_NEXT_GROUP(ProcessYintaDat3_EVEN1, kEven1)
#undef ZT_YINTA3_NEXT_GROUP

// The narrow-mode routines and the control twins take no next list: their passes make
// no extension marks.
#define ZT_YINTA3_GROUP(name, side, member)                                                    \
    int CCompile2::name(uint8_t* opt, int optWidth, int, uint8_t** pair,                       \
                        std::vector<tagSUOGU> own, std::vector<tagSUOGU> prev, uint8_t*,       \
                        uint8_t* step, int16_t row, int16_t, uint8_t* mask, uint8_t second) {  \
        return GroupPass(*this, side, member, opt, optWidth, pair, step, row, mask)            \
            .Run(own, prev, {}, second != 0);                                                  \
    }
ZT_YINTA3_GROUP(ProcessYintaDat3_NUM1, Side::Dat, kNum1)
ZT_YINTA3_GROUP(ProcessYintaDat3_NUM2, Side::Dat, kNum2)
ZT_YINTA3_GROUP(ProcessYintaDat3_NUM3, Side::Dat, kNum3)
ZT_YINTA3_GROUP(ProcessYintaDat3_NUM4, Side::Dat, kNum4)
ZT_YINTA3_GROUP(ProcessYintaCon3_ODD1, Side::Con, kOdd1)
ZT_YINTA3_GROUP(ProcessYintaCon3_EVEN1, Side::Con, kEven1)
ZT_YINTA3_GROUP(ProcessYintaCon3_NUM1, Side::Con, kNum1)
ZT_YINTA3_GROUP(ProcessYintaCon3_NUM2, Side::Con, kNum2)
ZT_YINTA3_GROUP(ProcessYintaCon3_NUM3, Side::Con, kNum3)
ZT_YINTA3_GROUP(ProcessYintaCon3_NUM4, Side::Con, kNum4)
#undef ZT_YINTA3_GROUP
