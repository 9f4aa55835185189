#pragma once
// The choice of CActDlg without its window: ten needle action pairs, one radio button
// each; the value is the index of the chosen pair.

#include <array>

#include "libs/number/core/button_text.h"

namespace number {

inline constexpr int kActionPairFirst = 1000;
inline constexpr int kActionPairCount = 10;

inline constexpr std::array<ButtonText, kActionPairCount> kActionPairs = {{
    {1000, "空,空"},
    {1001, "编织,空"},
    {1002, "编织,吊目"},
    {1003, "翻针,空"},
    {1004, "翻针,接针"},
    {1005, "编织,接针"},
    {1006, "空,吊目"},
    {1007, "编织,粗目"},
    {1008, "空,接针"},
    {1009, "挑半目,空"},
}};

// The index (0-9) of the first checked pair; `current` when none is checked.
int ActionPairIndex(const IsCheckedFn& isChecked, int current);

}  // namespace number
