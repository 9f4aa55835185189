#pragma once

#include <cstdint>

#include "libs/simpanel/core/panel_row.h"
#include "ztd/core/panel_buffers.h"

// The machine parameters that the viewer panel's index buttons (1501-1506) look up and
// show in brackets beside them, by the button's caption: controller type 0 reads the
// side files, any other controller type the ".PRM".
namespace ztd {

// Fills the lookup buttons of button `id` for its value v:
// - "度目" (1501): 1181 + j := .stp word 32j + v - 1 (j = 0-8); or from the .PRM's
//   density record v: 1181-1184 its bytes 2-5, 1185 byte 1, 1186 byte 11, 1187 byte 10,
//   1188 byte 13, 1189 byte 12;
// - "速度" (1502) 1190 := .spd byte 31 + v, or the low byte of .PRM speed record v;
// - "拉布" (1503) 1191 := .spd byte 95 + v, or the low byte of its take-down;
// - "副拉布" (1504), "副拉布关闭" (1505), "回转距" (1506): 1192, 1193, 1194 := .spd byte
//   127 + v, .spd byte 159 + v, .yrn byte v - 1; with the .PRM they keep what they show.
// A value of 0, a missing buffer, a v beyond the 32 entries of a side-file row or beyond
// the .PRM shows 0. Other buttons fill nothing.
void ShowLookup(simpanel::PanelRow& row, int id, int v, const PanelBuffers& buffers, uint32_t word);

}  // namespace ztd
