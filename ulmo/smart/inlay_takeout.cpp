#include "ulmo/smart/inlay_takeout.h"

void AddInlayTakeOutRows(SmartContext& s, const uint8_t* const* planes, int width, int canvas,
                         const std::vector<tagSUOGU>& sections, int a) {}
