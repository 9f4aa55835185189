#pragma once
// The "常规" page of the compile option sheet (dialog template 260): controller type,
// cam systems, closed system, direct selection, machine length and gauge, and the
// advanced compile switches. Loaded from its document's option word and the settings
// when created; SaveSettings sets both each time a compile starts (the sheet then saves
// the settings).

#include <wx/panel.h>

#include "korvane/frame/core/machine_type_settings.h"
#include "platform/ui/mfc/zt_dialog.h"

class wxChoice;

namespace korvane {

class CKorvaneDoc;

class CMachineTypePage : public zt::ui::ZtDialog<wxPanel> {
public:
    enum : int {
        IDD = 260,
        IDC_ZT = 1233,
        IDC_TARVEL1 = 1234,
        IDC_TARVEL206 = 1235,
        IDC_TARVEL501 = 1236,
        IDC_SYSTEM_1P1 = 1237,
        IDC_SYSTEM_2 = 1238,
        IDC_SYSTEM_3 = 1239,
        IDC_SYSTEM_4 = 1240,
        IDC_SYSTEM_2P2 = 1241,
        IDC_ZT_NEW = 1242,
        IDC_RDF = 1265,
        IDC_CLOSE_LEFT = 1266,
        IDC_VARIABLE_PITCH = 1267,
        IDC_CLOSE_RIGHT = 1268,
        IDC_OPTIMIZE = 1269,
        IDC_CLOSE_AFTER_SUCCESS = 1270,
        IDC_NO_KNIT_WITH_TRANSFER = 1271,
        IDC_GAUZE_LOCK = 1272,
        IDC_MACHINE_LENGTH = 1273,
        IDC_GAUGE = 1274,
        IDC_SHOE_KNIT = 1344,
        IDC_MACHINE_DROP = 1358,
        IDC_SINKER4 = 1360,
        IDC_DROP_FOR_TRANSFER = 1361,
        IDC_AUTO_ADD_NEEDLE = 1362,
        IDC_FOUR_PLAIN_TRANSFER = 1363,
    };

    // doc: the document the page loads from and saves to; null allowed.
    CMachineTypePage(wxWindow* parent, CKorvaneDoc* doc);

    void SaveSettings();
    // Shows the document's option word and the settings again, as when the page was
    // made: what was typed and cancelled is not written by a later compile.
    void Reload();
    int GetOptimize() const;
    int GetCloseAfterSuccess() const;
    int GetNoKnitWithTransfer() const;

protected:
    bool OnInitDialog() override;

private:
    void ShowSettings(const MachineTypeSettings& s);
    MachineTypeSettings ReadSettings() const;
    void OnSystemsClicked(int id);
    void OnCloseLeftClicked();
    void OnCloseRightClicked();

    CKorvaneDoc* doc_;
    wxChoice* m_cbMachineLength = nullptr;
    wxChoice* m_cbGauge = nullptr;
};

}  // namespace korvane
