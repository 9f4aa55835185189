// The rows that back end 2 cannot compile, each named by the row that holds the
// structure.

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "platform/win/atomic_file.h"
#include "tests/support/act_step_tables.h"
#include "tests/support/no_warning_pause.h"
#include "tests/support/read_all.h"
#include "tests/support/temp_folder.h"
#include "tests/ulmo/model/test_pattern.h"
#include "ulmo/backend2/ccompile2.h"
#include "ulmo/model/status_codes.h"
#include "ulmo/model/zt_opt.h"
#include "ulmo/quor/compile_session.h"

namespace zt_test {
namespace refuse_test {

constexpr int kWidth = 10;
constexpr int kRows = 6;

// A refused run: the status names the source line of the row holding the structure,
// the run stops and the files of an earlier run stay as they were.
struct RefusedRun {
    std::string name;
    std::function<void(TestPattern&)> make;
    int held;  // 0-based row named by the status
    int32_t status = ZT_ST_KNIT_TYPE_ERROR;
    // The compile has macro modules: carrier colours then count as macro colours too.
    bool macroModules = false;
};

constexpr int kSrcLineOffset = 10;  // source lines differ from the rows they name
constexpr int16_t kVLen = 4;        // the V-neck openings below are this wide

// Row 2 as an intarsia row of the sub-mode (option byte 55) with the carrier line.
std::function<void(TestPattern&)> Intarsia(uint8_t mode, std::vector<uint8_t> carriers) {
    return [=](TestPattern& p) {
        p.OptRow(2)[ZT_OPT::kKnitType] = 81;
        p.OptRow(2)[ZT_OPT::kStyle] = mode;
        p.SetRow(1, 2, carriers);
    };
}

// Row 2 as a V-neck row of the style (option byte 55) and face (byte 57) whose carrier
// line's gaps are the openings; no knitting in them.
std::function<void(TestPattern&)> VNeck(uint8_t style, uint8_t face, std::vector<uint8_t> carriers,
                                        uint8_t knitType = 91) {
    return [=](TestPattern& p) {
        p.OptRow(2)[ZT_OPT::kKnitType] = knitType;
        p.OptRow(2)[ZT_OPT::kStyle] = style;
        p.OptRow(2)[ZT_OPT::kTflwFace] = face;
        p.SetRow(1, 2, carriers);
        for (size_t n = 0; n < carriers.size(); ++n) {
            if (carriers[n] == 0) p.Row(0, 2)[n] = 0;
        }
    };
}

// Row 2 as an intarsia row of knit type 71 with the carrier line.
std::function<void(TestPattern&)> Intarsia3(std::vector<uint8_t> carriers) {
    return [=](TestPattern& p) {
        p.OptRow(2)[ZT_OPT::kKnitType] = 71;
        p.SetRow(1, 2, carriers);
    };
}

void KnitsCarrier3(TestPattern& p) { p.OptRow(1)[ZT_OPT::kGauze1] = 3; }

std::function<void(TestPattern&)> Then(std::function<void(TestPattern&)> first,
                                       std::function<void(TestPattern&)> second) {
    return [=](TestPattern& p) {
        first(p);
        second(p);
    };
}

TEST(Backend2Refuse, ARefusedRowStopsTheRunAndLeavesTheOldFilesWhole) {
    NoWarningPause noPause;
    ScopedActStep scope(StandardActStep());
    zt::MessageRecorder recorder;
    CCompileSession session(&recorder);
    std::vector<tagSMALLPIC> modules(1);
    const auto type = [](int row, uint8_t t) { return [=](TestPattern& p) { p.OptRow(row)[ZT_OPT::kKnitType] = t; }; };
    const std::vector<RefusedRun> cases = {
        // Knit type 71 without a carrier line: the pair would leave its knitting out.
        {"intarsia 3 without areas", type(2, 71), 2},
        {"intarsia 3 carriers not at the left",
         Then(Intarsia3({3, 3, 3, 3, 3, 4, 4, 4, 4, 4}), KnitsCarrier3), 2, ZT_ST_YINTA_NOT_LEFT},
        // Sub-modes and carrier lines the pattern checks keep out of a compile: the row
        // would otherwise be called again and again without a step moving.
        {"intarsia sub-mode 3", Intarsia(3, {3, 3, 3, 3, 3, 4, 4, 4, 4, 4}), 2},
        {"intarsia 2, carrier 17", Intarsia(2, {3, 3, 3, 3, 3, 17, 17, 17, 17, 17}), 2},
        {"intarsia 4, carrier 17", Intarsia(1, {3, 3, 3, 3, 3, 17, 17, 17, 17, 17}), 2},
        // A V-neck row has two sides.
        {"V-neck 1, one side", VNeck(1, 0, {3, 3, 3, 3, 3, 3, 0, 0, 0, 0}), 2},
        {"V-neck 1, three sides", VNeck(1, 0, {3, 3, 0, 4, 4, 0, 0, 5, 5, 5}), 2},
        {"V-neck 2, three sides", VNeck(2, 0, {3, 0, 0, 0, 0, 4, 0, 5, 5, 5}), 2},
        // Jacquard sides beside a V-neck opening need a yarn group.
        {"V-neck 3, face 10", VNeck(1, 10, {3, 3, 3, 0, 0, 0, 0, 4, 4, 4}), 2},
        {"V-neck 3, face 11 on knit type 0", VNeck(1, 11, {3, 3, 3, 0, 0, 0, 0, 4, 4, 4}, 0), 2},
        // Row 1 knits carrier 3 over to the right; carrier 4 still stands at the left.
        {"intarsia carriers on both sides",
         Then(Intarsia(2, {3, 3, 3, 3, 3, 4, 4, 4, 4, 4}), KnitsCarrier3), 2,
         ZT_ST_YINTA_DRT_DIFFER},
        {"V-neck carriers on both sides",
         Then(VNeck(1, 0, {3, 3, 3, 0, 0, 0, 0, 4, 4, 4}), KnitsCarrier3), 2,
         ZT_ST_VNECK_DRT_DIFFER},
        // Four carriers leave too many back needles empty with backing type 2.
        {"jacquard backing refused",
         [](TestPattern& p) {
             for (int r : {3, 4}) {
                 p.SetRow(0, r, {161, 161, 162, 162, 163, 163, 164, 164, 161, 162});
                 p.OptRow(r)[ZT_OPT::kKnitType] = 59;
                 p.OptRow(r)[ZT_OPT::kStyle] = 2;
             }
         },
         3, ZT_ST_TFLW_BACK_EMPTY},
        // A jacquard run with a backing starts from a row that knits with a carrier.
        {"jacquard without a carrier before",
         [](TestPattern& p) {
             p.OptRow(2)[ZT_OPT::kGauze1] = 0;
             p.OptRow(3)[ZT_OPT::kKnitType] = 60;
             p.OptRow(3)[ZT_OPT::kStyle] = 1;
         },
         2, ZT_ST_NO_KNIT_BEFORE_PART_TFLW},
        // A bulge row of stitches without a carrier colour has no pass to knit them.
        {"bulge row without a carrier", type(2, 76), 2},
        // A complex row whose section of structure code 5 no pass knits.
        {"complex row",
         [](TestPattern& p) {
             p.SetRow(0, 2, std::vector<uint8_t>(kWidth, 163));
             p.SetRow(1, 2, std::vector<uint8_t>(kWidth, 5));
             p.OptRow(2)[ZT_OPT::kKnitType] = 77;
         },
         2},
        // A macro colour that no module defines.
        {"next macro row", [](TestPattern& p) { p.Row(0, 3)[1] = 130; }, 3, ZT_ST_CODE_UNDEFINED, true},
    };
    for (const RefusedRun& c : cases) {
        SCOPED_TRACE(c.name);
        TestPattern p(kWidth, kRows);
        for (int r = 0; r < kRows; ++r) {
            p.SetRow(0, r, std::vector<uint8_t>(kWidth, 1));
            p.OptRow(r)[ZT_OPT::kGauze1] = 1;
            ulmo::SetOptSrcLine(p.OptRow(r), static_cast<uint16_t>(r + 1 + kSrcLineOffset));
        }
        c.make(p);
        TempFolder folder;
        const std::string base = folder / "piece";
        const std::vector<uint8_t> oldDat = {1, 2, 3}, oldCon = {4, 5};
        ASSERT_TRUE(zt::WriteFileAtomic(base + ".dat", oldDat));
        ASSERT_TRUE(zt::WriteFileAtomic(base + ".con", oldCon));
        CCompile2 e;
        e.m_nWidth = kWidth;
        e.m_nHeight = static_cast<int16_t>(kRows);
        e.m_nSysCams = 2;
        e.m_nVLen = kVLen;
        if (c.macroModules) e.m_pMacroModule = &modules;
        recorder.sent.clear();
        uint8_t* planes[3] = {p.Plane(0), p.Plane(1), p.Plane(2)};
        EXPECT_EQ(e.Execute(planes, p.Opt(), kWidth, ZT_OPT::kSize, kRows, base), 0u);
        ASSERT_GE(recorder.sent.size(), 2u);
        const auto& refused = recorder.sent[recorder.sent.size() - 2];
        EXPECT_EQ(refused.msg, ZT_MSG_STATUS);
        EXPECT_EQ(static_cast<int32_t>(refused.wParam), c.status);
        EXPECT_EQ(static_cast<int32_t>(refused.lParam), c.held + 1 + kSrcLineOffset);
        EXPECT_EQ(static_cast<int32_t>(recorder.sent.back().wParam), ZT_ST_STOPPED);
        EXPECT_EQ(zt_test::ReadAll(base + ".dat"), oldDat);
        EXPECT_EQ(zt_test::ReadAll(base + ".con"), oldCon);
        EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder.Path()),
                                std::filesystem::directory_iterator()),
                  2);
    }
}

}  // namespace refuse_test
}  // namespace zt_test
