#include "ulmo/smart/part_tflw_clear.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <vector>

#include "ulmo/engine/ccompile.h"
#include "ulmo/model/ccpl.h"
#include "ulmo/model/cgauze.h"
#include "ulmo/model/status_codes.h"
#include "ulmo/model/stitch_codes.h"
#include "ulmo/model/zt_opt.h"
#include "ulmo/smart/pass_row_marks.h"

using ulmo::IsValidGauze;

namespace {

constexpr uint8_t kDropPair = 254;  // byte 13 of the lower row of a drop pair
constexpr uint8_t kTakeOut = 'B';   // byte 13 of a pass that takes its carrier out

// What one clearance pass works on: transfer and kept-code rows, any code, or the
// lower rows of drop pairs, their drops, each group row made twice to keep the pair.
struct ClearKind {
    uint8_t mark;

    bool Drops() const { return mark == kDropPair; }
    int Copies() const { return Drops() ? 2 : 1; }
    bool Picks(uint8_t code) const { return Drops() ? code == ZtStitch::kBackDrop : code != 0; }
};

// One marked row being cleared: its codes as they are worked on, apart from the
// design until every row is known to fit.
struct MarkedRow {
    int x = 0;
    std::vector<uint8_t> codes;
    bool keep = false;  // no carrier came close: the row stays and loses its mark
};

class Clearance {
public:
    Clearance(tagINSROWS& s, const SmartDesign& d, ClearKind kind)
        : s_(s), d_(d), kind_(kind), safe_(CCPL::m_nYintaSafe) {}

    // The carriers' state after the pass of design row x.
    void Replay(int x) {
        const uint8_t* rec = d_.Record(x);
        const uint8_t drt = rec[ZT_OPT::kGauzeDrt];
        if (drt == 0) return;
        const uint8_t value = drt == 1 ? 0 : 1;
        for (const int byte : {ZT_OPT::kGauze1, ZT_OPT::kWideGauze1}) {
            if (IsValidGauze(rec[byte])) s_.m_nGauzeDrt[rec[byte] - 1] = value;
        }
        const int c = rec[ZT_OPT::kGauze1];
        if (!IsValidGauze(c)) return;
        const uint8_t* row = d_.Row(0, x);
        const bool out = rec[ZT_OPT::kCamSlot] == kTakeOut;
        s_.m_nGauzePos[c - 1] = static_cast<int16_t>(
            value == 0 ? (out ? d_.width : CCompile::GetMostRghtPos(row, d_.width))
                       : (out ? 1 : CCompile::GetMostLeftPos(row, d_.width)));
    }

    // Moves the carriers near the marked row's needles out of the way; the rows it makes
    // go onto the row's list.
    MarkedRow Clear(int x, InsRowList& list) {
        MarkedRow m{x, std::vector<uint8_t>(d_.Row(0, x), d_.Row(0, x) + d_.width)};
        const std::vector<uint8_t> before = m.codes;
        uint8_t saved[16];
        std::copy(std::begin(s_.m_nGauzeDrt), std::end(s_.m_nGauzeDrt), saved);
        uint16_t flag1 = 0;
        uint16_t flag2 = 0;
        for (int n = 1; n <= d_.width; ++n) {
            if (!kind_.Picks(before[n - 1])) continue;
            for (int q = 1; q <= 16; ++q) {
                if (!InUse(q)) continue;
                const uint16_t bit = CCPL::GetMaskFromGauze(q);
                const int p = s_.m_nGauzePos[q - 1];
                if (s_.m_nGauzeDrt[q - 1] == 1 && n + 2 < p && p < n + safe_) flag1 |= bit;
                if ((s_.m_nGauzeDrt[q - 1] == 0 || (flag1 & bit)) && n - safe_ < p && p < n - 2) flag2 |= bit;
            }
        }
        MoveAndGroup(flag1, m.codes, list);
        MoveAndGroup(flag2, m.codes, list);
        MoveBack(saved, list);
        if (!list.empty() && std::any_of(m.codes.begin(), m.codes.end(), [](uint8_t c) { return c != 0; })) {
            list.clear();
            m.codes = before;
            Regroup(m.codes, saved, list);
        }
        m.keep = list.empty();
        return m;
    }

private:
    bool InUse(int q) const { return s_.m_nSrcGauzePos[q - 1] != 0; }

