// Placeholder until the run and its two walks land.
#include "ulmo/backend1/ccompile1.h"
tagUlmoRetMask CCompile1::Execute(uint8_t**, uint8_t*, int, int, int, const std::string&) { return 0; }
int CCompile1::MakeDatFile(uint8_t**, uint8_t*, int, int, int, const std::string&) { return 0; }
int CCompile1::MakeConFile(uint8_t**, uint8_t*, int, int, int, const std::string&) { return 0; }
