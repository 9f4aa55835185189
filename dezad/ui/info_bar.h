#pragma once
// The information panel on the right of the build-up view: the commands "导入",
// "版本" and "纱嘴配置", the nine parameters of the pass selected on the row ruler, the
// legend of the five stitch-action pens and the sixteen carriers with their shares.
// Clicking a legend or carrier box chooses a new colour for that pen.

#include <wx/panel.h>

#include "dezad/core/carrier_shares.h"
#include "dezad/core/info_panel.h"
#include "dezad/core/pass_data.h"
#include "dezad/core/pass_texts.h"

namespace dezad {

class CDialogGuaze;

class CInfoBar : public wxPanel {
public:
    // `shares` is the main frame's array; it outlives the panel.
    CInfoBar(wxWindow* parent, const CarrierShares& shares);

    // Every value back to "0"; the caller repaints.
    void ResetValues();
    // The values of `pass`, repainted with the other windows at the next idle.
    void ShowPass(const tagPASSDATA& pass);
    // Makes the carrier dialog on first use and shows it.
    void ShowCarrierDialog();

    const InfoValues& Values() const { return m_strValues; }
    // The boxes as the last paint placed them.
    const InfoPanelLayout& BoxLayout() const { return m_layout; }
    CDialogGuaze* CarrierDialog() const { return m_pDialog; }

private:
    void OnPaint(wxPaintEvent& event);
    // The boxes of the client area in the panel's font.
    void LayOutBoxes(wxDC& dc);
    void OnLeftDown(wxMouseEvent& event);
    void OnLeftUp(wxMouseEvent& event);
    void ChoosePenColour(int pen);

    InfoValues m_strValues;
    InfoPanelLayout m_layout;
    const CarrierShares& m_shares;
    // A child of the panel: it goes with the panel.
    CDialogGuaze* m_pDialog = nullptr;
};

}  // namespace dezad
