// The two walks of back end 2 agree: the control records name the machine rows the
// needle file holds, the counts the run reports are the files' counts, and every
// design row is named by a record.

#include <functional>
#include <map>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "tests/ulmo/backend2/walks_fixture.h"
#include "ulmo/model/status_codes.h"
#include "ulmo/model/zt_opt.h"

namespace zt_test {
namespace backend2_walks_agree_test {

// Designs of one carrier whose rows each take a pass of their own: every record
// names its row's machine row, and the line table names each row's record.
struct OwnPasses {
    const char* name;
    int height;
    uint8_t rule, systems;
};

TEST_F(Backend2Walks, EachRowGetsTheRecordOfItsOwnPass) {
    const OwnPasses cases[] = {
        // Rows 1 and 3 knit leftwards in system 2; row 2's rule turns the pass before
        // it, and the closing record keeps system 2's knitting.
        {"rule 2 on three systems", 4, 2, 3},
        // Each turn to the right under rule 1 starts the new pass on system 2; that
        // empty pass, left open at the end, must not be closed into a pass.
        {"rule 1", 2, 1, 2},
    };
    for (const OwnPasses& k : cases) {
        SCOPED_TRACE(k.name);
        TestPattern p(kWidth, kCanvas);
        Plain(p, k.height, k.rule);
        const Compiled c = Compile(p, k.height, k.systems);
        ASSERT_EQ(c.result & 1u, 1u);
        EXPECT_EQ(c.DatRows(), k.height);
        ASSERT_EQ(c.Records(), k.height);
        std::vector<uint16_t> own(static_cast<size_t>(k.height) + 1, 0);
        for (int r = 0; r < k.height; ++r) {
            EXPECT_EQ(c.Named(r), std::set<int>{r + 1}) << "record " << r + 1;
            own[static_cast<size_t>(r)] = static_cast<uint16_t>(r + 1);
        }
        EXPECT_EQ(std::vector<uint16_t>(c.lines.begin(), c.lines.begin() + k.height + 1), own);
    }
}

constexpr uint8_t kPleatHead = 102;  // a left-moving pleat: 2n of these, then n of 101
constexpr uint8_t kPleatTail = 101;

// A pleat of n needles on `row` from needle `from` on, marked in the row's record.
void Pleat(TestPattern& p, int row, int n, int from = 4) {
    Fill(p, row, from, from + 2 * n - 1, kPleatHead);
    Fill(p, row, from + 2 * n, from + 3 * n - 1, kPleatTail);
    p.OptRow(row)[ZT_OPT::kCancelKnit] = 3;
}

TEST_F(Backend2Walks, APleatOfTheNextRowIsExpandedBeforeTheRowsAreLinked) {
    TestPattern p(kWidth, kCanvas);
    Plain(p, 2, 11);  // every pass on system 1
    Pleat(p, 1, 2);
    const Compiled c = Compile(p, 2, 2);
    ASSERT_EQ(c.result & 1u, 1u) << ::testing::PrintToString(c.messages);
    EXPECT_EQ(c.DatRows(), 6);  // the two rows and the pleat's n + 2 rows
    EXPECT_EQ(c.Reported(109), 6);
    EXPECT_EQ(p.OptRow(1)[ZT_OPT::kCancelKnit], 0);
    EXPECT_EQ(p.OptRow(5)[ZT_OPT::kEndMark], 1);  // the end row moved down
    std::set<int> named;
    for (int k = 0; k < c.Records(); ++k) named.merge(c.Named(k));
    EXPECT_EQ(named, (std::set<int>{1, 2, 3, 4, 5, 6}));
}

struct PleatStop {
    const char* name;
    int height, row, n;  // a pleat of n needles on row of a design of height rows
    bool valid;          // false: one head too many
    std::pair<int32_t, int32_t> status;
};

TEST_F(Backend2Walks, APleatThatCannotBeExpandedStopsTheRun) {
    const PleatStop cases[] = {
        {"invalid blocks", 2, 1, 2, false, {ZT_ST_PLEAT_ERROR, 2}},
        {"past the canvas", 10, 9, 5, true, {ZT_ST_BEYOND_HEIGHT, 0}},
    };
    for (const PleatStop& k : cases) {
        SCOPED_TRACE(k.name);
        TestPattern p(kWidth, kCanvas);
        Plain(p, k.height, 0);
        Pleat(p, k.row, k.n);
        if (!k.valid) p.Row(0, k.row)[4 + 3 * k.n] = kPleatTail;
        const Compiled c = Compile(p, k.height, 2);
        EXPECT_EQ(c.result, 0u);
        ASSERT_GE(c.messages.size(), 2u);
        EXPECT_EQ(c.messages[c.messages.size() - 2], k.status);
        EXPECT_EQ(c.messages.back(), std::make_pair(ZT_ST_STOPPED, 0));
        EXPECT_FALSE(c.filesLeft);
    }
}

constexpr uint8_t kKnitThenToBack = 20;  // knit front, then transfer to the back
constexpr uint8_t kToBack = 100;         // transfer front to back
constexpr uint8_t kToFront = 110;        // transfer back to front
constexpr uint8_t kKnitRackTran = 88;    // knit front, rack a, transfer back to front
constexpr uint8_t kKnitRack = 31;        // knit front, rack a
constexpr uint8_t kCableLeft = 28;       // knit front, to the back, cross one way
constexpr uint8_t kCableRight = 29;      // the same, crossing the other way

// Transfers to the back on the left half of even rows, knitting there on the back
// in odd rows, so that rows hand transfers over and links move loops.
void Transfers(TestPattern& p, int rows) {
    for (int r = 0; r < rows; ++r) {
        Fill(p, r, 0, 9, r % 2 == 0 ? kKnitThenToBack : kBack);
        if (r % 2 == 1 && r + 1 < rows) Fill(p, r, 0, 3, kToFront);
    }
}

const Design kDesigns[] = {
    {"plain", [](TestPattern&, int) {}},
    {"front and back",
     [](TestPattern& p, int rows) {
         for (int r = 1; r < rows; r += 2) Fill(p, r, 0, kWidth - 1, kBack);
     }},
    {"transfers", Transfers},
    {"transfer rows",
     [](TestPattern& p, int rows) {
         for (int r = 0; r < rows; ++r) Fill(p, r, 4, 7, r % 2 == 0 ? kToBack : kToFront);
     }},
    {"racking",
     [](TestPattern& p, int rows) {
         for (int r = 0; r < rows; ++r) Fill(p, r, 5, 12, r % 2 == 0 ? kKnitRackTran : kKnitRack);
     }},
    {"cables",
     [](TestPattern& p, int rows) {
         for (int r = 0; r < rows; r += 2) {
             Fill(p, r, 6, 7, kCableLeft);
             Fill(p, r, 8, 9, kCableRight);
         }
     }},
    {"separate transfer",
     [](TestPattern& p, int rows) {
         Transfers(p, rows);
         for (int r = 0; r < rows; ++r) p.OptRow(r)[ZT_OPT::kSeparateTran] = 1;
     }},
    {"alternating transfer",
     [](TestPattern& p, int rows) {
         Transfers(p, rows);
         for (int r = 0; r < rows; ++r) p.OptRow(r)[ZT_OPT::kSeparateTran] = 11;
     }},
    {"cancel knitting",
     [](TestPattern& p, int rows) {
         Transfers(p, rows);
         p.OptRow(0)[ZT_OPT::kCancelKnit] = 1;
         p.OptRow(rows - 1)[ZT_OPT::kCancelKnit] = 1;
     }},
    {"pleat", [](TestPattern& p, int) { Pleat(p, 1, 2); }},
    {"two carriers",
     [](TestPattern& p, int rows) {
         for (int r = 1; r < rows; r += 2) p.OptRow(r)[ZT_OPT::kGauze1] = 2;
     }},
    {"pass marks",
     [](TestPattern& p, int rows) {
         p.OptRow(1)[ZT_OPT::kConMark] = 1;          // a new pass
         p.OptRow(rows - 1)[ZT_OPT::kEmptyRow] = 1;  // two empty systems
     }},
    {"unlinked front and back",
     [](TestPattern& p, int rows) {
         for (int r = 0; r < rows; ++r) {
             if (r % 2 == 1) Fill(p, r, 0, kWidth - 1, kBack);
             p.OptRow(r)[ZT_OPT::kNoLink] = 1;
         }
     }},
};

TEST_F(Backend2Walks, AgreeOverSmallDesigns) { ExpectWalksAgree(kDesigns); }

// A design of plain rows and links is walked once for both files, with the files and
// messages of the two walks, under the controller types of both record forms. A pleat,
// which the needle walk expands as it goes, and cables are left to the two walks.
TEST_F(Backend2Walks, TheOneWalkGivesTheFilesAndMessagesOfTheTwo) {
    for (const uint8_t type : {0, 3}) {
        macType_ = type;
        const std::map<std::string, int> once = ExpectOneWalkAsTwo(kDesigns);
        for (const auto& [name, compiles] : once) {
            const bool twoWalks = name == std::string("pleat") || name == std::string("cables");
            if (twoWalks) {
                EXPECT_EQ(compiles, 0) << name << ", controller type " << int(type);
            } else {
                EXPECT_GT(compiles, 0) << name << ", controller type " << int(type);
            }
        }
    }
}

// Economiser loops start and end with the records that hold their rows, whichever walk
// made the records: passes that start on system 2 leave system 1 to the rows of the
// pass, never to the rows where another walk ended. A design the one walk starts and
// cannot finish (a loop the control records refuse, a row without a carrier) is left as
// it found it: the two walks stop with their own messages.
const Design kLoopsAndStops[] = {
    {"economiser loop",
     [](TestPattern& p, int rows) {
         Transfers(p, rows);
         for (int r = rows / 2; r < rows; ++r) p.OptRow(r)[ZT_OPT::kEconomy1] = 255;
     }},
    {"economiser loop of one row",
     [](TestPattern& p, int rows) {
         Transfers(p, rows);
         p.OptRow(1)[ZT_OPT::kEconomy1] = 255;
     }},
    {"no carrier on the last row",
     [](TestPattern& p, int rows) { p.OptRow(rows - 1)[ZT_OPT::kGauze1] = 0; }},
    {"economiser loop, no carrier on the last row",
     [](TestPattern& p, int rows) {
         Transfers(p, rows);
         for (int r = 1; r < rows; ++r) p.OptRow(r)[ZT_OPT::kEconomy1] = 255;
         p.OptRow(rows - 1)[ZT_OPT::kGauze1] = 0;
     }},
};

TEST_F(Backend2Walks, LoopsAndStopsOfTheOneWalkAreThoseOfTheTwo) {
    constexpr int kCompiles = 7 * 2 * 2;  // direction rules, systems, empty systems
    const std::map<std::string, int> once = ExpectOneWalkAsTwo(kLoopsAndStops);
    EXPECT_GT(once.at("economiser loop"), 0);
    // The control records refuse the loop of one pass under some rules only.
    EXPECT_GT(once.at("economiser loop of one row"), 0);
    EXPECT_LT(once.at("economiser loop of one row"), kCompiles);
    EXPECT_EQ(once.at("no carrier on the last row"), 0);
    EXPECT_EQ(once.at("economiser loop, no carrier on the last row"), 0);
}

}  // namespace backend2_walks_agree_test
}  // namespace zt_test
