/*
 * Holds the key table as constant data and finds a key's command by walking it from the top, so
 * the order of entries decides between duplicates.
 */
#include "korvane/res/ui/accels.h"

#include <wx/defs.h>

namespace korvane {
namespace {

using zt::ui::AccelDef;

constexpr AccelDef kAccelerators127[] = {
    {wxACCEL_CTRL, 'C', 32775},
    {wxACCEL_CTRL, 'X', 32777},
    {wxACCEL_CTRL, 'V', 32776},
    {wxACCEL_CTRL, 'Z', 32720},
    {wxACCEL_CTRL, 'Y', 32721},
    {wxACCEL_CTRL, 'N', 57600},
    {wxACCEL_CTRL, 'O', 57601},
    {wxACCEL_CTRL, 'S', 57603},
    {wxACCEL_CTRL, 'P', 57607},
    {wxACCEL_CTRL, 'C', 32811},
    {wxACCEL_CTRL, 'X', 32812},
    {wxACCEL_SHIFT, WXK_LEFT, 36039},
    {wxACCEL_SHIFT, WXK_RIGHT, 36040},
    {wxACCEL_SHIFT, WXK_UP, 36041},
    {wxACCEL_SHIFT, WXK_DOWN, 36042},
};

}  // namespace

std::span<const AccelDef> ViewAccelerators127() { return kAccelerators127; }

int FindAccelerator(std::span<const AccelDef> table, int modifiers, int key) {
    for (const AccelDef& entry : table) {
        // The modifiers must be equal, not just contained: Ctrl+Shift+C does not find the Ctrl+C
        // entry.
        if (entry.modifiers == modifiers && entry.key == key) return entry.id;
    }
    // Zero means no match, so no entry may use it as its command.
    return 0;
}

}  // namespace korvane
