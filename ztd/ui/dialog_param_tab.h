#pragma once
// CDialogParamTab (dialog 131): the view's one child, a tab control over seven pages:
// the machine panel ("控制") and the six parameter pages. It holds the machine word of
// the open project and the pages' tables, and reads and writes the parameter files.

#include <array>
#include <cstdint>
#include <memory>
#include <string>

#include <wx/panel.h>

#include "platform/ui/mfc/zt_dialog.h"
#include "ztd/core/param_tab_data.h"

class wxBookCtrlEvent;
class wxNotebook;

namespace ztd {

class CDialogDumu;
class CDialogEconomy;
class CDialogExpand;
class CDialogGauzeStop;
class CDialogPanel;
class CDialogSpeed;
class CDialogTurn;
class ParamPage;

class CDialogParamTab : public zt::ui::ZtDialog<wxPanel> {
public:
    enum : int { IDD = 131 };
    static constexpr int kTabCount = 7;

    // Makes the seven pages in tab order, the panel with its controls, loads the
    // templates and shows the panel. A parameter page gets its controls when its tab is
    // first chosen or the page is asked for.
    explicit CDialogParamTab(wxWindow* parent);
    ~CDialogParamTab() override;

    // The parameter files; every writer stores the shown pages first and every reader
    // shows the pages' current slots afterwards. The writers show their failures.
    void LoadTemplates();
    bool LoadPrmFile(const std::string& base);
    bool LoadSetFile(const std::string& base);
    bool SavePrmFile(const std::string& base);
    bool SaveSetFile(const std::string& base);
    // A project's machine files to the panel, then its parameter files to the pages;
    // false (nothing changes, `unread` names the file) when the machine files cannot be read.
    bool LoadMachineFiles(const std::string& base, uint32_t word, std::string* unread = nullptr);
    // Both parameter files under the path without its extension; true when both were
    // written.
    bool SaveParams(const std::string& path);
    // Whether the pages hold edits not saved since the last load or save, the shown
    // values included; the tables are left as they are.
    bool IsModified();

    uint32_t MachineWord() const { return m_data->MachineWord(); }
    const ParamTables& Tables() const { return m_data->Tables(); }

    wxNotebook* Tabs() const { return m_tabs; }
    CDialogPanel* Panel() const { return m_panel; }
    // The parameter pages, with their controls.
    CDialogExpand* Expand() const;
    CDialogDumu* Dumu() const;
    CDialogSpeed* Speed() const;
    CDialogEconomy* Economy() const;
    CDialogTurn* Turn() const;
    CDialogGauzeStop* GauzeStop() const;

private:
    void OnPageChanging(wxBookCtrlEvent& event);
    void OnPageChanged(wxBookCtrlEvent& event);
    // Every parameter page with controls stores (1) or shows (0) its current page.
    void StorePages(int flag);
    // The status bar names the parameter files the last load found missing or short.
    void ShowLoadNotice();

    wxNotebook* m_tabs = nullptr;
    CDialogPanel* m_panel = nullptr;
    CDialogExpand* m_expand = nullptr;
    CDialogDumu* m_dumu = nullptr;
    CDialogSpeed* m_speed = nullptr;
    CDialogEconomy* m_economy = nullptr;
    CDialogTurn* m_turn = nullptr;
    CDialogGauzeStop* m_gauzeStop = nullptr;
    std::array<ParamPage*, kTabCount - 1> m_pages{};
    std::unique_ptr<ParamTabData> m_data;
};

}  // namespace ztd
