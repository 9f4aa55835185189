#pragma once
// The carrier lists of the carrier settings page: what each entry reads and which entry
// a stored [InitData] carrier key shows. The keys, their defaults and stored forms are
// those of the settings table.

#include <string>
#include <vector>

#include "platform/win/settings.h"

namespace korvane {

// Carrier 1-16 as the lists name it: "1(L)".."8(L)" on the left, "11(R)".."18(R)" (the
// number + 2) on the right.
std::string CarrierText(int carrier);

// The entries of the list of a carrier key: "0" first when the key stores the index
// (0 switches its function off), then the 16 carriers.
std::vector<std::string> CarrierListItems(const zt::SettingDef& def);

// The entry the list of `key` shows for its stored value; empty when the value names
// none, which the list shows as no selection.
std::string ShownCarrier(const zt::Settings& settings, zt::SettingKey key);

}  // namespace korvane
