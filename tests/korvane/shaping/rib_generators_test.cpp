// The rib module of a piece: the empty module, the seven standard rib types with their
// row plans, units and option rows, the custom rib, and the failures that keep the last
// UserRib.mdl.

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <initializer_list>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "korvane/document/custom_rib.h"
#include "korvane/document/module_file.h"
#include "korvane/shaping/mould.h"
#include "korvane/shaping/rib_module.h"
#include "tests/korvane/shaping/mould_fixture.h"
#include "tests/support/temp_folder.h"

namespace rib_generators_test {

using korvane::CMould;
using korvane::ModuleFile;
namespace id = korvane::mould_id;

// The values are the indexes of the rib-type combo: Form passes them straight to SetSelection, so
// their order must follow the combo's entries. The loop over row plans leaves kEmpty out because
// that type gives a module without rows.
enum RibType { kEmpty = 0, kTubular, k1x1, k2x1, k2x2, k3x2, k1x1T, k4P };

using Codes = std::vector<uint8_t>;

// A row of `width` needles holding `unit` from needle 0.
Codes Repeat(std::initializer_list<uint8_t> unit, int width = 12) {
    // The unit is laid from needle 0 and cut off at the width, so a width that is no multiple of
    // it ends in a partial copy: {10, 9, 9, 8, 8} on 12 needles gives two whole units and then 10,
    // 9. The unit must not be empty, as its size is the divisor.
    const Codes codes(unit);
    Codes row;
    for (int c = 0; c < width; ++c) row.push_back(codes[static_cast<size_t>(c) % codes.size()]);
    return row;
}

Codes All(uint8_t code, int width = 12) { return Codes(static_cast<size_t>(width), code); }

// The row comes in by value, so the change stays in this copy. The 4P rows use it for a last
// needle that differs from the others: WithLast(All(15), 184) is eleven cells of 15 and then 184.
// The row needs at least one cell.
Codes WithLast(Codes row, uint8_t last) {
    row.back() = last;
    return row;
}

// Codes lie row after row from row 0, the start's row, so row 2 of a 12-needle module begins at
// code 24. The row number is not checked here; callers assert the module's height first.
Codes RowOf(const ModuleFile& m, int row) {
    const auto first = m.pattern.codes.begin() + static_cast<ptrdiff_t>(row) * m.pattern.width;
    return Codes(first, first + m.pattern.width);
}

// Steps by the fixed strip width, not by the needle count: an option row has 130 columns however
// wide the pattern is. Row 1, column 24 is therefore byte 154. Like RowOf, it relies on the caller
// for a row that exists.
int OptionOf(const ModuleFile& m, int row, int column) {
    return m.options
        .bytes[static_cast<size_t>(row) * korvane::kModuleStripWidth + static_cast<size_t>(column)];
}

// One whole pattern row that a case pins down. Rows a case does not list go unchecked, so the
// table names those where its setting shows.
struct RowCheck {
    int row;
    Codes codes;
};

// One option byte; the column counts along the option strip and is not a needle.
struct CellCheck {
    int row, column, value;
};

// The defaults describe the 1x1 rib of the worked example, and each case names only what differs
// from it. The cases use designated initialisers, which C++ accepts only in declaration order, so
// moving a field here breaks those that name it. A case for the table test must give its height,
// since the default 0 matches no module made there.
struct Case {
    const char* what;
    int type = k1x1;
    std::string ini;
    int start = 0;  // "正针", "反针", "正反针"
    int drop = 0;   // "自动", "前床落布", "后床落布"
    int width = 12;
    // Turns are given as the text of the form's fields, and one turn is two rows: "1.5" gives 3
    // idle rows and "5" gives 10 rib rows.
    const char* idle = "1.5";
    const char* rib = "5";
    const char* lycra = "0";
    int knit = 0;
    bool board = false;
    bool twoSystems = false;
    std::function<void(CMould&)> also;  // more settings of the form
    int height = 0;
    std::vector<RowCheck> rows;
    std::vector<CellCheck> cells;
};

class RibGenerators : public mould_fixture::MouldTest {
protected:
    // The module of the form's rib, or nothing after its refusal is shown.
    static std::optional<ModuleFile> MakeRib(const CMould& form) {
        // The spec is a local copy, so reading the custom rib into it leaves the form unchanged.
        // That read has to come before MakeRibModule, which gets the spec as its source for the
        // rib. The shaping settings are fetched anew on each call.
        korvane::PieceSpec spec = form.CurrentSpec();
        korvane::ReadCustomRibSource(spec);
        std::variant<ModuleFile, korvane::FormMessage> made =
            korvane::MakeRibModule(spec, korvane::CurrentShapingSettings());
        // The result holds either the module or the message that says why there is none. The
        // message is shown here, and the tests find it in boxes_.shown.
        if (const auto* refusal = std::get_if<korvane::FormMessage>(&made)) {
            zt_test::ShowFormMessage(*refusal);
            return std::nullopt;
        }
        return std::get<ModuleFile>(std::move(made));
    }

