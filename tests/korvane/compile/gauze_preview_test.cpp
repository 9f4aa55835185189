// The carrier-direction preview: its result for every way it can end, what it hands
// to the library, and the direction marks it leaves in the compile rows.

#include "korvane/compile/gauze_preview.h"

#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include "korvane/compile/library_settings.h"
#include "korvane/document/act_step_tables.h"
#include "korvane/document/korvane_doc.h"
#include "ulmo/model/ccpl.h"
#include "ulmo/model/zt_opt.h"
#include "ulmo/quor/quor.h"

namespace korvane {
namespace gauze_preview_test {

constexpr int kWidth = 8;
constexpr int kRows = 4;
constexpr uint32_t kKind1 = 1u << kMachineKindShift;
constexpr uint32_t kKind2 = 2u << kMachineKindShift;

// A design of four plain rows knitted with carrier 1 over needles 2-6, on a
// one-system machine, with the main frame up. The library's process-wide state that
// the preview leaves behind (the action-step table and the RDF switch) is saved and
// put back.
class GauzePreviewTest : public ::testing::Test {
public:
    GauzePreviewTest() {
        std::memcpy(savedActStep_, CCPL::m_bActStep, sizeof savedActStep_);
        savedRdf_ = CCPL::m_bRDF;

        doc_.CreateCanvas(kWidth, kRows);
        doc_.SetMachineFlags(kKind1);
        for (int r = 0; r < kRows; ++r) {
            std::memset(Row0(r) + 1, 1, 5);
            Opt(r)[ZT_OPT::kGauze1] = 1;
        }
        for (int p = 0; p < 3; ++p) planes_[p] = doc_.GetPlane(p);
    }
    ~GauzePreviewTest() override {
        std::memcpy(CCPL::m_bActStep, savedActStep_, sizeof savedActStep_);
        CCPL::m_bRDF = savedRdf_;
    }

    uint8_t* Row0(int r) { return doc_.GetPlane(0) + r * doc_.GetRowStride(); }
    uint8_t* Opt(int r) { return rows_.data() + r * ZT_OPT::kSize; }

    int Preview(int n = kRows, tagGAUZEINFO* plans = nullptr) {
        return MakeGauzeInfo(doc_, MakeLibrarySettings(doc_, false), mainFrame_, planes_, kWidth,
                             rows_.data(), ZT_OPT::kSize, n, plans);
    }

    std::vector<int> Directions() {
        std::vector<int> drt;
        for (int r = 0; r < kRows; ++r) drt.push_back(Opt(r)[ZT_OPT::kGauzeDrt]);
        return drt;
    }

    // Yarn group 1 as a two-colour jacquard group: colours 1 and 2 on carriers 1 and 2.
    void FillYarnGroup1() {
        uint8_t* g = doc_.YarnTable().data();
        g[0] = 1, g[1] = 1;
        g[3] = 2, g[4] = 2;
    }

