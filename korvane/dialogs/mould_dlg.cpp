/*
 * Lays out the shaping window and keeps it in step with its CMould form. BuildControls records the
 * form's controls in controls_ by id and binds their events to small handlers. Those mostly go
 * through Run, which passes the list's selection to the form, calls the form's handler and then
 * redraws everything with RefreshFromForm. While that redraw writes into the controls, refreshing_
 * makes the event handlers ignore the changes it causes. Typed table cells arrive through Send,
 * and files, execution and the check have their own paths that end in a refresh too. The form
 * holds callbacks into the window until Destroy clears them.
 */
#include "korvane/dialogs/mould_dlg.h"

#include <wx/button.h>
#include <wx/checkbox.h>
#include <wx/dcclient.h>
#include <wx/choice.h>
#include <wx/combobox.h>
#include <wx/menu.h>
#include <wx/notebook.h>
#include <wx/panel.h>
#include <wx/radiobut.h>
#include <wx/sizer.h>
#include <wx/statbox.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>
#include <algorithm>
#include <optional>
#include <utility>

#include "korvane/app/korvane_document.h"
#include "korvane/controls/shape_list_ctrl.h"
#include "korvane/document/doc_edit.h"
#include "korvane/document/gauze_fill.h"
#include "korvane/document/korvane_doc.h"
#include "korvane/frame/main_frame.h"
#include "korvane/dialogs/shape_check_dlg.h"
#include "korvane/dialogs/shape_option_dlg.h"
#include "korvane/res/ui/menus.h"
#include "korvane/shaping/mould.h"
#include "korvane/shaping/mould_execute.h"
#include "korvane/shaping/mould_preview.h"
#include "korvane/settings/zt_settings.h"
#include "korvane/shaping/piece_state.h"
#include "platform/ui/dialog_runner.h"
#include "platform/win/message_box.h"
#include "platform/ui/mfc/zt_document.h"
#include "platform/ui/present_raster.h"
#include "platform/ui/res_tables.h"

