/*
 * Ends a carriage pass for either file; an empty traverse is the same close with action list 0
 * cleared first.
 */
#include "ulmo/backend1/ccompile1_tflw_pass.h"

namespace tflw {

int ClosePass(CCompile1& e, bool con, int16_t row) {
    if (con) return e.CloseConPass(row);
    e.m_vActInfo[0].clear();
    e.SetPassStart(0);
    e.EmptyTraverseDat();
    return 1;
}

int EmptyTraverse(CCompile1& e, bool con, int16_t row) {
    e.m_vActInfo[0].clear();
    e.SetPassStart(0);
    return ClosePass(e, con, row);
}

}  // namespace tflw
