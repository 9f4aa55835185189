/*
 * Chooses a label by the top four bits of the system word and consults bits 24-27 only when those
 * name none: 0x22000000 gives T2.06, 0x42000000 gives ZT-612.
 */
#include "stovik/core/model_label.h"

namespace stovik {

std::string_view ModelLabel(uint32_t systemWord) {
    switch (systemWord >> 28) {
        case 1: return "机型：T1.0";
        case 2: return "机型：T2.06";
        case 3: return "机型：T5.01";
        default: break;
    }
    switch ((systemWord >> 24) & 0x0F) {
        case 1: return "机型：ZT-611";
        case 2: return "机型：ZT-612";
        case 3: return "机型：ZT-613";
        default: return "机型：ZT-XXX";
    }
}

}  // namespace stovik
