#pragma once
// Test helper for the jacquard rows: a small design, a yarn table, the carriers' start
// sides, and the run of one walk (needle side or control side) over some rows from
// the start state the compile sets before each of its two walks, so that the two
// twins can be compared.

#include <algorithm>
#include <array>
#include <cstring>
#include <vector>

#include "libs/machine_records/control_list.h"
#include "tests/ulmo/backend1/backend1_fixture.h"
#include "ulmo/model/status_codes.h"

namespace zt_test {

class TflwFixture : public Backend1Fixture {
protected:
    // What a walk leaves behind that the other twin must leave the same.
    struct Outcome {
        int result = 0;
        int dat = 0;
        int con = 0;
        uint8_t direction = 0;
        std::vector<uint8_t> steps;
        std::array<uint8_t, 3> prev{};
        int mark1 = 0;
        int mark2 = 0;
        std::array<uint8_t, 16> sides{};
        std::array<int16_t, 16> positions{};
        std::vector<uint8_t> backWork;
        bool operator==(const Outcome&) const = default;
    };

    explicit TflwFixture(int width) : Backend1Fixture(width, 4), steps(width, 1) {
        laika_ = CCPL::m_nLaikaMode;
        tuckSafe_ = CCPL::m_nTflwTuckSafe;
        CCPL::m_nLaikaMode = 0;
        CCPL::m_nTflwTuckSafe = 0;
        engine.m_nTuckMode = 0;
        engine.m_nGauzeLength = 1000;  // every carrier already stands at its section
        for (int r = 0; r < pattern.Rows(); ++r) pattern.OptRow(r)[ZT_OPT::kSrcLine + 1] = r + 7;
    }
    ~TflwFixture() override {
        CCPL::m_nLaikaMode = laika_;
        CCPL::m_nTflwTuckSafe = tuckSafe_;
    }

    // Record `index` (0-31) of yarn group 1.
    void Yarn(int index, uint8_t colour, uint8_t carrier, uint8_t partner = 0) {
        uint8_t* rec = engine.m_YarnData + index * 3;
        rec[0] = colour;
        rec[1] = carrier;
        rec[2] = partner;
    }
    void Jacquard(int row, uint8_t knitType, uint8_t backing, uint8_t face = 0) {
        uint8_t* opt = pattern.OptRow(row);
        opt[ZT_OPT::kKnitType] = knitType;
        opt[ZT_OPT::kStyle] = backing;
        opt[ZT_OPT::kYarnGroup] = 1;
        opt[ZT_OPT::kTflwFace] = face;
    }
    // Needles from..to (0-based) of a plane row.
    void Fill(int plane, int row, int from, int to, uint8_t value) {
        for (int n = from; n <= to; ++n) pattern.Row(plane, row)[n] = value;
    }
    void StartSide(uint8_t carrier, uint8_t side) {
        sides_[carrier - 1] = side;
    }

    // The state the compile sets before each walk.
    void Restart() {
        engine.m_Gauze.SetGauzeSrcDrt(sides_.data());
        engine.m_Gauze.SetGauzeSrcPos(positions_.data());
        engine.m_Gauze.InitGauzeDrt();
        engine.m_Gauze.InitGauzePos();
        engine.m_bDirection = 0;
        engine.m_nCurSys = 1;
        engine.m_nConCount = 0;
        engine.m_nDatCount = 0;
        engine.m_nRowMark1 = 0;
        engine.m_nRowMark2 = 0;
        engine.m_nTflwSys = 0;
        std::memset(engine.m_nTflwPrev, 0, sizeof engine.m_nTflwPrev);
        std::fill_n(engine.TflwBackRow(), engine.m_nWidth, uint8_t{0});
        engine.m_Cam.ClearCodeInfo();
        for (auto& acts : engine.m_vActInfo) acts.clear();
        engine.ClearGauzeBlocks();
        engine.SetPassStart(0);
        engine.m_pLineList.clear();
        engine.PushLine();
        engine.m_pConList.Clear();
        std::fill(engine.m_pLoopCount.begin(), engine.m_pLoopCount.end(), tagKNITINFO{});
        std::fill(engine.m_pLoopOrigin.begin(), engine.m_pLoopOrigin.end(), tagKNITINFO{});
        std::fill(steps.begin(), steps.end(), uint8_t{1});
    }

    // One call of a jacquard row kind (form 1 or 2) for the row.
    int Call(bool con, int form, int row) {
        uint8_t* rows[3] = {pattern.Row(0, row), pattern.Row(1, row), pattern.Row(2, row)};
        const int w = engine.m_nWidth;
        const auto width0 = static_cast<int16_t>(CCompile::GetWidth(rows[0], w));
        const auto width1 = static_cast<int16_t>(CCompile::GetWidth(rows[1], w));
        const auto r = static_cast<int16_t>(row);
        uint8_t* opt = pattern.Opt();
        const int optWidth = ZT_OPT::kSize;
        const int count = pattern.Rows();
        if (form == 1) {
            return con ? engine.ProcessTFlwCon(opt, optWidth, count, rows, steps.data(), r, width0,
                                               width1)
                       : engine.ProcessTFlwDat(opt, optWidth, count, rows, steps.data(), r, width0,
                                               width1);
        }
        return con ? engine.ProcessTFlwCon2(opt, optWidth, count, rows, steps.data(), r, width0,
                                            width1)
                   : engine.ProcessTFlwDat2(opt, optWidth, count, rows, steps.data(), r, width0,
                                            width1);
    }

