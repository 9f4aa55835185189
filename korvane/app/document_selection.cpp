// The design's commands 32882 "全选(&A)" (also Ctrl+A and the key A) and 32883
// "取消选择框(&B)": the pattern view's selection box over the whole canvas, or dropped.

#include <wx/event.h>

#include "korvane/app/korvane_document.h"
#include "korvane/view/core/select_box.h"
#include "korvane/view/document_view.h"
#include "korvane/view/korvane_view.h"

namespace korvane {
namespace {

constexpr int kSelectAll = 32882;
constexpr int kCancelSelect = 32883;

}  // namespace

void CKorvaneDocument::BindSelectionCommands() {
    // Without a pattern view the commands do nothing. The view shows the box and its size
    // at once.
    const auto onBox = [this](auto change) {
        return [this, change](wxCommandEvent&) {
            CKorvaneView* pattern = PatternViewOf(*this);
            if (pattern == nullptr) return;
            change(pattern->GetSelectBox());
            pattern->ShowBoxSize();
            UpdateAllViews(nullptr);
        };
    };
    Bind(wxEVT_MENU, onBox([this](CSelectBox& box) {
             box.SetStartPoint(1, 1);
             box.SetEndPoint(doc_.GetWidth(), doc_.GetHeight());
         }),
         kSelectAll);
    Bind(wxEVT_MENU, onBox([](CSelectBox& box) { box.Reset(); }), kCancelSelect);
    for (int id : {kSelectAll, kCancelSelect})
        Bind(
            wxEVT_UPDATE_UI, [](wxUpdateUIEvent& event) { event.Enable(true); }, id);
}

}  // namespace korvane
