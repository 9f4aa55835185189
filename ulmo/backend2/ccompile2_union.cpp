#include "ulmo/backend2/ccompile2.h"

int CCompile2::MakeUnionDatFile(uint8_t**, uint8_t*, int, int, int, int) { return 0; }
int CCompile2::MakeUnionConFile(uint8_t**, uint8_t*, int, int, int, int) { return 0; }
