#pragma once
// COverviewDlg: a thumbnail of the pattern with a marker where the pattern view looks
// and, inside the warnings dialog, a white point per warning. A press, or a drag with
// the left button, scrolls the active design's pattern and strip views to the point;
// inside the warnings dialog a press near a point selects its line. The pointer is
// hidden over it: the marker follows the pointer instead.
//
// CPanoramaDlg "全景窗口": the main frame's stand-alone overview, without warnings.

#include <cstdint>
#include <vector>

#include <wx/dialog.h>
#include <wx/panel.h>

#include "korvane/view/core/overview_map.h"
#include "libs/draw/raster.h"
#include "platform/ui/mfc/zt_dialog.h"

namespace korvane {

class COverviewDlg : public zt::ui::ZtDialog<wxPanel> {
public:
    enum : int { IDD = 349 };

    // `panorama`: the frame's stand-alone instance, which shows and hits no warnings.
    explicit COverviewDlg(wxWindow* parent, bool panorama = false);

    // A new thumbnail of `plane` (null: black), a needles by b rows (b the end row),
    // with the pattern view showing e columns and f rows from column c and row d
    // (0-based, row 1 at the bottom). The marker moves there unless this overview is
    // scrolling the view itself; the warning points are rebuilt from the active design.
    void DrawThumbnail(const draw::Plane8View* plane, int a, int b, int c, int d, int e, int f,
                       const draw::Palette256& palette);
    // Scrolls the active design's pattern view (and its strip view with it) so that the
    // cell at client point (x, y) is in the middle. Nothing without one or before the
    // first thumbnail.
    void JumpTo(int x, int y);
    // Selects the warnings dialog's line of a warning whose point lies within 3 pixels.
    void HitTestWarnings(int x, int y);

    bool IsPanorama() const { return panorama_; }
    OverviewSize GetThumbnailSize() const { return size_; }
    int GetDesignWidth() const { return designWidth_; }
    int GetDesignHeight() const { return designHeight_; }
    zt::RECT GetMarker() const { return marker_; }
    const std::vector<WarnPoint>& GetWarnPoints() const { return points_; }
    // The picture last painted: thumbnail, points and marker.
    const draw::Raster& LastFrame() const { return lastFrame_; }

protected:
    bool OnInitDialog() override;

private:
    void OnPaint(wxPaintEvent& event);
    void OnLeftDown(wxMouseEvent& event);
    void OnMotion(wxMouseEvent& event);
    // The warning kind the parent's combo shows; -1 for all.
    int KindFilter() const;

    bool panorama_;
    bool dragging_ = false;  // this overview is scrolling the pattern view
    OverviewSize size_;
    std::vector<uint8_t> thumbnail_;
    draw::Raster thumbnailFrame_;
    draw::Raster lastFrame_;
    zt::RECT marker_{-1, -1, -1, -1};
    int designWidth_ = 0;
    int designHeight_ = 0;
    std::vector<WarnPoint> points_;
};

class CPanoramaDlg : public zt::ui::ZtDialog<wxDialog> {
public:
    explicit CPanoramaDlg(wxWindow* parent);
    COverviewDlg* GetOverview() const { return overview_; }

protected:
    // Shown again, it keeps its thumbnail.
    bool OnInitDialog() override { return true; }

private:
    COverviewDlg* overview_ = nullptr;
};

}  // namespace korvane
