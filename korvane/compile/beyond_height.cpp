/*
 * Gives an expansion that outgrew the canvas its message and its stop code.
 */
#include "korvane/compile/beyond_height.h"

#include "korvane/document/app_helpers.h"
#include "ulmo/model/status_codes.h"

namespace korvane {

int RefuseBeyondHeight() {
    ShowInfoBox("超出画布高度");
    return ZT_ST_BEYOND_HEIGHT;
}

}  // namespace korvane
