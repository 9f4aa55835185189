#pragma once
// The viewer's one view: a scrolling window that holds the parameter tab dialog and
// draws nothing itself. It forwards the document's requests to the tab dialog.

#include <cstdint>
#include <string>

#include "platform/ui/mfc/zt_scroll_view.h"

namespace ztd {

class CDialogParamTab;
class ViewerDocument;

class CStovikView : public zt::ui::ZtScrollView {
public:
    CStovikView(wxWindow* parent, ViewerDocument* document);

    // The first initial update makes the tab dialog at the size its pages need, or the
    // client area's where that is larger (it loads the templates); later ones change
    // nothing.
    void OnInitialUpdate() override;

    // A project's header was read: its machine files and parameter files are loaded.
    // False when its machine files could not be read (nothing changed; `unread` names the
    // file that could not be read).
    bool ProjectOpened(const std::string& base, uint32_t word, std::string* unread = nullptr);
    // The parameter pages take the templates.
    void NewParams();
    // Both parameter files under the path without its extension.
    void SaveParams(const std::string& path);

    CDialogParamTab* GetTab() const { return m_pTab; }

protected:
    void OnScrollBar(int orientation, wxEventType type, int thumb) override;

private:
    void OnSize(wxSizeEvent& event);
    // The tab dialog covers the client area shifted by the scroll position, never
    // smaller than the extent, so that no page is laid out below the size it needs.
    void PlaceTab();

    CDialogParamTab* m_pTab = nullptr;
    // The size the tab dialog's pages need: the scroll extent, with scroll bars only
    // where the client area is smaller.
    wxSize extent_{0, 0};
};

}  // namespace ztd
