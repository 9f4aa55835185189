// The tubular rib "圆筒" and 4P: whole-bed rows without idle turns or start setting,
// dropping on the back bed unless "前床落布" is chosen.
#include <algorithm>

#include "korvane/shaping/rib_frame.h"

namespace korvane {
namespace {

bool RoundDropFront(const RibInputs& in) { return in.drop == kDropFront; }

// Counts the start rows beyond the nine that AddRoundStart adds at least; it must follow that
// function's branches.
int RoundStartRows(const RibInputs& in) {
    const int ppRows = in.hasPp ? (in.board ? 4 : 2) : 0;
    return (in.board ? 4 : (in.fsyn34Unset ? 1 : 0)) + ppRows;
}

}  // namespace

ModuleFile MakeRibTubular(const RibInputs& in) {
    const int k = in.knit;
    // The 12 is nine start rows, two whole-bed rows and one closing row: a rib of 10 with K = 0
    // and no optional rows gives 22.
    const int height = in.rib + 12 + RoundStartRows(in) + RibKnitRows(k, 1, 2);
    RibModuleBuilder m(in, height);
    AddRoundStart(m, in, RoundDropFront(in), false);

    m.topSectionFrom = height - (k == 1 ? 2 : 3);
    m.topSection = in.gdh;
    m.section = in.zsqd;
    m.carrier1 = in.gauze1;
    m.carrier2 = 0;
    // The 2 stands for the two rows before the rib.
    m.lycraRows = in.lycra > 0 ? in.lycra + 2 : 0;
    m.Add(RibAll(10));
    m.section = in.lwbz;
    m.Add(RibAll(8));
    // Starts with 9 because the row before is all 8, so the beds alternate throughout.
    for (int row = 0; row < in.rib; ++row) m.Add(RibAll(row % 2 == 0 ? 9 : 8));
    if (k >= 1) {
        m.Add(RibPattern{{8, 9}});
        m.Add(RibPattern{{9, 8}});
    }
    // K = 1 ends with the two rows above. K = 0 has this row alone, with 201 in column 13; K = 2
    // has all three, with 203.
    if (k != 1) {
        m.carrier1 = 0;
        m.carrier2 = 0;
        m.column13 = static_cast<uint8_t>(201 + k);
        m.Add(RibAll(110));
    }
    return m.Finish();
}

ModuleFile MakeRib4P(const RibInputs& in) {
    const int k = in.knit;
    const int height = in.rib + 13 + RoundStartRows(in) + RibKnitRows(k, 2, 3);
    RibModuleBuilder m(in, height);
    AddRoundStart(m, in, RoundDropFront(in), true);

    m.topSectionFrom = height - std::max(1, RibKnitRows(k, 2, 3));
    m.topSection = in.gdh;
    // Counts the four opening rows too: a rib of 10 gives 14 / 4 * 4 = 12, those four and eight
    // rib rows.
    const int secondRows = in.lycra == 0 && !in.ribSyn ? (in.rib + 4) / 4 * 4 : 0;
    int fromMain = 0;
    // Every row from the main yarn to the end of the rib goes through here, so that fromMain
    // counts them. With K = 0 and no rib, the fourth opening row is the top one.
    auto add = [&](const RibPattern& pattern) {
        m.carrier2 = fromMain++ < secondRows ? in.gauze2 : 0;
        // With K = 0 the top row closes the rib on both beds.
        m.Add(k == 0 && m.AtTop() ? RibWithLast(RibAll(in.neckMode == 12 ? 69 : 3), 1) : pattern);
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
    // The closing rows bypass add, so the second carrier has to be cleared here.
    m.carrier2 = 0;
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
