/*
 * Describes the panel's value buttons through a fixed table and checks what is entered for them.
 * ButtonSetup turns a button id and the system word into a setup, which then supplies the keypad
 * title and the limit that AcceptEntry applies. Action pairs bypass the table and have their own
 * limit.
 */
#include "stovik/core/value_buttons.h"

#include "libs/simpanel/core/value_texts.h"

namespace stovik {
namespace {

using simpanel::kBracketedNumber;
using simpanel::kCarrierSet;
using simpanel::kDisplayNumber;
using simpanel::kNumber;
using simpanel::kNumberWithLookup;
using simpanel::kRacking;
using simpanel::PanelRow;

constexpr int kLookupSidesLimit = 32;
constexpr int kLookupImageLimit = 24;
// Marks entries whose real limit depends on the system word; ButtonSetup replaces it, so it does
// not reach a caller.
constexpr int kLookup = -1;  // the limit of a number-with-lookup button

struct Entry {
    int kind;
    int limit;
    std::string_view caption;
    int link;
};

// Buttons 1501 to 1522 in order.
constexpr Entry kButtons[] = {
    {kNumberWithLookup, kLookup, "度目", 1181},
    {kNumberWithLookup, kLookup, "速度", 1190},
    {kNumberWithLookup, kLookup, "拉布", 1191},
    {kNumberWithLookup, kLookup, "副拉布", 1192},
    {kNumberWithLookup, kLookup, "开合", 1193},
    {kDisplayNumber, 65535, "回转距", 1194},
    {kRacking, 32, "", 0},
    {kNumber, 8, "纱嘴停放点", 0},
    {kNumber, 32, "", 0},
    {kNumber, 12, "展开", 0},
    {kNumber, 10, "沉降片", 0},
    {kNumber, 64, "副程式", 0},
    {kNumberWithLookup, kLookup, "", 0},
    {kNumber, 1, "引塔夏", 0},
    {kNumber, 2, "度目补正", 0},
    {kNumber, 1, "结束", 0},
    {kNumber, 32, "", 0},
    {kNumberWithLookup, kLookup, "", 0},
    {kNumber, 32, "", 0},
    {kCarrierSet, 32, "", 0},
    {kCarrierSet, 32, "", 0},
    {kNumberWithLookup, kLookup, "", 0},
};
// The table is indexed by id minus the first button id, so a missing or extra entry would break
// the match between ids and entries.
static_assert(std::size(kButtons) == PanelRow::kLastButton - PanelRow::kFirstButton + 1);

}  // namespace

bool LooksUpSideFiles(uint32_t systemWord) {
    // The top four bits hold the type: 0x50000001 passes, 0x60000000 does not.
    return systemWord < 0x10000000u || (systemWord >> 28) == 5;
}

ValueButtonSetup ButtonSetup(int id, uint32_t systemWord) {
    if (id >= PanelRow::kFirstLookup && id <= PanelRow::kLastLookup)
        return {kBracketedNumber, 32, "", 0};
    // An id outside both ranges gets the default setup, with no caption and no link.
    if (id < PanelRow::kFirstButton || id > PanelRow::kLastButton) return {};
    // Id 1506 gives index 5: limit 65535 and link 1194.
    const Entry& e = kButtons[id - PanelRow::kFirstButton];
    const int lookupLimit = LooksUpSideFiles(systemWord) ? kLookupSidesLimit : kLookupImageLimit;
    return {e.kind, e.limit == kLookup ? lookupLimit : e.limit, e.caption, e.link};
}

std::string NumberDialogTitle(const ValueButtonSetup& setup) {
    // A caption of "展开" with limit 12 gives "展开(0-12)".
    return std::string(setup.caption) + "(0-" + std::to_string(setup.limit) + ")";
}

std::optional<int> AcceptEntry(const ValueButtonSetup& setup, int entered) {
    if (entered < 0 || entered > setup.limit) return std::nullopt;
    return entered;
}

bool ChooseAction(simpanel::ActionPair& pair, int code) {
    // The range is tested before the pair is touched, so a refused code leaves both buttons as
    // they were.
    if (code < 0 || code > kActionLimit) return false;
    pair.Choose(code);
    return true;
}

}  // namespace stovik
