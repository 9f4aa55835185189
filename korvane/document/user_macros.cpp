#include "korvane/document/user_macros.h"

namespace korvane {

tagUSERMACROLIB& GetUserMacroLib() {
    static tagUSERMACROLIB lib{};
    return lib;
}

}  // namespace korvane