namespace korvane {
namespace {

using namespace mould_id;

// A message of the form, as the form's window shows it.
void ShowFormMessage(const FormMessage& message) {
    // Only errors get the error icon; other kinds look like information. OnOK asks questions
    // itself and does not bring them here.
    const bool error = message.kind == FormMessage::Kind::kError;
    zt::MessageBox(message.text, "信息", zt::MB_OK | (error ? zt::MB_ICONERROR : zt::MB_ICONINFORMATION));
}

// The template's size in dialog units: the window's minimum size.
constexpr int kMouldWidthDu = 634;
constexpr int kMouldHeightDu = 330;
// The list's row count, also the bound for reading and writing the form's cells, so the form's
// table must have at least this many rows.
constexpr int kMouldListRows = kShapeTableSteps;
// Column widths of the table list, in pixels.
constexpr int kMouldColumnWidths[MouldTableList::kColumns] = {30, 46, 46, 46, 46, 46, 46, 40, 46, 40, 46};
// The room beside a column's title: the header's padding on both sides.
constexpr int kColumnTitleMargin = 16;

constexpr int kMouldEdits[] = {kStartWidth, kOffset,    kBaseWidth, kNeckPosition, kTailMaxWidth,
                               kMarkSpacing, kIdleTurns, kRibTurns,  kLycraTurns};
// These take digits only. kOffset, kNeckPosition, kIdleTurns and kRibTurns are left out and accept
// other characters, such as a sign or a point.
constexpr int kMouldDigitEdits[] = {kStartWidth, kBaseWidth, kMarkSpacing, kTailMaxWidth, kLycraTurns};
constexpr int kMouldFigures[] = {kTopWidth, kLeftOverhang, kRightOverhang, kLeftShoulder, kRightShoulder};
constexpr int kMouldChoices[] = {kRibType, kStartSetting, kCastOff,  kCustomRib, kNeckMode,
                                 kMarkStyle, kSizeMarks,  kTailStyle, kUnit};
// Radio groups: first and last id.
constexpr std::pair<int, int> kMouldRadioGroups[] = {{kOneSystem, kTwoSystems}, {kSymmetric, kAsymmetric},
                                                     {kBaseLeft, kBaseRight},    {kSameRows, kSplitRows},
                                                     {kFrontPiece, kBackPiece},  {kStandardRib, kCustomRibRadio}};
// BuildControls binds each of these to OnRowCommand; an id added here needs its own case there, or
// it falls into the default.
constexpr int kMouldRowCommands[] = {36015, 36016, 36017, 36029, 36027, 32993, 32994};

wxString U(const char* text) { return wxString::FromUTF8(text); }

// Works by range, so the ids of a group must be consecutive and must not overlap another group. An
// id outside the groups comes back as a group of its own.
std::pair<int, int> RadioGroupOf(int id) {
    for (const auto& group : kMouldRadioGroups)
        if (id >= group.first && id <= group.second) return group;
    return {id, id};
}

// The page title's file name as a default file name: cut at its last '.', or without
// the trailing " *" of a modified design that has no extension.
std::string MouldDefaultName(std::string title) {
    // The directory goes first, so that a dot in a folder name is not taken for the extension:
    // "a.b/front *" becomes "front", while "a.b/front.v2.sch *" becomes "front.v2", the mark going
    // with the extension. An empty title stays empty.
    const size_t slash = title.find_last_of("/\\");
    if (slash != std::string::npos) title.erase(0, slash + 1);
    const size_t dot = title.rfind('.');
    if (dot != std::string::npos) {
        title.erase(dot);
    } else {
        while (!title.empty() && (title.back() == ' ' || title.back() == '*')) title.pop_back();
    }
    return title;
}

}  // namespace

CMouldDlg::CMouldDlg(CMould& form, CKorvaneDoc& doc, zt::ui::ZtDocument* page,
                     wxWindow* parent)
    : ZtDialog(parent, IDD, U("简易成型")),
      form_(form),
      doc_(doc),
      page_(page),
      menu_(zt::ui::BuildMenu(ShapeTableMenu417())) {
    // The controls must exist before RefreshFromForm walks them, and before the form can ask for a
    // repaint of the window.
    BuildControls();
    // The lambda holds a plain pointer to this window, which is why Destroy has to take it back
    // from the form.
    form_.SetRepaintHandler([this] { Refresh(); });
    form_.SetMessageHandler(&ShowFormMessage);
    RefreshFromForm();
    FindWindow(wxID_OK)->SetFocus();
}

// Defined here and not in the header because menu_ owns a wxMenu, which is only forward-declared
// there and must be complete to be deleted.
CMouldDlg::~CMouldDlg() = default;

bool CMouldDlg::Destroy() {
    // The window may outlive this call (deleted when idle); the form may not.
    form_.SetRepaintHandler({});
    form_.SetMessageHandler({});
    // The selection indexes the items, so a negative one (nothing chosen) stores nothing. The
    // settings are saved only when SetText returns true.
    const MouldControl& tail = form_.Control(kTailStyle);
    if (tail.selection >= 0 && TheSettings().SetText(setting::kTailTail, tail.items[tail.selection]))
        SaveSettings();
    return ZtDialog::Destroy();
}

// The event handlers below use the result without a null check, which holds because they are bound
// only to ids that BuildControls has registered.
wxWindow* CMouldDlg::Control(int id) const {
    const auto found = controls_.find(id);
    return found == controls_.end() ? nullptr : found->second;
}

void CMouldDlg::BuildControls() {
    // Registering a window here is what makes RefreshFromForm update it, so its id must also be
    // one that the form's Control accepts.
    auto add = [this](int id, wxWindow* window) {
        controls_[id] = window;
        return window;
    };
    auto edit = [&](int id) {
        const bool digits = std::find(std::begin(kMouldDigitEdits), std::end(kMouldDigitEdits), id) !=
                            std::end(kMouldDigitEdits);
        auto* text = new wxTextCtrl(this, id, wxEmptyString, wxDefaultPosition, wxSize(60, -1));
        if (digits) text->SetValidator(wxTextValidator(wxFILTER_DIGITS));
        // Fires on each change of the text, not just when the field is left, so the form follows
        // the typing.
        text->Bind(wxEVT_TEXT, [this, id](wxCommandEvent&) { OnEditText(id); });
        return add(id, text);
    };
    auto figure = [&](int id) {
        return add(id, new wxStaticText(this, id, "0", wxDefaultPosition, wxSize(50, -1), wxALIGN_CENTRE_HORIZONTAL));
    };
    auto choice = [&](int id) {
        // As wide as its longest entry, once the form has given it its entries.
        auto* list = new wxChoice(this, id);
        list->Bind(wxEVT_CHOICE, [this, id](wxCommandEvent&) { OnChoice(id); });
        return add(id, list);
    };
    auto radio = [&](int id, const char* label) {
        // wxRB_GROUP opens a new group that later radio buttons join until the next button with
        // that style. The first id must therefore be created first, with no other group's button
        // before the last. kCustomRibRadio still joins kStandardRib, since only lists, edits and
        // labels are created between them.
        const bool first = RadioGroupOf(id).first == id;
        auto* button = new wxRadioButton(this, id, U(label), wxDefaultPosition, wxDefaultSize, first ? wxRB_GROUP : 0);
        button->Bind(wxEVT_RADIOBUTTON, [this, id](wxCommandEvent&) { OnRadio(id); });
        return add(id, button);
    };
    auto check = [&](int id, const char* label) {
        auto* box = new wxCheckBox(this, id, U(label));
        box->Bind(wxEVT_CHECKBOX, [this, id](wxCommandEvent&) { OnCheckBox(id); });
        return add(id, box);
    };
    auto label = [this](const char* text) { return new wxStaticText(this, wxID_ANY, U(text)); };
    auto group = [this](const char* title, int orient = wxHORIZONTAL) {
        return new wxStaticBoxSizer(orient, this, U(title));
    };
    // A grid of label and control pairs.
    auto pairs = [](int cols) { return new wxFlexGridSizer(cols, 4, 6); };
    const int centre = wxALIGN_CENTER_VERTICAL;

    auto* left = new wxBoxSizer(wxVERTICAL);
    auto* system = group("系统类型");
    system->Add(radio(kOneSystem, "1口"), 0, wxRIGHT, 8);
    system->Add(radio(kTwoSystems, "2口"));
    auto* symmetry = group("对称");
    symmetry->Add(radio(kSymmetric, "对称"), 0, wxRIGHT, 8);
    symmetry->Add(radio(kAsymmetric, "不对称"));
    auto* base = group("基准");
    base->Add(radio(kBaseLeft, "左侧"), 0, wxRIGHT, 8);
    base->Add(radio(kBaseRight, "右侧"));
    auto* top = new wxBoxSizer(wxHORIZONTAL);
    top->Add(system, 0, wxRIGHT, 4);
    top->Add(symmetry, 0, wxRIGHT, 4);
    top->Add(base);
    left->Add(top, 0, wxBOTTOM, 4);
    auto* boxes = new wxBoxSizer(wxHORIZONTAL);
    boxes->Add(check(kStartBoard, "起底板"), 0, wxRIGHT, 12);
    boxes->Add(check(kCentreNeedle, "抽中心针"));
    left->Add(boxes, 0, wxBOTTOM, 4);

    auto* outline = group("外形选项");
    auto* outlineGrid = pairs(4);
    outlineGrid->Add(label("起针宽度"), 0, centre);
    outlineGrid->Add(edit(kStartWidth));
    outlineGrid->Add(label("收针宽度"), 0, centre);
    outlineGrid->Add(figure(kTopWidth), 0, centre);
    outline->Add(outlineGrid);
    auto* order = group("收针次序");
    order->Add(radio(kSameRows, "左右同行"), 0, wxRIGHT, 8);
    order->Add(radio(kSplitRows, "左右分行"));
    outline->Add(order, 0, wxLEFT, 6);
    left->Add(outline, 0, wxEXPAND | wxBOTTOM, 4);

    auto* rib = group("罗纹", wxVERTICAL);
    auto* ribGrid = pairs(4);
    ribGrid->Add(radio(kStandardRib, "标准"), 0, centre);
    ribGrid->Add(choice(kRibType));
    ribGrid->Add(label("起针设定"), 0, centre);
    ribGrid->Add(choice(kStartSetting));
    ribGrid->Add(label("空转"), 0, centre);
    ribGrid->Add(edit(kIdleTurns));
    ribGrid->Add(label("转数"), 0, centre);
    ribGrid->Add(edit(kRibTurns));
    ribGrid->Add(label("落布"), 0, centre);
    ribGrid->Add(choice(kCastOff));
    auto* knitType = new wxComboBox(this, kKnitType);
    knitType->Bind(wxEVT_COMBOBOX, [this](wxCommandEvent&) { OnChoice(kKnitType); });
    // An empty cell in the label column, so that the combo box, which has no label, lands in the
    // control column below kRibTurns.
    ribGrid->AddSpacer(0);
    ribGrid->Add(add(kKnitType, knitType));
    ribGrid->Add(label("罗纹加丝转数"), 0, centre);
    ribGrid->Add(edit(kLycraTurns));
    ribGrid->Add(radio(kCustomRibRadio, "自定义"), 0, centre);
    ribGrid->Add(choice(kCustomRib));
    rib->Add(ribGrid);
    left->Add(rib, 0, wxEXPAND | wxBOTTOM, 4);

    auto* neck = group("开领选项", wxVERTICAL);
    auto* neckGrid = pairs(4);
    neckGrid->Add(label("开领位置"), 0, centre);
    neckGrid->Add(edit(kNeckPosition));
    neckGrid->Add(label("基础宽度"), 0, centre);
    neckGrid->Add(edit(kBaseWidth));
    neckGrid->Add(label("开领模式"), 0, centre);
    neckGrid->Add(choice(kNeckMode));
    neckGrid->Add(label("水平偏移"), 0, centre);
    neckGrid->Add(edit(kOffset));
    neckGrid->Add(label("左肩"), 0, centre);
    neckGrid->Add(figure(kLeftShoulder), 0, centre);
    neckGrid->Add(label("右肩"), 0, centre);
    neckGrid->Add(figure(kRightShoulder), 0, centre);
    neck->Add(neckGrid);
    left->Add(neck, 0, wxEXPAND | wxBOTTOM, 4);

    auto* marks = group("棉纱记号");
    marks->Add(choice(kMarkStyle), 0, wxRIGHT, 4);
    marks->Add(edit(kMarkSpacing), 0, wxRIGHT, 4);
    marks->Add(choice(kSizeMarks));
    left->Add(marks, 0, wxEXPAND | wxBOTTOM, 4);

    auto* tail = group("机头纱");
    auto* tailGrid = pairs(6);
    tailGrid->Add(choice(kTailStyle));
    tailGrid->Add(label("最大宽度"), 0, centre);
    tailGrid->Add(edit(kTailMaxWidth));
    tailGrid->Add(label("左超出"), 0, centre);
    tailGrid->Add(figure(kLeftOverhang), 0, centre);
    // The first row holds five cells so far. One spacer completes it and three fill the start of
    // the second, so the right overhang's label is the tenth cell, directly below the left
    // overhang's.
    tailGrid->AddSpacer(0);
    tailGrid->AddSpacer(0);
    tailGrid->AddSpacer(0);
    tailGrid->AddSpacer(0);
    tailGrid->Add(label("右超出"), 0, centre);
    tailGrid->Add(figure(kRightOverhang), 0, centre);
    tail->Add(tailGrid);
    left->Add(tail, 0, wxEXPAND);

    auto* middle = new wxBoxSizer(wxVERTICAL);
    auto* pieceRow = new wxBoxSizer(wxHORIZONTAL);
    pieceRow->Add(radio(kFrontPiece, "前片"), 0, centre | wxRIGHT, 8);
    pieceRow->Add(radio(kBackPiece, "后片"), 0, centre | wxRIGHT, 16);
    pieceRow->Add(label("单位"), 0, centre | wxRIGHT, 4);
    pieceRow->Add(choice(kUnit), 0, wxRIGHT, 4);
    pieceRow->Add(label("行/转"), 0, centre);
    middle->Add(pieceRow, 0, wxBOTTOM, 4);
    // The notebooks serve as tab strips only: their pages are empty panels made in
    // RefreshFromForm, and the one list below shows the table whichever tab is chosen.
    for (int id : {kTableTab, kSideTab}) {
        auto* tabs = new wxNotebook(this, id);
        tabs->Bind(wxEVT_NOTEBOOK_PAGE_CHANGED, [this, id](wxBookCtrlEvent&) { OnTab(id); });
        middle->Add(add(id, tabs), 0, wxEXPAND);
    }
    // The list is kept out of controls_: its contents come from the form's TableList, not from a
    // MouldControl.
    list_ = new CShapeListCtrl(this, IDC_LIST, wxDefaultPosition, wxSize(520, 300));
    list_->SetHost(this);
    for (int c = 0; c < MouldTableList::kColumns; ++c) list_->InsertColumn(c, wxEmptyString, wxLIST_FORMAT_LEFT,
                                                                             kMouldColumnWidths[c]);
    // Column 0 holds the row number counted from 1 and is written only here, which is why the
    // refresh and Send start at column 1.
    for (int r = 0; r < kMouldListRows; ++r) list_->InsertItem(r, std::to_string(r + 1));
    middle->Add(list_, 1, wxEXPAND);
    list_->Bind(wxEVT_LIST_ITEM_RIGHT_CLICK, [this](wxListEvent&) {
        PassListState();
        PopupMenu(menu_.get());
    });
    list_->Bind(wxEVT_LIST_ITEM_SELECTED, [this](wxListEvent& event) {
        // Skipping lets the list's own handling of the selection go on as well.
        event.Skip();
        if (!refreshing_) Run([this] { form_.OnClickTableList(); });
    });

    auto* right = new wxBoxSizer(wxVERTICAL);
    auto* preview = new wxPanel(this, IDC_PREVIEW, wxDefaultPosition, wxSize(220, 260), wxBORDER_SIMPLE);
    // Tells wx not to erase the background first, which avoids flicker; PaintPreview in turn has
    // to cover the whole client area.
    preview->SetBackgroundStyle(wxBG_STYLE_PAINT);
    preview->Bind(wxEVT_PAINT, [this, preview](wxPaintEvent&) { PaintPreview(preview); });
    right->Add(add(IDC_PREVIEW, preview), 1, wxEXPAND | wxBOTTOM, 6);
    auto* buttons = new wxGridSizer(2, 4, 4);
    for (const auto& [id, text] : {std::pair{IDC_NEW, "新建(&N)"}, {IDC_LOAD, "加载(&O)"}, {IDC_SAVE, "保存(&S)"},
                                   {IDC_SWAP, "左右交换(&X)"}, {IDC_SETTINGS, "设置(&I)"}, {IDC_CHECK, "检查"}})
        buttons->Add(new wxButton(this, id, U(text)), 0, wxEXPAND);
    auto* ok = new wxButton(this, wxID_OK, U("执行(&E)"));
    ok->SetDefault();
    buttons->Add(ok, 0, wxEXPAND);
    buttons->Add(new wxButton(this, wxID_CANCEL, U("取消(&C)")), 0, wxEXPAND);
    right->Add(buttons, 0, wxEXPAND);

    auto* row = new wxBoxSizer(wxHORIZONTAL);
    row->Add(left, 0, wxALL, 6);
    row->Add(middle, 1, wxEXPAND | wxTOP | wxBOTTOM, 6);
    row->Add(right, 0, wxEXPAND | wxALL, 6);
    SetSizer(row);
    // Dialog units follow the window's font, so the minimum size grows with a larger font.
    SetMinSize(ConvertDialogToPixels(wxSize(kMouldWidthDu, kMouldHeightDu)));
    Fit();

    // The event is not skipped, so no default close handling follows: the close box hides the
    // window just as Cancel does.
    Bind(wxEVT_CLOSE_WINDOW, [this](wxCloseEvent&) { OnCancel(); });
    Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { Run([this] { form_.OnNew(); }); }, IDC_NEW);
    Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { Run([this] { form_.OnSwapSides(); }); }, IDC_SWAP);
    Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { OnSaveArt(); }, IDC_SAVE);
    // The sheet saves its own keys; the form reads them when it needs them.
    Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { RunShapeOptions(this); }, IDC_SETTINGS);
    Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { OnCheck(); }, IDC_CHECK);
    Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { OnLoadArt(); }, IDC_LOAD);
    for (int id : kMouldRowCommands) Bind(wxEVT_MENU, [this, id](wxCommandEvent&) { OnRowCommand(id); }, id);
}

