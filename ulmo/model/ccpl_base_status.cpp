#include "ulmo/model/ccpl.h"
#include "ulmo/model/status_codes.h"

// The code and its value are 32-bit; widening keeps their sign so that a receiver
// gets them back with static_cast<int32_t>.
void CCPL::SendStatus(int32_t code, int32_t value) {
    zt::SendTo(m_hOutputWnd, ZT_MSG_STATUS, static_cast<zt::WPARAM>(static_cast<intptr_t>(code)),
               static_cast<zt::LPARAM>(value));
}

void CCPL::SendDatLines(int count) {
    zt::SendTo(m_hOutputWnd, ZT_MSG_DAT_LINES, 0, static_cast<zt::LPARAM>(count));
}

void CCPL::SendConLines(int count) {
    zt::SendTo(m_hOutputWnd, ZT_MSG_CON_LINES, 0, static_cast<zt::LPARAM>(count));
}
