#pragma once
// Controls placed where a dialog template puts them, in dialog units. A unit is taken as
// the 1.5 pixels of the original platform's system font, for which the fixed 770 × 600
// frame was sized; the units of the fonts here are larger and would push the pages out of
// the frame.

#include <string_view>

#include <wx/gdicmn.h>

class wxButton;
class wxStaticBox;
class wxStaticText;
class wxTextCtrl;
class wxWindow;

namespace ztd {

inline constexpr int kPixelsPerTwoUnits = 3;

class DluPlacer {
public:
    explicit DluPlacer(wxWindow* parent) : parent_(parent) {}

    wxWindow* parent() const { return parent_; }
    wxRect Rect(int x, int y, int w, int h) const;
    wxStaticText* Text(int id, std::string_view text, int x, int y, int w, int h, long style = 0) const;
    // An edit field showing "0"; a number-only one takes digits alone.
    wxTextCtrl* Edit(int id, int x, int y, int w, int h, bool numberOnly) const;
    wxButton* Button(int id, std::string_view label, int x, int y, int w, int h) const;
    wxStaticBox* Group(std::string_view label, int x, int y, int w, int h) const;

private:
    wxWindow* parent_;
};

}  // namespace ztd
