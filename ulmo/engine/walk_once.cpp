/*
 * Lets a single walk be tried and then kept or given up. CWalkOnceUndo copies the compile's state
 * when it is built and PutBack restores it, while CHeldStatus redirects status messages into a
 * recorder until Release or its destruction. Both have to be built before the walk starts.
 */
#include "ulmo/engine/walk_once.h"

#include <algorithm>
#include <array>
#include <iterator>
#include <utility>

#include "ulmo/model/status_codes.h"

bool HasCableCode(const uint8_t* codes, int width) {
    // A table, since every cell of the design is asked.
    static const std::array<uint8_t, 256> cable = [] {
        std::array<uint8_t, 256> table{};
        for (int code = 0; code < 256; ++code)
            table[code] = CCompile::IsSuogu(static_cast<uint8_t>(code)) ? 1 : 0;
        return table;
    }();
    uint8_t any = 0;
    // The whole row is read without an early exit, and a width of 0 gives false.
    for (int n = 0; n < width; ++n) any |= cable[codes[n]];
    return any != 0;
}

CWalkOnceUndo::CWalkOnceUndo(CCompile& e)
    : e_(e),
      loops_{e.m_vLoop[0], e.m_vLoop[1]},
      gauze_(e.m_Gauze),
      autoMacDrop_(e.m_nAutoMacDrop),
      lastRock_(e.m_nLastRock),
      lastRockAct_(e.m_nLastRockAct),
      warning_(e.m_bWarning),
      warnings_(e.m_pWarnVct != nullptr ? e.m_pWarnVct->size() : 0) {
    std::copy(std::begin(e.m_bLastParam), std::end(e.m_bLastParam), lastParam_);
    std::copy(std::begin(e.m_wLastColor), std::end(e.m_wLastColor), lastColor_);
    if (e.m_pLinePair != nullptr) linePairs_.assign(e.m_pLinePair, e.m_pLinePair + e.m_nLinePairs);
}

// The records and rows are emptied, not restored, so this fits a walk that began with none.
void CWalkOnceUndo::PutBack(uint8_t* opt, int optWidth) {
    e_.m_pConList.Clear();
    e_.m_pLineList.clear();
    e_.m_StreamRows.clear();
    e_.m_StreamCounts.clear();
    e_.m_vLateMarks.clear();
    e_.m_vLateCnt.clear();
    e_.m_bLateMarks = false;
    e_.m_vLoop[0] = loops_[0];
    e_.m_vLoop[1] = loops_[1];
    e_.m_Gauze = gauze_;
    e_.m_nAutoMacDrop = autoMacDrop_;
    e_.m_nLastRock = lastRock_;
    e_.m_nLastRockAct = lastRockAct_;
    std::copy(std::begin(lastParam_), std::end(lastParam_), e_.m_bLastParam);
    std::copy(std::begin(lastColor_), std::end(lastColor_), e_.m_wLastColor);
    if (e_.m_pLinePair != nullptr) {
        std::copy_n(linePairs_.begin(), std::min<size_t>(linePairs_.size(), e_.m_nLinePairs),
                    e_.m_pLinePair);
    }
    e_.m_bWarning = warning_;
    if (e_.m_pWarnVct != nullptr && e_.m_pWarnVct->size() > warnings_)
        e_.m_pWarnVct->resize(warnings_);
    e_.ResetWalkState(opt, optWidth, 0);
}

CHeldStatus::CHeldStatus() : window_(CCPL::m_hOutputWnd) { CCPL::m_hOutputWnd = &held_; }

// Messages still held at this point are dropped. After Release this sets the same window again.
CHeldStatus::~CHeldStatus() { CCPL::m_hOutputWnd = window_; }

bool CHeldStatus::OnlyProgress() const {
    return std::all_of(
        held_.sent.begin(), held_.sent.end(), [](const zt::MessageRecorder::Message& m) {
            // The parameter is narrowed to a signed 32-bit value before the comparison. An empty
            // list counts as only progress.
            return m.msg == ZT_MSG_STATUS &&
                   static_cast<int32_t>(static_cast<intptr_t>(m.wParam)) == ZT_ST_PROGRESS;
        });
}

std::vector<zt::MessageRecorder::Message> CHeldStatus::Release() {
    // The window goes back first, so anything sent from here on is no longer recorded. A second
    // Release sends nothing.
    CCPL::m_hOutputWnd = window_;
    std::vector<zt::MessageRecorder::Message> sent = std::move(held_.sent);
    held_.sent.clear();
    for (const zt::MessageRecorder::Message& m : sent)
        zt::SendTo(window_, m.msg, m.wParam, m.lParam);
    return sent;
}