    // The module made and written to UserRib.mdl as "执行" does; false after the refusal
    // or "保存文件失败" is shown.
    static bool RibData(const CMould& form) {
        // A refusal returns before anything is written, which is why the last UserRib.mdl survives
        // it. MakeRib has already shown its message by then, so each failure shows one message and
        // not two.
        const std::optional<ModuleFile> module = MakeRib(form);
        if (!module) return false;
        if (korvane::WriteRibModule(*module)) return true;
        zt_test::ShowFormMessage(korvane::FormError("保存文件失败"));
        return false;
    }

    CMould& Form(const Case& c) {
        CMould& form = Make(c.ini);
        form.SetText(id::kStartWidth, std::to_string(c.width));
        form.SetText(id::kIdleTurns, c.idle);
        form.SetText(id::kRibTurns, c.rib);
        form.SetText(id::kLycraTurns, c.lycra);
        form.SetSelection(id::kRibType, c.type);
        form.SetSelection(id::kStartSetting, c.start);
        form.SetSelection(id::kCastOff, c.drop);
        form.SetSelection(id::kKnitType, c.knit);
        form.SetCheck(id::kStartBoard, c.board);
        // Only the two-system choice is set; otherwise the radio buttons stay as Make left them.
        if (c.twoSystems) form.CheckRadio(id::kOneSystem, id::kTwoSystems, id::kTwoSystems);
        // Runs last, so a case's own settings win over the common ones above.
        if (c.also) c.also(form);
        return form;
    }

    // ASSERT macros work only in functions returning void, so a missing file is recorded with
    // EXPECT and an empty module handed back. The height checks in the callers then stop the test
    // before a row is read from it.
    static ModuleFile Written() {
        const std::optional<ModuleFile> module = korvane::ReadModuleFile(korvane::UserRibPath());
        EXPECT_TRUE(module.has_value());
        return module.value_or(ModuleFile{});
    }

