// V-neck rows of mode 3: jacquard sides.
#include "ulmo/backend2/ccompile2.h"

int CCompile2::ProcessZTVCllrDat3(uint8_t*, int, int, uint8_t**, uint8_t*, int16_t, int16_t) { return -121; }

int CCompile2::ProcessZTVCllrCon3(uint8_t*, int, int, uint8_t**, uint8_t*, int16_t, int16_t) { return -121; }
