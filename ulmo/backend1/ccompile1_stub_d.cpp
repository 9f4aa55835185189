// Placeholder until the intarsia, V-neck and union rows land.
#include "ulmo/backend1/ccompile1.h"
// Returns 0 and changes neither the rows passed in nor the carriage state. The Dat and Con twins
// share one parameter list, so both walks can pass the same arguments.
int CCompile1::ProcessYintaDat(uint8_t*, int, int, uint8_t**, uint8_t*, uint8_t*, int16_t, int16_t, int16_t) { return 0; }
int CCompile1::ProcessYintaCon(uint8_t*, int, int, uint8_t**, uint8_t*, uint8_t*, int16_t, int16_t, int16_t) { return 0; }
// The forms ending in 2 take one row pointer and one int16_t fewer than the first forms, so a call
// cannot be switched between them by name alone.
int CCompile1::ProcessYintaDat2(uint8_t*, int, int, uint8_t**, uint8_t*, int16_t, int16_t) { return 0; }
int CCompile1::ProcessYintaCon2(uint8_t*, int, int, uint8_t**, uint8_t*, int16_t, int16_t) { return 0; }
int CCompile1::ProcessVCllrDat(uint8_t*, int, int, uint8_t**, uint8_t*, uint8_t*, int16_t, int16_t, int16_t) { return 0; }
int CCompile1::ProcessVCllrCon(uint8_t*, int, int, uint8_t**, uint8_t*, uint8_t*, int16_t, int16_t, int16_t) { return 0; }
int CCompile1::ProcessVCllrDat2(uint8_t*, int, int, uint8_t**, uint8_t*, int16_t, int16_t) { return 0; }
int CCompile1::ProcessVCllrCon2(uint8_t*, int, int, uint8_t**, uint8_t*, int16_t, int16_t) { return 0; }
int CCompile1::ProcessZTVCllrDat2(uint8_t*, int, int, uint8_t**, uint8_t*, int16_t, int16_t) { return 0; }
int CCompile1::ProcessZTVCllrCon2(uint8_t*, int, int, uint8_t**, uint8_t*, int16_t, int16_t) { return 0; }
