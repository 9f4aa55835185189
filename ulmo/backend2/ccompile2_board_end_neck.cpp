#include "ulmo/backend2/ccompile2.h"

void CCompile2::AutoBoardEndForNeck(int, int) {}
