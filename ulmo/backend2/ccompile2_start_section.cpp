#include "ulmo/backend2/ccompile2.h"

int CCompile2::StartSectionStep(Side, const uint8_t*, int, int) { return 1; }