bool CMouldDlg::Show(bool show) {
    // Run also redraws the whole window, so changes made to the form while it was hidden appear
    // now. Hiding needs no such refresh.
    if (show) Run([this] { form_.FillCustomRibList(); });
    return ZtDialog::Show(show);
}

void CMouldDlg::RefreshFromForm() {
    // Stays set until the last cell is written. A return in between would leave it set, and the
    // handlers that test it would then ignore the user.
    refreshing_ = true;
    bool newEntries = false;
    SetTitle(U(form_.Caption().c_str()));
    for (const auto& [id, window] : controls_) {
        const MouldControl& control = form_.Control(id);
        // The window's class then decides which fields apply: text, checked, or items with
        // selection. The preview panel matches none of the branches and takes only its enabled
        // state.
        window->Enable(control.enabled);
        if (auto* text = dynamic_cast<wxTextCtrl*>(window)) {
            // Typing refreshes the form after each change, so an equal text is left alone; writing
            // it again could move the caret. ChangeValue, unlike SetValue, sends no text event.
            if (text->GetValue().utf8_string() != control.text) text->ChangeValue(wxString::FromUTF8(control.text));
        } else if (auto* radio = dynamic_cast<wxRadioButton*>(window)) {
            radio->SetValue(control.checked);
        } else if (auto* box = dynamic_cast<wxCheckBox*>(window)) {
            box->SetValue(control.checked);
        } else if (auto* items = dynamic_cast<wxItemContainer*>(window)) {
            wxArrayString shown;
            for (const std::string& item : control.items) shown.Add(wxString::FromUTF8(item));
            // The entries are replaced only when they differ. Set drops the selection, so the
            // selection has to be applied after it, and the cached best size must be discarded for
            // the layout below to see the new width.
            if (items->GetStrings() != shown) {
                items->Set(shown);
                window->InvalidateBestSize();
                newEntries = true;
            }
            if (auto* list = dynamic_cast<wxChoice*>(window)) list->SetSelection(control.selection);
            if (auto* combo = dynamic_cast<wxComboBox*>(window)) combo->SetSelection(control.selection);
        } else if (auto* tabs = dynamic_cast<wxNotebook*>(window)) {
            // The count is compared first, so GetPageText is never asked for a page that does not
            // exist; the loop stops at the first differing title.
            bool same = tabs->GetPageCount() == control.items.size();
            for (size_t i = 0; same && i < control.items.size(); ++i)
                same = tabs->GetPageText(i).utf8_string() == control.items[i];
            if (!same) {
                tabs->DeleteAllPages();
                for (const std::string& item : control.items)
                    tabs->AddPage(new wxPanel(tabs, wxID_ANY, wxDefaultPosition, wxSize(0, 0)),
                                  wxString::FromUTF8(item));
            }
            // An index outside the pages is ignored. ChangeSelection, unlike SetSelection, sends
            // no page-change events.
            if (control.selection >= 0 && control.selection < static_cast<int>(tabs->GetPageCount()) &&
                control.selection != tabs->GetSelection())
                tabs->ChangeSelection(static_cast<size_t>(control.selection));
        } else if (auto* figure = dynamic_cast<wxStaticText*>(window)) {
            figure->SetLabel(wxString::FromUTF8(control.text));
        }
    }
    const MouldTableList& table = form_.TableList();
    for (int c = 0; c < MouldTableList::kColumns; ++c) {
        const wxString title = wxString::FromUTF8(table.titles[c]);
        wxListItem column;
        column.SetMask(wxLIST_MASK_TEXT);
        column.SetText(title);
        list_->SetColumn(c, column);
        // A title is never cut: the column is at least as wide as its text and margins.
        const int titleWidth = list_->GetTextExtent(title).x + kColumnTitleMargin;
        // Widths only grow here: a 60 pixel title needs 60 + 16 = 76, so a 46 pixel column is
        // widened, while one the user has dragged to 90 stays.
        if (list_->GetColumnWidth(c) < titleWidth) list_->SetColumnWidth(c, titleWidth);
    }
    for (int r = 0; r < kMouldListRows; ++r) {
        for (int c = 1; c < MouldTableList::kColumns; ++c) {
            const std::string& text = table.cells[r][c];
            // Only cells that differ are written, since this runs after every keystroke and most
            // of the table is usually unchanged.
            if (list_->GetItemText(r, c) != text) list_->SetItemText(r, c, text);
        }
    }
    refreshing_ = false;
    if (newEntries) {
        // Lists that grew for longer entries get their room; the window grows if it must.
        Layout();
        const wxSize size = GetSize();
        wxSize needed = size;
        // IncTo takes the larger value of each dimension: a 900 x 600 window with a best size of
        // 960 x 580 becomes 960 x 600, so the window never shrinks here.
        needed.IncTo(GetBestSize());
        if (needed != size) SetSize(needed);
    }
    Refresh();
    // No background erase is asked for, since PaintPreview fills the frame itself.
    if (wxWindow* preview = FindWindow(IDC_PREVIEW)) preview->Refresh(false);
}

