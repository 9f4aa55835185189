#include "ulmo/engine/ccompile.h"
#include "ulmo/model/act_step.h"
#include "ulmo/model/zt_opt.h"

using ulmo::IsKnitAction;
using ulmo::IsRockLetter;
using ulmo::IsTranAction;

// Machine parameters of a pass that combines the rows of cam systems 1 and 2. Most
// parameters come as a knit value and a transfer value of the row of one system,
// chosen by what the two systems do.

namespace {

constexpr int kNoColumn = -1;

// Rule A: with one system idle, the other; else the first that knits, system 1 when
// neither does. 0-based.
int ChooseA(uint8_t a1, uint8_t a2) {
    if (a1 == 0 || a2 == 0) return a2 != 0 ? 1 : 0;
    if (IsKnitAction(a1)) return 0;
    return IsKnitAction(a2) ? 1 : 0;
}

// Rule B: as rule A with one system idle; else system 2 when it knits.
int ChooseB(uint8_t a1, uint8_t a2) {
    if (a1 == 0 || a2 == 0) return a2 != 0 ? 1 : 0;
    return IsKnitAction(a2) ? 1 : 0;
}

// One parameter given as a knit value and a transfer value.
struct PairParam {
    int nLast;       // index into m_bLastParam
    int nKnit;       // option byte of the knit value
    int nTran;       // option byte of the transfer value
    int nKnitMacro;  // macro columns replacing them on system 1's row, or kNoColumn
    int nTranMacro;
};

constexpr PairParam kSpeed = {CCompile::kLastSpeed, ZT_OPT::kKnitSpeed, ZT_OPT::kTranSpeed, 11, 12};
constexpr PairParam kLabu = {CCompile::kLastLabu, ZT_OPT::kKnitLabu, ZT_OPT::kTranLabu, 13, 14};
constexpr PairParam kFulabu = {CCompile::kLastFulabu, ZT_OPT::kKnitHighRoll,
                               ZT_OPT::kTranHighRoll, 15, 16};
constexpr PairParam kKaihe = {CCompile::kLastKaihe, ZT_OPT::kKnitKaihe, ZT_OPT::kTranKaihe, 17, 18};
constexpr PairParam kQdLali = {CCompile::kLastQdLali, ZT_OPT::kKnitPull, ZT_OPT::kTranPull,
                               kNoColumn, kNoColumn};
constexpr PairParam kSink = {CCompile::kLastSink, ZT_OPT::kKnitSinker, ZT_OPT::kTranSinker,
                             kNoColumn, kNoColumn};

// A value of system sys's row; a non-zero macro column replaces it on system 1's row.
uint8_t RowValue(const CCompile& e, int sys, int byte, int column) {
    if (sys == 0 && column != kNoColumn && e.GetMacroOpt(column) != 0) return e.GetMacroOpt(column);
    return CCompile::ByteOf(e.GetSysOptRow(e.m_pOptRows, e.m_nOptLen, sys), byte);
}

uint8_t KnitValue(const CCompile& e, int sys, const PairParam& p) {
    return RowValue(e, sys, p.nKnit, p.nKnitMacro);
}

uint8_t TranValue(const CCompile& e, int sys, const PairParam& p) {
    return RowValue(e, sys, p.nTran, p.nTranMacro);
}

// The value of the pass from system sys's row: the transfer value when the system
// transfers or racks and that value is set, else the knit value.
uint8_t PassValue(const CCompile& e, int sys, const PairParam& p) {
    const uint8_t t = TranValue(e, sys, p);
    return ulmo::IsMoveAction(e.GetFirstAct(sys)) && t != 0 ? t : KnitValue(e, sys, p);
}

// Speed, low roller, open and close, comb pull: the empty-pass value, then (with
// `tuck`) the jacquard tuck value, then the chosen row's value or the last one.
uint8_t ChosenParam(CCompile& e, const PairParam& p, bool ruleA, bool tuck) {
    if (e.m_nNullSpeed != 0 && e.HasNoDatLine(2)) return e.m_nNullSpeed;
    if (tuck && e.m_nTflwSys != 0) return CCPL::m_stDumu.bTflwTuck;
    const uint8_t a1 = e.GetFirstAct(0);
    const uint8_t a2 = e.GetFirstAct(1);
    const int sys = ruleA ? ChooseA(a1, a2) : ChooseB(a1, a2);
    return e.KeepParam(p.nLast, PassValue(e, sys, p));
}

// Actions that take the high-roller mode value when they share a pass with a
// transfer: knitting and the drops 11, 12, 14, 25, 28, 29.
bool IsRollerKnit(uint8_t a) {
    return IsKnitAction(a) || a == 11 || a == 12 || a == 14 || a == 25 || a == 28 || a == 29;
}

}  // namespace

