#include "ulmo/smart/tflw_expand.h"

int ExpandSmartTflw(SmartContext&, uint8_t* const*, int, int, uint8_t*, int, int, const uint8_t*) { return 0; }
