#include "ulmo/backend2/ccompile2.h"

void CCompile2::TGauzeForQdb(int, Side) {}
void CCompile2::TFarGauze(int, Side) {}
