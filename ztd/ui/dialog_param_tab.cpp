#include "ztd/ui/dialog_param_tab.h"

#include <wx/frame.h>
#include <wx/notebook.h>
#include <wx/sizer.h>

#include "platform/ui/lay_out_now.h"
#include "ztd/ui/dialog_dumu.h"
#include "ztd/ui/dialog_economy.h"
#include "ztd/ui/dialog_expand.h"
#include "ztd/ui/dialog_gauze_stop.h"
#include "ztd/ui/dialog_panel.h"
#include "ztd/ui/dialog_speed.h"
#include "ztd/ui/dialog_turn.h"
#include "ztd/ui/main_frame.h"

namespace ztd {

CDialogParamTab::CDialogParamTab(wxWindow* parent) : ZtDialog(parent, IDD) {
    SetFont(wxFont(9, wxFONTFAMILY_DEFAULT, wxFONTSTYLE_NORMAL, wxFONTWEIGHT_NORMAL));
    m_tabs = new wxNotebook(this, wxID_ANY);
    auto* sizer = new wxBoxSizer(wxVERTICAL);
    sizer->Add(m_tabs, 1, wxEXPAND);
    SetSizer(sizer);

    const char* const labels[kTabCount] = {"控制", "展开",   "度目",      "速度",
                                           "节约", "回转距", "纱嘴停放点"};
    // The panel first: the tables' loader hands it the machine files.
    m_panel = new CDialogPanel(m_tabs, wxString::FromUTF8(labels[0]), this);
    m_data = std::make_unique<ParamTabData>(m_panel);
    ParamTables& tables = m_data->Tables();
    m_expand = new CDialogExpand(m_tabs, tables.expand);
    m_dumu = new CDialogDumu(m_tabs, tables.dumu);
    m_speed = new CDialogSpeed(m_tabs, tables.speed);
    m_economy = new CDialogEconomy(m_tabs, tables.economy);
    m_turn = new CDialogTurn(m_tabs, tables.turn);
    m_gauzeStop = new CDialogGauzeStop(m_tabs, tables.gauzeStop);
    m_pages = {m_expand, m_dumu, m_speed, m_economy, m_turn, m_gauzeStop};

    for (size_t i = 0; i < m_pages.size(); ++i) m_tabs->AddPage(m_pages[i], wxString::FromUTF8(labels[i + 1]));
    m_panel->InitDialog();
    // A parameter page gets its controls when its tab is first chosen: the thousand
    // controls of the six pages were most of the program's start.
    m_tabs->Bind(wxEVT_NOTEBOOK_PAGE_CHANGING, &CDialogParamTab::OnPageChanging, this);
    m_tabs->Bind(wxEVT_NOTEBOOK_PAGE_CHANGED, &CDialogParamTab::OnPageChanged, this);
    LoadTemplates();
}

CDialogParamTab::~CDialogParamTab() = default;

namespace {

template <class Page>
Page* WithControls(Page* page) {
    page->MakeControls();
    return page;
}

}  // namespace

CDialogExpand* CDialogParamTab::Expand() const { return WithControls(m_expand); }
CDialogDumu* CDialogParamTab::Dumu() const { return WithControls(m_dumu); }
CDialogSpeed* CDialogParamTab::Speed() const { return WithControls(m_speed); }
CDialogEconomy* CDialogParamTab::Economy() const { return WithControls(m_economy); }
CDialogTurn* CDialogParamTab::Turn() const { return WithControls(m_turn); }
CDialogGauzeStop* CDialogParamTab::GauzeStop() const { return WithControls(m_gauzeStop); }

void CDialogParamTab::OnPageChanging(wxBookCtrlEvent& event) {
    event.Skip();
    const int shown = event.GetSelection();
    if (shown < 1 || static_cast<size_t>(shown) > m_pages.size()) return;
    m_pages[static_cast<size_t>(shown - 1)]->MakeControls();
}

void CDialogParamTab::OnPageChanged(wxBookCtrlEvent& event) {
    event.Skip();
    // The controls of the page now shown get their places before a press that may
    // already be waiting is handled.
    zt::ui::LayOutNow(wxGetTopLevelParent(this));
}

void CDialogParamTab::StorePages(int flag) {
    // A page without controls holds nothing typed; it shows its slot once it has them.
    for (ParamPage* page : m_pages)
        if (page->HasControls()) page->StorePage(flag);
}

void CDialogParamTab::LoadTemplates() {
    m_data->LoadTemplates();
    StorePages(0);
    ShowLoadNotice();
}

void CDialogParamTab::ShowLoadNotice() {
    auto* frame = wxDynamicCast(wxGetTopLevelParent(this), wxFrame);
    if (frame == nullptr || frame->GetStatusBar() == nullptr) return;
    const std::string& notice = m_data->LoadNotice();
    frame->SetStatusText(wxString::FromUTF8(notice.empty() ? kIdleMessage : notice), 0);
}

bool CDialogParamTab::LoadPrmFile(const std::string& base) {
    const bool read = m_data->LoadPrmFile(base);
    StorePages(0);
    return read;
}

bool CDialogParamTab::LoadSetFile(const std::string& base) {
    const bool read = m_data->LoadSetFile(base);
    StorePages(0);
    return read;
}

bool CDialogParamTab::SavePrmFile(const std::string& base) {
    StorePages(1);
    return m_data->SavePrmFile(base);
}

bool CDialogParamTab::SaveSetFile(const std::string& base) {
    StorePages(1);
    return m_data->SaveSetFile(base);
}

bool CDialogParamTab::LoadMachineFiles(const std::string& base, uint32_t word, std::string* unread) {
    const bool read = m_data->LoadMachineFiles(base, word, unread);
    if (read) {
        StorePages(0);
        ShowLoadNotice();
    }
    return read;
}

bool CDialogParamTab::SaveParams(const std::string& path) {
    StorePages(1);
    return m_data->SaveParams(path);
}

bool CDialogParamTab::IsModified() {
    // Asked before closing and at every New or Open: the pages' values are compared as
    // they would be stored, without storing them.
    ParamTables shown = m_data->Tables();
    for (ParamPage* page : m_pages)
        if (page->HasControls()) page->StoreShownInto(shown);
    return m_data->IsModified(shown);
}

}  // namespace ztd
