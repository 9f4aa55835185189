// Placeholder until the jacquard rows land.
#include "ulmo/backend1/ccompile1.h"
// Returns 0, which JacquardWalk::Run uses for a failed row; no pass is closed and m_nDatCount
// stays put, here as in the control twin.
int CCompile1::ProcessTFlwDat(uint8_t*, int, int, uint8_t**, uint8_t*, int16_t, int16_t, int16_t) { return 0; }
int CCompile1::ProcessTFlwCon(uint8_t*, int, int, uint8_t**, uint8_t*, int16_t, int16_t, int16_t) { return 0; }
int CCompile1::ProcessTFlwDat2(uint8_t*, int, int, uint8_t**, uint8_t*, int16_t, int16_t, int16_t) { return 0; }
int CCompile1::ProcessTFlwCon2(uint8_t*, int, int, uint8_t**, uint8_t*, int16_t, int16_t, int16_t) { return 0; }
