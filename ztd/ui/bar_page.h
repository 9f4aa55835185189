#pragma once
// A parameter page of value bars with consecutive ids. A release of the left button
// anywhere on the page ends every bar's drag.

#include <cstdint>
#include <vector>

#include "ztd/core/param_pages.h"
#include "ztd/ui/param_page.h"
#include "ztd/ui/value_bar.h"

namespace ztd {

class BarPage : public ParamPage {
public:
    explicit BarPage(wxWindow* parent);

    const std::vector<CValueBar*>& Bars() const { return m_bars; }

protected:
    // Bar `id` (the next of the page's bars) at (x, y) in dialog units.
    void AddBar(const DluPlacer& placer, int id, int x, int y, int w, int h);

    // The bars show `slot`, bar k value k.
    template <typename Slot>
    void ShowBars(const Slot& slot) {
        for (size_t k = 0; k < slot.size(); ++k) m_bars[k]->SetValue(static_cast<uint8_t>(slot[k]));
    }
    // The values to store of bars that were given `stored`: what each bar shows, or the
    // value as given where the bar shows it unchanged (see BarValueToStore).
    template <typename Slot>
    Slot ShownBars(const Slot& stored) const {
        Slot slot{};
        for (size_t k = 0; k < slot.size(); ++k) slot[k] = BarValueToStore(m_bars[k]->GetValue(), stored[k]);
        return slot;
    }

    std::vector<CValueBar*> m_bars;
};

}  // namespace ztd
