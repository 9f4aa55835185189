#pragma once
// The program's six panes in a plain frame, as the main frame lays them out, with the
// one document: the window tests of the panes drive them together.

#include <memory>
#include <string>
#include <wx/frame.h>

#include "platform/ui/mfc/zt_splitter_grid.h"
#include "stovik/ui/con_view.h"
#include "stovik/ui/count0.h"
#include "stovik/ui/line_number_view.h"
#include "stovik/ui/panes.h"
#include "stovik/ui/row_number_view.h"
#include "stovik/ui/selected_color_view.h"
#include "stovik/ui/stovik_document.h"
#include "stovik/ui/stovik_view.h"

namespace stovik_test {

class StovikWindows {
public:
    // A frame of the given client size at the top left of the screen.
    explicit StovikWindows(wxSize client = wxSize(1200, 800));
    ~StovikWindows();

    wxFrame* Frame() const { return frame_; }
    zt::ui::ZtSplitterGrid* Splitter() const { return splitter_; }
    stovik::StovikDocument& Document() { return *document_; }
    stovik::CStovikView* View() const { return view_; }
    stovik::CLineNumberView* LineRuler() const { return lineRuler_; }
    stovik::CRowNumberView* NeedleRuler() const { return needleRuler_; }
    stovik::CSelectedColorView* Corner() const { return corner_; }
    stovik::CConView* ConView() const { return conView_; }
    stovik::CCount0* Count0() const { return count0_; }

    // Opens a project through the document as the mailbox does.
    void Open(const std::string& schPath);

private:
    std::unique_ptr<stovik::StovikDocument> document_;
    wxFrame* frame_ = nullptr;
    zt::ui::ZtSplitterGrid* splitter_ = nullptr;
    stovik::CSelectedColorView* corner_ = nullptr;
    stovik::CRowNumberView* needleRuler_ = nullptr;
    stovik::CCount0* count0_ = nullptr;
    stovik::CLineNumberView* lineRuler_ = nullptr;
    stovik::CStovikView* view_ = nullptr;
    stovik::CConView* conView_ = nullptr;
};

}  // namespace stovik_test