template <class Handler>
void CMouldDlg::Run(Handler handler) {
    // The order matters: the form's row handlers work on the selection stored in the form, and the
    // refresh comes last because a handler may change other controls than the one used.
    PassListState();
    handler();
    RefreshFromForm();
}

void CMouldDlg::PassListState() {
    MouldTableList& table = form_.TableList();
    // Cleared first, so that rows from an earlier call do not pile up. The rows go in ascending
    // order and count from 0: selecting the rows labelled 3 and 4 gives {2, 3}.
    table.selectedRows.clear();
    for (long i = list_->GetNextItem(-1, wxLIST_NEXT_ALL, wxLIST_STATE_SELECTED); i >= 0;
         i = list_->GetNextItem(i, wxLIST_NEXT_ALL, wxLIST_STATE_SELECTED))
        table.selectedRows.push_back(static_cast<int>(i));
    // The current row comes from the list's cell cursor and is separate from the selection.
    table.currentRow = list_->GetCurCell().row;
}

zt::LRESULT CMouldDlg::Send(uint32_t msg, zt::WPARAM wParam, zt::LPARAM lParam) {
    if (msg != kCellChangedMsg) return 0;
    const int row = static_cast<int>(wParam);
    const int column = static_cast<int>(lParam);
    // Rejects positions outside the table, and column 0, which holds the row number and has no
    // data.
    if (row < 0 || row >= kMouldListRows || column <= 0 || column >= MouldTableList::kColumns) return 0;
    // The typed text has to be in the form before Run: OnCellChanged gets only the position, and
    // the closing refresh would otherwise put the old text back into the cell.
    form_.TableList().cells[row][column] = list_->GetItemText(row, column);
    Run([&] { form_.OnCellChanged(row, column); });
    return 0;
}

