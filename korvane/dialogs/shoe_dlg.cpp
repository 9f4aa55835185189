/*
 * Takes a shoe picture, four crop lines and the densities and size from which a gauge is worked
 * out. Browsing sets the picture path, loads the image and repaints the preview. Dragging a marker
 * moves it along one axis and records its line as an offset inside the preview, which the crop
 * getters turn into fractions. OK stores the gauge for the caller, and is refused while no picture
 * has been chosen.
 */
#include "korvane/dialogs/shoe_dlg.h"

#include <algorithm>
#include <wx/button.h>
#include <wx/dcclient.h>
#include <wx/settings.h>
#include <wx/statbox.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

#include "korvane/controls/symbol_button.h"
#include "korvane/frame/core/file_preview.h"
#include "korvane/edit/bmp_picture.h"
#include "platform/ui/convert_to_bmp.h"
#include "platform/ui/dialog_runner.h"
#include "platform/ui/picture_file.h"
#include "platform/win/message_box.h"
#include "platform/win/program_folder.h"

namespace korvane {
namespace {

// The dialog is laid out in pixels: the markers' ranges are fixed client positions.
constexpr int kClientWidth = 650;
constexpr int kClientHeight = 340;
// Side markers sit above the preview, the others left of it, as fractions of the client.
constexpr double kSideMarkersAt = 0.116;
constexpr double kEndMarkersAt = 0.747;
const wxSize kSideMarkerSize(10, 14);  // taller than wide: points down
const wxSize kEndMarkerSize(14, 10);   // wider than high: points right

wxString Text(const char* utf8) { return wxString::FromUTF8(utf8); }

// Markers 0 and 1 are the left and right lines and move along x; the others are top and bottom and
// move along y.
bool IsSide(int marker) { return marker < 2; }

}  // namespace

CShoeDlg::CShoeDlg(wxWindow* parent) : ZtDialog(parent, IDD, Text("拉密")) {
    // Set before the markers are made, because PlaceMarker works out their fixed coordinate from
    // the client size.
    SetClientSize(kClientWidth, kClientHeight);
    const auto label = [this](const char* text, int x, int y) {
        new wxStaticText(this, wxID_ANY, Text(text), wxPoint(x, y));
    };
    const auto edit = [this](int id, int x, int y, int width) {
        new wxTextCtrl(this, id, wxString(), wxPoint(x, y), wxSize(width, 30));
    };
    new wxStaticBox(this, wxID_ANY, Text("拉密"), wxPoint(10, 8), wxSize(460, 100));
    label("针数", 24, 36);
    edit(IDC_NEEDLE_DENSITY, 70, 30, 100);
    label("转数", 200, 36);
    edit(IDC_COURSE_DENSITY, 246, 30, 100);
    label("单位: 转/厘米(公分)", 24, 74);
    new wxStaticBox(this, wxID_ANY, Text("尺寸"), wxPoint(10, 116), wxSize(460, 100));
    label("长度", 24, 144);
    edit(IDC_LENGTH, 70, 138, 100);
    label("宽度", 200, 144);
    edit(IDC_WIDTH, 246, 138, 100);
    label("单位: 毫米(0.1公分)", 24, 182);
    label("鞋样", 14, 236);
    edit(IDC_PICTURE, 60, 230, 330);
    new wxButton(this, IDC_BROWSE, Text("浏览"), wxPoint(400, 228), wxSize(70, 34));

    preview_ = new wxWindow(this, IDC_PREVIEW, wxPoint(kPreviewLeft, kPreviewTop),
                            wxSize(kPreviewRight - kPreviewLeft, kPreviewBottom - kPreviewTop),
                            wxBORDER_NONE | wxFULL_REPAINT_ON_RESIZE);
    // The paint handler covers the whole area itself, so the background is not erased first, which
    // would flicker during a drag.
    preview_->SetBackgroundStyle(wxBG_STYLE_PAINT);
    preview_->Bind(wxEVT_PAINT, [this](wxPaintEvent&) { PaintPreview(); });
    label("预览", 542, 230);

    for (int m = 0; m < kMarkers; ++m) {
        auto* marker = new CSymbolButton(this, IDC_MARK_LEFT + m, wxDefaultPosition,
                                         IsSide(m) ? kSideMarkerSize : kEndMarkerSize);
        marker->SetCursor(wxCursor(IsSide(m) ? wxCURSOR_SIZEWE : wxCURSOR_SIZENS));
        // Skipped on: the button keeps the pointer while it is held, so its moves come here.
        wxWindow* window = marker;
        window->Bind(wxEVT_LEFT_DOWN, [this, m](wxMouseEvent& event) {
            dragging_[m] = true;
            event.Skip();
        });
        window->Bind(wxEVT_MOTION, [this, m, marker](wxMouseEvent& event) {
            if (dragging_[m]) DragMarker(m, DialogPoint(marker, event));
            event.Skip();
        });
        // Clears all the flags, not just this marker's, so that no drag outlives the button press.
        window->Bind(wxEVT_LEFT_UP, [this](wxMouseEvent& event) {
            dragging_.fill(false);
            event.Skip();
        });
        // When the capture is taken away, no button release arrives. Without this the marker would
        // go on following the pointer.
        window->Bind(wxEVT_MOUSE_CAPTURE_LOST, [this](wxMouseCaptureLostEvent& event) {
            dragging_.fill(false);
            event.Skip();
        });
        markers_[m] = marker;
        PlaceMarker(m, markerAt_[m]);
    }

    new wxButton(this, wxID_OK, Text("确定"), wxPoint(450, 292), wxSize(86, 34));
    new wxButton(this, wxID_CANCEL, Text("取消"), wxPoint(548, 292), wxSize(86, 34));
    Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { OnBrowse(); }, IDC_BROWSE);
    Bind(wxEVT_TEXT, [this](wxCommandEvent&) { DrawPreview(); }, IDC_PICTURE);
}