    // Runs one walk over the rows from the start state; 0 when a call failed.
    Outcome Walk(bool con, int form, std::initializer_list<int> rowList) {
        Restart();
        // As the compile's needle walk does, it starts without the notes of an earlier one.
        if (!con) engine.m_TflwPasses.Clear();
        Outcome o;
        o.result = 1;
        for (int row : rowList) {
            std::fill(steps.begin(), steps.end(), uint8_t{1});
            if (!Call(con, form, row)) {
                o.result = 0;
                break;
            }
        }
        o.dat = engine.m_nDatCount;
        o.con = engine.m_nConCount;
        o.direction = engine.m_bDirection;
        o.steps = steps;
        std::memcpy(o.prev.data(), engine.m_nTflwPrev, 3);
        o.mark1 = engine.m_nRowMark1;
        o.mark2 = engine.m_nRowMark2;
        engine.m_Gauze.GetGauzeDrt(o.sides.data());
        engine.m_Gauze.GetGauzePos(o.positions.data());
        o.backWork.assign(engine.TflwBackRow(), engine.TflwBackRow() + engine.m_nWidth);
        return o;
    }

    // The machine rows made: every node but the unfilled head.
    std::vector<tagLINEDATA> Lines() const {
        return {engine.m_pLineList.begin(), engine.m_pLineList.end() - 1};
    }

    // The control records, oldest first.
    std::vector<tagCONLINE> Records() const {
        std::vector<tagCONLINE> out;
        for (const tagCNTLIST* n = engine.m_pConList.Head(); n != nullptr; n = n->pNext) {
            tagCONLINE rec;
            std::memcpy(&rec, n->bRecord, sizeof rec);
            out.insert(out.begin(), rec);
        }
        return out;
    }

    // Both walks from the same start: the same outcome, one record per control line,
    // and every record naming machine rows that the needle walk made. The needle
    // walk's rows are kept in `lines`, the control walk's records stay in the engine.
    Outcome ExpectTwinsAgree(int form, std::initializer_list<int> rowList) {
        const Outcome dat = Walk(false, form, rowList);
        lines = Lines();
        int rowsMade = 0;
        for (const tagLINEDATA& line : lines) {
            rowsMade += (line.pRow1.empty() ? 0 : 1) + (line.pRow2.empty() ? 0 : 1);
        }
        EXPECT_EQ(rowsMade, dat.dat);
        const Outcome con = Walk(true, form, rowList);
        EXPECT_EQ(dat, con);
        const std::vector<tagCONLINE> records = Records();
        EXPECT_EQ(static_cast<int>(records.size()), con.con);
        for (const tagCONLINE& rec : records) {
            for (int line : {static_cast<int>(rec.wFrontLine), static_cast<int>(rec.wBackLine)}) {
                EXPECT_TRUE(line == 0 || (line >= 1 && line <= dat.dat)) << line;
            }
        }
        return dat;
    }

    // The control walk that takes the needle walk's notes of its passes and one that
    // lays every pass anew leave the same outcome and the same records.
    void ExpectNotesMatchLayingAnew(int form, std::initializer_list<int> rowList) {
        Walk(false, form, rowList);
        const Outcome noted = Walk(true, form, rowList);
        const std::vector<tagCONLINE> fromNotes = Records();
        engine.m_TflwPasses.Clear();
        const Outcome laid = Walk(true, form, rowList);
        EXPECT_EQ(laid.result, 1);
        EXPECT_EQ(noted, laid);  // counts, carriers, and the backing's work row
        EXPECT_TRUE(SameRecords(fromNotes, Records()));
    }

    static bool SameRecords(const std::vector<tagCONLINE>& a, const std::vector<tagCONLINE>& b) {
        return a.size() == b.size() &&
               std::equal(a.begin(), a.end(), b.begin(), [](const tagCONLINE& x, const tagCONLINE& y) {
                   return std::memcmp(&x, &y, sizeof x) == 0;
               });
    }

    static std::vector<uint8_t> Colours(const uint8_t* list) {
        std::vector<uint8_t> out;
        for (int i = 0; i < 15 && list[i] != 0; ++i) out.push_back(list[i]);
        return out;
    }

    std::vector<uint8_t> steps;
    std::vector<tagLINEDATA> lines;

private:
    std::array<uint8_t, 16> sides_{};
    std::array<int16_t, 16> positions_{};
    uint8_t laika_ = 0;
    uint8_t tuckSafe_ = 0;
};

}  // namespace zt_test
