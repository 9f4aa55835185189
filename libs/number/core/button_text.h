#pragma once
// A button of a dialog template: its id and its label (UTF-8).

#include <functional>

namespace number {

struct ButtonText {
    int id;
    const char* label;
};

// Whether the button `id` is checked, as the dialog's controls say.
using IsCheckedFn = std::function<bool(int id)>;

}  // namespace number
