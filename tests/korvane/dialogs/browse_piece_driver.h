#pragma once
// Walking the browse-pieces tree in window tests: items found by their texts, folders
// expanded on the way as a user would.

#include <string>
#include <vector>

#include <wx/treectrl.h>

namespace browse_test {

// The child of `parent` shown as `text`; invalid when there is none.
inline wxTreeItemId FindChild(wxTreeCtrl* tree, const wxTreeItemId& parent, const std::string& text) {
    wxTreeItemIdValue cookie;
    for (wxTreeItemId child = tree->GetFirstChild(parent, cookie); child.IsOk();
         child = tree->GetNextChild(parent, cookie)) {
        if (tree->GetItemText(child).utf8_string() == text) return child;
    }
    return {};
}

// From the root "My Computer" down through the items shown as `texts`, expanding each
// item before looking among its children; the last item is left as it is. Invalid when
// a text is not found.
inline wxTreeItemId ExpandAlong(wxTreeCtrl* tree, const std::vector<std::string>& texts) {
    wxTreeItemId item = tree->GetRootItem();
    for (const std::string& text : texts) {
        if (!item.IsOk()) break;
        tree->Expand(item);
        item = FindChild(tree, item, text);
    }
    return item;
}

}  // namespace browse_test
