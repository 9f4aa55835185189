#pragma once
// The working copy behind a paged parameter grid: a table of values shown a page at a
// time in a fixed set of edits, each edit with the range rule of its column.
//
// A cell's text is checked while it is typed once it is long enough for its rule (so
// that "1" on the way to "15" passes), and again when the cell is left, the page turns
// or the grid is taken: a text that is not a number in range is refused there, with
// the rule's message, and the cell gets the value it held before. A cell whose text
// still reads its value is not checked at all, so a stored value outside the rule
// stays as it is.

#include <cstddef>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace korvane {

struct GridRule {
    int min;
    int max;
    size_t typedLength;  // texts whose value, in decimal, is this long are checked while typed
    std::string_view message;
};

struct PagedGridShape {
    int edits;        // cells of a page
    int pages;
    int rowsPerPage;  // the row labels of a page follow on from the previous page
    std::span<const GridRule> rules;
    int (*ruleOf)(int edit);
    // Index in the table of the value `edit` shows on `page` (0-based).
    size_t (*elementOf)(int page, int edit);
};

// A refused text: the cell's message and the text it gets back.
struct CellRefusal {
    int edit = 0;
    std::string_view message;
    std::string restored;
};

class PagedGrid {
public:
    PagedGrid(const PagedGridShape& shape, std::vector<int> table);

    int Page() const { return m_page; }  // 1-based
    // "page/pages".
    std::string PageLabel() const;
    // The first segment of the page's rows: (page - 1) * rows per page + 1.
    int FirstRowLabel() const { return (m_page - 1) * m_shape.rowsPerPage + 1; }
    // What edit shows: its value in decimal.
    std::string Text(int edit) const;

    // A change of edit's text while it is typed.
    std::optional<CellRefusal> Type(int edit, std::string_view text);
    // The focus left the edit.
    std::optional<CellRefusal> Leave(int edit);
    // Every changed cell of the page, as when it is left; stops at the first refusal.
    std::optional<CellRefusal> Settle();
    // Settles, then shows the page `delta` away, within the pages; nothing moves after a
    // refusal.
    std::optional<CellRefusal> TurnPage(int delta);

    // The table, its changed cells settled first by the caller.
    const std::vector<int>& Table() const { return m_table; }

private:
    int& Value(int edit) { return m_table[m_shape.elementOf(m_page - 1, edit)]; }
    std::optional<CellRefusal> Refuse(int edit);

    PagedGridShape m_shape;
    std::vector<int> m_table;
    std::vector<std::optional<std::string>> m_typed;  // per edit of the page: a changed text
    int m_page = 1;
};

}  // namespace korvane