    // Carrier q on the side its last pass left it threatens the needles next to it.
    bool Threatens(int q, int n) const {
        const int p = s_.m_nGauzePos[q - 1];
        return s_.m_nGauzeDrt[q - 1] == 1 ? n < p && p < n + safe_ : n - safe_ < p && p < n;
    }

    void PushMove(int q, InsRowList& list) {
        tagINSROW move = NewInsRow(d_.width);
        const int p = s_.m_nGauzePos[q - 1];
        if (p >= 1 && p <= d_.width) move.row[p - 1] = ZtStitch::kBackNoSelect;
        move.bGauze = static_cast<uint8_t>(q);
        move.bSide = static_cast<uint8_t>(2 - s_.m_nGauzeDrt[q - 1]);
        s_.m_nGauzeDrt[q - 1] ^= 1;
        list.push_back(std::move(move));
    }

    void PushGroup(InsRowList& list) {
        for (int j = 0; j < kind_.Copies(); ++j) list.push_back(NewInsRow(d_.width));
    }

    // Moves the carriers of the mask, then takes every needle no carrier threatens any
    // longer out of the marked row into a group row.
    void MoveAndGroup(uint16_t mask, std::vector<uint8_t>& codes, InsRowList& list) {
        if (mask == 0) return;
        for (int q = 1; q <= 16; ++q) {
            if (mask & CCPL::GetMaskFromGauze(q)) PushMove(q, list);
        }
        const size_t group = list.size();
        PushGroup(list);
        for (int n = 1; n <= d_.width; ++n) {
            const uint8_t code = codes[n - 1];
            if (!kind_.Picks(code)) continue;
            bool threatened = false;
            for (int q = 1; q <= 16 && !threatened; ++q) threatened = Threatens(q, n);
            if (threatened) continue;
            for (int j = 0; j < kind_.Copies(); ++j) list[group + j].row[n - 1] = code;
            codes[n - 1] = 0;
        }
    }

    void MoveBack(const uint8_t* saved, InsRowList& list) {
        for (int q = 1; q <= 16; ++q) {
            if (s_.m_nGauzeDrt[q - 1] != saved[q - 1]) PushMove(q, list);
        }
    }

    // Needle by needle from the left: every carrier in use that threatens the needle
    // moves away and starts a new group row.
    void Regroup(std::vector<uint8_t>& codes, const uint8_t* saved, InsRowList& list) {
        size_t group = 0;
        bool started = false;
        for (int n = 1; n <= d_.width; ++n) {
            const uint8_t code = codes[n - 1];
            if (!kind_.Picks(code)) continue;
            bool moved = false;
            for (int q = 1; q <= 16; ++q) {
                if (!InUse(q) || !Threatens(q, n)) continue;
                PushMove(q, list);
                moved = true;
            }
            if (moved || !started) {
                group = list.size();
                PushGroup(list);
                started = true;
            }
            for (int j = 0; j < kind_.Copies(); ++j) list[group + j].row[n - 1] = code;
            codes[n - 1] = 0;
        }
        MoveBack(saved, list);
    }