bool CShoeDlg::OnInitDialog() {
    ZtDialog::OnInitDialog();
    SetDlgItemText(IDC_NEEDLE_DENSITY, "4");
    SetDlgItemText(IDC_COURSE_DENSITY, "5");
    SetDlgItemText(IDC_LENGTH, "420");
    SetDlgItemText(IDC_WIDTH, "298");
    return true;
}

// The offset in pixels becomes a share of the preview's width: 50 in a preview 200 wide gives
// 0.25. The casts come before the division, as whole numbers would round down to 0.
float CShoeDlg::GetCropLeft() const {
    return static_cast<float>(crop_[kLeft]) / static_cast<float>(preview_->GetClientSize().x);
}
float CShoeDlg::GetCropRight() const {
    return static_cast<float>(crop_[kRight]) / static_cast<float>(preview_->GetClientSize().x);
}
float CShoeDlg::GetCropTop() const {
    return static_cast<float>(crop_[kTop]) / static_cast<float>(preview_->GetClientSize().y);
}
float CShoeDlg::GetCropBottom() const {
    return static_cast<float>(crop_[kBottom]) / static_cast<float>(preview_->GetClientSize().y);
}

void CShoeDlg::OnBrowse() {
    zt::ui::FileDialogRequest request;
    request.parent = this;
    request.filter = "bmp(*.bmp)|*.bmp|*.*(*.*)|*.*|";
    request.style = wxFD_OPEN;
    const std::optional<std::string> path = zt::ui::DialogRunner::RunFileDialog(request).Chosen();
    if (!path) return;
    // Done before the type test below, so that a name typed without an extension counts as a BMP.
    const std::string chosen = WithDefaultExtension(*path, "bmp");
    picturePath_ = chosen;
    // Pictures of other types are read from a BMP copy; one that does not convert is
    // kept as chosen and then fails to load.
    if (!IsBmpPathName(chosen)) {
        const std::string copy = ConvertedPicturePath("temp.bmp");
        if (zt::ui::ConvertToBmp(chosen, copy, kPictureLargestFile) == 0) picturePath_ = copy;
    }
    // The box shows the file the user chose even when picturePath_ names the converted copy. The
    // path has to be settled by now, because the text change makes DrawPreview load from it.
    SetDlgItemText(IDC_PICTURE, chosen);
    // The same path again changes no text but may be a new picture.
    DrawPreview();
}

void CShoeDlg::DrawPreview() {
    // Dropped first, so that a failed load leaves an invalid image, which PaintPreview takes as
    // the sign to draw the empty frame, and not the previous picture.
    picture_ = wxImage();
    // A file that is no picture leaves the preview empty.
    if (const auto found = zt::FindPathNoCase(picturePath_))
        zt::ui::LoadPictureFile(*found, kPictureLargestFile, picture_, wxBITMAP_TYPE_BMP);
    preview_->Refresh(false);
}

