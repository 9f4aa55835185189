#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "korvane/document/module_file.h"  // ReadMdlData
#include "platform/win/types.h"
#include "ulmo/model/compile_settings.h"

// Small helpers of the design program that every part of it calls.
namespace korvane {

// The program's notice: a topmost message box "信息" with the information icon.
void ShowInfoBox(std::string_view text);

// The program folder without a trailing slash; callers append "/zt.ini", "/Src/...".
std::string GetAppDir();

// The fixed colour of every colour code (0x00BBGGRR): the display colour of the code
// and the palette of the companion pictures. Entry 0 is black, entry 255 white.
const std::array<zt::COLORREF, 256>& GetColorTable();

// The code whose colour is nearest (squared distance) to r, g, b among entries 0-32,
// or 0-254 when full; the lowest code wins a tie. Black gives 0 and white 255 at once.
uint8_t GetNearestCode(uint8_t r, uint8_t g, uint8_t b, bool full);

// The horizontal-mirror partner of code in the 60 pairs (120 bytes): the other code of
// the first pair that holds it, else code itself.
uint8_t GetMirrorCode(uint8_t code, const uint8_t* pairs);

// Display name of a colour code (string 40017 + code); with shoe knitting on, codes
// 188-192 and 200-220 have their shoe-knitting names.
std::string_view GetCodeName(uint8_t code, bool shoeKnitting);


ShoeModuleTable& GetShoeModules();
// Puts the nine built-in modules (codes 200-203, 206-210) at the head of their lists.
void AddBuiltinShoeModules();
// Empties every list.
void FreeShoeModules();

}  // namespace korvane
