// The per-code tests of the action-step family and its 1-based row scans.

#include <algorithm>

#include "ulmo/engine/ccompile.h"
#include "ulmo/model/act_step.h"

using ulmo::IsKnitAction;

namespace {

// Both ends are inclusive. Lookup gives 0 for a code outside the ranges, so an entry with value 0
// would look the same as no entry.
struct CodeRange {
    uint8_t first;
    uint8_t last;
    int value;
};

// The first range that holds the code wins, so entries need no sorting; within each table below no
// two ranges overlap. Code 229, for instance, gives -1 from kCodeShift, 1 from kLeftTranBed and 0
// from kRghtTranBed.
template <size_t N>
int Lookup(const CodeRange (&ranges)[N], uint8_t code) {
    for (const CodeRange& r : ranges) {
        if (code >= r.first && code <= r.last) return r.value;
    }
    return 0;
}

// Codes with a negative shift here are also in kLeftTranBed, those with a positive one in
// kRghtTranBed.
const CodeRange kCodeShift[] = {
    {61, 61, -1},  {229, 229, -1}, {231, 231, -1}, {234, 234, -1}, {62, 62, -2},
    {232, 232, -2}, {63, 63, -3},  {71, 71, 1},    {227, 227, 1},  {230, 230, 1},
    {233, 233, 1}, {72, 72, 2},    {228, 228, 2},  {73, 73, 3},
};

// The two direction tables below repeat part of these entries with the same beds, so a changed bed
// must be changed there too. Codes 20, 30, 40, 50, 68, 69, 109 and 113-115 are in neither, and
// both direction lookups give 0 for them.
const CodeRange kTranKnitBed[] = {
    {20, 27, 1},   {30, 37, 1},   {61, 67, 1},   {71, 77, 1},   {88, 89, 1},   {98, 99, 1},
    {101, 104, 1}, {227, 229, 1}, {40, 47, 2},   {50, 57, 2},   {81, 87, 2},   {91, 97, 2},
    {105, 109, 2}, {113, 115, 2}, {231, 233, 2}, {68, 69, 3},   {230, 230, 3}, {234, 234, 3},
};

const CodeRange kLeftTranBed[] = {
    {21, 27, 1}, {61, 67, 1}, {101, 104, 1}, {229, 229, 1},
    {41, 47, 2}, {81, 87, 2}, {231, 232, 2}, {234, 234, 3},
};

const CodeRange kRghtTranBed[] = {
    {31, 37, 1}, {71, 77, 1}, {88, 89, 1},   {98, 99, 1},   {227, 228, 1},
    {51, 57, 2}, {91, 97, 2}, {105, 108, 2}, {233, 233, 2}, {230, 230, 3},
};

bool IsStepOneKnit(const uint8_t (*actStep)[5], uint8_t code) {
    return IsKnitAction(actStep[code][1]);
}

// 1 when every 1-based needle from..to passes the test.
template <class Test>
int AllNeedles(const uint8_t* codes, int from, int to, Test test) {
    if (codes == nullptr) return 0;
    // Needle p lies at codes[p - 1], so needles below 1 are cut off; `to` is not checked and must
    // lie within the row. An empty range passes and gives 1.
    for (int p = std::max(from, 1); p <= to; ++p) {
        if (!test(codes[p - 1])) return 0;
    }
    return 1;
}

}  // namespace

int GetLeftKnitPos(const uint8_t* codes, int from, int to, const uint8_t (*actStep)[5]) {
    if (codes == nullptr || actStep == nullptr) return 0;
    for (int p = std::max(from, 1); p <= to; ++p) {
        if (IsStepOneKnit(actStep, codes[p - 1])) return p;
    }
    return 0;
}

int GetRghtKnitPos(const uint8_t* codes, int left, int from, const uint8_t (*actStep)[5]) {
    if (codes == nullptr || actStep == nullptr) return 0;
    // Here `from` is the unchecked right end, so the caller must keep it within the row.
    for (int p = from; p >= std::max(left, 1); --p) {
        if (IsStepOneKnit(actStep, codes[p - 1])) return p;
    }
    return 0;
}

int GetFirstTranPos(const uint8_t* codes, int from, int to, const uint8_t (*actStep)[5]) {
    if (codes == nullptr || actStep == nullptr) return 0;
    for (int p = std::max(from, 1); p <= to; ++p) {
        const uint8_t code = codes[p - 1];
        // Codes up to 20 are passed over whatever their record holds.
        if (code > 20 && CCompile::HasTransfer(code, actStep[code])) return p;
    }
    return 0;
}

int IsNoSelectLine(const uint8_t* codes, int from, int to) {
    return AllNeedles(codes, from, to, [](uint8_t c) { return c == 0 || c == 16 || c == 186; });
}

int IsOnlyTranFrnt(const uint8_t* codes, int from, int to) {
    return AllNeedles(codes, from, to, [](uint8_t c) { return c == 0 || c == 110; });
}

int IsTflwSpreadType(uint8_t value) { return value == 70 ? 1 : 0; }

int GetCodeShift(uint8_t code) { return Lookup(kCodeShift, code); }

int GetTranKnitBed(uint8_t code) { return Lookup(kTranKnitBed, code); }

int GetLeftTranBed(uint8_t code) { return Lookup(kLeftTranBed, code); }

int GetRghtTranBed(uint8_t code) { return Lookup(kRghtTranBed, code); }
