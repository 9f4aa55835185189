// The two walks of back end 2 agree: the control records name the machine rows the
// needle file holds, the counts the run reports are the files' counts, and every
// design row is named by a record.

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "libs/machine_records/control_records.h"
#include "platform/win/atomic_file.h"
#include "platform/win/byte_order.h"
#include "platform/win/messages.h"
#include "tests/support/act_step_tables.h"
#include "tests/support/no_warning_pause.h"
#include "tests/support/temp_folder.h"
#include "tests/ulmo/model/test_pattern.h"
#include "ulmo/backend2/ccompile2.h"
#include "ulmo/model/status_codes.h"
#include "ulmo/model/zt_opt.h"
#include "ulmo/quor/compile_session.h"

namespace zt_test {
namespace {

namespace fs = std::filesystem;

constexpr int kWidth = 20;
constexpr int kCanvas = 16;  // room for the rows a pleat inserts
constexpr uint8_t kFront = 1;  // standard codes: front and back knitting
constexpr uint8_t kBack = 2;

// One compile of a design of `height` rows on a fresh engine and folder.
struct Compiled {
    tagUlmoRetMask result = 0;
    std::vector<std::pair<int32_t, int32_t>> messages;  // status code or +109/+110, value
    std::vector<uint8_t> dat, con;
    std::vector<uint16_t> lines;  // the line table, one entry per canvas row
    bool filesLeft = false;       // anything in the output folder

    int Reported(int32_t kind) const {
        const auto it = std::find_if(messages.begin(), messages.end(),
                                     [&](const auto& m) { return m.first == kind; });
        return it == messages.end() ? -1 : it->second;
    }
    int DatRows() const { return dat.size() < 4 ? 0 : zt::GetU16LE(dat.data() + 2); }
    int Records() const {
        return con.size() < kCntFileHead ? 0 : static_cast<int>((con.size() - kCntFileHead) / kCntLineSize);
    }
    // The .dat lines that record k (0-based) names, one per bed of each system.
    std::set<int> Named(int k) const {
        std::set<int> out;
        const uint8_t* rec = con.data() + kCntFileHead + static_cast<size_t>(k) * kCntLineSize;
        for (int block = 0; block < 8; ++block) {
            if (const int line = zt::GetU16LE(rec + block * 10)) out.insert(line);
        }
        return out;
    }
};

class Backend2Walks : public ::testing::Test {
protected:
    Backend2Walks() : scope_(StandardActStep()) {}

    // Compiles pattern rows 0..height-1 on a two- or three-system machine of
    // controller type 0.
    Compiled Compile(TestPattern& pattern, int height, uint8_t systems) {
        for (int r = 0; r < kCanvas; ++r) {
            ulmo::SetOptSrcLine(pattern.OptRow(r), static_cast<uint16_t>(r + 1));
        }
        Compiled out;
        out.lines.assign(kCanvas, 0);
        CCompile2 e;
        e.m_nWidth = kWidth;
        e.m_nHeight = static_cast<int16_t>(height);
        e.m_nSysCams = systems;
        e.m_nMacType = 0;
        e.m_pLinePair = out.lines.data();
        e.m_nLinePairs = kCanvas;
        TempFolder folder;
        const std::string base = folder / "piece";
        recorder_.sent.clear();
        uint8_t* planes[3] = {pattern.Plane(0), pattern.Plane(1), pattern.Plane(2)};
        out.result = e.Execute(planes, pattern.Opt(), kWidth, ZT_OPT::kSize, kCanvas, base);
        for (const auto& m : recorder_.sent) {
            if (m.msg == ZT_MSG_STATUS) {
                out.messages.emplace_back(static_cast<int32_t>(m.wParam), static_cast<int32_t>(m.lParam));
            } else {
                out.messages.emplace_back(static_cast<int32_t>(m.msg - zt::WM_USER),
                                          static_cast<int32_t>(m.lParam));
            }
        }
        out.dat = zt::ReadWholeFile(base + ".dat").value_or(std::vector<uint8_t>{});
        out.con = zt::ReadWholeFile(base + ".con").value_or(std::vector<uint8_t>{});
        out.filesLeft = fs::directory_iterator(folder.Path()) != fs::directory_iterator();
        return out;
    }

    NoWarningPause noPause_;
    ScopedActStep scope_;
    zt::MessageRecorder recorder_;
    CCompileSession session_{&recorder_};
};

void Fill(TestPattern& p, int row, int from, int to, uint8_t code) {
    for (int n = from; n <= to; ++n) p.Row(0, row)[n] = code;
}

// Front knitting over the rows with carrier 1 and the direction rule.
void Plain(TestPattern& p, int rows, uint8_t rule) {
    for (int r = 0; r < rows; ++r) {
        Fill(p, r, 0, kWidth - 1, kFront);
        p.OptRow(r)[ZT_OPT::kGauze1] = 1;
        p.OptRow(r)[ZT_OPT::kSystemSelect] = rule;
    }
}

TEST_F(Backend2Walks, RuleTwoOnThreeSystemsKeepsTheSecondSystemInItsPass) {
    // Row 1 knits leftwards in system 2; row 2's rule turns the pass before it. The
    // closing record keeps system 2's knitting.
    TestPattern p(kWidth, kCanvas);
    Plain(p, 3, 2);
    const Compiled c = Compile(p, 3, 3);
    ASSERT_EQ(c.result & 1u, 1u);
    EXPECT_EQ(c.DatRows(), 3);
    ASSERT_EQ(c.Records(), 4);  // the last one brings the carriage back
    EXPECT_EQ(c.Named(0), std::set<int>{1});
    EXPECT_EQ(c.Named(1), std::set<int>{2});
    EXPECT_EQ(c.Named(2), std::set<int>{3});
    EXPECT_EQ(c.Named(3), std::set<int>{});
    EXPECT_EQ(std::vector<uint16_t>(c.lines.begin(), c.lines.begin() + 4),
              (std::vector<uint16_t>{1, 2, 3, 0}));
}

TEST_F(Backend2Walks, RowsPastTheDesignsEndDoNotTurnItsLastPass) {
    // The canvas row after the design holds rule 1, which would turn the last pass
    // and leave the carriage on the right.
    TestPattern p(kWidth, kCanvas);
    Plain(p, 3, 0);
    p.OptRow(2)[ZT_OPT::kSystemSelect] = 1;
    const Compiled c = Compile(p, 2, 2);
    ASSERT_EQ(c.result & 1u, 1u);
    EXPECT_EQ(c.DatRows(), 2);
    ASSERT_EQ(c.Records(), 2);
    EXPECT_EQ(c.Named(0), std::set<int>{1});
    EXPECT_EQ(c.Named(1), std::set<int>{2});
    EXPECT_EQ(std::vector<uint16_t>(c.lines.begin(), c.lines.begin() + 2), (std::vector<uint16_t>{1, 2}));
}

}  // namespace
}  // namespace zt_test
