#pragma once
// The view half of the MFC-shaped layer: a window that shows a document.

#include <cstdint>

#include <wx/window.h>

namespace zt::ui {

class ZtDocument;

class ZtView : public wxWindow {
public:
    // Adds the view to `document`'s views (null: a view without document).
    ZtView(wxWindow* parent, wxWindowID id, ZtDocument* document, const wxPoint& pos = wxDefaultPosition,
           const wxSize& size = wxDefaultSize, long style = 0);
    ~ZtView() override;

    ZtDocument* GetDocument() const { return document_; }
    // The document is going away before the view.
    void DetachDocument() { document_ = nullptr; }

    // Called once after the view is created and the document is ready; the
    // default is OnUpdate(nullptr, 0, nullptr).
    virtual void OnInitialUpdate();
    // The document changed (UpdateAllViews); the default repaints the view.
    virtual void OnUpdate(ZtView* sender, intptr_t hint, wxObject* hintObject);
    // Paints the view; called from the paint handler with a paint DC.
    virtual void OnDraw(wxDC& dc) {}

protected:
    // Runs before the view's own handlers: makes the view active on a press or
    // on focus, and gives mouse presses the order Windows gives them (below).
    bool TryBefore(wxEvent& event) override;
    // A command the view did not handle goes on along MFC's route (zt_router.h).
    bool TryAfter(wxEvent& event) override;

private:
    void OnPaint(wxPaintEvent& event);
    void MakeActive();
    // wxGTK may deliver a double click as press, release, press, double click;
    // Windows gives press, release, double click. The second press is dropped
    // when GTK's own multiple-click rule makes it the second press of a double
    // click, which is exactly when a double click follows it. Returns whether
    // `event` (a press) is that second press.
    bool IsSurplusPress(const wxMouseEvent& event);
    // A double click whose second press was not seen (wxGTK dropped it itself).
    void NoteDoubleClick(const wxMouseEvent& event);

    ZtDocument* document_;
};

}  // namespace zt::ui
