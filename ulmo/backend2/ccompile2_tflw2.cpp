#include "ulmo/backend2/ccompile2.h"

int CCompile2::ProcessTFlwDat2(uint8_t*, int, int, uint8_t**, uint8_t*, int16_t, int16_t, int16_t) { return 0; }
int CCompile2::ProcessTFlwCon2(uint8_t*, int, int, uint8_t**, uint8_t*, int16_t, int16_t, int16_t) { return 0; }