void CMouldDlg::OnEditText(int id) {
    if (refreshing_) return;
    const auto* text = static_cast<wxTextCtrl*>(Control(id));
    const std::string value = text->GetValue().utf8_string();
    if (value.empty()) {
        // GTK replaces a selection by deleting it and then inserting the typed text, one
        // change each: the empty moment is taken only when the field stays empty, so
        // typing over a number does not complain about the empty field in between.
        CallAfter([this, id] {
            const auto* field = static_cast<wxTextCtrl*>(Control(id));
            // Both sides are looked at again when the call finally runs. Typing 5 over a selected
            // 40 gives "" and then "5"; by now the field holds "5" and nothing is done. If the
            // field is empty and the form already has "", there is nothing to report either.
            if (field->GetValue().empty() && form_.Text(id) != "") Run([&] { form_.SetText(id, ""); });
        });
        return;
    }
    Run([&] { form_.SetText(id, value); });
}

void CMouldDlg::OnRadio(int id) {
    if (refreshing_) return;
    Run([&] {
        // The form receives the range of the whole group with the chosen id, before the handler
        // for that one button runs.
        const auto [first, last] = RadioGroupOf(id);
        form_.CheckRadio(first, last, id);
        switch (id) {
            case kSymmetric: form_.OnSymmetric(); break;
            case kAsymmetric: form_.OnAsymmetric(); break;
            case kBaseLeft: form_.OnBaseLeft(); break;
            case kBaseRight: form_.OnBaseRight(); break;
            case kStandardRib: form_.OnStandardRib(); break;
            case kCustomRibRadio: form_.OnCustomRib(); break;
            // The system, row order and piece groups have no handler of their own; CheckRadio is
            // all they need.
            default: break;
        }
    });
}

