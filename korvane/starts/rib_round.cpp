// The tubular rib "圆筒" and 4P: whole-bed rows without idle turns or start setting,
// dropping on the back bed unless "前床落布" is chosen.
#include "korvane/shaping/mould.h"
#include "korvane/starts/rib_frame.h"

namespace korvane {
namespace {

bool RoundDropFront(const RibInputs& in) { return in.drop == kDropFront; }

// Both makers below reserve these rows in the module height before AddRoundStart runs: board and
// pp give 4 + 4 = 8, pp alone 2, or 3 when fsyn34Unset holds.
int RoundStartRows(const RibInputs& in) {
    const int ppRows = in.hasPp ? (in.board ? 4 : 2) : 0;
    return (in.board ? 4 : (in.fsyn34Unset ? 1 : 0)) + ppRows;
}

}  // namespace

ModuleFile CMould::MakeRibTubular() const {
    const RibInputs in(*this);
    const int k = in.knit;
    // Below the start call, k = 0 adds rib + 3 rows, k = 1 rib + 4 and larger k rib + 5, which
    // leaves 9 + RoundStartRows for the start each time. Adding or dropping a row there needs the
    // same change here.
    const int height = in.rib + 12 + RoundStartRows(in) + (k == 0 ? 0 : k == 1 ? 1 : 2);
    RibModuleBuilder m(in, height);
    AddRoundStart(m, in, RoundDropFront(in), false);

    const int gdhFrom = height - (k == 1 ? 2 : 3);
    auto add = [&](const RibPattern& pattern) {
        // Tested for each row, so gdh wins over a section assigned between calls, even when the
        // rib is very short.
        if (m.NextRow() >= gdhFrom) m.section = in.gdh;
        m.Add(pattern);
    };
    m.section = in.zsqd;
    m.carrier1 = in.gauze1;
    m.carrier2 = 0;
    m.lycraRows = in.lycra > 0 ? in.lycra + 2 : 0;
    add(RibAll(10));
    m.section = in.lwbz;
    add(RibAll(8));
    for (int row = 0; row < in.rib; ++row) add(RibAll(row % 2 == 0 ? 9 : 8));
    if (k >= 1) {
        add(RibPattern{{8, 9}});
        add(RibPattern{{9, 8}});
    }
    if (k != 1) {
        m.carrier1 = 0;
        m.carrier2 = 0;
        // ClearIntervalMarks reads marks of this form: 204, from k = 3, clears code 110 in every
        // third column.
        m.column13 = static_cast<uint8_t>(201 + k);
        add(RibAll(110));
    }
    return m.Finish();
}

ModuleFile CMould::MakeRib4P() const {
    const RibInputs in(*this);
    const int k = in.knit;
    const int height = in.rib + 13 + RoundStartRows(in) + (k == 0 ? 0 : k == 1 ? 2 : 3);
    RibModuleBuilder m(in, height);
    AddRoundStart(m, in, RoundDropFront(in), true);

    // Whole groups of four among the rib + 4 rows passed to add: rib = 10 gives 14 / 4 * 4 = 12,
    // so the last two go without gauze2.
    const int secondRows = in.lycra == 0 && !in.ribSyn ? (in.rib + 4) / 4 * 4 : 0;
    int fromMain = 0;
    auto add = [&](const RibPattern& pattern) {
        m.carrier2 = fromMain++ < secondRows ? in.gauze2 : 0;
        if (k == 0 && m.AtTop()) {
            // The top row closes the rib on both beds.
            m.section = in.gdh;
            m.Add(RibWithLast(RibAll(in.neckMode == 12 ? 69 : 3), 1));
        } else {
            m.Add(pattern);
        }
    };
    m.section = in.zsqd;
    m.carrier1 = in.gauze1;
    m.lycraRows = in.lycra > 0 ? in.lycra + 4 : 0;
    add(RibWithLast(RibAll(10), 8));
    m.section = in.qdkz;
    add(RibAll(8));
    add(RibWithLast(RibAll(9), 186));
    add(RibAll(8));
    m.section = in.lwbz;
    for (int row = 0; row < in.rib; ++row) add(RibWithLast(RibAll(10), 8));
    // When rib + 4 is a multiple of four, add leaves gauze2 set, and the rows below bypass add.
    m.carrier2 = 0;
    m.section = in.gdh;
    if (k >= 1) {
        m.Add(RibPattern{{8, 9}});
        m.Add(RibPattern{{9, 8}});
    }
    if (k >= 2) {
        m.carrier1 = 0;
        m.column13 = static_cast<uint8_t>(201 + k);
        m.Add(RibAll(110));
    }
    return m.Finish();
}

}  // namespace korvane
