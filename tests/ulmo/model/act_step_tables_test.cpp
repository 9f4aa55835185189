// The test tables (written in letter notation) against a second, independent
// transcription: the same records in decimal, as formulas of the code c.

#include "tests/support/act_step_tables.h"
#include "ulmo/model/ccpl.h"

#include <gtest/gtest.h>

#include <cstring>
#include <sstream>
#include <string>

namespace model_act_step_tables_test {

using zt_test::ActStepTable;

// One byte of a record as a function of the code: mul * c + add, taken modulo 256.
struct Term {
    // A constant byte has mul 0, so the code has no effect on it.
    int mul = 0;
    int add = 0;
    // Left implicit on purpose: the plain numbers in the tables below turn into constant terms
    // through it.
    constexpr Term(int value) : add(value) {}
    constexpr Term(int m, int a) : mul(m), add(a) {}
    // Works in int and cuts to a byte at the end, so a negative sum wraps as a byte would: -1
    // gives 255.
    uint8_t At(int code) const { return static_cast<uint8_t>((mul * code + add) & 0xFF); }
};
// These operators let a table entry be written as a formula. 180 - c becomes mul -1, add 180,
// which is 159 for code 21 and 153 for code 27.
constexpr Term operator+(Term t, int k) { return {t.mul, t.add + k}; }
constexpr Term operator-(Term t, int k) { return {t.mul, t.add - k}; }
constexpr Term operator-(int k, Term t) { return {-t.mul, k - t.add}; }
// The code itself, as the starting point of every formula that depends on it.
constexpr Term c{1, 0};

// The same five formulas serve each code from first to last, both ends included. The row 21 to 27
// with {1, 1, 180 - c, 0, 2} gives code 22 the record 1,1,158,0,2.
struct FormulaRow {
    int first;
    int last;
    Term bytes[5];
};

// Every code not listed has five zero bytes.
const FormulaRow kRdfOff[] = {
    {1, 1, {1, 1, 0, 0, 1}},
    {2, 2, {2, 2, 0, 0, 2}},
    {3, 3, {3, 3, 0, 0, 3}},
    {4, 5, {0, c, 0, 0, 0}},
    {8, 10, {0, c, 0, 0, 0}},
    {6, 7, {3, c, 0, 0, 3}},
    {11, 11, {1, 21, 0, 0, 1}},
    {12, 12, {2, 22, 0, 0, 2}},
    {13, 13, {3, 23, 0, 0, 3}},
    {14, 14, {0, 13, 0, 0, 0}},
    {15, 15, {0, 11, 0, 0, 0}},
    {16, 16, {0, 15, 0, 0, 0}},
    {17, 17, {0, 12, 0, 0, 0}},
    {18, 19, {2, 255, 184, 0, 1}},
    {20, 20, {0, 1, 16, 0, 0}},
    {21, 27, {1, 1, 180 - c, 0, 2}},
    {28, 28, {1, 1, 18, 184, 1}},
    {48, 48, {1, 1, 18, 184, 1}},
    {29, 29, {1, 1, 18, 72, 1}},
    {30, 30, {0, 1, 17, 0, 0}},
    {31, 31, {1, 1, 97, 0, 2}},
    {32, 37, {1, 1, c + 66, 0, 2}},
    {38, 38, {2, 2, 184, 0, 1}},
    {58, 58, {2, 2, 184, 0, 1}},
    {39, 39, {1, 255, 18, 72, 1}},
    {59, 59, {1, 255, 18, 72, 1}},
    {40, 40, {0, 2, 17, 0, 0}},
    {41, 47, {2, 2, 232 - c, 0, 1}},
    {49, 49, {1, 1, 18, 72, 1}},
    {50, 50, {0, 2, 16, 0, 0}},
    {51, 51, {2, 2, 65, 0, 1}},
    {52, 57, {2, 2, c + 14, 0, 1}},
    {60, 60, {1, 1, 16, 17, 0}},
    {61, 67, {1, 1, 18, 252 - c, 1}},
    {68, 68, {3, 3, 16, 0, 0}},
    {69, 69, {3, 3, 17, 0, 0}},
    {70, 70, {0, 17, 1, 0, 1}},
    {71, 77, {1, 1, 18, c - 6, 1}},
    {78, 78, {0, 16, 3, 0, 3}},
    {79, 79, {0, 17, 3, 0, 3}},
    {80, 80, {2, 2, 17, 16, 0}},
    {81, 87, {2, 2, 19, 240 - c, 2}},
    {88, 89, {1, 1, c + 9, 19, 1}},
    {90, 90, {0, 16, 2, 0, 2}},
    {91, 97, {2, 2, 19, c + 6, 2}},
    {98, 99, {1, 1, c + 1, 19, 1}},
    {100, 100, {0, 16, 0, 0, 0}},
    {101, 104, {1, 1, 260 - c, 19, 1}},
    {105, 108, {2, 2, c - 40, 18, 2}},
    {109, 109, {2, 2, 191, 18, 2}},
    {110, 110, {0, 17, 0, 0, 0}},
    {111, 111, {0, 42, 0, 0, 3}},
    {112, 112, {0, 44, 0, 0, 3}},
    {113, 115, {2, 2, 303 - c, 18, 2}},
    {116, 116, {0, 42, 191, 0, 1}},
    {117, 117, {0, 42, 65, 0, 1}},
    {118, 118, {0, 44, 97, 0, 2}},
    {119, 119, {0, 44, 159, 0, 2}},
    {157, 157, {0, 9, 17, 0, 0}},
    {177, 179, {0, c - 147, 0, 0, 0}},
    {184, 184, {0, 14, 0, 0, 0}},
    {185, 186, {0, c - 160, 0, 0, 0}},
    {187, 187, {1, 27, 0, 0, 1}},
    {188, 196, {1, 1, 339 - c, 0, 2}},
    {197, 197, {0, 8, 16, 0, 0}},
    {198, 206, {1, 1, c - 93, 0, 2}},
    {207, 207, {0, 59, 0, 0, 0}},
    {208, 216, {2, 2, 391 - c, 0, 1}},
    {217, 217, {0, 60, 0, 0, 0}},
    {218, 226, {2, 2, c - 145, 0, 1}},
    {227, 228, {1, 1, c - 130, c - 162, 0}},
    {229, 229, {1, 1, 191, 159, 0}},
    {230, 230, {0, 3, 97, 65, 0}},
    {231, 231, {2, 2, 191, 159, 0}},
    {232, 232, {2, 2, 190, 158, 0}},
    {233, 233, {2, 2, 97, 65, 0}},
    {234, 234, {0, 3, 191, 159, 0}},
    {235, 235, {0, 24, 0, 0, 0}},
    {236, 236, {0, 33, 0, 0, 0}},
    {237, 238, {0, 8, 394 - c, 0, 0}},
    {244, 248, {0, c - 190, 0, 0, 0}},
    {250, 251, {0, c - 222, 0, 0, 0}},
    {252, 252, {1, 3, 17, 0, 0}},
    {253, 253, {2, 3, 16, 0, 0}},
    {254, 254, {1, 56, 17, 0, 0}},
    {255, 255, {2, 57, 16, 0, 0}},
};

// RDF on: these records differ; the listed zero ranges are cleared.
const FormulaRow kRdfOnChanges[] = {
    {117, 117, {0, 42, 191, 0, 1}},
    {229, 229, {1, 1, 99, 67, 0}},
    {233, 233, {2, 2, 189, 157, 0}},
    {157, 157, {0, 0, 0, 0, 0}},
    {177, 179, {0, 0, 0, 0, 0}},
    {197, 197, {0, 0, 0, 0, 0}},
    {207, 207, {0, 0, 0, 0, 0}},
    {217, 217, {0, 0, 0, 0, 0}},
    {235, 238, {0, 0, 0, 0, 0}},
    {244, 248, {0, 0, 0, 0, 0}},
    {250, 255, {0, 0, 0, 0, 0}},
};

// Rows are laid in order and a later one overwrites an earlier one, while codes in no row keep
// what the table held. A caller must therefore start from a zeroed table, and changes must be
// applied after the rows they replace.
template <size_t N>
void Apply(ActStepTable& t, const FormulaRow (&rows)[N]) {
    // The code counter is an int because the last row ends at 255, where a byte counter would wrap
    // to 0 and never stop.
    for (const FormulaRow& row : rows)
        for (int code = row.first; code <= row.last; ++code)
            for (int i = 0; i < 5; ++i) t[code][i] = row.bytes[i].At(code);
}

// The casts matter: a uint8_t sent to a stream prints as a character, not as a number.
std::string Record(const uint8_t* r) {
    std::ostringstream s;
    s << int(r[0]) << ',' << int(r[1]) << ',' << int(r[2]) << ',' << int(r[3]) << ',' << int(r[4]);
    return s.str();
}

// Every differing record, as "code: got / expected".
std::string Differences(const ActStepTable& got, const ActStepTable& expected) {
    // Stays empty when the tables agree, so comparing it with "" makes a failure list each wrong
    // code with both records.
    std::string out;
    for (int code = 0; code < 256; ++code)
        if (std::memcmp(got[code], expected[code], 5) != 0)
            out += std::to_string(code) + ": " + Record(got[code]) + " / " + Record(expected[code]) + "\n";
    return out;
}

TEST(ActStepTables, StandardMatchesFormulaTable) {
    // Zeroed first, because codes without a formula row are expected to be all zero.
    ActStepTable expected = {};
    Apply(expected, kRdfOff);
    EXPECT_EQ(Differences(zt_test::StandardActStep(), expected), "");
}

TEST(ActStepTables, RdfMatchesFormulaTable) {
    ActStepTable expected = {};
    Apply(expected, kRdfOff);
    // Must come second. Code 157 first gets 0,9,17,0,0 and is then cleared; code 229 changes from
    // 1,1,191,159,0 to 1,1,99,67,0.
    Apply(expected, kRdfOnChanges);
    EXPECT_EQ(Differences(zt_test::RdfActStep(), expected), "");
}

TEST(ActStepTables, NamedZeroCodesAreEmpty) {
    // Inclusive ranges, together exactly the codes that have no row in kRdfOff. Testing them by
    // themselves catches a stray row that both transcriptions might share.
    const int zero[][2] = {{0, 0}, {120, 156}, {158, 176}, {180, 183}, {239, 243}, {249, 249}};
    for (const auto& range : zero)
        for (int code = range[0]; code <= range[1]; ++code)
            EXPECT_EQ(Record(zt_test::StandardActStep()[code]), "0,0,0,0,0") << "code " << code;
}

TEST(ActStepTables, ShoeModeReplacesFiveRecordsOnly) {
    ActStepTable shoe;
    // Works on a copy, since the standard table is shared with the other tests and must not
    // change.
    std::memcpy(shoe, zt_test::StandardActStep(), sizeof shoe);
    zt_test::ApplyShoeActStep(shoe);

    ActStepTable expected;
    std::memcpy(expected, zt_test::StandardActStep(), sizeof expected);
    const uint8_t records[5][5] = {
        {0, 0, 97, 65, 0}, {0, 0, 191, 159, 0}, {0, 0, 97, 0, 0}, {0, 0, 159, 0, 0}, {0, 0, 18, 0, 0},
    };
    // Codes 188 to 192 are replaced. Code 188, for one, goes from 1,1,151,0,2 to 0,0,97,65,0.
    // Differences walks all 256 codes, so a change to any other record would fail as well.
    for (int i = 0; i < 5; ++i) std::memcpy(expected[188 + i], records[i], 5);
    EXPECT_EQ(Differences(shoe, expected), "");
}

TEST(ActStepTables, ScopedCopyFillsAndClearsTheLibraryTable) {
    {
        // The inner block ends the object's life before the second check; its destructor is what
        // clears the table.
        zt_test::ScopedActStep scoped(zt_test::RdfActStep());
        EXPECT_EQ(std::memcmp(CCPL::m_bActStep, zt_test::RdfActStep(), sizeof CCPL::m_bActStep), 0);
    }
    // The library table is static and shared, so records left behind here would leak into later
    // tests.
    const ActStepTable zero = {};
    EXPECT_EQ(std::memcmp(CCPL::m_bActStep, zero, sizeof zero), 0);
}

}  // namespace model_act_step_tables_test
