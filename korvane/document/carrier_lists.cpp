/*
 * Turns a stored carrier setting into the text its list shows, by building the list that key uses
 * and picking the entry at the stored index.
 */
#include "korvane/document/carrier_lists.h"

namespace korvane {

std::string CarrierText(int carrier) {
    return carrier <= 8 ? std::to_string(carrier) + "(L)" : std::to_string(carrier + 2) + "(R)";
}

std::vector<std::string> CarrierListItems(const zt::SettingDef& def) {
    std::vector<std::string> items;
    if (def.stored == zt::StoredForm::kIndex) items.emplace_back("0");
    for (int carrier = 1; carrier <= 16; ++carrier) items.push_back(CarrierText(carrier));
    return items;
}

std::string ShownCarrier(const zt::Settings& settings, zt::SettingKey key) {
    const zt::SettingDef* def = settings.Find(key);
    const int32_t index = settings.Index(key);
    if (def == nullptr || index < 0) return {};
    // Index 3 shows "3(L)" in a list led by "0" and "4(L)" in one without it.
    return CarrierListItems(*def)[static_cast<size_t>(index)];
}

}  // namespace korvane
