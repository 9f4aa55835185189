/*
 * Gives the carriage speed for each speed setting as ready-made tables. Two are written as short
 * lists of steps and one as a formula; all are expanded at compile time into arrays with one entry
 * per setting. The two functions only choose an array and pass it on with the setting its first
 * entry stands for.
 */
#include "stovik/core/carriage_speed.h"

#include <array>
#include <cstddef>
#include <span>

namespace stovik {
namespace {

// Each step holds from the speed value after the previous step's up to its own.
struct SpeedStep {
    int upTo;
    double metresPerSecond;
};

// Steps must rise in upTo, and the last must reach the last setting expanded. Here the first step
// covers 1-21, and the last gives 101-120 one speed.
constexpr SpeedStep kSpeeds[] = {
    {21, 0.40},  {23, 0.41},  {26, 0.42},  {29, 0.43},  {31, 0.44},  {33, 0.45},  {35, 0.46},
    {37, 0.47},  {39, 0.48},  {40, 0.49},  {41, 0.50},  {43, 0.51},  {45, 0.52},  {47, 0.53},
    {48, 0.54},  {49, 0.55},  {50, 0.56},  {51, 0.57},  {52, 0.58},  {53, 0.59},  {54, 0.60},
    {55, 0.61},  {56, 0.62},  {57, 0.63},  {58, 0.64},  {59, 0.65},  {60, 0.66},  {61, 0.67},
    {62, 0.68},  {63, 0.69},  {64, 0.71},  {65, 0.72},  {66, 0.73},  {67, 0.74},  {68, 0.76},
    {69, 0.77},  {70, 0.79},  {71, 0.81},  {72, 0.83},  {73, 0.84},  {74, 0.85},  {75, 0.88},
    {76, 0.89},  {77, 0.92},  {78, 0.93},  {79, 0.96},  {80, 0.98},  {81, 1.01},  {82, 1.04},
    {83, 1.07},  {84, 1.09},  {85, 1.13},  {86, 1.17},  {87, 1.20},  {88, 1.24},  {89, 1.26},
    {90, 1.27},  {91, 1.29},  {92, 1.31},  {93, 1.34},  {94, 1.38},  {95, 1.40},  {96, 1.42},
    {97, 1.44},  {98, 1.46},  {99, 1.48},  {100, 1.51}, {120, 1.53},
};

constexpr SpeedStep kSpeedsKind1[] = {
    {21, 0.25},  {25, 0.26},  {29, 0.27},  {32, 0.28},  {36, 0.29},  {39, 0.30},  {42, 0.31},
    {44, 0.32},  {47, 0.33},  {50, 0.34},  {52, 0.35},  {53, 0.36},  {56, 0.37},  {57, 0.38},
    {59, 0.39},  {60, 0.40},  {62, 0.41},  {64, 0.42},  {65, 0.43},  {67, 0.44},  {68, 0.45},
    {70, 0.46},  {71, 0.47},  {72, 0.48},  {73, 0.49},  {74, 0.50},  {75, 0.51},  {76, 0.52},
    {77, 0.53},  {78, 0.54},  {79, 0.55},  {80, 0.56},  {81, 0.57},  {82, 0.58},  {83, 0.60},
    {84, 0.61},  {85, 0.62},  {86, 0.64},  {87, 0.65},  {88, 0.67},  {89, 0.68},  {90, 0.70},
    {91, 0.72},  {92, 0.73},  {93, 0.75},  {94, 0.77},  {95, 0.80},  {96, 0.82},  {97, 0.85},
    {98, 0.87},  {99, 0.90},  {100, 0.92}, {101, 0.96}, {102, 1.00}, {103, 1.05}, {104, 1.10},
};

constexpr int kFirstPass = 1;
constexpr int kLastPass = 120;
constexpr int kFirstTurning = 20;
// Equal to the last upTo of kSpeedsKind1; a larger value here would leave zero speeds at the end
// of the table.
constexpr int kLastTurning = 104;
constexpr int kType5 = 5;

// One entry per speed setting From-Last, from the steps.
template <int From, int Last, size_t N>
constexpr std::array<double, Last - From + 1> Expand(const SpeedStep (&steps)[N]) {
    std::array<double, Last - From + 1> table{};
    int setting = From;
    // setting is not reset between steps, so each step goes on where the one before ended. From
    // 20, the steps {21, 0.25} and {25, 0.26} fill 20-21 and then 22-25. The test against Last
    // keeps a step that reaches further from writing past the array.
    for (const SpeedStep& step : steps)
        for (; setting <= step.upTo && setting <= Last; ++setting)
            table[static_cast<size_t>(setting - From)] = step.metresPerSecond;
    return table;
}

constexpr auto kPassTable = Expand<kFirstPass, kLastPass>(kSpeeds);
constexpr auto kTurningTable = Expand<kFirstTurning, kLastTurning>(kSpeedsKind1);

constexpr auto kType5Table = [] {
    std::array<double, kLastPass> table{};
    // Setting 1 gives 0.03, setting 50 gives 0.03 + 0.014 * 49 = 0.716 and setting 120 gives
    // 1.696.
    for (int s = kFirstPass; s <= kLastPass; ++s) table[static_cast<size_t>(s - 1)] = 0.03 + 0.014 * (s - 1);
    return table;
}();

}  // namespace

SpeedTable PassSpeeds(int controllerType) {
    // Both arrays have 120 entries and so one type, which lets the choice bind to the constant
    // itself without a copy. A table of another length would not compile here.
    const auto& table = controllerType == kType5 ? kType5Table : kPassTable;
    return {kFirstPass, table, true};
}

SpeedTable TurningSpeeds() {
    return {kFirstTurning, kTurningTable, false};
}

}  // namespace stovik
