#include "ulmo/smart/tflw_back_mask.h"

int MakeTflwBackMask(tagINSROWS&, const uint8_t*, int, int, int, uint16_t, int, const uint8_t*, int&) { return 0; }