    bool mainFrame_ = true;
    CKorvaneDoc doc_;
    uint8_t* planes_[3] = {};
    std::vector<uint8_t> rows_ = std::vector<uint8_t>(kRows * ZT_OPT::kSize, 0);

private:
    uint8_t savedActStep_[256][5];
    uint8_t savedRdf_;
};

TEST_F(GauzePreviewTest, PlainRowsAlternateFromTheStartSide) {
    EXPECT_EQ(Preview(), kGauzePreviewDone);
    EXPECT_EQ(Directions(), (std::vector<int>{1, 2, 1, 2}));
}

TEST_F(GauzePreviewTest, CarrierStartingRightRunsLeftFirst) {
    doc_.GauzeStartSides()[0] = 1;
    EXPECT_EQ(Preview(), kGauzePreviewDone);
    EXPECT_EQ(Directions(), (std::vector<int>{2, 1, 2, 1}));
}

TEST_F(GauzePreviewTest, FillsOneCarrierPlanPerRow) {
    std::vector<tagGAUZEINFO> plans(kRows);
    ASSERT_EQ(Preview(kRows, plans.data()), kGauzePreviewDone);
    for (int r = 0; r < kRows; ++r) {
        EXPECT_EQ(plans[r].wGauzeMask, 1) << "row " << r + 1;
        EXPECT_EQ(plans[r].bDrt, r % 2 == 0 ? 1 : 2) << "row " << r + 1;
        EXPECT_EQ(plans[r].nLeftStart, 2) << "row " << r + 1;
        EXPECT_EQ(plans[r].nRghtEnd, 6) << "row " << r + 1;
    }
}

// Each way the preview can stop, from the fixture's design with one change.
struct FailureCase {
    const char* name;
    std::function<void(GauzePreviewTest&)> change;
    int rows;
    int result;
};

void PrintTo(const FailureCase& c, std::ostream* os) { *os << c.name; }

class GauzePreviewFailure : public GauzePreviewTest,
                            public ::testing::WithParamInterface<FailureCase> {};

const FailureCase kFailures[] = {
    {"NoMainFrame", [](GauzePreviewTest& t) { t.mainFrame_ = false; }, kRows,
     kGauzePreviewNoMainFrame},
    {"NoRows", [](GauzePreviewTest&) {}, 0, kGauzePreviewNoRows},
    {"EmptyPattern",
     [](GauzePreviewTest& t) {
         for (int r = 0; r < kRows; ++r) std::memset(t.Row0(r), 0, kWidth);
     },
     kRows, kGauzePreviewEmptyPattern},
    {"UnknownKnitType", [](GauzePreviewTest& t) { t.Opt(1)[ZT_OPT::kKnitType] = 250; },
     kRows, kGauzePreviewCtrlFault},
    {"IntasiaNeedleWithoutCarrier",
     [](GauzePreviewTest& t) {
         t.Opt(1)[ZT_OPT::kKnitType] = ZtKnit::kIntasia;
         t.Opt(1)[ZT_OPT::kStyle] = 2;  // carriers from the empty carrier line
     },
     kRows, kGauzePreviewYintaFault},
    {"JacquardGroupNotInYarnTable",
     [](GauzePreviewTest& t) {
         t.Opt(1)[ZT_OPT::kKnitType] = 21;
         t.Opt(1)[ZT_OPT::kStyle] = 1;
         t.Opt(1)[ZT_OPT::kYarnGroup] = 1;
     },
     kRows, kGauzePreviewYarnGroupFault},
    {"SystemTwoCarrierOnOneSystem", [](GauzePreviewTest& t) { t.Opt(2)[ZT_OPT::kGauze2] = 2; },
     kRows, kGauzePreviewSystem2Carrier},
    {"PlainRowWithoutCarrier", [](GauzePreviewTest& t) { t.Opt(1)[ZT_OPT::kGauze1] = 0; },
     kRows, kGauzePreviewNormalYarnFault},
    {"PlannerRefusesMissingPlane", [](GauzePreviewTest& t) { t.planes_[2] = nullptr; },
     kRows, kGauzePreviewNotPlanned},
};

TEST_P(GauzePreviewFailure, StopsWithItsResult) {
    const FailureCase& c = GetParam();
    c.change(*this);
    EXPECT_EQ(Preview(c.rows), c.result);
}

INSTANTIATE_TEST_SUITE_P(Results, GauzePreviewFailure, ::testing::ValuesIn(kFailures),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(GauzePreviewTest, JacquardRowPassesWithTheDocumentsYarnGroup) {
    Opt(1)[ZT_OPT::kKnitType] = 21;
    Opt(1)[ZT_OPT::kStyle] = 1;
    Opt(1)[ZT_OPT::kYarnGroup] = 1;
    FillYarnGroup1();
    EXPECT_EQ(Preview(), kGauzePreviewDone);
}

// The program's RDF-off table gets its five fixed records back before any check,
// also when the preview then stops for want of rows.
TEST_F(GauzePreviewTest, FixesTheFiveRecordsFirst) {
    ActStepTable& table = StandardActStepTable();
    uint8_t saved[256][5];
    std::memcpy(saved, table, sizeof saved);
    std::memset(table[31], 0, 5);
    std::memset(table[116], 0, 5);
    EXPECT_EQ(Preview(0), kGauzePreviewNoRows);
    EXPECT_EQ(std::memcmp(table, saved, sizeof saved), 0);
    std::memcpy(table, saved, sizeof saved);
}

// With the RDF option on the library still gets the RDF-off table and the switch off.
TEST_F(GauzePreviewTest, HandsTheRdfOffTableEvenWithRdfOn) {
    doc_.SetMachineFlags(kKind1 | kOptRdf);
    std::memcpy(CCPL::m_bActStep, RdfActStepTable(), sizeof CCPL::m_bActStep);
    CCPL::m_bRDF = 1;
    ASSERT_EQ(Preview(), kGauzePreviewDone);
    EXPECT_EQ(std::memcmp(CCPL::m_bActStep, StandardActStepTable(), sizeof CCPL::m_bActStep), 0);
    EXPECT_EQ(CCPL::m_bRDF, 0);
}

// Rows 1-3 normal jacquard of carrier 1 (code 161) and carrier 5 (165), row 2 showing
// carrier 1 alone, then a plain row of carrier 5. Paired with carrier 1, carrier 5
// moves with the block in row 2 and comes to row 4 from the right; unpaired, it knits
// row 4 from the left.
TEST_F(GauzePreviewTest, PlansWithTheDocumentsCarrierPairs) {
    const uint8_t both[kWidth] = {8, 8, 8, 161, 8, 8, 8, 165};
    const uint8_t one[kWidth] = {161, 8, 8, 8, 8, 8, 8, 8};
    for (int r = 0; r < 3; ++r) {
        std::memcpy(Row0(r), r == 1 ? one : both, kWidth);
        Opt(r)[ZT_OPT::kKnitType] = ZtKnit::kTflwAll;
        Opt(r)[ZT_OPT::kGauze1] = 0;
    }
    Opt(3)[ZT_OPT::kGauze1] = 5;
    struct Case {
        uint8_t partner;
        std::vector<int> directions;
    };
    for (const Case& c : {Case{5, {1, 2, 1, 1}}, Case{0, {1, 2, 1, 2}}}) {
        doc_.GauzePairTable()[0] = c.partner;
        doc_.GauzePairTable()[4] = c.partner != 0 ? 1 : 0;
        for (int r = 0; r < kRows; ++r) Opt(r)[ZT_OPT::kGauzeDrt] = 0;
        ASSERT_EQ(Preview(), kGauzePreviewDone) << int(c.partner);
        EXPECT_EQ(Directions(), c.directions) << int(c.partner);
    }
}

// A two-system machine with cam lock is planned as a one-system machine without
// carrier lock; the one-system carrier rule still goes by the option word's kind.
struct LockCase {
    const char* name;
    uint32_t flags;
    uint8_t gauze1;
    uint8_t gauze2;
    bool normalYarnFault;
};

void PrintTo(const LockCase& c, std::ostream* os) { *os << c.name; }

class GauzePreviewLock : public GauzePreviewTest, public ::testing::WithParamInterface<LockCase> {};

const LockCase kLocks[] = {
    // The carrier lock lets a plain row knit with the system-2 carrier alone ...
    {"CarrierLockAllowsSecondCarrierAlone", kKind2 | kOptGauzeLock, 0, 2, false},
    // ... but not once cam lock (either bit) makes the machine one-system.
    {"CamLockBit16DropsCarrierLock", kKind2 | kOptGauzeLock | kOptSingleLock0, 0, 2, true},
    {"CamLockBit19DropsCarrierLock", kKind2 | kOptGauzeLock | kOptSingleLock3, 0, 2, true},
    {"NoCarrierLockOnTwoSystems", kKind2, 0, 2, true},
};

TEST_P(GauzePreviewLock, CarrierLockFollowsTheKindAfterCamLock) {
    const LockCase& c = GetParam();
    doc_.SetMachineFlags(c.flags);
    for (int r = 0; r < kRows; ++r) {
        Opt(r)[ZT_OPT::kGauze1] = c.gauze1;
        Opt(r)[ZT_OPT::kGauze2] = c.gauze2;
    }
    const int result = Preview();
    if (c.normalYarnFault) {
        EXPECT_EQ(result, kGauzePreviewNormalYarnFault);
    } else {
        EXPECT_NE(result, kGauzePreviewNormalYarnFault);
        EXPECT_NE(result, kGauzePreviewSystem2Carrier);
    }
}

INSTANTIATE_TEST_SUITE_P(Locks, GauzePreviewLock, ::testing::ValuesIn(kLocks),
                         [](const auto& info) { return std::string(info.param.name); });

// Machines of two and three systems are planned by their own back end, row by row as
// on one system.
TEST_F(GauzePreviewTest, SeveralSystemMachinesArePlanned) {
    for (const uint32_t kind : {2u, 3u}) {
        SCOPED_TRACE(kind);
        doc_.SetMachineFlags(kind << kMachineKindShift);
        for (int r = 0; r < kRows; ++r) Opt(r)[ZT_OPT::kGauzeDrt] = 0;
        EXPECT_EQ(Preview(), kGauzePreviewDone);
        EXPECT_EQ(Directions(), (std::vector<int>{1, 2, 1, 2}));
    }
}

TEST_F(GauzePreviewTest, CamLockedTwoSystemMachineIsPlannedAsOneSystem) {
    doc_.SetMachineFlags(kKind2 | kOptSingleLock0);
    Opt(2)[ZT_OPT::kGauze2] = 2;  // refused only when the option word says one system
    EXPECT_EQ(Preview(), kGauzePreviewDone);
    for (int drt : Directions()) EXPECT_NE(drt, 0);
}

}  // namespace gauze_preview_test
}  // namespace korvane