void CMouldDlg::OnCheckBox(int id) {
    if (refreshing_) return;
    const bool checked = static_cast<wxCheckBox*>(Control(id))->GetValue();
    Run([&] { form_.SetCheck(id, checked); });
}

void CMouldDlg::OnChoice(int id) {
    if (refreshing_) return;
    // wxItemContainer is not derived from wxWindow, so only a dynamic_cast can cross over to it.
    // It serves the choices and the kKnitType combo box alike.
    const int index = static_cast<wxItemContainer*>(dynamic_cast<wxItemContainer*>(Control(id)))->GetSelection();
    Run([&] {
        form_.SetSelection(id, index);
        // The unit is the only list with a further step; for the others the stored index is
        // enough.
        if (id == kUnit) form_.OnSelchangeUnit();
    });
}

void CMouldDlg::OnTab(int id) {
    if (refreshing_) return;
    const int index = static_cast<wxNotebook*>(Control(id))->GetSelection();
    Run([&] {
        // Stored first, because the tab handlers take no argument and the new index has to be in
        // the form by then.
        form_.SetSelection(id, index);
        if (id == kTableTab) {
            form_.OnSelchangeTableTab();
        } else {
            form_.OnSelchangeSideTab();
        }
    });
}

void CMouldDlg::OnRowCommand(int id) {
    Run([&] {
        switch (id) {
            case 36015: form_.OnInsertRow(); break;
            case 36016: form_.OnDeleteRow(); break;
            case 36017: form_.OnResetRow(); break;
            case 36029: form_.OnResetPage(); break;
            case 36027: form_.OnResetAll(); break;
            case 32993: form_.OnCopyRows(); break;
            // Of the bound ids only 32994 arrives here.
            default: form_.OnPasteRows(); break;
        }
    });
}

