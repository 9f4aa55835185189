#pragma once
// Test helper: one intarsia or V-neck row handed to its row kinds the way the two walks
// hand it (work copies of the row, a step row), run from one start state on either
// side, with readers for the machine rows and control records made.

#include <cstring>
#include <vector>

#include "libs/machine_records/control_list.h"
#include "tests/ulmo/backend1/backend1_fixture.h"

namespace zt_test {

class AreaRowFixture : public Backend1Fixture {
protected:
    using RowKind = int (CCompile1::*)(uint8_t*, int, int, uint8_t**, uint8_t*, uint8_t*,
                                       int16_t, int16_t, int16_t);
    static constexpr int kSrcRow = 7;

    AreaRowFixture(int width, uint8_t knitType, uint8_t style)
        : Backend1Fixture(width, 2), width_(width) {
        for (auto& row : cur) row.assign(static_cast<size_t>(width), 0);
        uint8_t* opt = pattern.OptRow(0);
        opt[ZT_OPT::kKnitType] = knitType;
        opt[ZT_OPT::kStyle] = style;
        opt[ZT_OPT::kSrcLine] = 0;
        opt[ZT_OPT::kSrcLine + 1] = kSrcRow;
    }

    // 0-based needles from..to of plane 0 (codes) or plane 1 (carriers).
    void Codes(int from, int to, uint8_t code) { Fill(0, from, to, code); }
    void Carriers(int from, int to, uint8_t carrier) { Fill(1, from, to, carrier); }
    // Start side of a carrier: 0 left, 1 right.
    void StartSide(uint8_t carrier, uint8_t side) { sides_[carrier - 1] = side; }

    // The start state of every run: carriers at their start sides and needle 0,
    // carriage at startDirection, no lines or records, every needle at step 1.
    void Restart() {
        engine.m_Gauze.SetGauzeSrcDrt(sides_);
        const int16_t zero[16] = {};
        engine.m_Gauze.SetGauzeSrcPos(zero);
        engine.m_Gauze.InitGauzeDrt();
        engine.m_Gauze.InitGauzePos();
        engine.m_bDirection = startDirection;
        engine.m_nCurSys = 1;
        engine.m_nConCount = 0;
        engine.m_nDatCount = 0;
        engine.m_pLineList.clear();
        engine.m_pConList.Clear();
        for (auto& acts : engine.m_vActInfo) acts.clear();
        std::memset(engine.m_nSysDatLine, 0, sizeof(engine.m_nSysDatLine));
        engine.ClearGauzeBlocks();
        engine.m_Cam.ClearCodeInfo();
        Attach();
        steps.assign(static_cast<size_t>(width_), 1);
        recorder.sent.clear();
    }

    // Restarts and calls the row kind once, as the walks call it for the row.
    int Call(RowKind kind) {
        Restart();
        return CallAgain(kind);
    }
    // Calls it again from the state the last call left; width0 is the row's last
    // non-empty needle unless given.
    int CallAgain(RowKind kind, int width0 = -1) {
        uint8_t* rows[3] = {cur[0].data(), cur[1].data(), cur[2].data()};
        if (width0 < 0) width0 = CCompile::GetWidth(cur[0].data(), width_);
        return (engine.*kind)(pattern.Opt(), ZT_OPT::kSize, 2, rows, nullptr, steps.data(), 0,
                              static_cast<int16_t>(width0), 0);
    }

    // Machine rows closed so far, oldest first (the unfilled head left out).
    std::vector<tagLINEDATA> Lines() const {
        std::vector<tagLINEDATA> lines = engine.m_pLineList;
        if (!lines.empty()) lines.pop_back();
        return lines;
    }
    // The control records in file order.
    std::vector<const tagCNTLIST*> Records() const {
        std::vector<const tagCNTLIST*> nodes;
        for (const tagCNTLIST* n = engine.m_pConList.Head(); n != nullptr; n = n->pNext) {
            nodes.insert(nodes.begin(), n);
        }
        return nodes;
    }
    static tagCONLINE ConLine(const tagCNTLIST* node) {
        tagCONLINE con{};
        std::memcpy(&con, node->bRecord, sizeof(con));
        return con;
    }
    static tagCNTLINE CntLine(const tagCNTLIST* node) {
        tagCNTLINE cnt{};
        std::memcpy(&cnt, node->bRecord, sizeof(cnt));
        return cnt;
    }
    // The .dat lines a record names, 0 where a bed half names none.
    std::vector<int> DatLinesOf(const tagCNTLIST* node) const {
        if (engine.UsesConLine()) {
            const tagCONLINE con = ConLine(node);
            return {con.wFrontLine, con.wBackLine};
        }
        std::vector<int> lines;
        for (const tagCNTBED& bed : CntLine(node).bed) lines.push_back(bed.wLine);
        return lines;
    }

    // Runs the needle-row twin and then the control twin from the same start state:
    // both succeed, count the same machine rows and control records, and every .dat
    // line a record names is a machine row the needle-row twin made.
    void ExpectTwinsAgree(RowKind dat, RowKind con) {
        ASSERT_EQ(Call(dat), 1);
        const int16_t datRows = engine.m_nDatCount;
        const int16_t datRecords = engine.m_nConCount;
        const uint8_t datDirection = engine.m_bDirection;
        ASSERT_EQ(Call(con), 1);
        EXPECT_EQ(engine.m_nDatCount, datRows);
        EXPECT_EQ(engine.m_nConCount, datRecords);
        EXPECT_EQ(engine.m_bDirection, datDirection);
        EXPECT_EQ(static_cast<int>(Records().size()), engine.m_nConCount);
        for (const tagCNTLIST* node : Records()) {
            for (int line : DatLinesOf(node)) {
                if (line != 0) {
                    EXPECT_GE(line, 1);
                    EXPECT_LE(line, datRows);
                }
            }
        }
    }

    std::vector<uint8_t> cur[3];
    std::vector<uint8_t> steps;
    uint8_t startDirection = 0;

private:
    void Fill(int plane, int from, int to, uint8_t value) {
        for (int n = from; n <= to; ++n) cur[plane][static_cast<size_t>(n)] = value;
    }

    int width_;
    uint8_t sides_[16] = {};
};

}  // namespace zt_test
