/*
 * Asks about the buttons in table order and stops at the first checked one.
 */
#include "libs/number/core/action_pair.h"

namespace number {

int ActionPairIndex(const IsCheckedFn& isChecked, int current) {
    for (int i = 0; i < kActionPairCount; ++i) {
        if (isChecked(kActionPairs[i].id)) return i;
    }
    return current;
}

}  // namespace number
