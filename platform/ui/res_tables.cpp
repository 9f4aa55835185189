#include "platform/ui/res_tables.h"
#include "platform/ui/loaded_entry.h"
#include "platform/ui/utf8_text.h"

namespace zt::ui {
namespace {

// wx asserts that a menu item's id fits in 15 bits (a limit of Windows menus),
// but the framework's ids (57600 and up) and many commands lie above it. On GTK
// any int works, so such an item is made under a placeholder id and then given
// its own.
void AppendItem(wxMenu* menu, int id, std::string_view label, wxItemKind kind) {
    constexpr int kPlaceholderId = 0;
    const bool fits = id >= 0 && id < 0x7fff;
    auto* item = new wxMenuItem(menu, fits ? id : kPlaceholderId, Utf8(label), wxString(), kind);
    item->SetId(id);
    menu->Append(item);
}

// GTK hands the keys of a menu that was opened by a click, with no item selected yet,
// to the menu bar, so the menu's own mnemonics do nothing. Selecting its first item
// when it opens, as opening it from the keyboard does, lets the underlined letter
// choose the item. GTK is loaded by wxGTK; the entry point is taken from the process.
void SelectFirstItemWhenOpened(wxMenu* menu) {
    menu->Bind(wxEVT_MENU_OPEN, [menu](wxMenuEvent& event) {
        event.Skip();
        if (event.GetMenu() != menu) return;
        using SelectFirst = void (*)(void* menuShell, int searchSensitive);
        static const auto selectFirst = LoadedEntry<SelectFirst>("gtk_menu_shell_select_first");
        if (selectFirst != nullptr && menu->m_menu != nullptr) selectFirst(menu->m_menu, 1);
    });
}

}  // namespace

wxMenu* BuildMenu(std::span<const MenuItemDef> items) {
    auto* menu = new wxMenu;
    for (const MenuItemDef& item : items) {
        switch (item.kind) {
            case MenuItemDef::Kind::kCommand:
                AppendItem(menu, item.id, item.label, wxITEM_NORMAL);
                break;
            case MenuItemDef::Kind::kCheck:
                AppendItem(menu, item.id, item.label, wxITEM_CHECK);
                break;
            case MenuItemDef::Kind::kSeparator:
                menu->AppendSeparator();
                break;
            case MenuItemDef::Kind::kPopup:
                menu->AppendSubMenu(BuildMenu(item.items), Utf8(item.label));
                break;
        }
    }
    return menu;
}

wxMenuBar* BuildMenuBar(std::span<const MenuItemDef> popups) {
    for (const MenuItemDef& popup : popups) {
        if (popup.kind != MenuItemDef::Kind::kPopup) return nullptr;
    }
    auto* bar = new wxMenuBar;
    for (const MenuItemDef& popup : popups) {
        wxMenu* menu = BuildMenu(popup.items);
        SelectFirstItemWhenOpened(menu);
        bar->Append(menu, Utf8(popup.label));
    }
    return bar;
}

bool FillToolBar(wxToolBar* toolBar, std::span<const ToolDef> tools, const std::vector<wxBitmap>& images) {
    for (const ToolDef& tool : tools) {
        if (tool.id == kToolSeparator) continue;
        if (tool.image < 0 || static_cast<size_t>(tool.image) >= images.size()) return false;
    }
    for (const ToolDef& tool : tools) {
        if (tool.id == kToolSeparator) {
            toolBar->AddSeparator();
            continue;
        }
        const size_t cut = tool.prompt.find('\n');
        const std::string_view status = tool.prompt.substr(0, cut);
        const std::string_view tip = cut == std::string_view::npos ? std::string_view() : tool.prompt.substr(cut + 1);
        toolBar->AddTool(tool.id, wxString(), images[static_cast<size_t>(tool.image)], wxNullBitmap,
                         tool.check ? wxITEM_CHECK : wxITEM_NORMAL, Utf8(tip), Utf8(status));
    }
    toolBar->Realize();
    return true;
}

wxAcceleratorTable BuildAcceleratorTable(std::span<const AccelDef> accels) {
    std::vector<wxAcceleratorEntry> entries;
    entries.reserve(accels.size());
    for (const AccelDef& accel : accels) entries.emplace_back(accel.modifiers, accel.key, accel.id);
    return wxAcceleratorTable(static_cast<int>(entries.size()), entries.data());
}

}  // namespace zt::ui
