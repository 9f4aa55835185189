#include "ulmo/backend2/ccompile2.h"

int CCompile2::TakeGauzeInDat(uint8_t*, std::vector<tagSUOGU>, uint8_t) { return 0; }
int CCompile2::TakeGauzeOutDat(uint8_t*, std::vector<tagSUOGU>, uint8_t) { return 0; }
int CCompile2::TakeGauzeInCon(uint8_t*, int, int, int16_t, uint8_t*, std::vector<tagSUOGU>) { return 0; }
int CCompile2::TakeGauzeOutCon(uint8_t*, int, int, int16_t, uint8_t*, std::vector<tagSUOGU>) { return 0; }
