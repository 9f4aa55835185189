/*
 * Builds the standard and the RDF action-step tables and hands them out by reference. The standard
 * fill starts from zeros, takes single records through Put and then letter runs through Run; the
 * RDF table is the same fill with some records cleared and three replaced. Both tables live in one
 * static object built on the first call of either accessor. They stay writable, so a change made
 * through a returned reference is seen by later callers. SetActStepRecords writes five fixed
 * records into whatever table it is given.
 */
#include "korvane/document/act_step_tables.h"

#include <cstring>

// The records are written in the letter notation of the colour-code model: racking
// letters 'a'-'q' and 'A'-'Q', with a sign for the direction, and 'H' for a cable
// cross.

namespace korvane {
namespace {

// A negated action byte: two's complement, so -'a' is 159 and -1 is 255.
constexpr uint8_t N(int action) { return static_cast<uint8_t>(256 - action); }
// As a byte 72, so N(H) is 184.
constexpr uint8_t H = 'H';

// One table row together with its colour code; the code is only the row index and is not stored in
// the table.
struct Record {
    int code;
    uint8_t bytes[5];
};

// Replaces all five bytes of the row. The code is not checked here, so it must lie in 0-255.
void Put(ActStepTable& t, const Record& r) { std::memcpy(t[r.code], r.bytes, 5); }

// Codes first..last: the record of `first`, with byte `index` following its value
// along the range by `step` per code (a letter run a..g is +1, -a..-g is -1).
void Run(ActStepTable& t, int first, int last, Record base, int index, int step) {
    // Only the byte at `index` varies, the other four repeat. With first 21, N('a') in byte 2 and
    // step -1, code 21 gets 159 and code 27 gets 159 - 6 = 153, which is N('g'). The code inside
    // `base` is overwritten, so callers pass 0 there.
    for (int code = first; code <= last; ++code) {
        Record r = base;
        r.code = code;
        r.bytes[index] = static_cast<uint8_t>(base.bytes[index] + step * (code - first));
        Put(t, r);
    }
}

void FillStandard(ActStepTable& t) {
    // Codes named neither in the list nor in a run below, such as 0 or 120, keep five zero bytes.
    std::memset(t, 0, sizeof(ActStepTable));
    const Record single[] = {
        {1, {1, 1, 0, 0, 1}},
        {2, {2, 2, 0, 0, 2}},
        {3, {3, 3, 0, 0, 3}},
        {4, {0, 4, 0, 0, 0}},
        {5, {0, 5, 0, 0, 0}},
        {6, {3, 6, 0, 0, 3}},
        {7, {3, 7, 0, 0, 3}},
        {8, {0, 8, 0, 0, 0}},
        {9, {0, 9, 0, 0, 0}},
        {10, {0, 10, 0, 0, 0}},
        {11, {1, 21, 0, 0, 1}},
        {12, {2, 22, 0, 0, 2}},
        {13, {3, 23, 0, 0, 3}},
        {14, {0, 13, 0, 0, 0}},
        {15, {0, 11, 0, 0, 0}},
        {16, {0, 15, 0, 0, 0}},
        {17, {0, 12, 0, 0, 0}},
        {18, {2, N(1), N(H), 0, 1}},
        {19, {2, N(1), N(H), 0, 1}},
        {20, {0, 1, 16, 0, 0}},
        {28, {1, 1, 18, N(H), 1}},
        {29, {1, 1, 18, H, 1}},
        {30, {0, 1, 17, 0, 0}},
        {38, {2, 2, N(H), 0, 1}},
        {39, {1, N(1), 18, H, 1}},
        {40, {0, 2, 17, 0, 0}},
        {48, {1, 1, 18, N(H), 1}},
        {49, {1, 1, 18, H, 1}},
        {50, {0, 2, 16, 0, 0}},
        {58, {2, 2, N(H), 0, 1}},
        {59, {1, N(1), 18, H, 1}},
        {60, {1, 1, 16, 17, 0}},
        {68, {3, 3, 16, 0, 0}},
        {69, {3, 3, 17, 0, 0}},
        {70, {0, 17, 1, 0, 1}},
        {78, {0, 16, 3, 0, 3}},
        {79, {0, 17, 3, 0, 3}},
        {80, {2, 2, 17, 16, 0}},
        {88, {1, 1, 'a', 19, 1}},
        {89, {1, 1, 'b', 19, 1}},
        {90, {0, 16, 2, 0, 2}},
        {98, {1, 1, 'c', 19, 1}},
        {99, {1, 1, 'd', 19, 1}},
        {100, {0, 16, 0, 0, 0}},
        {109, {2, 2, N('A'), 18, 2}},
        {110, {0, 17, 0, 0, 0}},
        {111, {0, 42, 0, 0, 3}},
        {112, {0, 44, 0, 0, 3}},
        {116, {0, 42, N('A'), 0, 1}},
        {117, {0, 42, 'A', 0, 1}},
        {118, {0, 44, 'a', 0, 2}},
        {119, {0, 44, N('a'), 0, 2}},
        {157, {0, 9, 17, 0, 0}},
        {177, {0, 30, 0, 0, 0}},
        {178, {0, 31, 0, 0, 0}},
        {179, {0, 32, 0, 0, 0}},
        {184, {0, 14, 0, 0, 0}},
        {185, {0, 25, 0, 0, 0}},
        {186, {0, 26, 0, 0, 0}},
        {187, {1, 27, 0, 0, 1}},
        {197, {0, 8, 16, 0, 0}},
        {207, {0, 59, 0, 0, 0}},
        {217, {0, 60, 0, 0, 0}},
        {227, {1, 1, 'a', 'A', 0}},
        {228, {1, 1, 'b', 'B', 0}},
        {229, {1, 1, N('A'), N('a'), 0}},
        {230, {0, 3, 'a', 'A', 0}},
        {231, {2, 2, N('A'), N('a'), 0}},
        {232, {2, 2, N('B'), N('b'), 0}},
        {233, {2, 2, 'a', 'A', 0}},
        {234, {0, 3, N('A'), N('a'), 0}},
        {235, {0, 24, 0, 0, 0}},
        {236, {0, 33, 0, 0, 0}},
        {237, {0, 8, N('c'), 0, 0}},
        {238, {0, 8, N('d'), 0, 0}},
        {250, {0, 28, 0, 0, 0}},
        {251, {0, 29, 0, 0, 0}},
        {252, {1, 3, 17, 0, 0}},
        {253, {2, 3, 16, 0, 0}},
        {254, {1, 56, 17, 0, 0}},
        {255, {2, 57, 16, 0, 0}},
    };
    for (const Record& r : single) Put(t, r);

    Run(t, 21, 27, {0, {1, 1, N('a'), 0, 2}}, 2, -1);
    Run(t, 31, 37, {0, {1, 1, 'a', 0, 2}}, 2, +1);
    Run(t, 41, 47, {0, {2, 2, N('A'), 0, 1}}, 2, -1);
    Run(t, 51, 57, {0, {2, 2, 'A', 0, 1}}, 2, +1);
    Run(t, 61, 67, {0, {1, 1, 18, N('A'), 1}}, 3, -1);
    Run(t, 71, 77, {0, {1, 1, 18, 'A', 1}}, 3, +1);
    Run(t, 81, 87, {0, {2, 2, 19, N('a'), 2}}, 3, -1);
    Run(t, 91, 97, {0, {2, 2, 19, 'a', 2}}, 3, +1);
    Run(t, 101, 104, {0, {1, 1, N('a'), 19, 1}}, 2, -1);
    Run(t, 105, 108, {0, {2, 2, 'A', 18, 2}}, 2, +1);
    // Code 109 in the list above holds the N('A') record of this series, so the run starts at 'B'
    // and ends with N('D') in code 115.
    Run(t, 113, 115, {0, {2, 2, N('B'), 18, 2}}, 2, -1);
    // 'h' and 'H' are not racking letters, so i..q follow one another.
    Run(t, 188, 196, {0, {1, 1, N('i'), 0, 2}}, 2, -1);
    Run(t, 198, 206, {0, {1, 1, 'i', 0, 2}}, 2, +1);
    Run(t, 208, 216, {0, {2, 2, N('I'), 0, 1}}, 2, -1);
    Run(t, 218, 226, {0, {2, 2, 'I', 0, 1}}, 2, +1);
    // The running byte is a plain action number here: codes 244-248 get 54-58 in byte 1.
    Run(t, 244, 248, {0, {0, 54, 0, 0, 0}}, 1, +1);
}

void FillRdf(ActStepTable& t) {
    // Has to come first: it zeroes the whole table, so anything written earlier would be lost.
    FillStandard(t);
    const int cleared[] = {157, 177, 178, 179, 197, 207, 217, 235, 236, 237, 238,
                           244, 245, 246, 247, 248, 250, 251, 252, 253, 254, 255};
    for (int code : cleared) std::memset(t[code], 0, 5);
    Put(t, {117, {0, 42, N('A'), 0, 1}});
    // Codes 227-229 now hold the pairs a/A, b/B and c/C, and 231-233 the negated A/a, B/b and C/c.
    Put(t, {229, {1, 1, 'c', 'C', 0}});
    Put(t, {233, {2, 2, N('C'), N('c'), 0}});
}

// The program's two tables, filled on first use.
struct Tables {
    ActStepTable standard;
    ActStepTable rdf;
    Tables() {
        FillStandard(standard);
        FillRdf(rdf);
    }
};

Tables& AllTables() {
    static Tables tables;
    return tables;
}

}  // namespace

ActStepTable& StandardActStepTable() { return AllTables().standard; }

ActStepTable& RdfActStepTable() { return AllTables().rdf; }

void SetActStepRecords(ActStepTable& table) {
    // These five records equal the ones both fills write, so the call changes nothing in an
    // untouched table; it matters for one that was altered or filled elsewhere.
    Put(table, {1, {1, 1, 0, 0, 1}});
    Put(table, {31, {1, 1, 'a', 0, 2}});
    Put(table, {49, {1, 1, 18, H, 1}});
    Put(table, {51, {2, 2, 'A', 0, 1}});
    Put(table, {116, {0, 42, N('A'), 0, 1}});
}

}  // namespace korvane
