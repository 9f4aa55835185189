#include "korvane/shaping/carrier_settings_check.h"

#include "korvane/settings/zt_settings.h"

namespace korvane {

std::optional<std::string> CarrierSettingRefusal() {
    using namespace setting;
    const zt::Settings& settings = TheSettings();
    const auto refusal = [](const char* key, int value) {
        return std::string("纱嘴不是合理的值(1-16): ") + key + "=" + std::to_string(value);
    };
    if (const int gauze1 = settings.Int(kInitDataGauze1); gauze1 < 1 || gauze1 > 16) return refusal("Gauze1", gauze1);
    const struct {
        const char* name;
        zt::SettingKey key;
    } waste[] = {{"FSYN1", kInitDataFsyn1}, {"FSYN2", kInitDataFsyn2}, {"FSYN3", kInitDataFsyn3}, {"FSYN4", kInitDataFsyn4}};
    for (const auto& [name, key] : waste)
        if (const int value = settings.Int(key); value < 0 || value > 16) return refusal(name, value);
    return std::nullopt;
}

}  // namespace korvane