void CMouldDlg::OnSaveArt() {
    zt::ui::FileDialogRequest request;
    request.parent = this;
    request.fileName = MouldDefaultName(page_ != nullptr ? page_->GetTitle() : std::string());
    request.filter = "*.art(*.art)|*.art|";
    request.style = wxFD_SAVE | wxFD_OVERWRITE_PROMPT;
    std::optional<std::string> path = zt::ui::DialogRunner::RunFileDialog(request).Chosen();
    if (!path) return;
    // The search starts after the last separator, so "/a.b/front" gets ".art" despite the dot in
    // its folder, while "/a/front.x" stays as typed. Without a separator npos + 1 wraps to 0 and
    // the whole name is searched.
    if (path->find('.', path->find_last_of("/\\") + 1) == std::string::npos) *path += ".art";
    form_.SetCaption("简易成型" + *path);
    form_.WriteArtFile(*path);
    // Only a design without a save path takes its title from the art file; one that has been saved
    // keeps its name.
    if (page_ != nullptr && doc_.GetSavePath().empty()) {
        const size_t slash = path->find_last_of("/\\");
        const size_t dot = path->rfind('.');
        // Swaps the extension: "/a.b/front.art" has its last slash at 4 and its last dot at 10,
        // which gives "/a.b/front.sch".
        const std::string sch =
            (dot != std::string::npos && (slash == std::string::npos || dot > slash) ? path->substr(0, dot) : *path) +
            ".sch";
        // The title only: the design keeps no save path, and the recent-file list gets no
        // entry, until it is saved. Not the name of another open design, which its next
        // save would overwrite.
        auto* design = dynamic_cast<CKorvaneDocument*>(page_);
        if (design == nullptr || !design->RefuseOtherDesignsFile(sch)) {
            // The qualified name calls ZtDocument's own version even where the page's class
            // overrides it.
            page_->ZtDocument::SetPathName(sch, false);
            if (CMainFrame* frame = GetMainFrame()) frame->OnDocumentRenamed();
        }
    }
    RefreshFromForm();
}

