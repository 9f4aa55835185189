// The carrier warnings of a compile run name, per carrier, the row that left it away from
// home or in work, in both back ends.

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "platform/win/messages.h"
#include "tests/support/act_step_tables.h"
#include "tests/support/no_warning_pause.h"
#include "tests/support/temp_folder.h"
#include "tests/ulmo/compile_messages.h"
#include "tests/ulmo/model/test_pattern.h"
#include "ulmo/backend1/ccompile1.h"
#include "ulmo/backend2/ccompile2.h"
#include "ulmo/engine/end_side_row.h"
#include "ulmo/model/status_codes.h"
#include "ulmo/model/zt_opt.h"
#include "ulmo/quor/compile_session.h"

namespace zt_test {
namespace carrier_warning_rows_test {

constexpr uint8_t kFrontKnit = 1;
constexpr int kWidth = 20;
constexpr int kRows = 4;

// Carrier n (1-16) over the row value of a carrier warning.
constexpr int32_t Carrier(int n, int32_t row) { return row | n << 24; }

// Back end 1 on a one-system machine, back end 2 on a two-system one.
enum class BackEnd { One, Two };

class CarrierWarningRows : public ::testing::TestWithParam<BackEnd> {
protected:
    CarrierWarningRows() : scope_(StandardActStep()), pattern(kWidth, kRows), lines(kRows, 0) {
        one.m_nSysCams = 1;
        two.m_nSysCams = 2;
        two.m_pLinePair = lines.data();
        two.m_nLinePairs = kRows;
        for (CCompile* e : {static_cast<CCompile*>(&one), static_cast<CCompile*>(&two)}) {
            e->m_nWidth = kWidth;
            e->m_nMacType = 0;
        }
        engine = GetParam() == BackEnd::One ? static_cast<CCompile*>(&one) : &two;
    }

    // Front knitting over every needle, one row per carrier given, its source row the
    // row's number.
    void Design(const std::vector<uint8_t>& carriers) {
        engine->m_nHeight = static_cast<int16_t>(carriers.size());
        for (int r = 0; r < static_cast<int>(carriers.size()); ++r) {
            pattern.SetRow(0, r, std::vector<uint8_t>(kWidth, kFrontKnit));
            pattern.OptRow(r)[ZT_OPT::kGauze1] = carriers[static_cast<size_t>(r)];
            ulmo::SetOptSrcLine(pattern.OptRow(r), static_cast<uint16_t>(r + 1));
        }
    }

    tagUlmoRetMask Run() {
        uint8_t* planes[3] = {pattern.Plane(0), pattern.Plane(1), pattern.Plane(2)};
        const std::string base = folder / "piece";
        return GetParam() == BackEnd::One ? one.Execute(planes, pattern.Opt(), kWidth, ZT_OPT::kSize, kRows, base)
                                          : two.Execute(planes, pattern.Opt(), kWidth, ZT_OPT::kSize, kRows, base);
    }

    // The values of every status `code` sent, in order.
    std::vector<int32_t> Values(int32_t code) const {
        std::vector<int32_t> values;
        for (const auto& [kind, value] : ulmo_test::CompileMessages(recorder)) {
            if (kind == code) values.push_back(value);
        }
        return values;
    }

    NoWarningPause noPause_;
    ScopedActStep scope_;
    TestPattern pattern;
    std::vector<uint16_t> lines;
    CCompile1 one;
    CCompile2 two;
    CCompile* engine = nullptr;
    TempFolder folder;
    zt::MessageRecorder recorder;
    CCompileSession session_{&recorder};
};

TEST_P(CarrierWarningRows, TheHomeCheckNamesTheRowThatLeftEachCarrierAway) {
    // Carrier 2 goes out and back in rows 1-2; carrier 1 goes right in row 3 and stays.
    Design({2, 2, 1});
    Run();
    EXPECT_EQ(Values(ZT_ST_GAUZE_NOT_HOME), std::vector<int32_t>{Carrier(1, 3)});
}

TEST_P(CarrierWarningRows, TheTakeOutCheckNamesTheLastRowOfEachCarrierLeftInWork) {
    // Carrier 1 last knits in row 4; carrier 5, in work from the start, never knits.
    Design({1, 1, 1, 1});
    engine->m_Gauze.SetGauzeIO(1, 1);
    engine->m_Gauze.SetGauzeIO(5, 1);
    Run();
    EXPECT_EQ(Values(ZT_ST_GAUZE_NOT_OUT), (std::vector<int32_t>{Carrier(1, 4), Carrier(5, 0)}));
}

TEST_P(CarrierWarningRows, EachCarrierIsNamedWithItsOwnRowAndMacroAndTheRunPausesOnce) {
    // A run gives the engine its rows; the carriers' rows are then set by hand.
    Design({1, 1, 1, 1});
    Run();
    recorder.sent.clear();
    pattern.SetRow(0, 1, std::vector<uint8_t>(kWidth, 130));
    pattern.OptRow(1)[ZT_OPT::kMacro] = 4;
    engine->m_nGauzeTurnRow[1] = 1;   // carrier 2: the macro row, source row 2
    engine->m_nGauzeTurnRow[10] = 3;  // carrier 11: row 4
    static int pauses;
    pauses = 0;
    CCompile::m_pfnPause = [](int) { ++pauses; };
    uint8_t* planes[3] = {pattern.Plane(0), pattern.Plane(1), pattern.Plane(2)};
    WarnCarriers(*engine, ZT_ST_GAUZE_NOT_HOME, 1u << 1 | 1u << 10 | 1u << 12, planes, pattern.Opt(), kWidth,
                 ZT_OPT::kSize);
    EXPECT_EQ(Values(ZT_ST_GAUZE_NOT_HOME),
              (std::vector<int32_t>{Carrier(2, 2 | 4 << 16), Carrier(11, 4), Carrier(13, 0)}));
    EXPECT_EQ(pauses, 1);
    EXPECT_EQ(engine->m_bWarning, 1);
}

INSTANTIATE_TEST_SUITE_P(BothBackEnds, CarrierWarningRows, ::testing::Values(BackEnd::One, BackEnd::Two),
                         [](const auto& info) { return std::string(info.param == BackEnd::One ? "One" : "Two"); });

}  // namespace carrier_warning_rows_test
}  // namespace zt_test
