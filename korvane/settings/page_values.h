#pragma once
// What a settings page writes back: a value is set only when its key would read
// otherwise, so that a stored value the page showed unchanged (a switch stored as 5, a
// choice outside its list) stays as stored.

#include <cstdint>

#include "platform/win/settings.h"

namespace korvane {

void PutNumber(zt::Settings& ini, zt::SettingKey key, int32_t value);
// A switch, shown from its key as "not 0".
void PutSwitch(zt::Settings& ini, zt::SettingKey key, bool on);
// A list's entry; -1 (nothing chosen) keeps the stored value.
void PutChoice(zt::Settings& ini, zt::SettingKey key, int32_t index);

// The value a list's entry stores, which is also the number its item shows.
int32_t ChoiceValue(const zt::SettingDef& def, int32_t index);

}  // namespace korvane
