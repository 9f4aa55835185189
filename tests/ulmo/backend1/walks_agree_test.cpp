// The two walks of back end 1 agree: over a table of small designs of every row kind,
// the control records name exactly the machine rows the needle file holds, and the
// counts the compile reports are the files' counts.

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include "platform/win/atomic_file.h"
#include "platform/win/byte_order.h"
#include "tests/support/read_all.h"
#include "tests/support/temp_folder.h"
#include "tests/ulmo/backend1/backend1_fixture.h"
#include "ulmo/model/status_codes.h"

namespace zt_test {
namespace backend1_walks_agree_test {

constexpr int kWidth = 20;
constexpr int kRows = 4;
constexpr uint8_t kFront = 1;  // standard codes: front and back knitting
constexpr uint8_t kBack = 2;

// The callback fills the pattern and any engine tables the design needs. It may run twice on the
// same pattern but gets a new engine each time, so it must set all its engine data itself and give
// the same result when repeated.
struct Design {
    const char* name;
    std::function<void(TestPattern&, CCompile1&)> build;
};

// Both ends are inclusive. Plane 0 takes stitch codes, and plane 1 takes colours or carrier
// numbers, depending on the knit type.
void Fill(TestPattern& p, int plane, int row, int from, int to, uint8_t value) {
    for (int n = from; n <= to; ++n) p.Row(plane, row)[n] = value;
}

void Carrier(TestPattern& p, int row, uint8_t carrier) { p.OptRow(row)[ZT_OPT::kGauze1] = carrier; }

// Groups are 1-based with 32 slots of 3 bytes each: group 1, slot 1 starts at byte 3, and group 2,
// slot 0 at byte 96. Group 0 would point before the table.
void YarnRecord(CCompile1& e, int group, int slot, uint8_t colour, uint8_t carrier) {
    uint8_t* rec = e.m_YarnData + ((group - 1) * 32 + slot) * 3;
    rec[0] = colour;
    rec[1] = carrier;
    rec[2] = 0;
}

const Design kDesigns[] = {
    {"plain",
     [](TestPattern& p, CCompile1&) {
         for (int r = 0; r < kRows; ++r) {
             Fill(p, 0, r, 0, kWidth - 1, kFront);
             Carrier(p, r, 1);
         }
     }},
    {"front and back",
     [](TestPattern& p, CCompile1&) {
         for (int r = 0; r < kRows; ++r) {
             Fill(p, 0, r, 0, kWidth - 1, r % 2 == 0 ? kFront : kBack);
             Carrier(p, r, 1);
         }
     }},
    {"yarn knot",
     [](TestPattern& p, CCompile1&) {
         for (int r = 0; r < kRows; ++r) {
             Fill(p, 0, r, 0, kWidth - 1, kFront);
             Carrier(p, r, 1);
         }
         // Only the second row asks for a knot, so it is compiled between ordinary rows.
         p.OptRow(1)[ZT_OPT::kKnotGauze] = 1;
     }},
    {"jacquard",
     [](TestPattern& p, CCompile1& e) {
         // Colour 1 is knitted with carrier 3 and colour 2 with carrier 4. The rows reach these
         // records through yarn group 1 and set no carrier of their own.
         YarnRecord(e, 1, 0, 1, 3);
         YarnRecord(e, 1, 1, 2, 4);
         for (int r = 0; r < kRows; ++r) {
             Fill(p, 0, r, 0, kWidth - 1, kFront);
             // Colours alternate in pairs across the row: 1, 1, 2, 2, and so on.
             for (int n = 0; n < kWidth; ++n) p.Row(1, r)[n] = static_cast<uint8_t>(n % 4 < 2 ? 1 : 2);
             p.OptRow(r)[ZT_OPT::kKnitType] = 21;
             p.OptRow(r)[ZT_OPT::kStyle] = 2;
             p.OptRow(r)[ZT_OPT::kYarnGroup] = 1;
         }
     }},
    {"intarsia",
     [](TestPattern& p, CCompile1&) {
         for (int r = 0; r < kRows; ++r) {
             Fill(p, 0, r, 0, kWidth - 1, kFront);
             Fill(p, 1, r, 0, 9, 3);
             Fill(p, 1, r, 10, kWidth - 1, 5);
             p.OptRow(r)[ZT_OPT::kKnitType] = 81;
             p.OptRow(r)[ZT_OPT::kStyle] = 2;
         }
     }},
    {"V neck",
     [](TestPattern& p, CCompile1&) {
         for (int r = 0; r < kRows; ++r) {
             // Needles 8-11 get neither stitch nor carrier and form the opening between the two
             // sides.
             Fill(p, 0, r, 0, 7, kFront);
             Fill(p, 0, r, 12, kWidth - 1, kFront);
             Fill(p, 1, r, 0, 7, 3);
             Fill(p, 1, r, 12, kWidth - 1, 4);
             p.OptRow(r)[ZT_OPT::kKnitType] = 91;
             p.OptRow(r)[ZT_OPT::kStyle] = 1;
         }
     }},
};

// The machine rows a record names: the row words of every half-block.
std::vector<int> NamedRows(const uint8_t* rec, bool conLine) {
    // The 182-byte record holds its row words at offsets 0 and 148, the 128-byte one at 0, 10 and
    // so on up to 70. A word of 0 names no machine row and is returned too, which changes neither
    // the bound check nor the maximum.
    if (conLine) return {zt::GetU16LE(rec), zt::GetU16LE(rec + 148)};
    std::vector<int> rows;
    for (int block = 0; block < 8; ++block) rows.push_back(zt::GetU16LE(rec + block * 10));
    return rows;
}

// The pointer refers to an element of the static kDesigns table, so it stays valid for the whole
// run.
struct AgreeCase {
    const Design* design;
    uint8_t camLock;
};

// GoogleTest finds this overload through the namespace of AgreeCase and uses it to show the
// parameter readably.
void PrintTo(const AgreeCase& c, std::ostream* os) {
    *os << c.design->name << (c.camLock ? ", 128-byte records" : ", 182-byte records");
}

class WalksAgree : public Backend1Fixture, public ::testing::WithParamInterface<AgreeCase> {
protected:
    WalksAgree() : Backend1Fixture(kWidth, kRows) {}
};

TEST_P(WalksAgree, RecordsNameTheMachineRowsThatExist) {
    const Design& d = *GetParam().design;
    const uint8_t camLock = GetParam().camLock;
    TestPattern p(kWidth, kRows);
    // The numbers 1 to 4 let a refusal point to its source row.
    for (int r = 0; r < kRows; ++r) p.OptRow(r)[ZT_OPT::kSrcLine + 1] = static_cast<uint8_t>(r + 1);
    TempFolder folder;
    const std::string base = folder / "piece";
    tagUlmoRetMask result = 0;
    // A design whose last pass ends at the right gets the empty pass that brings the
    // carriage back.
    for (int attempt = 0; attempt < 2 && (result & 1u) == 0; ++attempt) {
        // A new engine keeps counts and carrier positions of a failed attempt out of the next one.
        // The pattern is kept, and the empty pass is requested after build so that build cannot
        // overwrite it.
        CCompile1 e;
        e.m_nWidth = kWidth;
        e.m_nHeight = kRows;
        e.m_nSysCams = 1;
        e.m_nCamLock = camLock;
        d.build(p, e);
        if (attempt == 1) p.OptRow(kRows - 1)[ZT_OPT::kEmptyRow] = 1;
        // Clearing here leaves only the last attempt's messages, on which the status printout and
        // the reported counts below depend.
        recorder.sent.clear();
        uint8_t* planes[3] = {p.Plane(0), p.Plane(1), p.Plane(2)};
        result = e.Execute(planes, p.Opt(), kWidth, ZT_OPT::kSize, kRows, base);
    }
    ASSERT_EQ(result & 1u, 1u) << ::testing::PrintToString(Statuses());

    const auto dat = zt_test::ReadAll(base + ".dat");
    const auto con = zt_test::ReadAll(base + ".con");
    ASSERT_TRUE(dat && con);
    // The needle file has a 4-byte head with the row count as a little-endian word at byte 2, then
    // one byte per needle. Six rows of 20 needles would make 4 + 120 = 124 bytes.
    const int datRows = zt::GetU16LE(dat->data() + 2);
    ASSERT_EQ(dat->size(), 4u + static_cast<size_t>(datRows) * kWidth);
    // The cam lock selects the shorter record, and the file head changes with it, so both sizes
    // must be switched together.
    const bool conLine = camLock == 0;
    const size_t head = conLine ? kConFileHead : kCntFileHead, size = conLine ? kConLineSize : kCntLineSize;
    ASSERT_EQ((con->size() - head) % size, 0u);
    const int records = static_cast<int>((con->size() - head) / size);

    int highest = 0;
    for (int k = 0; k < records; ++k) {
        for (int named : NamedRows(con->data() + head + k * size, conLine)) {
            EXPECT_LE(named, datRows) << "record " << k + 1;
            highest = std::max(highest, named);
        }
    }
    // The loop rules out records that point past the last machine row, and this rules out rows
    // left over at the end that no record names.
    EXPECT_EQ(highest, datRows);

    // No file can hold -1 rows or records, so a count that is never reported fails the comparison.
    int reportedDat = -1, reportedCon = -1;
    for (const auto& m : recorder.sent) {
        if (m.msg == ZT_MSG_DAT_LINES) reportedDat = static_cast<int>(m.lParam);
        if (m.msg == ZT_MSG_CON_LINES) reportedCon = static_cast<int>(m.lParam);
    }
    EXPECT_EQ(reportedDat, datRows);
    EXPECT_EQ(reportedCon, records);
}

std::vector<AgreeCase> AllCases() {
    std::vector<AgreeCase> cases;
    for (const Design& d : kDesigns) {
        // Each design is compiled once per record format, because the row words lie at different
        // offsets in each.
        for (uint8_t camLock : {0, 1}) cases.push_back({&d, camLock});
    }
    return cases;
}

INSTANTIATE_TEST_SUITE_P(Designs, WalksAgree, ::testing::ValuesIn(AllCases()),
                         [](const ::testing::TestParamInfo<AgreeCase>& info) {
                             // GoogleTest accepts only letters, digits and underscores here and
                             // needs unique names, so "yarn knot" becomes yarn_knot_182 and
                             // yarn_knot_128. A new design's name must stay distinct after this
                             // replacement.
                             std::string name = info.param.design->name;
                             for (char& c : name) {
                                 // The cast is needed because isalnum is undefined for negative
                                 // char values.
                                 if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
                             }
                             return name + (info.param.camLock ? "_128" : "_182");
                         });

}  // namespace backend1_walks_agree_test
}  // namespace zt_test
