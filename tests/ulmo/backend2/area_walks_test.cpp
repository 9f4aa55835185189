// The two walks of back end 2 agree over designs with intarsia and V-neck rows, also
// as union rows: the records name the machine rows the needle file holds, and after
// each row both walks have counted the same machine rows and left the carriage and
// every carrier at the same place.

#include <algorithm>
#include <cstdint>
#include <initializer_list>
#include <vector>

#include "tests/ulmo/backend2/walks_fixture.h"
#include "ulmo/model/ccpl.h"
#include "ulmo/model/zt_opt.h"

namespace zt_test {
namespace area_walks_test {

constexpr uint8_t kIntarsia = 81;
constexpr uint8_t kVNeck = 91;
constexpr uint8_t kMode2 = 2;       // option byte 55 of an intarsia row: each run a machine row
constexpr uint8_t kMode4 = 1;       // each carrier a machine row
constexpr uint8_t kSidesApart = 1;  // option byte 55 of a V-neck row: each side a machine row
constexpr uint8_t kSidesTogether = 2;
constexpr uint8_t kJacquardFace = 10;  // option byte 57: a V-neck opening in any knit type
constexpr int16_t kVLen = 4;           // openings of this width or more are wide

const std::initializer_list<uint8_t> kRules = {0, 1, 2, 11, 12, 21, 22};

struct Area {
    int from, to;  // needles, 0-based
    uint8_t carrier;
};

// Intarsia row of the sub-mode: the carrier line over the areas; needles outside
// them do not knit.
void Intarsia(TestPattern& p, int row, uint8_t mode, const std::vector<Area>& areas) {
    Fill(p, row, 0, kWidth - 1, 0);
    for (const Area& a : areas) {
        Fill(p, row, a.from, a.to, kFront);
        for (int n = a.from; n <= a.to; ++n) p.Row(1, row)[n] = a.carrier;
    }
    uint8_t* opt = p.OptRow(row);
    opt[ZT_OPT::kKnitType] = kIntarsia;
    opt[ZT_OPT::kStyle] = mode;
    opt[ZT_OPT::kGauze1] = 0;
}

// V-neck row of the style: carrier 3 left and 4 right of an opening over needles
// first..last, with second carriers from option bytes 59 and 67.
void VNeck(TestPattern& p, int row, uint8_t style, int first, int last, uint8_t second3 = 0,
           uint8_t second4 = 0) {
    Intarsia(p, row, style, {{0, first - 1, 3}, {last + 1, kWidth - 1, 4}});
    uint8_t* opt = p.OptRow(row);
    opt[ZT_OPT::kKnitType] = kVNeck;
    opt[ZT_OPT::kGauze1] = second3;
    opt[ZT_OPT::kWideGauze1] = second4;
}

// Rows first.. of the design built by make(p, row).
template <class Make>
void From(TestPattern& p, int first, int rows, Make make) {
    for (int r = first; r < rows; ++r) make(p, r);
}

const std::vector<Area> kTwoAreas = {{0, 9, 3}, {10, 19, 4}};

// Needles 2-5 knit and then move their loops to the back on even rows, and knit on
// the back on odd rows: the rows' knitting waits for transfers and links.
void KnitAndTransfer(TestPattern& p, int row) {
    constexpr uint8_t kKnitThenToBack = 20;
    Fill(p, row, 2, 5, row % 2 == 0 ? kKnitThenToBack : kBack);
}

const Design kIntarsiaDesigns[] = {
    {"mode 2",
     [](TestPattern& p, int rows) {
         From(p, 0, rows, [](TestPattern& q, int r) { Intarsia(q, r, kMode2, kTwoAreas); });
     }},
    {"mode 2 after a plain row",
     [](TestPattern& p, int rows) {
         From(p, 1, rows, [](TestPattern& q, int r) { Intarsia(q, r, kMode2, kTwoAreas); });
     }},
    {"mode 2 between plain rows", [](TestPattern& p, int) { Intarsia(p, 1, kMode2, kTwoAreas); }},
    // More runs than a pass has systems: the carriage turns between the groups.
    {"mode 2, three areas",
     [](TestPattern& p, int rows) {
         From(p, 0, rows, [](TestPattern& q, int r) {
             Intarsia(q, r, kMode2, {{0, 5, 3}, {6, 12, 4}, {13, 19, 5}});
         });
     }},
    // No join tuck across needles without a carrier.
    {"mode 2, areas apart",
     [](TestPattern& p, int rows) {
         From(p, 0, rows, [](TestPattern& q, int r) {
             Intarsia(q, r, kMode2, {{0, 7, 3}, {11, 19, 4}});
         });
     }},
    // Back knitting on odd rows: the rows are linked by transfers.
    {"mode 2, front and back",
     [](TestPattern& p, int rows) {
         From(p, 0, rows, [](TestPattern& q, int r) {
             Intarsia(q, r, kMode2, kTwoAreas);
             if (r % 2 == 1) Fill(q, r, 0, kWidth - 1, kBack);
         });
     }},
    {"mode 2, four areas, one on the back",
     [](TestPattern& p, int rows) {
         From(p, 0, rows, [](TestPattern& q, int r) {
             Intarsia(q, r, kMode2, {{0, 4, 3}, {5, 9, 4}, {10, 14, 5}, {15, 19, 6}});
             Fill(q, r, 5, 9, kBack);
         });
     }},
    // A needle of an area that does not knit: no join tuck lands on it.
    {"mode 2, an idle needle in each area",
     [](TestPattern& p, int rows) {
         From(p, 0, rows, [](TestPattern& q, int r) {
             Intarsia(q, r, kMode2, kTwoAreas);
             Fill(q, r, 9, 10, 0);
         });
     }},
    {"mode 2, knit and transfer",
     [](TestPattern& p, int rows) {
         From(p, 0, rows, [](TestPattern& q, int r) {
             Intarsia(q, r, kMode2, kTwoAreas);
             KnitAndTransfer(q, r);
         });
     }},
    {"mode 4",
     [](TestPattern& p, int rows) {
         From(p, 0, rows, [](TestPattern& q, int r) { Intarsia(q, r, kMode4, kTwoAreas); });
     }},
    {"mode 4 between plain rows", [](TestPattern& p, int) { Intarsia(p, 1, kMode4, kTwoAreas); }},
    // Carrier 3 knits both its areas in one machine row; carriers 3 and 4 end short
    // of the right edge and tuck there.
    {"mode 4, one carrier in two areas",
     [](TestPattern& p, int rows) {
         From(p, 0, rows, [](TestPattern& q, int r) {
             Intarsia(q, r, kMode4, {{0, 5, 3}, {6, 13, 4}, {14, 16, 3}, {17, 19, 5}});
         });
     }},
    {"mode 4, front and back",
     [](TestPattern& p, int rows) {
         From(p, 0, rows, [](TestPattern& q, int r) {
             Intarsia(q, r, kMode4, {{0, 6, 3}, {7, 13, 4}, {14, 19, 5}});
             if (r % 2 == 1) Fill(q, r, 0, kWidth - 1, kBack);
         });
     }},
    {"mode 4, an idle needle in each area, one area on the back",
     [](TestPattern& p, int rows) {
         From(p, 0, rows, [](TestPattern& q, int r) {
             Intarsia(q, r, kMode4, {{0, 6, 3}, {7, 13, 4}, {14, 19, 5}});
             Fill(q, r, 7, 13, kBack);
             Fill(q, r, 6, 7, 0);
         });
     }},
    {"mode 4, knit and transfer",
     [](TestPattern& p, int rows) {
         From(p, 0, rows, [](TestPattern& q, int r) {
             Intarsia(q, r, kMode4, kTwoAreas);
             KnitAndTransfer(q, r);
         });
     }},
    {"modes 2 and 4 in turn",
     [](TestPattern& p, int rows) {
         From(p, 0, rows, [](TestPattern& q, int r) {
             Intarsia(q, r, r % 2 == 0 ? kMode2 : kMode4, kTwoAreas);
         });
     }},
};

// With the jacquard tuck interval 2, mode 4 tucks carriers that end short of the edge.
TEST_F(Backend2Walks, IntarsiaDesignsAgree) {
    const uint8_t tuckSafe = CCPL::m_nTflwTuckSafe;
    CCPL::m_nTflwTuckSafe = 2;
    for (const uint8_t type : {0, 5}) {
        SCOPED_TRACE(::testing::Message() << "controller type " << int(type));
        macType_ = type;
        ExpectWalksAgree(kIntarsiaDesigns, kRules);
    }
    CCPL::m_nTflwTuckSafe = tuckSafe;
}

// Intarsia rows of knit type 71 over the areas, knitted in pairs.
void Intarsia3(TestPattern& p, int row, const std::vector<Area>& areas) {
    Intarsia(p, row, 0, areas);
    p.OptRow(row)[ZT_OPT::kKnitType] = ZtKnit::kFastIntasia;
}

constexpr uint8_t kIntarsia3Safe = 4;  // the carrier safety length of the designs below
// kTwoAreas (last - first = 9) knit in normal mode; these in narrow mode.
const std::vector<Area> kNarrowAreas = {{0, 7, 3}, {8, 10, 4}, {11, 19, 5}};
const std::vector<Area> kFourNarrowAreas = {{0, 4, 3}, {5, 7, 4}, {8, 13, 5}, {14, 19, 6}};

const Design kIntarsia3Designs[] = {
    {"normal pairs",
     [](TestPattern& p, int rows) {
         From(p, 0, rows, [](TestPattern& q, int r) { Intarsia3(q, r, kTwoAreas); });
     }},
    {"narrow pairs",
     [](TestPattern& p, int rows) {
         From(p, 0, rows, [](TestPattern& q, int r) { Intarsia3(q, r, kNarrowAreas); });
     }},
    {"narrow pairs of four areas",
     [](TestPattern& p, int rows) {
         From(p, 0, rows, [](TestPattern& q, int r) { Intarsia3(q, r, kFourNarrowAreas); });
     }},
    {"a lone row between plain rows", [](TestPattern& p, int) { Intarsia3(p, 1, kTwoAreas); }},
    {"narrow pairs after a plain row",
     [](TestPattern& p, int rows) {
         From(p, 1, rows, [](TestPattern& q, int r) { Intarsia3(q, r, kNarrowAreas); });
     }},
    {"a narrow pair, then normal rows",
     [](TestPattern& p, int rows) {
         From(p, 0, rows, [](TestPattern& q, int r) { Intarsia3(q, r, r < 2 ? kNarrowAreas : kTwoAreas); });
     }},
    {"a normal pair, then narrow rows",
     [](TestPattern& p, int rows) {
         From(p, 0, rows, [](TestPattern& q, int r) { Intarsia3(q, r, r < 2 ? kTwoAreas : kNarrowAreas); });
     }},
    {"areas that knit and then transfer",
     [](TestPattern& p, int rows) {
         From(p, 0, rows, [](TestPattern& q, int r) {
             Intarsia3(q, r, kTwoAreas);
             KnitAndTransfer(q, r);
         });
     }},
    {"a lone narrow row, a plain row, narrow rows",
     [](TestPattern& p, int rows) {
         From(p, 0, rows, [](TestPattern& q, int r) {
             if (r != 1) Intarsia3(q, r, kNarrowAreas);
         });
     }},
};

// Pairs of both modes, odd runs ending in a lone row, with the tuck modes that shape the
// markers beside the areas.
TEST_F(Backend2Walks, Intarsia3DesignsAgree) {
    const uint8_t safe = CCPL::m_nYintaSafe;
    CCPL::m_nYintaSafe = kIntarsia3Safe;
    for (const uint8_t tuckMode : {1, 5, 6}) {
        prepare_ = [tuckMode](CCompile2& e) { e.m_nTuckMode = tuckMode; };
        for (const uint8_t type : {0, 5}) {
            SCOPED_TRACE(::testing::Message() << "tuck mode " << int(tuckMode) << ", controller type " << int(type));
            macType_ = type;
            ExpectWalksAgree(kIntarsia3Designs, kRules);
        }
    }
    CCPL::m_nYintaSafe = safe;
}

// A row of knit type 71 takes the next row with it when that is one too: three such
// rows are walked as a pair and a lone row, each call making the eight machine rows of
// the two normal-mode groups over two rows; a lone row between plain rows leaves the
// next row to the walk.
TEST_F(Backend2Walks, Intarsia3PairsTakeTheirSecondRow) {
    const uint8_t safe = CCPL::m_nYintaSafe;
    CCPL::m_nYintaSafe = kIntarsia3Safe;
    struct Case {
        const char* name;
        std::vector<bool> pairRows;  // rows of knit type 71, the others plain
        size_t walked;               // rows the walks visit
        int datRows;
    };
    const Case cases[] = {
        {"three rows", {true, true, true}, 2, 16},
        {"a lone row between plain rows", {false, true, false}, 3, 1 + 8 + 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const int rows = static_cast<int>(c.pairRows.size());
        TestPattern p(kWidth, kCanvas);
        Plain(p, rows, 0);
        for (int r = 0; r < rows; ++r) {
            if (c.pairRows[r]) Intarsia3(p, r, kTwoAreas);
        }
        const Compiled out = Compile(p, rows, 2);
        ASSERT_EQ(out.result & 1u, 1u) << Told(out);
        // One state before each row walked and one at the end.
        EXPECT_EQ(out.datWalk.size(), c.walked + 1);
        EXPECT_EQ(out.conWalk.size(), c.walked + 1);
        EXPECT_EQ(out.DatRows(), c.datRows);
        ExpectSameWalks(out, static_cast<int>(c.walked));
    }
    CCPL::m_nYintaSafe = safe;
}

const Design kVNeckDesigns[] = {
    // An opening narrower than the V length: each side its own machine row.
    {"mode 1",
     [](TestPattern& p, int rows) {
         From(p, 0, rows, [](TestPattern& q, int r) { VNeck(q, r, kSidesApart, 9, 10); });
     }},
    {"mode 1 between plain rows", [](TestPattern& p, int) { VNeck(p, 1, kSidesApart, 9, 10); }},
    {"mode 1, second carriers",
     [](TestPattern& p, int rows) {
         From(p, 0, rows, [](TestPattern& q, int r) { VNeck(q, r, kSidesApart, 9, 10, 5, 6); });
     }},
    // A second carrier equal to its side's carrier is none.
    {"mode 1, second carriers the sides' own",
     [](TestPattern& p, int rows) {
         From(p, 0, rows, [](TestPattern& q, int r) { VNeck(q, r, kSidesApart, 9, 10, 3, 4); });
     }},
    {"mode 1, a wide opening of style 1",
     [](TestPattern& p, int rows) {
         From(p, 0, rows, [](TestPattern& q, int r) { VNeck(q, r, kSidesApart, 8, 11); });
     }},
    {"mode 1, the right side on the back",
     [](TestPattern& p, int rows) {
         From(p, 0, rows, [](TestPattern& q, int r) {
             VNeck(q, r, kSidesApart, 9, 10);
             Fill(q, r, 11, kWidth - 1, kBack);
         });
     }},
    {"mode 1, knit and transfer",
     [](TestPattern& p, int rows) {
         From(p, 0, rows, [](TestPattern& q, int r) {
             VNeck(q, r, kSidesApart, 9, 10);
             KnitAndTransfer(q, r);
         });
     }},
    // Byte 57 makes a plain row a V-neck row.
    {"mode 1 by the face byte",
     [](TestPattern& p, int rows) {
         From(p, 0, rows, [](TestPattern& q, int r) {
             VNeck(q, r, kSidesApart, 9, 10);
             q.OptRow(r)[ZT_OPT::kKnitType] = 0;
             q.OptRow(r)[ZT_OPT::kTflwFace] = kJacquardFace;
         });
     }},
    {"mode 2",
     [](TestPattern& p, int rows) {
         From(p, 0, rows, [](TestPattern& q, int r) { VNeck(q, r, kSidesTogether, 8, 11); });
     }},
    {"mode 2 between plain rows", [](TestPattern& p, int) { VNeck(p, 1, kSidesTogether, 8, 11); }},
    {"mode 2, second carriers",
     [](TestPattern& p, int rows) {
         From(p, 0, rows, [](TestPattern& q, int r) { VNeck(q, r, kSidesTogether, 8, 11, 5, 6); });
     }},
    // The sides' outer and inner needles do not knit.
    {"mode 2, idle edge needles",
     [](TestPattern& p, int rows) {
         From(p, 0, rows, [](TestPattern& q, int r) {
             VNeck(q, r, kSidesTogether, 8, 11);
             for (const int n : {0, 7, 12, kWidth - 1}) q.Row(0, r)[n] = 0;
         });
     }},
    {"mode 2, the right side on the back",
     [](TestPattern& p, int rows) {
         From(p, 0, rows, [](TestPattern& q, int r) {
             VNeck(q, r, kSidesTogether, 8, 11);
             Fill(q, r, 12, kWidth - 1, kBack);
         });
     }},
    {"mode 2, knit and transfer",
     [](TestPattern& p, int rows) {
         From(p, 0, rows, [](TestPattern& q, int r) {
             VNeck(q, r, kSidesTogether, 8, 11);
             KnitAndTransfer(q, r);
         });
     }},
    // The opening widens by a needle each side every row; a needle of the left side
    // that does not knit gets 15.
    {"mode 2, a widening opening",
     [](TestPattern& p, int rows) {
         From(p, 0, rows, [](TestPattern& q, int r) {
             VNeck(q, r, kSidesTogether, 8 - r, 11 + r);
             q.Row(0, r)[2] = 0;
         });
     }},
    // The opening narrows below the V length: mode 2 rows, then mode 1 rows.
    {"modes 2 and 1",
     [](TestPattern& p, int rows) {
         From(p, 0, rows,
              [](TestPattern& q, int r) { VNeck(q, r, kSidesTogether, 8 + r / 2, 11 - r / 2); });
     }},
    // Carriers 3 and 4 knit intarsia areas and V-neck sides in turn.
    {"intarsia mode 2 and V-neck mode 2 in turn",
     [](TestPattern& p, int rows) {
         From(p, 0, rows, [](TestPattern& q, int r) {
             if (r % 2 == 0) {
                 Intarsia(q, r, kMode2, kTwoAreas);
             } else {
                 VNeck(q, r, kSidesTogether, 8, 11);
             }
         });
     }},
    {"intarsia mode 4 and V-neck mode 1 in turn",
     [](TestPattern& p, int rows) {
         From(p, 0, rows, [](TestPattern& q, int r) {
             if (r % 2 == 0) {
                 Intarsia(q, r, kMode4, kTwoAreas);
             } else {
                 VNeck(q, r, kSidesApart, 9, 10);
             }
         });
     }},
};

TEST_F(Backend2Walks, VNeckDesignsAgree) {
    prepare_ = [](CCompile2& e) { e.m_nVLen = kVLen; };
    for (const uint8_t type : {0, 5}) {
        SCOPED_TRACE(::testing::Message() << "controller type " << int(type));
        macType_ = type;
        ExpectWalksAgree(kVNeckDesigns, kRules);
    }
}

// Jacquard sides beside an opening (mode 3) of the knit type's colours and the backing,
// the yarn group 1 of DefineJacquardYarns; with extra carriers from bytes 67 and 68.
void JacquardVNeck(TestPattern& p, int row, uint8_t knitType, uint8_t backing, int first, int last,
                   uint8_t extra67 = 0, uint8_t extra68 = 0) {
    VNeck(p, row, kSidesApart, first, last, 0, extra67);
    uint8_t* opt = p.OptRow(row);
    opt[ZT_OPT::kKnitType] = knitType;
    opt[ZT_OPT::kStyle] = backing;
    opt[ZT_OPT::kYarnGroup] = 1;
    opt[ZT_OPT::kTflwFace] = kJacquardFace;
    opt[ZT_OPT::kWideGauze2] = extra68;
}

// Group 1: carriers 3, 5 and 7 on the left, 4, 6 and 8 on the right, each of the colour
// of its own number (the sides' colour line names the carriers).
void DefineJacquardYarns(CCompile2& e) {
    const uint8_t records[][4] = {{0, 3, 3, 0},  {1, 5, 5, 0},  {2, 7, 7, 0},
                                  {16, 4, 4, 0}, {17, 6, 6, 0}, {18, 8, 8, 0}};
    for (const auto& r : records) std::copy_n(r + 1, 3, e.m_YarnData + 3 * r[0]);
    e.m_nVLen = kVLen;
}

constexpr uint8_t kTwoColours = 21;
constexpr uint8_t kThreeColours = 31;

const Design kJacquardVNeckDesigns[] = {
    {"mode 3",
     [](TestPattern& p, int rows) {
         From(p, 0, rows,
              [](TestPattern& q, int r) { JacquardVNeck(q, r, kTwoColours, 2, 8, 11); });
     }},
    {"mode 3 between plain rows",
     [](TestPattern& p, int) { JacquardVNeck(p, 1, kTwoColours, 2, 8, 11); }},
    // Idle needles leave floats that backing type 1 tucks.
    {"mode 3, floats of backing 1",
     [](TestPattern& p, int rows) {
         From(p, 0, rows, [](TestPattern& q, int r) {
             JacquardVNeck(q, r, kTwoColours, 1, 8, 11);
             Fill(q, r, 1, 5, 0);
             Fill(q, r, 14, 18, 0);
         });
     }},
    {"mode 3, extra carriers",
     [](TestPattern& p, int rows) {
         From(p, 0, rows,
              [](TestPattern& q, int r) { JacquardVNeck(q, r, kTwoColours, 1, 8, 11, 9, 10); });
     }},
    {"mode 3, an extra carrier of the group",
     [](TestPattern& p, int rows) {
         From(p, 0, rows,
              [](TestPattern& q, int r) { JacquardVNeck(q, r, kTwoColours, 2, 8, 11, 5); });
     }},
    {"mode 3, three colours of the mesh backing",
     [](TestPattern& p, int rows) {
         From(p, 0, rows,
              [](TestPattern& q, int r) { JacquardVNeck(q, r, kThreeColours, 7, 8, 11); });
     }},
    {"mode 3, knit and transfer",
     [](TestPattern& p, int rows) {
         From(p, 0, rows, [](TestPattern& q, int r) {
             JacquardVNeck(q, r, kTwoColours, 1, 8, 11);
             KnitAndTransfer(q, r);
         });
     }},
    // The opening narrows below the V length: mode 3 rows, then mode 1 rows.
    {"modes 3 and 1",
     [](TestPattern& p, int rows) {
         From(p, 0, rows, [](TestPattern& q, int r) {
             JacquardVNeck(q, r, kTwoColours, 1, 8 + r / 2, 11 - r / 2);
         });
     }},
    // The backing counters go on after a V-neck row of one pass with a yarn group.
    {"V-neck mode 2 and mode 3 in turn",
     [](TestPattern& p, int rows) {
         From(p, 0, rows, [](TestPattern& q, int r) {
             if (r % 2 == 0) {
                 VNeck(q, r, kSidesTogether, 8, 11);
                 q.OptRow(r)[ZT_OPT::kYarnGroup] = 1;
             } else {
                 JacquardVNeck(q, r, kTwoColours, 1, 8, 11);
             }
         });
     }},
};

// Over the tuck modes (byte 1: front tucks; 2: back tucks with an extra row) with the
// jacquard tuck interval 2.
TEST_F(Backend2Walks, JacquardVNeckDesignsAgree) {
    const uint8_t tuckSafe = CCPL::m_nTflwTuckSafe;
    CCPL::m_nTflwTuckSafe = 2;
    for (const uint8_t tuckMode : {1, 2}) {
        for (const uint8_t type : {0, 5}) {
            SCOPED_TRACE(::testing::Message()
                         << "tuck mode " << int(tuckMode) << ", controller type " << int(type));
            prepare_ = [tuckMode](CCompile2& e) {
                DefineJacquardYarns(e);
                e.m_nTuckMode = tuckMode;
            };
            macType_ = type;
            ExpectWalksAgree(kJacquardVNeckDesigns, kRules);
        }
    }
    CCPL::m_nTflwTuckSafe = tuckSafe;
}

// With the carrier lock on, openings as wide as the V length: mode 1 walks from the
// right end whatever side its carriers stand at.
const Design kLockedVNeckDesigns[] = {
    {"mode 1",
     [](TestPattern& p, int rows) {
         From(p, 0, rows, [](TestPattern& q, int r) { VNeck(q, r, kSidesApart, 8, 11, 5, 6); });
     }},
    {"mode 2",
     [](TestPattern& p, int rows) {
         From(p, 0, rows, [](TestPattern& q, int r) { VNeck(q, r, kSidesTogether, 8, 11); });
     }},
};

TEST_F(Backend2Walks, VNeckDesignsWithTheCarrierLockAgree) {
    prepare_ = [](CCompile2& e) {
        e.m_nVLen = kVLen;
        e.m_nYarnLock = 1;
    };
    for (const uint8_t type : {0, 5}) {
        SCOPED_TRACE(::testing::Message() << "controller type " << int(type));
        macType_ = type;
        ExpectWalksAgree(kLockedVNeckDesigns, kRules);
    }
}

// Controller type 5 with the start section marked on the plain first row: the start
// board brings in the carriers of the rows after it.
template <class Make>
void AfterAStartSection(TestPattern& p, int rows, Make make) {
    p.OptRow(0)[ZT_OPT::kEndMark] = ZT_OPT::kMastEnd;
    From(p, 1, rows, make);
}

const Design kAfterAStartSectionDesigns[] = {
    {"intarsia mode 2",
     [](TestPattern& p, int rows) {
         AfterAStartSection(p, rows,
                            [](TestPattern& q, int r) { Intarsia(q, r, kMode2, kTwoAreas); });
     }},
    {"intarsia mode 4",
     [](TestPattern& p, int rows) {
         AfterAStartSection(p, rows,
                            [](TestPattern& q, int r) { Intarsia(q, r, kMode4, kTwoAreas); });
     }},
    {"V-neck mode 1",
     [](TestPattern& p, int rows) {
         AfterAStartSection(p, rows,
                            [](TestPattern& q, int r) { VNeck(q, r, kSidesApart, 9, 10, 5, 6); });
     }},
    {"V-neck mode 2",
     [](TestPattern& p, int rows) {
         AfterAStartSection(p, rows,
                            [](TestPattern& q, int r) { VNeck(q, r, kSidesTogether, 8, 11); });
     }},
};

TEST_F(Backend2Walks, IntarsiaAndVNeckAfterAStartSectionAgree) {
    macType_ = 5;
    prepare_ = [](CCompile2& e) { e.m_nVLen = kVLen; };
    ExpectWalksAgree(kAfterAStartSectionDesigns, kRules);
}

// Macro 1: front, back and front knitting on lines 0-2; macro 2: front knitting on
// lines 0 and 1. Every knitting needle of a union row holds the macro colour, so each
// line knits every carrier of the row.
void DefineMacros(CCompile2& e) {
    DefineMacroLine(e, 0, kMacroColour, 0, kFront);
    DefineMacroLine(e, 0, kMacroColour, 1, kBack);
    DefineMacroLine(e, 0, kMacroColour, 2, kFront);
    DefineMacroLine(e, 1, kMacroColour, 0, kFront);
    DefineMacroLine(e, 1, kMacroColour, 1, kFront);
    e.m_nVLen = kVLen;
}

void Union(TestPattern& p, int row, uint8_t macro) {
    for (int n = 0; n < kWidth; ++n) {
        if (p.Row(0, row)[n] != 0) p.Row(0, row)[n] = kMacroColour;
    }
    p.OptRow(row)[ZT_OPT::kMacro] = macro;
}

const Design kUnionDesigns[] = {
    {"intarsia mode 2",
     [](TestPattern& p, int) {
         Intarsia(p, 1, kMode2, kTwoAreas);
         Union(p, 1, 1);
     }},
    {"intarsia mode 2, two lines",
     [](TestPattern& p, int rows) {
         From(p, 0, rows, [](TestPattern& q, int r) {
             Intarsia(q, r, kMode2, {{0, 5, 3}, {6, 12, 4}, {13, 19, 5}});
             Union(q, r, 2);
         });
     }},
    {"intarsia mode 4",
     [](TestPattern& p, int) {
         Intarsia(p, 1, kMode4, {{0, 5, 3}, {6, 13, 4}, {14, 19, 3}});
         Union(p, 1, 1);
     }},
    {"intarsia mode 4, two lines",
     [](TestPattern& p, int rows) {
         From(p, 0, rows, [](TestPattern& q, int r) {
             Intarsia(q, r, kMode4, kTwoAreas);
             Union(q, r, 2);
         });
     }},
    {"V-neck mode 1",
     [](TestPattern& p, int) {
         VNeck(p, 1, kSidesApart, 9, 10, 5, 6);
         Union(p, 1, 1);
     }},
    {"V-neck mode 2",
     [](TestPattern& p, int) {
         VNeck(p, 1, kSidesTogether, 8, 11);
         Union(p, 1, 1);
     }},
    {"V-neck mode 2, two lines",
     [](TestPattern& p, int rows) {
         From(p, 0, rows, [](TestPattern& q, int r) {
             VNeck(q, r, kSidesTogether, 8, 11);
             Union(q, r, 2);
         });
     }},
};

TEST_F(Backend2Walks, UnionRowsOfIntarsiaAndVNeckAgree) {
    prepare_ = DefineMacros;
    for (const uint8_t type : {0, 5}) {
        SCOPED_TRACE(::testing::Message() << "controller type " << int(type));
        macType_ = type;
        ExpectWalksAgree(kUnionDesigns, kRules);
    }
}

}  // namespace area_walks_test
}  // namespace zt_test
