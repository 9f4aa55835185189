/*
 * Edits a flat table of numbers through one page of edits. Typed texts wait in m_typed, one slot
 * per edit, and reach the table only through Leave, which Settle calls for each edit of the page.
 * The slots do not record their page, so TurnPage settles them before it changes m_page; otherwise
 * a text would be stored in another page's cell.
 */
#include "korvane/document/paged_grid.h"

#include <algorithm>
#include <charconv>
#include <utility>

namespace korvane {
namespace {

// A whole text read as a decimal number, blanks around it allowed.
std::optional<int> ParseGridCell(std::string_view text) {
    const auto blank = [](char c) { return c == ' ' || c == '\t'; };
    while (!text.empty() && blank(text.front())) text.remove_prefix(1);
    while (!text.empty() && blank(text.back())) text.remove_suffix(1);
    // std::from_chars does not accept a leading plus sign.
    if (!text.empty() && text.front() == '+') text.remove_prefix(1);
    int value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // The end check refuses trailing characters such as "12a"; a number too large for int comes
    // back as an error.
    if (text.empty() || error != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return value;
}

bool CellInRange(const GridRule& rule, int value) { return value >= rule.min && value <= rule.max; }

}  // namespace

PagedGrid::PagedGrid(const PagedGridShape& shape, std::vector<int> table)
    : m_shape(shape), m_table(std::move(table)), m_typed(static_cast<size_t>(shape.edits)) {}

std::string PagedGrid::PageLabel() const {
    return std::to_string(m_page) + "/" + std::to_string(m_shape.pages);
}

std::string PagedGrid::Text(int edit) const {
    return std::to_string(m_table[m_shape.elementOf(m_page - 1, edit)]);
}

std::optional<CellRefusal> PagedGrid::Refuse(int edit) {
    // With the pending text dropped, the next Settle passes this cell instead of refusing it
    // again.
    m_typed[edit].reset();
    return CellRefusal{edit, m_shape.rules[m_shape.ruleOf(edit)].message, Text(edit)};
}

std::optional<CellRefusal> PagedGrid::Type(int edit, std::string_view text) {
    const GridRule& rule = m_shape.rules[m_shape.ruleOf(edit)];
    const std::optional<int> value = ParseGridCell(text);
    // The length is that of the parsed number, so "007" counts as one digit. For the range 20-60
    // with typedLength 2, "7" passes for now and "75" is refused at once. A text that is no number
    // waits for Leave.
    if (value && std::to_string(*value).size() >= rule.typedLength && !CellInRange(rule, *value) &&
        *value != Value(edit))
        return Refuse(edit);
    m_typed[edit] = std::string(text);
    return std::nullopt;
}

std::optional<CellRefusal> PagedGrid::Leave(int edit) {
    if (!m_typed[edit]) return std::nullopt;
    const std::optional<int> value = ParseGridCell(*m_typed[edit]);
    if (value && *value == Value(edit)) {
        m_typed[edit].reset();
        return std::nullopt;
    }
    if (!value || !CellInRange(m_shape.rules[m_shape.ruleOf(edit)], *value)) return Refuse(edit);
    Value(edit) = *value;
    m_typed[edit].reset();
    return std::nullopt;
}

std::optional<CellRefusal> PagedGrid::Settle() {
    // Cells settled before a refusal keep their new values.
    for (int edit = 0; edit < m_shape.edits; ++edit)
        if (auto refusal = Leave(edit)) return refusal;
    return std::nullopt;
}

std::optional<CellRefusal> PagedGrid::TurnPage(int delta) {
    if (auto refusal = Settle()) return refusal;
    m_page = std::clamp(m_page + delta, 1, m_shape.pages);
    return std::nullopt;
}

}  // namespace korvane