    tagINSROWS& s_;
    const SmartDesign& d_;
    ClearKind kind_;
    int safe_;
};

// The rows of the design that its lists and the canvas leave room for: the end mark's
// row; without one the 200 row (1-based `lowest`), which took the end row's mark while
// the run is cleared, or else the whole canvas.
int DesignRows(const SmartDesign& d, int lowest) {
    const int end = CCPL::GetHeight(d.records, ZT_OPT::kSize, d.canvasRows);
    if (end > 0) return std::max(end, lowest);
    return lowest > 0 ? lowest : d.canvasRows;
}

void InsertList(const SmartDesign& d, int x, InsRowList& list) {
    const int count = static_cast<int>(list.size());
    for (int p = 0; p < 3; ++p) CCompile::InsertRow(x + 1, count, d.width, d.canvasRows, d.planes[p], 0);
    CCompile::InsertRow(x + 1, count, ZT_OPT::kSize, d.canvasRows, d.records, 2);
    for (int j = 0; j < count; ++j) {
        const tagINSROW& r = list[static_cast<size_t>(j)];
        WriteInsRowPlanes(d, x + j, r);
        uint8_t* rec = d.Record(x + j);
        rec[ZT_OPT::kGauze1] = r.bGauze;
        rec[ZT_OPT::kGauzeDrt] = r.bSide;
    }
    list.clear();
}

int ClearMarkedRows(tagINSROWS& s, const SmartDesign& d, ClearKind kind) {
    if (d.planes == nullptr || d.records == nullptr || d.width < 1 || d.canvasRows < 1) return 0;
    if (static_cast<int>(s.m_pInsRows.size()) < d.canvasRows) s.m_pInsRows.resize(static_cast<size_t>(d.canvasRows));
    for (int q = 0; q < 16; ++q) {
        s.m_nGauzeDrt[q] = s.m_nSrcGauzeDrt[q] != 0 ? 0 : 1;
        s.m_nGauzePos[q] = s.m_nSrcGauzePos[q];
    }
    const int a = FindRowMark199(d.records, ZT_OPT::kSize, d.canvasRows);
    const int b = FindRowMark200(d.records, ZT_OPT::kSize, d.canvasRows);
    const int first = std::max(a, 0);
    Clearance clearance(s, d, kind);
    std::vector<MarkedRow> marked;
    size_t inserted = 0;
    for (int x = first; x <= b - 2; ++x) {
        InsRowList& list = s.m_pInsRows[static_cast<size_t>(x)];
        list.clear();
        clearance.Replay(x);
        if (d.Record(x)[ZT_OPT::kCamSlot] != kind.mark) continue;
        marked.push_back(clearance.Clear(x, list));
        inserted += list.size();
    }
    if (inserted > 0 && DesignRows(d, b) + static_cast<int>(inserted) > d.canvasRows - 1)
        return ZT_ST_CANVAS_FULL;

    for (const MarkedRow& m : marked) {
        std::copy(m.codes.begin(), m.codes.end(), d.Row(0, m.x));
        if (m.keep) d.Record(m.x)[ZT_OPT::kCamSlot] = 0;
    }
    if (kind.Drops()) {
        for (int x = std::max(b - 1, 0); x < d.canvasRows; ++x) {
            if (d.Record(x)[ZT_OPT::kCamSlot] == kDropPair) d.Record(x)[ZT_OPT::kCamSlot] = 0;
        }
    }
    for (int x = b - 2; x >= first; --x) {
        InsRowList& list = s.m_pInsRows[static_cast<size_t>(x)];
        if (!list.empty()) InsertList(d, x, list);
    }
    for (int x = d.canvasRows - 1; x >= 0; --x) {
        if (d.Record(x)[ZT_OPT::kCamSlot] != kind.mark) continue;
        DeleteDesignRows(d, x, std::min(kind.Copies(), d.canvasRows - x));
    }
    return 0;
}

}  // namespace

int ClearMarkRowGauzes(tagINSROWS& s, const SmartDesign& design) {
    return ClearMarkedRows(s, design, {ZT_OPT::kClearanceRow});
}

int ClearDropRowGauzes(tagINSROWS& s, const SmartDesign& design) {
    return ClearMarkedRows(s, design, {kDropPair});
}
