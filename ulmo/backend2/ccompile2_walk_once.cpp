#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "platform/win/messages.h"
#include "ulmo/backend2/ccompile2.h"
#include "ulmo/backend2/ccompile2_walk.h"
#include "ulmo/engine/walk_once.h"
#include "ulmo/model/row_stride.h"
#include "ulmo/model/zt_opt.h"

using ulmo::IsValidGauze;

namespace {

// 1 for the codes the one walk leaves to the two walks: user-macro colours (union
// rows), the marks of the smart passes and the cable codes. A table, since every cell
// of the design is asked.
bool HasRefusedCode(const uint8_t* codes, int width) {
    static const std::array<uint8_t, 256> refused = [] {
        std::array<uint8_t, 256> table{};
        for (int code = 0; code < 256; ++code) {
            const auto c = static_cast<uint8_t>(code);
            const bool refuse =
                CCompile::HasUnion(&c, 1) != 0 || CCompile2::IsSmartMark(c) || CCompile::IsSuogu(c);
            table[code] = refuse ? 1 : 0;
        }
        return table;
    }();
    uint8_t any = 0;
    for (int n = 0; n < width; ++n) any |= refused[codes[n]];
    return any != 0;
}

}  // namespace

bool CCompile2::s_bWalkOnce = true;

bool CCompile2::WalksOnce(uint8_t* const* planes, const uint8_t* opt, int width,
                          int optWidth) const {
    // A record reads no machine row but its own pass's, which the one walk finishes
    // after the record. Controller type 5 builds its start-board and carrier programmes
    // beside the walks.
    if (!s_bWalkOnce || m_nMacType == 5 || m_nWidth <= 0) return false;
    const size_t stride = ulmo::RowStride(width);
    const bool macros = m_pMacroModule != nullptr && !m_pMacroModule->empty();
    for (int i = 0; i < m_nHeight; ++i) {
        // Plain rows: no jacquard, intarsia or V-neck row.
        const uint8_t type = OptByte(opt, optWidth, i, ZT_OPT::kKnitType);
        const uint8_t face = OptByte(opt, optWidth, i, ZT_OPT::kTflwFace);
        if (IsTflwKnitType(type) || type == ZtKnit::kIntasia || type == ZtKnit::kVNeck ||
            type == ZtKnit::kFastIntasia || face == ZT_OPT::kFaceVNeckLeft ||
            face == ZT_OPT::kFaceVNeckRight) {
            return false;
        }
        if (IsValidGauze(OptByte(opt, optWidth, i, ZT_OPT::kKnotGauze))) return false;
        // A racked row's pass checks read the source rows of the systems before, which
        // the control walk alone fills in for the systems a pass did not reach.
        if (OptByte(opt, optWidth, i, ZT_OPT::kRockNum) != 0) return false;
        // The needle walk rewrites the design as it goes: the smart passes, the pleats
        // and the macro colours. Union rows go their own way; a cable pass racks by a
        // distance only the control walk notes.
        if (StartsSmartPrePass(opt, optWidth, i)) return false;
        if (OptByte(opt, optWidth, i, ZT_OPT::kCancelKnit) == walk2::kPleatRow) return false;
        const uint8_t* codes = planes[0] + static_cast<size_t>(i) * stride;
        if (HasRefusedCode(codes, m_nWidth)) return false;
        if (macros && IsMacroRow(codes, 1, m_nWidth,
                                 opt + static_cast<size_t>(i) * ulmo::RowStride(optWidth))) {
            return false;
        }
    }
    return true;
}

int CCompile2::MakeDatAndConFiles(uint8_t** planes, uint8_t* opt, int width, int optWidth, int rows,
                                  const std::string& datPath) {
    CWalkOnceUndo undo(*this);
    int lastTurn = -1;
    std::vector<zt::MessageRecorder::Message> progress;
    {
        CHeldStatus held;
        const LineStream streamed(*this);
        PushLine();
        m_TflwPasses.Clear();
        // The control walk's first system; the needle walk's 1 differs only under the
        // rules that the first row's bookkeeping sets the system by in both.
        m_nCurSys = NextCamSystem(OptByte(opt, optWidth, 0, ZT_OPT::kSystemSelect));
        m_vLateMarks.clear();
        m_vLateCnt.clear();
        m_bLateMarks = true;
        const int through =
            walk2::WalkAllRows(*this, Side::Both, planes, opt, width, optWidth, rows, &lastTurn);
        m_bLateMarks = false;
        // Anything but a plain walk: the held messages are dropped, and the two walks
        // find again what this one found.
        if (!through || !held.OnlyProgress()) {
            undo.PutBack(opt, optWidth);
            return -1;
        }
        progress = held.Release();
        if (!walk2::WriteNeedleFile(*this, datPath)) return 0;
    }
    SetLateMarks();
    BetweenWalks(planes, opt, width, optWidth);
    // The control walk starts from cleared carrier directions, and walks the same rows
    // over the same height: it reports the progress the needle walk reported.
    ClearDirections(opt, optWidth, rows);
    for (const zt::MessageRecorder::Message& m : progress)
        zt::SendTo(m_hOutputWnd, m.msg, m.wParam, m.lParam);
    return walk2::EndControlFile(*this, planes, opt, width, optWidth, lastTurn);
}
