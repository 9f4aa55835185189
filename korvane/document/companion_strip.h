#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "ulmo/model/zt_opt.h"

// The function strip as its companion files hold it: the `.lst` of controller types 0
// and 5 (carriers 9-16 where the strip shows 11-18) and the `.OPT` of the other types
// (only 106 columns for controller type 1). Strips are height rows of 132 bytes.
namespace korvane {

// The strip's column groups: the 27 numbered sections 201-227, whose first byte holds
// the section's marker code, then three trailing groups of three columns without one.
inline constexpr int kOptSectCount = 27;
inline constexpr int kOptGroupCount = 30;
int GetOptSectCount();
// The first byte of every group, sections first.
const std::array<uint8_t, kOptGroupCount>& GetOptSectStarts();

// Sets the marker column of every numbered section to 0 in each row; a saved strip
// never holds the markers.
void ClearSectionMarkers(uint8_t* strip, int32_t height);

// The columns that hold carrier numbers: cam systems 1-3, the yarn-knot carrier and the
// wide carriers of systems 1-3.
inline constexpr std::array<int, 7> kCarrierColumns = {
    ZT_OPT::kGauze1,     ZT_OPT::kGauze2,     ZT_OPT::kGauze3,    ZT_OPT::kKnotGauze,
    ZT_OPT::kWideGauze1, ZT_OPT::kWideGauze2, ZT_OPT::kWideGauze3};

// A copy of the strip for the `.lst`: carrier columns holding 11-18 hold 9-16.
std::vector<uint8_t> MakeLstRows(const uint8_t* strip, int32_t height);
// After reading a `.lst`: carrier columns holding 9-16 hold 11-18.
void LstCarriersToShown(uint8_t* strip, int32_t height);

// Columns of the `.OPT` of controller type 1.
inline constexpr int32_t kOptColumnsType1 = 106;
// The `.OPT` picture's width for a controller type.
int32_t OptFileWidth(int controllerType);
// The strip's rows cut to width columns, in rows of that width padded to 4 bytes (the
// padding 0).
std::vector<uint8_t> MakeOptFileRows(const uint8_t* strip, int32_t height, int32_t width);

// Sets one column of every row to 0.
void ClearStripColumn(uint8_t* strip, int32_t height, int column);

// Projects of version 1 kept three columns elsewhere: column 82 is cleared, columns 75,
// 76 and 77 take the values of columns 122, 125 and 119, then columns 119-129 are
// cleared.
void ConvertVersion1Strip(uint8_t* strip, int32_t height);

}  // namespace korvane
