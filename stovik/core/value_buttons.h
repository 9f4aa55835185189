#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "libs/simpanel/core/panel_row.h"

// How the machine panel's value buttons are set up and what an edit of one accepts.
namespace stovik {

struct ValueButtonSetup {
    int kind = 1;              // a simpanel::ValueKind
    int limit = 32;            // the largest value an entry accepts
    std::string_view caption;  // names the entry dialog and chooses the lookup
    int link = 0;              // the first button this one fills; 0 none
};

// The parameters behind the lookups come from the project's side files for a system
// word below 0x10000000 or of controller type 5, else from a parameter image that is
// never loaded.
bool LooksUpSideFiles(uint32_t systemWord);

// Value buttons 1501-1522 and the lookup buttons 1181-1194. Lookup indexes go up to 32
// with the side files, else up to 24.
ValueButtonSetup ButtonSetup(int id, uint32_t systemWord);

// Both buttons of an action pair accept the ten codes of the action dialog.
inline constexpr int kActionLimit = 9;

// The title of the numeric keypad: caption + "(0-" + limit + ")".
std::string NumberDialogTitle(const ValueButtonSetup& setup);

// A keypad entry within 0 to the limit; anything else is ignored.
std::optional<int> AcceptEntry(const ValueButtonSetup& setup, int entered);

// A code chosen in the action dialog on either button of the pair; both buttons show
// it. A code above the limit changes nothing (false).
bool ChooseAction(simpanel::ActionPair& pair, int code);

}  // namespace stovik
