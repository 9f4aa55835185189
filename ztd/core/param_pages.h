#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "ztd/core/param_tables.h"

// The parameter pages without their windows: paging through a table, the checks of
// typed values, the value bar and the value entry dialog.
namespace ztd {

// A paged page: its controls show the slot of the current page (1 at start). The
// window reads its controls into a Slot before paging and saving, and shows the slot
// it gets back.
template <typename Slot, size_t Pages>
class PagedPage {
public:
    explicit PagedPage(std::array<Slot, Pages>& table) : table_(table) {}

    uint8_t Page() const { return page_; }
    // Label 997: "No " and the page number.
    std::string Label() const { return "No " + std::to_string(page_); }

    // The slot the controls show.
    const Slot& Current() const { return table_[page_ - 1]; }
    // StorePage(1): the values shown go into the current page's slot (before a save).
    void Store(const Slot& shown) { StoreInto(table_, shown); }
    // The same into another table of the page's shape (the tables as they would be).
    void StoreInto(std::array<Slot, Pages>& table, const Slot& shown) const { table[page_ - 1] = shown; }
    // "No +" (delta 1) and "No -" (delta -1): stores the values shown, moves one page,
    // staying on the first and the last page, and returns the slot to show.
    const Slot& Step(int delta, const Slot& shown) {
        Store(shown);
        page_ = StepPageNumber(page_, delta, static_cast<int>(Pages));
        return Current();
    }

private:
    std::array<Slot, Pages>& table_;
    uint8_t page_ = 1;
};

using ExpandPage = PagedPage<std::array<ExpandRow, kExpandRows>, kExpandPages>;
using DumuPage = PagedPage<std::array<uint8_t, kDumuValues>, kDumuPages>;
using SpeedPage = PagedPage<std::array<uint16_t, kSpeedValues>, kSpeedPages>;
using GauzeStopPage = PagedPage<std::array<uint16_t, kGauzeStopValues>, kGauzeStopPages>;

// The check of a value as it is typed into an edit field: the number typed when it
// lies in 0 to max, else (out of range, or no number at all) the field's previous value.
int CheckTypedValue(std::string_view text, int previous, int max);

// The value a value bar stores back when it shows `shown` and was given `stored`: a bar
// holds a byte, so a value above one (a speed read from a file) stays as read until
// the bar is moved.
template <typename Value>
Value BarValueToStore(uint8_t shown, Value stored) {
    return shown == static_cast<uint8_t>(stored) ? stored : static_cast<Value>(shown);
}

// The value bar (CValueBar) of a client area `width` pixels wide: the value of a drag
// to x, from 0 left of the bar's interior up to max past its right end.
int BarValueAt(int x, int width, int max);
// The width of the filled part of the interior for the value.
int BarFillWidth(int width, int value, int max);

// The value entry dialog (CDialogInput, dialog 138): the value typed when it lies in 0
// to max; none (the dialog shows InputRangeMessage under "错误", puts 0 into the field
// and stays open) otherwise.
std::optional<int> AcceptInput(std::string_view text, int max);
// "输入值超出范围(0-%d)" with max.
std::string InputRangeMessage(int max);
inline constexpr std::string_view kInputErrorCaption = "错误";

}  // namespace ztd