void CShoeDlg::PaintPreview() {
    wxPaintDC dc(preview_);
    const wxSize area = preview_->GetClientSize();
    if (picture_.IsOk()) {
        // Stretched to the full area without keeping its proportions, so a fraction of the preview
        // is the same fraction of the picture. The crop getters rely on that.
        dc.DrawBitmap(wxBitmap(picture_.Scale(area.x, area.y)), 0, 0);
    } else {
        dc.SetPen(wxPen(wxSystemSettings::GetColour(wxSYS_COLOUR_BTNSHADOW)));
        dc.SetBrush(*wxTRANSPARENT_BRUSH);
        dc.DrawRectangle(wxRect(area));
        dc.SetPen(*wxTRANSPARENT_PEN);
        dc.SetBrush(wxBrush(wxSystemSettings::GetColour(wxSYS_COLOUR_BTNFACE)));
        // One pixel smaller on each side, so the fill leaves the border drawn above visible.
        dc.DrawRectangle(wxRect(area).Deflate(1));
    }
    // The crop lines are drawn last, to lie over the picture. An offset of 0 means no line.
    dc.SetPen(wxPen(wxColour(0, 0, 255), 1, wxPENSTYLE_SHORT_DASH));
    for (int m : {kLeft, kRight})
        if (crop_[m] > 0) dc.DrawLine(crop_[m], 0, crop_[m], area.y);
    for (int m : {kTop, kBottom})
        if (crop_[m] > 0) dc.DrawLine(0, crop_[m], area.x, crop_[m]);
}

// The event's position is relative to the marker, which itself moves during the drag. Going
// through screen coordinates gives a point in the dialog, the frame in which the preview's edges
// and markerAt_ are kept.
wxPoint CShoeDlg::DialogPoint(const wxWindow* marker, const wxMouseEvent& event) const {
    return ScreenToClient(marker->ClientToScreen(event.GetPosition()));
}

void CShoeDlg::DragMarker(int marker, const wxPoint& pointer) {
    // Each line stays inside the preview and on its own side of its partner.
    int at = 0;
    switch (marker) {
        // With the right marker at 600, the left one stops at 599, so the two never meet. The
        // inner max keeps the upper limit from falling below the lower one, for which std::clamp
        // is undefined; the min in the cases below does the same for the other end.
        case kLeft: at = std::clamp(pointer.x, kPreviewLeft, std::max(kPreviewLeft, markerAt_[kRight] - 1)); break;
        case kRight: at = std::clamp(pointer.x, std::min(kPreviewRight, markerAt_[kLeft] + 1), kPreviewRight); break;
        case kTop: at = std::clamp(pointer.y, kPreviewTop, std::max(kPreviewTop, markerAt_[kBottom] - 1)); break;
        default: at = std::clamp(pointer.y, std::min(kPreviewBottom, markerAt_[kTop] + 1), kPreviewBottom); break;
    }
    PlaceMarker(marker, at);
    // Changes from dialog to preview coordinates: a left marker 40 pixels right of kPreviewLeft
    // gives 40, and one on the edge gives 0.
    crop_[marker] = at - (IsSide(marker) ? kPreviewLeft : kPreviewTop);
    preview_->Refresh(false);
}

// Records the position that the partner's limits are taken from, then centres the marker on it. In
// a client area of 650 by 340, a side marker 14 high gets its top at 39 - 7 = 32, and an end
// marker 14 wide gets its left edge at 485 - 7 = 478.
void CShoeDlg::PlaceMarker(int marker, int at) {
    markerAt_[marker] = at;
    const wxSize client = GetClientSize();
    const wxSize size = markers_[marker]->GetSize();
    if (IsSide(marker)) {
        markers_[marker]->Move(at - size.x / 2, static_cast<int>(kSideMarkersAt * client.y) - size.y / 2);
    } else {
        markers_[marker]->Move(static_cast<int>(kEndMarkersAt * client.x) - size.x / 2, at - size.y / 2);
    }
}

void CShoeDlg::OnOK() {
    if (picturePath_.empty()) {
        zt::MessageBox("请选择鞋样", "信息", zt::MB_OK | zt::MB_ICONERROR);
        return;
    }
    const auto value = [this](int id) { return static_cast<int32_t>(GetDlgItemInt(id)); };
    // Stored before the dialog ends, so the gauge is ready once the caller sees wxID_OK.
    gauge_ = ShoeGaugeFromEdits(value(IDC_NEEDLE_DENSITY), value(IDC_COURSE_DENSITY), value(IDC_LENGTH),
                                value(IDC_WIDTH));
    EndWith(wxID_OK);
}

}  // namespace korvane