    // An old module that a failure must leave as it is.
    void WriteOldRib() { ASSERT_TRUE(zt_test::WriteTextFile(korvane::UserRibPath(), "old rib")); }
    static std::string RibFileText() { return zt_test::ReadTextFile(korvane::UserRibPath()); }
};

// 12 needles, 3 idle rows, 10 rib rows, "正针", "自动", settings at their defaults: every
// pattern code and every option byte of the 23 rows, 3,274 bytes in all.
TEST_F(RibGenerators, WorkedExample1x1) {
    // The 23 rows by section: 4 of section 1, 1 of section 2, 4 of section 3, 1 of section 4, 3
    // idle rows in section 5, then the 10 rib rows as 9 of section 6 and the top one in section 7.
    // The file size is 23 × 12 = 276 codes, 23 × 130 = 2,990 option bytes and 8 bytes more.
    CMould& form = Form({.what = "1x1"});
    ASSERT_TRUE(RibData(form));
    EXPECT_EQ(RibFileText().size(), 3274u);
    const ModuleFile m = Written();
    ASSERT_EQ(m.pattern.width, 12);
    ASSERT_EQ(m.pattern.height, 23);
    ASSERT_EQ(m.options.width, 130);
    ASSERT_EQ(m.options.height, 23);

    // Rows 0 to 12 are listed singly; the loop below adds the nine equal rib rows 13 to 21, and
    // the last push is the top row 22.
    std::vector<Codes> rows = {Repeat({9, 8}),  Repeat({8, 9}), Repeat({9, 8}), Repeat({8, 9}),
                               Repeat({40, 8}), All(8),         All(8),         Repeat({0, 9}),
                               All(15),         Repeat({8, 9}), Repeat({8, 0}), Repeat({0, 9}),
                               Repeat({8, 0})};
    for (int row = 13; row <= 21; ++row) rows.push_back(Repeat({8, 9}));
    rows.push_back(Repeat({1, 2}));
    const std::vector<int> sections = {1, 1, 1, 1, 2, 3, 3, 3, 3, 4, 5, 5,
                                       5, 6, 6, 6, 6, 6, 6, 6, 6, 6, 7};
    for (int row = 0; row < 23; ++row) {
        EXPECT_EQ(RowOf(m, row), rows[static_cast<size_t>(row)]) << "row " << row;
        // Starts from zeros and compares the whole strip, so an option byte set in a column not
        // named below fails the test too.
        std::vector<int> expected(130, 0);
        for (const int column : {25, 36, 40, 44, 48, 116})
            expected[static_cast<size_t>(column)] = 23;
        // These six columns repeat the number of the row's section, 1 to 7. The other tests read
        // column 24 to tell which section a row belongs to.
        for (const int column : {24, 35, 39, 43, 47, 115})
            expected[static_cast<size_t>(column)] = sections[static_cast<size_t>(row)];
        for (const int column : {51, 91, 101, 104, 108}) expected[static_cast<size_t>(column)] = 1;
        expected[105] = 2;
        // The yarn carrier: 1 up to row 8, then 3 from row 9, where section 4 begins.
        expected[59] = row <= 8 ? 1 : 3;
        expected[30] = row >= 9 ? 1 : 0;
        std::vector<int> actual;
        for (int column = 0; column < 130; ++column) actual.push_back(OptionOf(m, row, column));
        EXPECT_EQ(actual, expected) << "options of row " << row;
    }
}

// A "ZTT" head yarn with overhangs 13 and 6: tail mode 7.
void ZttTail(CMould& form) {
    // Used together with FSYN3=0, where a carrier that this tail needs is missing. The plan then
    // grows by one draw-thread row, for instance from 23 to 24 rows for the 1x1 rib.
    form.SetSelection(id::kTailStyle, 4);
    form.SetText(id::kLeftOverhang, "13");
    form.SetText(id::kRightOverhang, "6");
    form.SetText(id::kTopWidth, "200");
}

// The rib types, knit types, start and drop settings and the settings that change rows.
TEST_F(RibGenerators, RowsAndOptionsByTypeAndSettings) {
    // Read each case against the 23 rows of the worked example. Added rows push up what lies above
    // them: with PP_YARN=10 two rows come in at 9 and 10, so the section 4 row moves from 9 to 11
    // and the top from 22 to 24. A change to the row plan therefore shifts the row numbers in many
    // cases.
    const Case cases[] = {
        {.what = "1x1, 1X3 天竺: three transition rows, the top all 110",
         .knit = 4,
         .height = 26,
         .rows = {{22, Repeat({8, 9})}, {23, Repeat({8, 9})}, {24, Repeat({9, 8})}, {25, All(110)}},
         .cells = {{25, 13, 205}, {25, 30, 0}, {25, 59, 0}, {24, 30, 1}, {24, 59, 3}, {22, 24, 6}, {23, 24, 7},
                   {25, 24, 7}}},
        {.what = "PP_YARN 10: two draw-thread rows more, carrier 12",
         .ini = "[InitData]\r\nPP_YARN=10\r\n",
         .height = 25,
         .rows = {{9, Repeat({0, 9})}, {10, Repeat({0, 9})}, {11, Repeat({8, 9})}, {24, Repeat({1, 2})}},
         .cells = {{9, 59, 12}, {10, 59, 12}, {9, 60, 0}, {10, 24, 3}, {11, 59, 3}, {11, 24, 4}}},
        {.what = "2x1",
         .type = k2x1,
         .height = 23,
         .rows = {{0, Repeat({9, 8})},
                  {4, Repeat({40, 8, 9, 30, 9, 8})},
                  {7, Repeat({0, 9, 9})},
                  {9, Repeat({8, 10, 9})},
                  {10, Repeat({8, 8, 0})},
                  {11, Repeat({0, 9, 9})},
                  {12, Repeat({8, 8, 0})},
                  {21, Repeat({8, 10, 9})},
                  {22, Repeat({1, 3, 2})}},
         .cells = {{8, 29, 0}, {9, 29, 1}, {12, 29, 1}, {13, 29, 0}, {22, 29, 0}, {9, 30, 0}, {22, 30, 0}}},
        {.what = "2x2 with 正反针 drops on the back bed",
         .type = k2x2,
         .start = 2,
         .height = 23,
         .rows = {{0, Repeat({9, 8})}, {4, Repeat({9, 8, 50, 20})}, {5, All(9)}, {7, Repeat({8, 8, 0, 0})}, {8, All(17)},
                  {13, Repeat({8, 8, 9, 9})}, {22, Repeat({1, 1, 2, 2})}},
         .cells = {{9, 29, 2}, {12, 29, 2}, {13, 29, 0}, {12, 30, 0}, {13, 30, 1}, {22, 30, 1}}},
        {.what = "1x1 with 正反针 drops on the front bed",
         .start = 2,
         .height = 23,
         .rows = {{0, Repeat({8, 9})}, {4, Repeat({40, 8})}, {8, All(15)}}},
        {.what = "3x2 with 反针, 自动: the back bed and needle 0 of its own",
         .type = k3x2,
         .start = 1,
         .height = 23,
         .rows = {{0, Repeat({8, 9})},
                  {4, {20, 50, 20, 9, 8, 9, 20, 50, 8, 9, 8, 50}},
                  {7, {0, 0, 0, 8, 8, 8, 0, 0, 8, 8, 8, 0}},
                  {8, All(17)},
                  {13, {9, 9, 9, 8, 8, 10, 9, 9, 8, 8, 10, 9}},
                  {22, {2, 2, 2, 1, 1, 3, 2, 2, 1, 1, 3, 2}}},
         .cells = {{9, 29, 2}, {13, 29, 0}}},
        {.what = "3x2 with 反针, 前床落布",
         .type = k3x2,
         .start = 1,
         .drop = 1,
         .height = 23,
         .rows = {{8, All(15)}, {13, Repeat({10, 9, 9, 8, 8})}}},
        {.what = "tubular, 10 rib rows, K 0",
         .type = kTubular,
         .height = 22,
         .rows = {{0, Repeat({9, 8})}, {4, Repeat({9, 8})}, {5, All(9)}, {7, All(8)}, {8, All(17)}, {9, All(10)},
                  {10, All(8)}, {11, All(9)}, {20, All(8)}, {21, All(110)}},
         .cells = {{21, 13, 201}, {21, 59, 0}, {21, 60, 0}, {18, 24, 6}, {19, 24, 7}, {21, 24, 7}, {9, 59, 3},
                   {9, 24, 4}, {10, 24, 6}, {4, 24, 2}, {20, 30, 0}}},
        {.what = "tubular with Gauze1 11, K 1",
         .type = kTubular,
         .ini = "[InitData]\r\nGauze1=11\r\n",
         .knit = 1,
         .height = 23,
         .rows = {{21, Repeat({8, 9})}, {22, Repeat({9, 8})}},
         .cells = {{8, 59, 1}, {9, 59, 13}, {22, 59, 13}, {22, 13, 0}, {20, 24, 6}, {21, 24, 7}}},
        {.what = "4P, front drop bed",
         .type = k4P,
         .drop = 1,
         .height = 23,
         .rows = {{5, All(8)}, {7, All(9)}, {8, WithLast(All(15), 184)}, {9, WithLast(All(10), 8)}, {10, All(8)},
                  {11, WithLast(All(9), 186)}, {12, All(8)}, {21, WithLast(All(10), 8)}, {22, WithLast(All(3), 1)}},
         .cells = {{9, 24, 4}, {11, 24, 5}, {13, 24, 6}, {22, 24, 7}}},
        {.what = "4P, back drop bed", .type = k4P, .drop = 2, .height = 23, .rows = {{8, All(17)}}},
        {.what = "start board on 40 needles: 30 of them",
         .width = 40,
         .board = true,
         .height = 27,
         .rows = {{0, Repeat({8, 9}, 40)},
                  {1, Repeat({9, 8}, 40)},
                  {2, [] {
                       // Needles 0 to 29 hold 186 and the last ten of the 40 stay empty, as the
                       // board takes 30 of them.
                       Codes row = All(186, 40);
                       std::fill(row.begin() + 30, row.end(), 0);
                       return row;
                   }()},
                  {4, [] {
                       // Five units of six cells fill needles 0 to 29 exactly; what Repeat lays on
                       // the ten needles beyond is cleared again.
                       Codes row = Repeat({8, 0, 0, 9, 0, 0}, 40);
                       std::fill(row.begin() + 30, row.end(), 0);
                       return row;
                   }()},
                  {8, Repeat({40, 8}, 40)},
                  {11, Repeat({0, 9}, 40)},
                  {12, All(15, 40)},
                  {13, Repeat({8, 9}, 40)}},
         .cells = {{0, 63, 1}, {1, 63, 0}, {2, 63, 1}, {3, 63, 1}, {5, 63, 0}, {2, 59, 3}, {3, 59, 6}, {4, 59, 1},
                   {5, 59, 3}, {7, 59, 1}, {8, 24, 2}, {8, 59, 1}, {9, 24, 3}, {11, 64, 2}, {12, 64, 0}, {13, 59, 3}}},
        {.what = "1x1 without rib rows, K 0: one row all 110",
         .rib = "0",
         .height = 14,
         .rows = {{12, Repeat({8, 0})}, {13, All(110)}},
         .cells = {{12, 24, 5}, {13, 24, 7}}},
        {.what = "1x1 without rib rows, K 1: the reserved row stays empty",
         .rib = "0",
         .knit = 1,
         .height = 16,
         .rows = {{13, All(0)}, {14, Repeat({8, 9})}, {15, Repeat({9, 8})}},
         .cells = {{13, 24, 0}, {13, 25, 0}, {13, 51, 0}, {13, 105, 0}, {14, 24, 7}}},
        {.what = "1x1T without idle or rib rows: the top two rows are the transition's",
         .type = k1x1T,
         .idle = "0",
         .rib = "0",
         .height = 12,
         .rows = {{4, Repeat({9, 8})}, {10, Repeat({8, 9})}, {11, All(110)}},
         .cells = {{4, 59, 3}, {4, 60, 0}, {9, 24, 3}, {10, 24, 7}, {11, 24, 7}}},
        {.what = "1x1T rib rows alternate",
         .type = k1x1T,
         .height = 24,
         .rows = {{13, Repeat({8, 9, 0, 0})}, {14, Repeat({0, 0, 8, 9})}, {22, Repeat({0, 0, 8, 9})}, {23, All(110)}},
         .cells = {{21, 24, 7}, {20, 24, 6}}},
        {.what = "two systems, Gauze2 5: the second carrier on 8 rib rows",
         .ini = "[InitData]\r\nGauze2=5\r\n",
         .twoSystems = true,
         .height = 23,
         .cells = {{0, 60, 8}, {8, 60, 8}, {12, 60, 0}, {13, 60, 5}, {20, 60, 5}, {21, 60, 0}, {22, 60, 0}}},
        {.what = "two systems, a waste-yarn carrier of the tail missing: one draw-thread row more",
         .ini = "[InitData]\r\nFSYN3=0\r\n",
         .twoSystems = true,
         .also = ZttTail,
         .height = 24,
         .rows = {{7, Repeat({0, 9})}, {8, Repeat({0, 9})}, {9, All(15)}, {10, Repeat({8, 9})}},
         .cells = {{7, 59, 1}, {7, 60, 8}, {8, 59, 8}, {8, 60, 0}, {9, 59, 0}, {9, 60, 0}, {9, 24, 3}, {10, 59, 3}}},
        {.what = "tubular, a waste-yarn carrier of the tail missing",
         .type = kTubular,
         .ini = "[InitData]\r\nFSYN3=0\r\n",
         .twoSystems = true,
         .also = ZttTail,
         .height = 23,
         .rows = {{7, All(8)}, {8, All(8)}, {9, All(17)}, {10, All(10)}},
         .cells = {{8, 59, 8}, {8, 60, 0}, {9, 59, 0}}},
        {.what = "lycra beyond the rib stops at the last rib row",
         .lycra = "10",
         .height = 23,
         .cells = {{8, 67, 0}, {9, 67, 2}, {22, 67, 2}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        CMould& form = Form(c);
        ASSERT_TRUE(RibData(form));
        const ModuleFile m = Written();
        // Both heights must hold before any cell is looked up, because RowOf and OptionOf would
        // read outside their vectors in a shorter module.
        ASSERT_EQ(m.pattern.height, c.height);
        ASSERT_EQ(m.options.height, c.height);
        for (const RowCheck& r : c.rows) EXPECT_EQ(RowOf(m, r.row), r.codes) << "row " << r.row;
        for (const CellCheck& cell : c.cells)
            EXPECT_EQ(OptionOf(m, cell.row, cell.column), cell.value)
                << "row " << cell.row << " column " << cell.column;
        EXPECT_TRUE(boxes_.shown.empty());
    }
}

// Over every combination that changes the row plan, the height fits the rows: the first
// row is the start's, the top row the transition's, and every row between carries the
// option template but for the row that a rib without rows reserves below a transition.
TEST_F(RibGenerators, HeightFitsTheRowsOfEveryPlan) {
    // One form serves all plans of an ini, 7 × 16 × 3 = 336 of them, so the loop body must set
    // each varying choice every time, also back to its plain value. A setting left out would carry
    // over from the plan before.
    for (const char* ini : {"", "[InitData]\r\nPP_YARN=4\r\nFSYN3=0\r\n"}) {
        CMould& form = Form({.what = "plan", .ini = ini, .twoSystems = true, .also = ZttTail});
        for (const int type : {kTubular, k1x1, k2x1, k2x2, k3x2, k1x1T, k4P}) {
            // The four bits switch idle rows, rib rows, start board and second system; the same
            // number also picks start and drop. For 13, binary 1101, there are idle rows, no rib
            // rows, a board and two systems, with start 13 % 3 = 1 and drop 13 / 3 % 3 = 1. The
            // numbers 0 to 8 already give all nine pairs of start and drop, though not each pair
            // with each set of switches.
            for (int bits = 0; bits < 16; ++bits) {
                for (const int knit : {0, 1, 3}) {
                    SCOPED_TRACE(::testing::Message() << "type " << type << " ini " << ini
                                                      << " bits " << bits << " knit " << knit);
                    const bool noRib = (bits & 2) == 0;
                    form.SetSelection(id::kRibType, type);
                    form.SetSelection(id::kStartSetting, bits % 3);
                    form.SetSelection(id::kCastOff, bits / 3 % 3);
                    form.SetText(id::kIdleTurns, (bits & 1) != 0 ? "1.5" : "0");
                    form.SetText(id::kRibTurns, noRib ? "0" : "5");
                    form.SetCheck(id::kStartBoard, (bits & 4) != 0);
                    form.CheckRadio(id::kOneSystem, id::kTwoSystems,
                                    (bits & 8) != 0 ? id::kTwoSystems : id::kOneSystem);
                    form.SetSelection(id::kKnitType, knit);
                    // Makes the module without writing it, so this test checks the plan alone and
                    // UserRib.mdl plays no part.
                    const std::optional<ModuleFile> made = MakeRib(form);
                    ASSERT_TRUE(made.has_value());
                    const ModuleFile& m = *made;
                    ASSERT_GT(m.pattern.height, 0);
                    ASSERT_EQ(m.pattern.codes.size(), size_t{m.pattern.width} * m.pattern.height);
                    const int top = m.pattern.height - 1;
                    EXPECT_EQ(OptionOf(m, 0, 24), 1);
                    EXPECT_EQ(OptionOf(m, top, 24), 7);
                    // With no rib rows and a knit type other than 0, the 1x1, 2x1, 2x2 and 3x2
                    // ribs keep one empty row under the transition. The tubular rib, 4P and 1x1T
                    // do not, so for them a single empty row is an error.
                    const bool reserved =
                        type != kTubular && type != k4P && type != k1x1T && noRib && knit != 0;
                    int empty = 0;
                    // Column 51 is 1 in a row that got the option template, so a 0 marks a row
                    // that was counted in the height but never filled. Counting them finds a plan
                    // that is too tall by even one row.
                    for (int row = 0; row < m.pattern.height; ++row)
                        empty += OptionOf(m, row, 51) == 0 ? 1 : 0;
                    EXPECT_EQ(empty, reserved ? 1 : 0);
                }
            }
        }
    }
}

// "空", and a rib-type combo without a choice, give the module of two zero sizes.
TEST_F(RibGenerators, EmptyRibIsFourZeroBytes) {
    for (const int type : {0, -1}) {
        CMould& form = Form({.what = "empty", .type = type});
        // The old text makes sure that the four bytes read below come from this run, and that an
        // empty rib replaces the file instead of leaving it.
        WriteOldRib();
        ASSERT_TRUE(RibData(form));
        EXPECT_EQ(RibFileText(), std::string(4, '\0'));
    }
}

// The rib height of a module before it is written is the one read back after.
TEST_F(RibGenerators, RibHeightOfAModuleMatchesTheWrittenFile) {
    CMould& form = Form({.what = "1x1"});
    const std::optional<ModuleFile> module = MakeRib(form);
    ASSERT_TRUE(module.has_value());
    ASSERT_TRUE(korvane::WriteRibModule(*module));
    EXPECT_EQ(form.Builder().GetRibHeight(*module), form.GetRibHeight());
    // Pins the number itself, since the two heights would also agree if both were wrong in the
    // same way.
    EXPECT_EQ(form.GetRibHeight(), 23);
}

// A custom rib: the chosen module of the library stretched to the start width.
TEST_F(RibGenerators, CustomRibIsStretchedToTheStartWidth) {
    // Three needles by two rows. At start width 12 the three codes are repeated four times across
    // each row, and the number of rows stays 2 although the form asks for 5 rib turns. The 9 in
    // option column 24 shows that the module's own options are kept, as a standard rib has 1 in
    // its first row.
    korvane::ModuleFile source;
    source.pattern = {3, 2, {1, 2, 3, 4, 5, 6}};
    source.options = {130, 2, std::vector<uint8_t>(260, 0)};
    source.options.bytes[24] = 9;
    // The module has to be in the library folder before the list is filled, or selection 0 below
    // would have nothing to choose.
    ASSERT_TRUE(korvane::WriteModuleFile(folder_ / "Rib/Custom/mine.mdl", source));
    CMould& form = Form({.what = "custom"});
    form.FillCustomRibList();
    form.SetSelection(id::kCustomRib, 0);
    form.CheckRadio(id::kStandardRib, id::kCustomRibRadio, id::kCustomRibRadio);
    ASSERT_TRUE(RibData(form));
    const ModuleFile m = Written();
    ASSERT_EQ(m.pattern.height, 2);
    EXPECT_EQ(RowOf(m, 0), Repeat({1, 2, 3}));
    EXPECT_EQ(RowOf(m, 1), Repeat({4, 5, 6}));
    EXPECT_EQ(OptionOf(m, 0, 24), 9);
    EXPECT_TRUE(boxes_.shown.empty());
}

// A rib that cannot be made says why and leaves the last UserRib.mdl.
TEST_F(RibGenerators, RefusedRibsKeepTheLastModule) {
    struct Failure {
        const char* what;
        std::function<void(CMould&)> set;
        const char* text;
        uint32_t icon;
    };
    // Picks the first module, or none when the list is empty, so one helper serves both kinds of
    // case. "None chosen" depends on its place in the table: it must run before the unreadable
    // case puts bad.mdl into the folder.
    const auto custom = [](CMould& form) {
        form.FillCustomRibList();
        form.SetSelection(id::kCustomRib, form.Control(id::kCustomRib).items.empty() ? -1 : 0);
        form.CheckRadio(id::kStandardRib, id::kCustomRibRadio, id::kCustomRibRadio);
    };
    // Where two settings are wrong, the expected text fixes which check speaks first: idle before
    // rib rows. At two rows a turn, 16380 idle turns are 32,760 rows, and the 20 other rows of the
    // plain 1x1 rib bring that to 32,780. Only the unreadable file carries the error icon; the
    // others are shown as information.
    const Failure failures[] = {
        {"negative idle rows", [](CMould& f) { f.SetText(id::kIdleTurns, "-1"); }, "罗纹空转错误",
         zt::MB_ICONINFORMATION},
        {"negative idle and rib rows: idle first",
         [](CMould& f) {
             f.SetText(id::kIdleTurns, "-1");
             f.SetText(id::kRibTurns, "-1");
         },
         "罗纹空转错误", zt::MB_ICONINFORMATION},
        {"negative rib rows", [](CMould& f) { f.SetText(id::kRibTurns, "-2"); }, "罗纹转数错误",
         zt::MB_ICONINFORMATION},
        {"negative rib rows of the tubular rib",
         [](CMould& f) {
             f.SetSelection(id::kRibType, kTubular);
             f.SetText(id::kRibTurns, "-2");
         },
         "罗纹转数错误", zt::MB_ICONINFORMATION},
        {"no needles", [](CMould& f) { f.SetText(id::kStartWidth, "0"); }, "超出画布范围",
         zt::MB_ICONINFORMATION},
        {"wider than a canvas", [](CMould& f) { f.SetText(id::kStartWidth, "2049"); },
         "超出画布范围", zt::MB_ICONINFORMATION},
        {"more rows than a module holds", [](CMould& f) { f.SetText(id::kIdleTurns, "16380"); },
         "超出画布范围", zt::MB_ICONINFORMATION},
        {"custom rib, none chosen", custom, "请选择一个模块", zt::MB_ICONINFORMATION},
        {"custom rib, unreadable",
         [&](CMould& f) {
             ASSERT_TRUE(zt_test::WriteBinaryFile(folder_ / "Rib/Custom/bad.mdl", {5, 0}));
             custom(f);
         },
         "打开文件失败", zt::MB_ICONERROR},
        {"custom rib, negative rib rows",
         [&](CMould& f) {
             // Nothing in this test removes bad.mdl, so it is still there to be chosen; the turns
             // and width messages expected here and in the next case come ahead of the one for a
             // file that cannot be opened.
             custom(f);
             f.SetText(id::kRibTurns, "-1");
         },
         "罗纹转数错误", zt::MB_ICONINFORMATION},
        {"custom rib wider than a canvas",
         [&](CMould& f) {
             custom(f);
             f.SetText(id::kStartWidth, "2049");
         },
         "超出画布范围", zt::MB_ICONINFORMATION},
    };
    for (const Failure& failure : failures) {
        SCOPED_TRACE(failure.what);
        // A new form for each failure keeps the bad values of one case out of the next.
        CMould& form = Form({.what = failure.what});
        failure.set(form);
        WriteOldRib();
        // Drops the message of the case before, so that the count below covers this refusal only.
        boxes_.shown.clear();
        EXPECT_FALSE(RibData(form));
        // Must stop the test on a wrong count, since the next lines index the first message.
        ASSERT_EQ(boxes_.shown.size(), 1u);
        EXPECT_EQ(boxes_.shown[0].text, failure.text);
        EXPECT_EQ(boxes_.shown[0].caption, "信息");
        EXPECT_EQ(boxes_.shown[0].type, zt::MB_OK | failure.icon);
        EXPECT_EQ(RibFileText(), "old rib");
    }
}

// The tubular rib and 4P have no idle rows: negative idle turns do not stop them.
TEST_F(RibGenerators, IdleTurnsDoNotStopTheTubularRib) {
    CMould& form = Form({.what = "tubular", .type = kTubular, .idle = "-3"});
    EXPECT_TRUE(RibData(form));
    // The same 22 rows as the tubular case with idle "1.5": the idle turns are neither checked nor
    // counted for this rib.
    EXPECT_EQ(Written().pattern.height, 22);
}

// A module that cannot be written: "保存文件失败", and what stands there stays.
TEST_F(RibGenerators, UnwritableModuleIsReported) {
    CMould& form = Form({.what = "1x1"});
    // The path must be free first, because a directory cannot be created where a file stands.
    std::filesystem::remove(korvane::UserRibPath());
    ASSERT_TRUE(std::filesystem::create_directory(korvane::UserRibPath()));
    // With a file inside, the directory cannot simply be replaced by the new module, and the text
    // shows afterwards whether it was touched.
    ASSERT_TRUE(zt_test::WriteTextFile(korvane::UserRibPath() + "/kept", "old"));
    EXPECT_FALSE(RibData(form));
    EXPECT_EQ(zt_test::ReadTextFile(korvane::UserRibPath() + "/kept"), "old");
    // The second way to fail: the folder itself is gone, and the write is expected to report that
    // instead of making the folder anew. This comes after the check of "kept", which the removal
    // would take away.
    std::filesystem::remove_all(folder_ / "Rib/Standard");
    EXPECT_FALSE(RibData(form));
    ASSERT_EQ(boxes_.shown.size(), 2u);
    for (const auto& shown : boxes_.shown) {
        EXPECT_EQ(shown.text, "保存文件失败");
        EXPECT_EQ(shown.type, zt::MB_OK | zt::MB_ICONERROR);
    }
}

}  // namespace rib_generators_test
