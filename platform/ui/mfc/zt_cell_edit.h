#pragma once
// ZtCellEdit: the in-place editor of a list cell: a borderless one-line edit, control id
// 100, hidden until its list places it over a cell. Its key handler sees every key-down
// before the edit does, so the list can take arrows, Tab and Enter for moving between
// cells; keys the handler leaves go on to the edit.

#include <functional>
#include <string_view>
#include <wx/textctrl.h>

namespace zt::ui {

class ZtCellEdit : public wxTextCtrl {
public:
    static constexpr int kId = 100;

    // Hidden, with the default GUI font. `style` adds to the borderless one-line style.
    explicit ZtCellEdit(wxWindow* parent, long style = 0);

    // Returns true when it used the key; the edit then never sees it.
    std::function<bool(wxKeyEvent&)> onKey;

    // Moves onto `rect` (the parent's coordinates), takes `text` with all of it selected,
    // shows and takes the focus.
    void ShowOver(const wxRect& rect, std::string_view text);

    // The text as UTF-8.
    std::string Text() const;
};

}  // namespace zt::ui
