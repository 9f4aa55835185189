#pragma once
// CMirrorCodeDlg "水平镜像": edits the partners of the first 42 mirror pairs and the
// switch "镜像允许替换" (mirrored drawing and flips write the partner code). Modal; the
// table and the switch change only on OK.

#include <cstdint>

#include <wx/dialog.h>

#include "korvane/frame/core/mirror_pairs.h"
#include "platform/ui/mfc/zt_dialog.h"

namespace korvane {

class CMirrorCodeDlg : public zt::ui::ZtDialog<wxDialog> {
public:
    enum : int {
        IDD = 264,
        IDC_FIRST_PARTNER = 1117,  // 1117-1158: the partner of pair 0-41
        IDC_REPLACE = 1265,        // "镜像允许替换"
    };
    static constexpr int kShownPairs = 42;

    // table: the program's pairs; appFlags: the word whose bit 31 is the switch.
    CMirrorCodeDlg(MirrorPairTable& table, uint32_t& appFlags, wxWindow* parent = nullptr);

protected:
    bool OnInitDialog() override;
    void OnOK() override;
    void DoDataExchange(zt::ui::CDataExchange* pDX) override;

private:
    MirrorPairTable& table_;
    uint32_t& appFlags_;
    MirrorPairTable copy_;
    int replace_ = 0;
};

}  // namespace korvane
