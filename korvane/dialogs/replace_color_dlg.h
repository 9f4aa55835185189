#pragma once
// CReplaceColorDlg: the modeless replace-colour dialog of a design. It lists the codes
// found in a layer, each with the code that is to replace it, and hands both lists to
// its owner (WM_USER+101): OK replaces and hides the dialog, swap exchanges and keeps
// it open. Without its buttons the list is only for looking and picking.

#include <array>
#include <cstdint>
#include <vector>

#include <wx/dialog.h>

#include "platform/ui/mfc/zt_dialog.h"
#include "platform/win/messages.h"

namespace korvane {

class CCodePaletteWnd;
class CColorLabelList;

class CReplaceColorDlg : public zt::ui::ZtDialog<wxDialog> {
public:
    enum : int {
        IDD = 248,
        IDC_SWAP = 1501,
        IDC_LIST = 1412,
        IDC_SELECTION_ONLY = 1265,  // no function; hidden
    };
    // The result message. wParam: the row count, with kSwapBit for a swap; lParam: the
    // address of the pair {source codes, target codes}, one byte per row each.
    static constexpr uint32_t kResultMessage = zt::WM_USER + 101;
    static constexpr zt::WPARAM kSwapBit = 0x40000000;
    using CodePair = std::array<uint8_t*, 2>;

    // Without a parent: it belongs to the design, not to a window.
    // The code palette is its child and goes with it.
    CReplaceColorDlg();

    // The window that receives the result; null sends nowhere.
    void SetOwnerWnd(zt::MessageTarget* owner) { owner_ = owner; }
    // Only the list, for looking and picking.
    void ShowNoButtons();
    // The list with OK and swap.
    void ShowReplaceButtons();
    // Taken and without effect: the dialog always replaces what its owner decides.
    void SetHasSelection(bool) {}
    // A row for every code whose byte in the presence table is 1, in ascending order,
    // each replaced by itself at first. `length` bytes of `table` are read, at most 256.
    void SetCodes(const uint8_t* table, int length);
    // Reads the replacements typed in column 2; a number beyond a byte keeps its low byte.
    void GetTargetCodes();
    // Writes the code as the replacement of the current row.
    void SetPickedCode(uint8_t code);
    // Shows the code palette at the screen point (x, y).
    void ShowCodePalette(int x, int y);

    int GetRowCount() const { return static_cast<int>(source_.size()); }
    // One code per row: found in the layer, and its replacement as last read.
    const std::vector<uint8_t>& GetSources() const { return source_; }
    const std::vector<uint8_t>& GetTargets() const { return target_; }
    CColorLabelList* GetList() const { return list_; }
    // Null until the palette is first shown.
    CCodePaletteWnd* GetCodePalette() const { return palette_; }

protected:
    void OnOK() override;

private:
    void OnSwap();
    void SendResult(zt::WPARAM flags);

    CColorLabelList* list_ = nullptr;
    CCodePaletteWnd* palette_ = nullptr;
    zt::MessageTarget* owner_ = nullptr;
    std::vector<uint8_t> source_;
    std::vector<uint8_t> target_;
    CodePair pair_{};
};

}  // namespace korvane
