/*
 * Finds the figure definitions above the end row and checks their layout before an expansion
 * relies on it. FindBlocks collects the marked rows, then CheckSmallPicDef narrows each block to
 * its count row and has a BlockChecker test its rows in the code plane. The first fault shows a
 * message and ends the check, so the caller's defs are filled only when all blocks have passed.
 * GetUsedWidth stands apart and measures how far the design reaches to the right.
 */
#include <algorithm>
#include <string>

#include "korvane/document/app_helpers.h"
#include "korvane/document/small_pics_block.h"
#include "ulmo/model/ccheck.h"
#include "ulmo/model/zt_opt.h"

namespace korvane {

namespace {

// The smallest block: code row, two empty rows, one body row, two empty rows and the count row.
constexpr int kMinBlockRows = 7;
constexpr int kFirstFigureCode = 120;
constexpr int kLastFigureCode = 183;

std::string RowText(int row) {
    return "第" + std::to_string(row) + "行";
}

class BlockChecker {
public:
    BlockChecker(const uint8_t* plane0, int width) : m_plane(plane0), m_width(width) {}

    const uint8_t* Row(int row) const {
        return m_plane + static_cast<size_t>(row - 1) * static_cast<size_t>((m_width + 3) / 4 * 4);
    }
    bool IsEmpty(int row) const { return CCheck::IsNull(Row(row), 1, m_width) != 0; }

    // The count row: above the highest pair of empty rows below the block's top two.
    int FindCountRow(const tagSMALLPIC& def) const {
        // Searches from the top down, so an empty pair inside the body does not end it early. For
        // marked rows 101-112, r runs from 110 to 105, and empty rows 107 and 108 make 109 the
        // count row. The lower limit leaves at least one body row.
        for (int r = def.nLastRow - 2; r >= def.nFirstRow + 4; --r) {
            if (IsEmpty(r) && IsEmpty(r + 1)) return r + 2;
        }
        return 0;
    }

    // The runs of the code row; false after showing a fault.
    bool CheckCodeRow(const tagSMALLPIC& def, std::vector<uint8_t>& codes, int& runs) const {
        const uint8_t* row = Row(def.nFirstRow);
        std::vector<uint8_t> seen;
        runs = 0;
        for (int col = 1; col <= m_width; ++col) {
            const uint8_t code = row[col - 1];
            // Only the first cell of a run goes on. A code that comes back after a gap or another
            // code starts a second run and is caught below as a duplicate.
            if (code == 0 || (col > 1 && row[col - 2] == code)) continue;
            if (code < kFirstFigureCode || code > kLastFigureCode) {
                ShowSmallPicFault(RowText(def.nFirstRow) + std::to_string(col) +
                                  "列色码不在120-183之间");
                return false;
            }
            if (std::find(seen.begin(), seen.end(), code) != seen.end()) {
                ShowSmallPicFault("第" + std::to_string(code) + "号色码重复定义");
                return false;
            }
            seen.push_back(code);
            // seen covers this block alone while codes gathers over all blocks, so two blocks may
            // define the same code.
            if (std::find(codes.begin(), codes.end(), code) == codes.end()) codes.push_back(code);
            ++runs;
        }
        return true;
    }

