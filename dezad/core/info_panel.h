#pragma once

#include <array>
#include <string>

#include "dezad/core/buildup_picture.h"
#include "dezad/core/carrier_shares.h"
#include "dezad/core/pass_texts.h"
#include "dezad/core/view_geometry.h"

// The information panel on the right of the build-up program: three command boxes, the
// nine parameters of the selected pass, a legend of the five stitch-action pens and the
// sixteen carriers with their pens and shares. This is where everything lies and what
// it reads; the window paints it.
namespace dezad {

// A box as the panel hit-tests it: left and top inside, right and bottom outside.
struct BoxRect {
    int left = 0;
    int top = 0;
    int right = 0;
    int bottom = 0;

    bool Contains(int x, int y) const { return x >= left && x < right && y >= top && y < bottom; }
    int CentreX() const { return (left + right) / 2; }
    int CentreY() const { return (top + bottom) / 2; }
    bool operator==(const BoxRect&) const = default;
};

// The 24 boxes, in this order.
inline constexpr int kImportBox = 0;          // "导入"
inline constexpr int kVersionBox = 1;         // "版本"
inline constexpr int kFirstLegendBox = 2;     // five legend boxes, pens 0-4
inline constexpr int kFirstCarrierBox = 7;    // sixteen carrier boxes, carriers 1-16
inline constexpr int kCarrierConfigBox = 23;  // "纱嘴配置"
inline constexpr int kInfoBoxCount = 24;

inline constexpr std::array<const char*, 3> kCommandLabels = {"导入", "版本", "纱嘴配置"};
inline constexpr std::array<const char*, 5> kLegendLabels = {"粗目", "吊目", "翻针", "落布",
                                                             "挑半目"};

struct InfoPanelLayout {
    std::array<BoxRect, kInfoBoxCount> boxes;
    int valuesX = 0;    // the parameter lines' left edge
    int valuesTop = 0;  // the first line's top
    int lineStep = 0;   // from one line's top to the next
};

// The layout of a client area (left, top, right, bottom) in a font whose text is
// textHeight pixels high. Labels of the legend and carrier boxes stand 3 pixels right
// of their box, centred on it vertically.
InfoPanelLayout LayOutInfoPanel(int left, int top, int right, int bottom, int textHeight);

// The box under (x, y), -1 for none.
int InfoBoxAt(const InfoPanelLayout& layout, int x, int y);
// The pen a legend or carrier box recolours (legend k: pen k, carrier c: pen 4 + c);
// -1 for the command boxes.
int PenOfBox(int box);

// Parameter line i: its label, two spaces and its value.
std::string InfoLine(int i, const InfoValues& values);
// A carrier box's text: the shown carrier number and its share, "3-25%", "12-0%".
std::string CarrierShareText(int carrier, int share);

// The carrier list of the panel and of the carrier dialog ("纱嘴配置"): per carrier 1-16
// its shown number (11-18 for 9-16) and its share in percent.
struct CarrierRow {
    int carrier = 0;
    std::string number;
    std::string share;
    bool operator==(const CarrierRow&) const = default;
};
std::array<CarrierRow, kCarriers> CarrierRows(const CarrierShares& shares);

// The values of the pass that the selected ruler row shows; every value "0" when no row
// is selected or the row shows no pass.
InfoValues SelectedPassValues(const BuildupGeometry& view, const BuildupPicture& picture,
                              int selectedRow);

}  // namespace dezad
