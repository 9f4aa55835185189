#include "korvane/compile/beyond_height.h"

#include "platform/win/message_box.h"
#include "ulmo/model/status_codes.h"

namespace korvane {

int RefuseBeyondHeight() {
    zt::MessageBox("超出画布高度", "信息", zt::MB_OK | zt::MB_ICONINFORMATION);
    return ZT_ST_BEYOND_HEIGHT;
}

}  // namespace korvane