    // The count code; 0 after showing a fault.
    int CheckCountRow(const tagSMALLPIC& def, int runs) const {
        const uint8_t* row = Row(def.nLastRow);
        int count = 0;
        for (int col = 1; col <= m_width; ++col) {
            const uint8_t v = row[col - 1];
            if (v == 0) continue;
            if (count == 0) count = v;
            // All filled cells must hold the same value, and its last two digits must be the
            // number of runs: for 3 runs, 3, 103 or 203 will do.
            if (v != count || v % 100 != runs) {
                ShowSmallPicFault(RowText(def.nLastRow) + std::to_string(col) + "列小图色数有误");
                return 0;
            }
        }
        if (count == 0) ShowSmallPicFault(RowText(def.nLastRow) + "小图色数未定义");
        return count;
    }

private:
    const uint8_t* m_plane;
    int m_width;
};

// Maximal runs of rows above the end row with a module mark, bottom to top.
std::vector<tagSMALLPIC> FindBlocks(const uint8_t* rows, size_t stride, int height, int endRow) {
    std::vector<tagSMALLPIC> defs;
    const auto mark = [&](int row) {
        return rows[static_cast<size_t>(row - 1) * stride + kSmallPicMarkCol];
    };
    for (int row = std::max(endRow, 0) + 1; row <= height; ++row) {
        if (mark(row) == 0) continue;
        tagSMALLPIC def{};
        def.nFirstRow = static_cast<int16_t>(row);
        // The lowest row gives the block its mark; the rows above need only a non-zero one to
        // belong to it. Two blocks without an unmarked row between them are found as one.
        def.bMark = mark(row);
        while (row < height && mark(row + 1) != 0) ++row;
        def.nLastRow = static_cast<int16_t>(row);
        defs.push_back(def);
    }
    return defs;
}

}  // namespace

void ShowSmallPicFault(const std::string& text) {
    ShowInfoBox(text);
}

int GetUsedWidth(const uint8_t* plane, int width, int rows) {
    if (plane == nullptr || width <= 0) return -1;
    const size_t stride = static_cast<size_t>((width + 3) / 4 * 4);
    int used = -1;
    for (int r = 1; r <= rows; ++r) {
        const uint8_t* row = plane + static_cast<size_t>(r - 1) * stride;
        // Stops at the widest column found so far: once a row reaches column 40, later rows are
        // read only down to column 41.
        for (int col = width; col > used && col >= 1; --col) {
            if (row[col - 1] != 0) {
                used = col;
                break;
            }
        }
    }
    return used;
}

int CheckSmallPicDef(const uint8_t* plane0, int width, int height, const uint8_t* rows,
                     int rowWidth, std::vector<tagSMALLPIC>& defs, std::vector<uint8_t>& codes,
                     int endRow) {
    defs.clear();
    codes.clear();
    if (plane0 == nullptr || rows == nullptr || width <= 0 || height <= 0 ||
        rowWidth < ZT_OPT::kSize) {
        return 0;
    }
    const size_t stride = static_cast<size_t>((rowWidth + 3) / 4 * 4);
    std::vector<tagSMALLPIC> found = FindBlocks(rows, stride, height, endRow);
    if (found.empty()) return 0;

    const BlockChecker check(plane0, width);
    // defs stays empty until the end, so a failure has only the codes to take back.
    const auto fail = [&] {
        codes.clear();
        return -1;
    };
    for (const tagSMALLPIC& def : found) {
        if (def.nLastRow - def.nFirstRow + 1 < kMinBlockRows) {
            ShowSmallPicFault(RowText(def.nFirstRow) + "小图定义不正确");
            return fail();
        }
    }
    for (tagSMALLPIC& def : found) {
        const int countRow = check.FindCountRow(def);
        if (countRow == 0) {
            ShowSmallPicFault(RowText(def.nLastRow) + "小图色数前应该有两行空行");
            return fail();
        }
        // From here nLastRow is the count row instead of the top marked row; CheckCountRow and
        // LastBodyRow build on that.
        def.nLastRow = static_cast<int16_t>(countRow);
    }
    for (tagSMALLPIC& def : found) {
        if (!check.IsEmpty(def.nFirstRow + 1) || !check.IsEmpty(def.nFirstRow + 2)) {
            ShowSmallPicFault(RowText(def.nFirstRow) + "后应该有两行空行");
            return fail();
        }
        int runs = 0;
        if (!check.CheckCodeRow(def, codes, runs)) return fail();
        const int count = check.CheckCountRow(def, runs);
        if (count == 0) return fail();
        def.nCountCode = static_cast<int16_t>(count);
    }
    defs = std::move(found);
    return 1;
}

}  // namespace korvane
