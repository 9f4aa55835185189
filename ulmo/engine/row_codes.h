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
    const Set& Of(const uint8_t* row, int width);
    // True when pred holds for a code of row[0 .. width-1].
    template <class Pred>
    bool Any(const uint8_t* row, int width, Pred pred) {
        const Set& codes = Of(row, width);
        for (int code = 0; code < 256; ++code) {
            if (codes[code] && pred(static_cast<uint8_t>(code))) return true;
        }
        return false;
    }

private:
    struct Kept {
        std::vector<uint8_t> bytes;
        Set codes;
    };
    // Rows a walk asks about by turns: the row, the next row, the loop beds, the
    // needles' steps at the start and at the end of the row.
    std::array<Kept, 6> kept_;
    size_t oldest_ = 0;
    Set none_;
};
