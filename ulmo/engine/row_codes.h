#pragma once

#include <array>
#include <bitset>
#include <cstdint>
#include <vector>

// The distinct codes of a row. The walks ask questions of a whole row (does a code of
// it transfer, how many distinct stitch codes it holds) at every row and pass; a row
// holds few distinct codes and the rows of a design mostly repeat, so the set is found
// once per row content and each question then looks at a few codes instead of at
// every needle. The last rows asked are kept with their bytes: a row whose bytes equal
// a kept one costs a comparison.
class CRowCodes {
public:
    using Set = std::bitset<256>;
    // The codes of row[0 .. width-1]; none when width is not positive.
    const Set& Of(const uint8_t* row, int width) { return Find(row, width).codes; }
    // Calls fn(code) for each code of row[0 .. width-1], in ascending order.
    template <class Fn>
    void ForEach(const uint8_t* row, int width, Fn fn) {
        const Kept& k = Find(row, width);
        for (int i = 0; i < k.count; ++i) fn(k.list[i]);
    }
    // True when pred holds for a code of row[0 .. width-1].
    template <class Pred>
    bool Any(const uint8_t* row, int width, Pred pred) {
        const Kept& k = Find(row, width);
        for (int i = 0; i < k.count; ++i) {
            if (pred(k.list[i])) return true;
        }
        return false;
    }
    // How many distinct codes row[0 .. width-1] holds.
    int Count(const uint8_t* row, int width) { return Find(row, width).count; }

private:
    struct Kept {
        std::vector<uint8_t> bytes;
        Set codes;
        std::array<uint8_t, 256> list{};  // the codes, ascending
        int count = 0;
    };
    const Kept& Find(const uint8_t* row, int width);
    // Rows a walk asks about by turns: the row, the next row, the loop beds, the
    // needles' steps at the start and at the end of the row.
    std::array<Kept, 6> kept_;
    size_t oldest_ = 0;
    Kept none_;
};