uint8_t CCompile::GetZTSpeed() { return ChosenParam(*this, kSpeed, true, true); }

uint8_t CCompile::GetZTLabu() { return ChosenParam(*this, kLabu, false, true); }

uint8_t CCompile::GetZTKaihe() { return ChosenParam(*this, kKaihe, false, true); }

uint8_t CCompile::GetZTQdLali() { return ChosenParam(*this, kQdLali, false, false); }

uint8_t CCompile::GetZTFulabu() {
    if (m_nNullSpeed != 0 && HasNoDatLine(2)) return m_nNullSpeed;
    if (m_nTflwSys != 0) return m_stDumu.bTflwTuck;
    const uint8_t a1 = GetFirstAct(0);
    const uint8_t a2 = GetFirstAct(1);
    const uint8_t k1 = KnitValue(*this, 0, kFulabu), t1 = TranValue(*this, 0, kFulabu);
    const uint8_t k2 = KnitValue(*this, 1, kFulabu), t2 = TranValue(*this, 1, kFulabu);
    const uint8_t idle = a2 == 0 ? k1 : k2;
    const uint8_t mode = m_nKTFuLabu;
    uint8_t v;
    if (mode == 0) {
        v = ulmo::IsMoveAction(a2)   ? t2
            : ulmo::IsMoveAction(a1) ? t1
            : IsKnitAction(a2)       ? k2
            : IsKnitAction(a1)       ? k1
                                     : idle;
    } else if (mode == 1) {
        v = IsKnitAction(a2)         ? k2
            : IsKnitAction(a1)       ? k1
            : ulmo::IsMoveAction(a2) ? t2
            : ulmo::IsMoveAction(a1) ? t1
                                     : idle;
    } else if ((ulmo::IsMoveAction(a2) && IsRollerKnit(a1)) ||
               (ulmo::IsMoveAction(a1) && IsRollerKnit(a2))) {
        v = mode;
    } else {
        v = ulmo::IsMoveAction(a2) ? t2 : ulmo::IsMoveAction(a1) ? t1 : idle;
    }
    return KeepParam(kLastFulabu, v);
}

uint8_t CCompile::GetZTSink() {
    const uint8_t a1 = GetFirstAct(0);
    const uint8_t a2 = GetFirstAct(1);
    // Knitting beside a transfer takes the sinker value 4.
    if ((IsKnitAction(a1) && ulmo::IsMoveAction(a2)) ||
        (IsKnitAction(a2) && ulmo::IsMoveAction(a1))) {
        return KeepParam(kLastSink, 4);
    }
    return KeepParam(kLastSink, PassValue(*this, ChooseB(a1, a2), kSink));
}

uint8_t CCompile::GetZT2Sink(int sys) {
    const int s = sys == 2 ? 1 : 0;
    const uint8_t* row = GetSysOptRow(m_pOptRows, m_nOptLen, s);
    const int byte = ulmo::IsMoveAction(GetFirstAct(s)) ? ZT_OPT::kTranSinker : ZT_OPT::kKnitSinker;
    return KeepParam(kLastSink, CCompile::ByteOf(row, byte));
}

uint8_t CCompile::GetZTRetLen() {
    uint8_t v = RowValue(*this, 0, ZT_OPT::kReturnDist, 19);
    const uint8_t v2 =
        CCompile::ByteOf(GetSysOptRow(m_pOptRows, m_nOptLen, 1), ZT_OPT::kReturnDist);
    if (GetFirstAct(1) != 0 && v2 != 0) v = v2;
    return KeepParam(kLastRetLen, v);
}

uint8_t CCompile::GetZTSpread() {
    uint8_t v = CCompile::ByteOf(GetSysOptRow(m_pOptRows, m_nOptLen, 0), ZT_OPT::kExpand);
    const uint8_t v2 = CCompile::ByteOf(GetSysOptRow(m_pOptRows, m_nOptLen, 1), ZT_OPT::kExpand);
    if (GetFirstAct(1) != 0 && v2 != 0) v = v2;
    return KeepParam(kLastSpread, v);
}

uint8_t CCompile::GetZTStopPos() {
    const int s = IsKnitAction(GetFirstAct(1)) ? 1 : 0;
    return KeepParam(kLastStopPos,
                     CCompile::ByteOf(GetSysOptRow(m_pOptRows, m_nOptLen, s), ZT_OPT::kParkLow));
}
