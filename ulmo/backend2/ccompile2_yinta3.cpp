// Intarsia rows of knit type 71: the pair drivers and the choice of their grouping.
#include "ulmo/backend2/ccompile2.h"

uint8_t CCompile2::GetYinta3Mode(std::vector<tagSUOGU>) { return 0; }

int CCompile2::ProcessYintaDat3(uint8_t*, int, int, uint8_t**, uint8_t**, int, int16_t) { return 0; }

int CCompile2::ProcessYintaCon3(uint8_t*, int, int, uint8_t**, uint8_t**, int, int16_t) { return 0; }
