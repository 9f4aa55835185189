#include "korvane/document/user_macros.h"

#include <new>

#include "platform/win/zeroed_block.h"

namespace korvane {

// Fresh zero memory in huge pages: reading a project's library fills every page of it.
tagUSERMACROLIB& GetUserMacroLib() {
    static zt::ZeroedBlock memory(sizeof(tagUSERMACROLIB));
    static tagUSERMACROLIB& lib = *new (memory.data()) tagUSERMACROLIB;
    return lib;
}

}  // namespace korvane
