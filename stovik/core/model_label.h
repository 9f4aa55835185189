#pragma once

#include <cstdint>
#include <string_view>

// The dialog bar's machine-model label.
namespace stovik {

// "机型：" and the model the system word names: controller types 1-3 (bits 28-31) by
// their controller, any other type by its machine kind (bits 24-27) 1-3, else "ZT-XXX".
std::string_view ModelLabel(uint32_t systemWord);

}  // namespace stovik
