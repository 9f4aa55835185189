/*
 * Turns the first carrier setting found out of range into a message with its key and value,
 * testing the body's carrier before the waste-yarn ones.
 */
#include "korvane/shaping/carrier_settings_check.h"

namespace korvane {

std::optional<std::string> CarrierSettingRefusal(const ShapingSettings& settings) {
    const auto refusal = [](const char* key, int value) {
        return std::string("纱嘴不是合理的值(1-16): ") + key + "=" + std::to_string(value);
    };
    if (settings.gauze1 < 1 || settings.gauze1 > 16) return refusal("Gauze1", settings.gauze1);
    // Indexed in step with fsyn, so each element needs its name here.
    constexpr const char* kWaste[] = {"FSYN1", "FSYN2", "FSYN3", "FSYN4"};
    for (size_t i = 0; i < settings.fsyn.size(); ++i)
        if (const int value = settings.fsyn[i]; value < 0 || value > 16) return refusal(kWaste[i], value);
    return std::nullopt;
}

}  // namespace korvane
