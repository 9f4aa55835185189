#pragma once
// The controls the tool option dialogs are built from.

#include <initializer_list>

class wxBoxSizer;
class wxFlexGridSizer;
class wxRadioButton;
class wxStaticBoxSizer;
class wxStaticText;
class wxTextCtrl;
class wxWindow;

namespace korvane {

// A radio button; `startsGroup` begins a new group among its siblings.
wxRadioButton* NewRadio(wxWindow* parent, int id, const char* label, bool startsGroup);
// A group box titled `title` holding one group of radio buttons, ids firstId,
// firstId + 1, ... in the order of `labels`, filled column by column in `columns`.
wxStaticBoxSizer* NewRadioGroup(wxWindow* dialog, const char* title, int firstId,
                                std::initializer_list<const char*> labels, int columns = 1);
// An edit box; with `digitsOnly` only digits can be typed into it.
wxTextCtrl* NewEdit(wxWindow* parent, int id, bool digitsOnly);
wxStaticText* NewLabel(wxWindow* parent, const char* text);
// A row of a two-column grid: the label (a child of parent), then the control.
void AddLabelledRow(wxFlexGridSizer* grid, wxWindow* parent, const char* label, wxWindow* control);
// The row of "确定(&O)" (the default button) and "取消(&C)".
wxBoxSizer* NewOkCancelRow(wxWindow* dialog);

}  // namespace korvane
