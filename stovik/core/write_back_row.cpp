/*
 * Moves one control row between its 128-byte record and the panel state. ShowRowState works out
 * which system each column stands for and fills columns and buttons from the record; WriteBackRow
 * later stores them by the system number kept in each column, not by its position. The two must
 * agree on byte positions and on the carrier form, because a row written here is read again by the
 * other. The Put functions each encode one kind of field for WriteBackRow.
 */
#include "stovik/core/write_back_row.h"

#include "libs/simpanel/core/row_reading.h"
#include "platform/win/byte_order.h"
#include "stovik/core/machine_files_read.h"

namespace stovik {
namespace {

using simpanel::ActionPair;
using simpanel::kSystemBytes;
using simpanel::kUpperBlock;
using simpanel::PanelColumn;
using simpanel::PanelRow;

// The top byte of the system word holds the type in its high and the kind in its low nibble:
// 0x52000000 is type 5, kind 2.
int Kind(uint32_t systemWord) { return static_cast<int>((systemWord >> 24) & 0x0F); }
int Type(uint32_t systemWord) { return static_cast<int>(systemWord >> 28); }

// The systems of the columns, left to right.
int ColumnSystems(int kind, int row, const uint8_t* first, int (&systems)[4]) {
    const bool odd = (row & 1) != 0;
    if (kind == 3 || kind == 4) {
        const int n = kind;
        // Odd rows run from the highest system down: kind 3 shows 3, 2, 1 on row 1 and 1, 2, 3 on
        // row 2.
        for (int j = 0; j < n; ++j) systems[j] = odd ? n - j : j + 1;
        return n;
    }
    // Bit 5 of byte 111 in the program's first record flips the alternation. With the bit clear,
    // row 1 gives d = 1 and the order 2, 1; with it set, row 1 gives 1, 2.
    const int d = ((first[111] >> 5) & 1) ^ (row & 1);
    systems[0] = d == 1 ? 2 : 1;
    systems[1] = d == 1 ? 1 : 2;
    return 2;
}

// A clamp byte as a carrier set: records without the sixteen-carrier mark hold one
// carrier number there.
int ClampSet(const uint8_t* r, int at) {
    const int v = r[at];
    if (r[cnt_at::kCarrierForm] == cnt_at::kSixteenCarriers || v == 0) return v;
    // Carrier number 3 becomes the set 0x04; a number above 8 has no bit here and gives the empty
    // set.
    return v <= 8 ? 1 << (v - 1) : 0;
}

void PutBlockAction(uint8_t* r, const ActionPair& pair, int at) {
    // The code of a kept pair does not stand for the record's bytes, so both bytes stay as they
    // are.
    if (pair.keep) return;
    PutAction(r, pair.code, at);      // the stitch button
    PutAction(r, pair.code, at + 4);  // the tuck button
}

void PutLamps(uint8_t* r, const std::array<bool, 16>& lamps, int at) {
    PutSelector(r, lamps.data(), at);
    PutSelector(r, lamps.data() + 8, at + 1);
}

}  // namespace

void ShowRowState(PanelRow& state, const tagCNTLINE& record, const tagCNTLINE& first, int row,
                  uint32_t systemWord, bool mergeOn) {
    const uint8_t* r = Bytes(record);
    const int kind = Kind(systemWord);
    int systems[4] = {};
    state.columnCount = ColumnSystems(kind, row, Bytes(first), systems);

    // The byte before the low carrier byte counts as carriers 9-16 only in records with the
    // sixteen-carrier mark; otherwise the mask removes it.
    const uint16_t high = r[cnt_at::kCarrierForm] == cnt_at::kSixteenCarriers ? 0xFF00 : 0;
    for (int j = 0; j < state.columnCount; ++j) {
        PanelColumn& c = state.columns[static_cast<size_t>(j)];
        const int s = systems[j];
        // With the merge on, only the blocks come from system 3; carriers and yarn mark below
        // still come from the group of system 2.
        const int blocks =
            (kind == 1 && mergeOn && s == 2) ? 2 * kSystemBytes : (s - 1) * kSystemBytes;
        // Each system has three bytes from 80 on: high carriers, low carriers, mark. System 2 uses
        // 83, 84 and 85.
        const int g = 80 + 3 * (s - 1);
        const uint16_t carriers = static_cast<uint16_t>(r[g + 1] | ((r[g] << 8) & high));
        simpanel::ShowColumn(c, s, r + blocks, carriers, simpanel::RowForm{});
        const int mark = r[g + 2] & 3;
        c.yarnMark = mark == 1 || mark == 2 ? mark : 0;
    }

    simpanel::ShowSharedButtons(state, r);
    state.Button(1506) = (r[116] >> 4) & 1;
    // Bytes 113 and 117 fill the upper half of the button value, and the |= leaves the lower half
    // alone: 0x90 and 0x05 add 0x90050000. WriteBackRow tests the same condition before it splits
    // the value again.
    if (Type(systemWord) == 5 && (r[113] != 0 || r[117] != 0))
        state.Button(1507) |= static_cast<int>(static_cast<uint32_t>((r[113] << 8) | r[117]) << 16);
    // WriteBackRow does not store buttons 1509 and 1512, so bytes 115 and 114 are only shown.
    state.Button(1509) = r[115];
    state.Button(1512) = r[114];
    state.Button(1514) = r[121];
    // Bit 4 of byte 116 has its own button, 1506, and is masked out here; WriteBackRow joins the
    // two again.
    state.Button(1516) = r[116] & 0xEF;
    state.Button(1518) = r[104];
    state.Button(1520) = ClampSet(r, 105);
    state.Button(1521) = ClampSet(r, 106);
    state.Button(1522) = r[103];
}

void PutAction(uint8_t* record, int code, int pos) {
    static constexpr uint8_t kActions[10] = {0, 8, 13, 1, 6, 7, 10, 12, 4, 16};
    if (code >= 0 && code <= 9) record[pos] = kActions[code];
}

void PutSelector(uint8_t* record, const bool* lamps, int pos) {
    uint8_t value = 0;
    for (int i = 0; i < 8; ++i)
        if (lamps[i]) value = static_cast<uint8_t>(value | (1u << i));
    record[pos] = value;
}

void PutCarriers(uint8_t* record, const std::array<bool, 16>& carriers, int pos) {
    uint16_t word = 0;
    for (int i = 0; i < 16; ++i)
        if (carriers[static_cast<size_t>(i)]) word = static_cast<uint16_t>(word | (1u << (15 - i)));
    // carriers[0] is bit 15 of the word and so bit 7 of byte pos; carriers[8] is bit 7 of the word
    // and so bit 7 of the byte before. pos must therefore be at least 1.
    record[pos] = static_cast<uint8_t>(word >> 8);
    record[pos - 1] = static_cast<uint8_t>(word);
}

void WriteBackRow(const PanelRow& state, tagCNTLINE& record, uint32_t systemWord) {
    uint8_t* r = Bytes(record);
    const int kind = Kind(systemWord);
    // For other kinds the blocks and carriers of the record stay untouched, and only the shared
    // fields below are stored.
    if (kind >= 2 && kind <= 4) {
        for (int j = 0; j < state.columnCount; ++j) {
            const PanelColumn& c = state.columns[static_cast<size_t>(j)];
            if (c.system < 1 || c.system > 4) continue;
            const int b = (c.system - 1) * kSystemBytes;
            zt::PutU16LE(r + b, static_cast<uint16_t>(c.bottomRow));
            zt::PutU16LE(r + b + kUpperBlock, static_cast<uint16_t>(c.topRow));
            PutBlockAction(r, c.lower, b + 2);
            PutBlockAction(r, c.upper, b + 12);
            PutLamps(r, c.lowerInner, b + 3);
            PutLamps(r, c.lowerOuter, b + 7);
            PutLamps(r, c.upperInner, b + 13);
            PutLamps(r, c.upperOuter, b + 17);
            PutCarriers(r, c.carriers, 81 + 3 * (c.system - 1));
        }
    }

    const auto low = [](int v) { return static_cast<uint8_t>(v & 0xFF); };
    r[92] = low(state.Button(1501));
    r[93] = low(state.Button(1502));
    r[94] = low(state.Button(1503));
    r[95] = low(state.Button(1504));
    r[96] = low(state.Button(1505));
    r[120] = low(state.Button(1511));
    r[97] = low(state.Button(1510));
    // The clamp buttons hold sets, so the mark has to go in with them. Without it ClampSet would
    // take the stored set 0x04 (carrier 3) for carrier number 4 and show 0x08.
    r[cnt_at::kCarrierForm] = cnt_at::kSixteenCarriers;
    r[121] = low(state.Button(1514));
    // Only controller type 5 shows a second racking in the racking button; elsewhere
    // bytes 113 and 117 (a merged pass's racking) are not the button's to store.
    const uint32_t racking = static_cast<uint32_t>(state.Button(1507));
    // Tests the record's old bytes, before they are overwritten: only if one was set did
    // ShowRowState fill the upper half of the button.
    if (Type(systemWord) == 5 && (r[113] != 0 || r[117] != 0)) {
        r[113] = static_cast<uint8_t>(racking >> 24);
        r[117] = static_cast<uint8_t>(racking >> 16);
    }
    r[100] = static_cast<uint8_t>(racking >> 8);
    r[101] = static_cast<uint8_t>(racking);
    r[107] = low(state.Button(1508));
    r[116] = static_cast<uint8_t>(low(state.Button(1516)) | (state.Button(1506) != 0 ? 0x10 : 0));
    r[119] = low(state.Button(1515));
    r[102] = low(state.Button(1513));
    r[103] = low(state.Button(1522));
    r[104] = low(state.Button(1518));
    r[110] = low(state.Button(1519));
    r[105] = low(state.Button(1520));
    r[106] = low(state.Button(1521));
    // The repeat fields keep their low 16 bits, at the positions from which ConvertCntRecord takes
    // the loop.
    zt::PutU16LE(r + 122, static_cast<uint16_t>(state.repeatFirst));
    zt::PutU16LE(r + 124, static_cast<uint16_t>(state.repeatLast));
    zt::PutU16LE(r + 126, static_cast<uint16_t>(state.repeatCount));
}

}  // namespace stovik
