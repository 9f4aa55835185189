// Placeholder until the plain rows land.
#include "ulmo/backend1/ccompile1.h"
// Returns 0, the result PlainWalk1::Run gives for a failed row, without touching special.
int CCompile1::ProcessNormalFlwDat(uint8_t*, int, int, uint8_t**, uint8_t*, uint8_t*, uint8_t*, int16_t, int16_t, int&) { return 0; }
int CCompile1::ProcessNormalFlwCon(uint8_t*, int, int, uint8_t**, uint8_t*, uint8_t*, uint8_t*, int16_t, int16_t, int&) { return 0; }
// A result of 0 makes Sweep pass over the needle without placing it.
int CCompile1::IsRightAct(const uint8_t*, uint8_t*, int, int&, std::vector<tagACT>&, int, int16_t) { return 0; }
