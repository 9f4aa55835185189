#pragma once

#include <string>
#include <string_view>

#include "libs/simpanel/core/value_texts.h"

// The value buttons of the viewer's machine panel, an earlier build of the simulation's:
// they only show, and a double click opens nothing. Kinds and faces are the panel's
// (simpanel::ValueKind, simpanel::FaceOf) with this build's racking text; the viewer
// sets no kinds 0 and 7.
namespace ztd {

struct PanelButtonSetup {
    int kind = simpanel::kNumber;
    std::string_view caption;  // chooses the lookup (see panel_lookup.h); empty: none
    int link = 0;              // the first lookup button it fills; 0 none
};

// How the panel sets up button `id` when it is made: 1501-1506 look up their values
// (1501 into 1181-1189, 1502-1506 into 1190-1194), 1507 shows a racking, 1181-1194 show
// bracketed numbers; the stitch buttons of the action pairs (1162, 1159, 1163, 1160)
// and their tuck buttons (1161, 1158, 1164, 1157) show actions; any other button a number.
PanelButtonSetup PanelButton(int id);

// The racking word (byte 100 x 256 + byte 101): "0" for 0, else "R" (bits 12-15 = 8)
// or "L" (0xC), then "*", "+", "-" or "T" (bits 8-11 = 1, 2, 4, 8), then the needle
// count of bits 0-3: 0xC203 reads "L+3". The faces take it as their racking form.
std::string RackingText(int value);

}  // namespace ztd
