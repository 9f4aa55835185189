/*
 * Decides when the tip appears and goes. A mouse move finds the tool under the cursor and arms it,
 * which resolves its text into m_current and either starts the show timer or shows the tip at
 * once. ShowStep displays the tip, and its painting moves the tool from m_pending to m_shown.
 * Either index is -1 when there is no such tool.
 */
#include "libs/zttip/core/tip_arming.h"

namespace zttip {

int TipArming::FindTool(TipPoint screen, TipPoint* client) {
    const bool disabled = (m_tools.Defaults().style & kTipStyleDisabledChildren) != 0;
    const TipHit hit = m_host.WindowAt(screen, disabled);
    if (client) *client = hit.client;
    return m_tools.FindTool(hit.window, hit.client);
}

void TipArming::HideTip() {
    m_host.HideWindow();
    m_host.KillTimer(kTipShowTimer);
    m_host.KillTimer(kTipHideTimer);
}

void TipArming::OnMouseMove(TipPoint screen) {
    if (screen == m_lastPoint) return;
    if (!(m_tools.Defaults().style & kTipStyleShowInactive) && !m_host.HasActiveWindow()) return;
    m_lastPoint = screen;
    TipPoint client;
    const int tool = FindTool(screen, &client);
    const bool visible = m_host.IsTipVisible();
    if (tool < 0) {
        if (visible && m_host.IsCursorOverTip() && (m_current.behaviour & kTipKeepWhileInside)) return;
        HideTip();
        m_pending = -1;
        m_shown = -1;
        return;
    }
    if (!m_host.MayArm(m_tools.Tools()[tool])) return;
    if (tool == m_shown) {
        if (visible && (m_current.behaviour & kTipKeepWhileInside)) return;
        if (m_current.behaviour & kTipFollowCursor) {
            ArmTool(tool, client, true);
        } else {
            // m_shown stays set, so further moves over the same tool end here and do not arm it
            // again until the cursor has been over another tool or none.
            HideTip();
        }
        return;
    }
    // Each move over a tool that is still pending comes here and restarts the delay, while a move
    // from a visible tip to another tool shows the new tip without delay.
    ArmTool(tool, client, !visible);
}

bool TipArming::GetToolText(int index, TipPoint client, tagToolInfo& record) {
    if (!m_tools.IsValid(index)) return false;
    record = m_tools.Merged(index);
    record.text = m_host.ResolveText(m_tools.Tools()[index], client);
    return !record.text.empty();
}

void TipArming::ArmTool(int index, TipPoint client, bool delay) {
    m_shown = -1;
    HideTip();
    if (!GetToolText(index, client, m_current)) return;
    m_pending = index;
    if (delay) {
        m_host.SetTimer(kTipShowTimer, m_tools.ShowDelay());
    } else {
        ShowStep();
    }
}

void TipArming::ShowStep() {
    HideTip();
    const TipPoint cursor = m_host.CursorPos();
    // The cursor must still be over the armed tool and at the point of the last handled move,
    // otherwise nothing is shown.
    if (m_pending < 0 || FindTool(cursor, nullptr) != m_pending || !(cursor == m_lastPoint)) return;
    if (!m_host.DisplayTip(cursor)) return;
    const uint32_t hideDelay = m_tools.HideDelay();
    if (hideDelay != 0 && !(m_current.behaviour & kTipNoHideTimer)) m_host.SetTimer(kTipHideTimer, hideDelay);
}

void TipArming::OnTimer(uint32_t id) {
    if (id == kTipShowTimer) {
        ShowStep();
    } else if (id == kTipHideTimer) {
        if (m_host.IsTipVisible() && m_host.IsCursorOverTip() && (m_current.behaviour & kTipKeepUnderCursor)) return;
        HideTip();
    }
}

bool TipArming::OnTipPainted() {
    if (m_pending < 0) return false;
    m_shown = m_pending;
    m_pending = -1;
    return true;
}

void TipArming::ForgetTools() {
    HideTip();
    m_pending = -1;
    m_shown = -1;
}

}  // namespace zttip
