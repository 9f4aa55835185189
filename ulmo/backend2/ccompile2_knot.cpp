#include "ulmo/backend2/ccompile2.h"

void CCompile2::YarnKnotDat(int16_t, uint8_t) {}
void CCompile2::YarnKnotCon(int16_t, uint8_t) {}