void CMouldDlg::OnLoadArt() {
    zt::ui::FileDialogRequest request;
    request.parent = this;
    request.fileName = MouldDefaultName(page_ != nullptr ? page_->GetTitle() : std::string());
    request.filter = "*.art(*.art)|*.art|";
    request.style = wxFD_OPEN | wxFD_FILE_MUST_EXIST;
    const std::optional<std::string> path = zt::ui::DialogRunner::RunFileDialog(request).Chosen();
    if (!path) return;
    // A copy, so that reading the file leaves the design's tables untouched and the comparison
    // below can tell whether they changed.
    std::optional<GauzeFillTables> fill = doc_.GauzeFill();
    Run([&] { form_.ReadArtFile(*path, &fill); });
    // The carrier scheme beside the file becomes the design's fill tables as an edit of
    // the design: marked, and taken back by one undo.
    if (fill == doc_.GauzeFill()) return;
    // Opened before the tables are replaced and committed after. Equal tables have returned above,
    // so they add no undo step.
    DocEdit edit(doc_, kUndoFlagPieces);
    doc_.GauzeFill() = std::move(fill);
    edit.Commit();
}

void CMouldDlg::OnOK() {
    PassListState();
    // An empty result means success. Run is not used here because the outcome decides whether the
    // window hides.
    std::optional<FormMessage> message = ExecutePiece(form_, doc_);
    // The form's question is asked here; its Yes runs "执行" again past it.
    if (message && message->kind == FormMessage::Kind::kQuestion &&
        zt::MessageBox(message->text, "信息", zt::MB_YESNOCANCEL | zt::MB_ICONQUESTION) == zt::IDYES)
        message = ExecutePiece(form_, doc_, true);
    // After No or Cancel the message is still the question, so nothing more is shown and the
    // window stays open. A second run after Yes can still fail, and its message is shown here.
    if (message && message->kind != FormMessage::Kind::kQuestion) ShowFormMessage(*message);
    RefreshFromForm();
    if (!message) Hide();
}

// The base class is not called: the window is hidden, not destroyed, and can be shown again with
// the form as it was left.
void CMouldDlg::OnCancel() { Hide(); }

void CMouldDlg::OnCheck() {
    PassListState();
    // Filled before the dialog opens and kept on this stack frame until after ShowModal, so it
    // outlives the dialog's use of it.
    tagSHAPECHECK info;
    form_.GetCheckInfo(info);
    CShapeCheckDlg dialog(this, info);
    dialog.ShowModal();
    RefreshFromForm();
}

void CMouldDlg::PaintPreview(wxWindow* preview) {
    // A paint handler has to create its wxPaintDC even if it draws little, because on some
    // platforms this is what marks the area as repainted.
    wxPaintDC dc(preview);
    const wxSize frame = preview->GetClientSize();
    dc.SetBrush(*wxBLACK_BRUSH);
    dc.SetPen(*wxBLACK_PEN);
    dc.DrawRectangle(wxPoint(0, 0), frame);
    const draw::Raster picture = DrawMouldPreview(form_);
    // With an empty picture the frame simply stays black; PlaceMouldPreview gets only sizes above
    // zero.
    if (picture.width() <= 0 || picture.height() <= 0) return;
    const MouldPreviewRect at = PlaceMouldPreview(frame.x, frame.y, picture.width(), picture.height());
    zt::ui::PresentRasterScaled(dc, picture, wxRect(at.x, at.y, at.width, at.height));
}

}  // namespace korvane
