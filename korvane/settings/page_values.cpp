/*
 * Writes page values back through the settings object, comparing first by the same kind of read
 * the page uses.
 */
#include "korvane/settings/page_values.h"

namespace korvane {

void PutNumber(zt::Settings& ini, zt::SettingKey key, int32_t value) {
    if (ini.Int(key) != value) ini.SetInt(key, value);
}

void PutSwitch(zt::Settings& ini, zt::SettingKey key, bool on) {
    if (ini.Flag(key) != on) ini.SetInt(key, on ? 1 : 0);
}

void PutChoice(zt::Settings& ini, zt::SettingKey key, int32_t index) {
    if (index >= 0 && ini.Index(key) != index) ini.SetIndex(key, index);
}

// Index 0 gives 1 under kIndexPlusOne and 0 under the other form.
int32_t ChoiceValue(const zt::SettingDef& def, int32_t index) {
    return def.stored == zt::StoredForm::kIndexPlusOne ? index + 1 : index;
}

}  // namespace korvane
