#include "ulmo/backend2/ccompile2.h"

void CCompile2::Auto2GauzeBoardEnd(int, int) {}
