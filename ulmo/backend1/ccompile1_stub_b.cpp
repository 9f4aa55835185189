// Placeholder until linking, knots and carrier bring-in land.
#include "ulmo/backend1/ccompile1.h"
// Returns 1, the success value of LinkWithNextRow, with no transfer pass closed and no machine row
// stored or counted.
int CCompile1::ProcessLinkWithNxtLineDat(uint8_t*, int, int, int, const uint8_t*, const uint8_t*, const uint8_t*, uint8_t*) { return 1; }
int CCompile1::ProcessLinkWithNxtLineCon(uint8_t*, int, int, int, const uint8_t*, const uint8_t*, const uint8_t*, uint8_t*) { return 1; }
// SplitJacquardWalk hands this 0 on from BringIn, whereas its TakeOut ignores the take-out result
// and returns 1.
int CCompile1::TakeGauzeInDat(uint8_t*, std::vector<tagSUOGU>) { return 0; }
int CCompile1::TakeGauzeOutDat(uint8_t*, std::vector<tagSUOGU>) { return 0; }
int CCompile1::TakeGauzeInCon(uint8_t*, int, int, int16_t, uint8_t*, std::vector<tagSUOGU>) { return 0; }
int CCompile1::TakeGauzeOutCon(uint8_t*, int, int, int16_t, uint8_t*, std::vector<tagSUOGU>) { return 0; }
void CCompile1::YarnKnotDat(int16_t, uint8_t) {}
void CCompile1::YarnKnotCon(int16_t, uint8_t) {}
