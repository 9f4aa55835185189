#pragma once
// The density-section page ("段数" of the shaping options) without its window: which of
// the density sections, and of the speed and roller sections, the generated rows use,
// each a list of the settings table ("1" to "32", or "0" to "32" where 0 turns it off).

#include <array>
#include <cstdint>

#include "korvane/settings/setting_keys.h"

namespace korvane {

// The page's keys, in the order it saves them.
inline constexpr std::array<zt::SettingKey, 19> kDumuSectKeys = {
    setting::kDensityWysp,        setting::kDensityFssp,       setting::kDensityCaix,
    setting::kDensityZsqd,        setting::kDensityQdkz,       setting::kDensityLwbz,
    setting::kDensityGdh,         setting::kInitDataDumu2,     setting::kInitDataDumu1,
    setting::kPTypeDumu,          setting::kPTypeDumu2,        setting::kVTypeVDumu,
    setting::kLTypeLDumu,         setting::kDensitySlowTran,   setting::kDensityHighRoll,
    setting::kInitDataStartSpeed, setting::kInitDataKnitSpeed, setting::kVTypeLali,
    setting::kTflwDumu,
};

// The entry each key's list shows, by the order above; -1 where the stored value names
// none.
using DumuSectChoices = std::array<int32_t, kDumuSectKeys.size()>;

DumuSectChoices LoadDumuSectChoices(const zt::Settings& ini);

// Sets the keys in the page's order (the caller saves); an entry -1, or the one shown
// for the stored value, keeps that value.
void SaveDumuSectChoices(const DumuSectChoices& choices, zt::Settings& ini);

}  // namespace korvane
