#include "ulmo/backend2/ccompile2.h"

void CCompile2::AutoBoardStart(uint16_t, int) {}
