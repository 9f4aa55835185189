#pragma once
// CShoeDlg "拉密": asks for a scanned shoe outline picture, the machine gauge and the
// real size of the piece, and lets the user crop the picture with four arrow markers
// dragged along the preview's edges.

#include <array>
#include <cstdint>
#include <string>
#include <wx/dialog.h>
#include <wx/image.h>

#include "korvane/document/shoe_import.h"
#include "platform/ui/mfc/zt_dialog.h"

class wxMouseEvent;

namespace korvane {

class CSymbolButton;

class CShoeDlg : public zt::ui::ZtDialog<wxDialog> {
public:
    enum : int {
        IDD = 351,
        IDC_NEEDLE_DENSITY = 1117,  // "针数"
        IDC_COURSE_DENSITY = 1118,  // "转数"
        IDC_PICTURE = 1119,         // "鞋样"
        IDC_LENGTH = 1120,          // "长度"
        IDC_WIDTH = 1121,           // "宽度"
        IDC_PREVIEW = 1215,
        IDC_BROWSE = 1501,
        IDC_MARK_LEFT = 1502,  // the markers of the left, right, top and bottom crop lines
        IDC_MARK_RIGHT = 1503,
        IDC_MARK_TOP = 1504,
        IDC_MARK_BOTTOM = 1505,
    };
    // The preview frame and the markers' ranges, in dialog client pixels.
    static constexpr int kPreviewLeft = 498;
    static constexpr int kPreviewRight = 618;
    static constexpr int kPreviewTop = 48;
    static constexpr int kPreviewBottom = 221;

    explicit CShoeDlg(wxWindow* parent = nullptr);

    // Valid after the dialog ended with OK.
    int32_t GetNeedleDensity() const { return gauge_.needleDensity; }
    int32_t GetRowDensity() const { return gauge_.rowDensity; }
    int32_t GetShoeWidth() const { return gauge_.width; }
    int32_t GetShoeLength() const { return gauge_.length; }
    // The picture file to read: the chosen one, or its BMP copy when it was converted.
    const std::string& GetPicturePath() const { return picturePath_; }
    // The crop lines as fractions of the preview; negative while a line is unset.
    float GetCropLeft() const;
    float GetCropRight() const;
    float GetCropTop() const;
    float GetCropBottom() const;

protected:
    bool OnInitDialog() override;
    void OnOK() override;

private:
    enum Marker { kLeft, kRight, kTop, kBottom, kMarkers };

    void OnBrowse();
    // Loads the picture path again and repaints the preview.
    void DrawPreview();
    void PaintPreview();
    // A marker follows the pointer (dialog client position) while it is dragged.
    void DragMarker(int marker, const wxPoint& pointer);
    // The marker's centre along its line: x for the side markers, y for the others.
    void PlaceMarker(int marker, int at);
    wxPoint DialogPoint(const wxWindow* marker, const wxMouseEvent& event) const;

    std::array<CSymbolButton*, kMarkers> markers_{};
    std::array<int, kMarkers> markerAt_{kPreviewLeft, kPreviewRight, kPreviewTop, kPreviewBottom};
    // Crop lines in preview pixels, -1 while unset.
    std::array<int, kMarkers> crop_{-1, -1, -1, -1};
    std::array<bool, kMarkers> dragging_{};
    wxWindow* preview_ = nullptr;
    wxImage picture_;

    ShoeGauge gauge_;
    std::string picturePath_;
};

}  // namespace korvane
