/*
 * Closes a control record for the given row with the pass rock cleared first, returning
 * FillConline's result.
 */
#include "ulmo/backend1/ccompile1.h"

CCompile1::CCompile1() = default;

CCompile1::~CCompile1() = default;

int CCompile1::CloseConPass(int16_t row) {
    m_nSysOptRow[0] = row;
    m_nPassRock = 0;
    return FillConline(0);
}
