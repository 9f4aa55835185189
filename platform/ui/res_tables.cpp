#include "platform/ui/res_tables.h"

namespace zt::ui {
namespace {

wxString FromUtf8(std::string_view text) { return wxString::FromUTF8(text.data(), text.size()); }

// wx asserts that a menu item's id fits in 15 bits (a limit of Windows menus),
// but the framework's ids (57600 and up) and many commands lie above it. On GTK
// any int works, so such an item is made under a placeholder id and then given
// its own.
void AppendItem(wxMenu* menu, int id, std::string_view label, wxItemKind kind) {
    constexpr int kPlaceholderId = 0;
    const bool fits = id >= 0 && id < 0x7fff;
    auto* item = new wxMenuItem(menu, fits ? id : kPlaceholderId, FromUtf8(label), wxString(), kind);
    item->SetId(id);
    menu->Append(item);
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
                menu->AppendSubMenu(BuildMenu(item.items), FromUtf8(item.label));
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
    for (const MenuItemDef& popup : popups) bar->Append(BuildMenu(popup.items), FromUtf8(popup.label));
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
                         tool.check ? wxITEM_CHECK : wxITEM_NORMAL, FromUtf8(tip), FromUtf8(status));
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
