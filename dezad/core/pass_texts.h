#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "dezad/core/buildup_picture.h"

// The texts the build-up program shows of a pass: its racking, the stitch tip of a
// needle, and the nine parameters of the information panel.
namespace dezad {

// Racking from byte 78 (rock) and byte 79 (amount): "L" for 0x80, else "R"; the
// amount; "*", "+", "-" or "#" for the flags 1, 2, 4, 8; "S" or "M" for modes 4 and 8.
// 0x80 / 0x43 reads "L3S", 0x42 / 0x02 "R2+".
std::string RackingText(uint8_t rock, uint8_t amount);

// What separates a tip's action from its carrier or racking, in the tooltip's mark-up.
inline constexpr const char* kTipSeparator = "</b><br><ct=0x00AA00><hr=100%></ct><br>";

// The tip of needle `needle` (0-based) of pass `pass` on the front or the back bed,
// e.g. "动作：前编织" + separator + "纱嘴: 3"; empty for a pass or needle the picture
// does not show and for a needle without a named action. Carriers keep their own
// numbers here (9, not 11).
std::string StitchTip(const BuildupPicture& picture, int pass, int needle, bool front);

// The information panel's nine parameters, in the order of their labels.
inline constexpr int kInfoValueCount = 9;
inline constexpr std::array<const char*, kInfoValueCount> kInfoLabels = {
    "度目", "速度", "拉布", "副拉布", "开合", "摇床", "节约起点", "节约终点", "节约次数"};
using InfoValues = std::array<std::string, kInfoValueCount>;

// Every value "0": before a load and while no ruler row with a pass is selected.
InfoValues ClearedInfoValues();
InfoValues PassInfoValues(const tagPASSDATA& pass);

}  // namespace dezad
