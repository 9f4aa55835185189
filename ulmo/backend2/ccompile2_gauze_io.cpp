#include <algorithm>
#include <cstring>
#include <vector>

#include "ulmo/backend2/ccompile2.h"
#include "ulmo/engine/gauze_io_walk.h"
#include "ulmo/model/zt_opt.h"

namespace {

// The control side: each pass is a record of the current cam system S, with the
// pass's actions and carrier, numbered by the machine row the needle side makes for
// it, closed with the row's direction rule like the needle side's turn.
class ConPasses : public CGauzeIOPasses {
public:
    ConPasses(CCompile2& e, const uint8_t* opt, int optWidth, int16_t row)
        : e_(e), row_(row), rule_(e.OptByte(opt, optWidth, row, ZT_OPT::kSystemSelect)) {}

    int CarrierPass(const uint8_t* row, uint8_t carrier) override {
        const int s = System();
        CGauzeIOWalk::AddPassActs(row, e_.m_nWidth, e_.m_vActInfo[s]);
        std::memset(e_.m_bSysGauze[s], 0, sizeof(e_.m_bSysGauze[0]));
        e_.m_bSysGauze[s][0] = carrier;
        ++e_.m_nDatCount;
        e_.m_nSysDatLine[s][0] = e_.m_nSysDatLine[s][1] = static_cast<uint16_t>(e_.m_nDatCount);
        return Close(s + 1);
    }

    int EmptyPass() override { return Close(System()); }

private:
    // 0-based index of the current cam system.
    int System() const { return std::clamp<int>(e_.m_nCurSys, 1, 4) - 1; }

    // The systems from the 0-based `from` on take no part in the record: no actions, no
    // lines, the source row of the system before the current one (the row itself when
    // the current one is the first).
    int Close(int from) {
        const int s = System();
        const int16_t source = s > 0 ? e_.m_nSysOptRow[s - 1] : row_;
        for (int k = from; k < 4; ++k) {
            e_.m_vActInfo[k].clear();
            e_.m_nSysDatLine[k][0] = e_.m_nSysDatLine[k][1] = 0;
            e_.m_nSysOptRow[k] = source;
        }
        e_.m_nPassRock = 0;
        return e_.FillConline(rule_);
    }

    CCompile2& e_;
    const int16_t row_;
    const uint8_t rule_;
};

}  // namespace

int CCompile2::TakeGauzeInDat(uint8_t* machine, const std::vector<tagSUOGU>& sections,
                              uint8_t rule) {
    CGauzeIODatPasses passes(*this, rule);
    return WalkGauzeIO(*this, passes, machine, sections, true);
}

int CCompile2::TakeGauzeOutDat(uint8_t* machine, const std::vector<tagSUOGU>& sections,
                               uint8_t rule) {
    CGauzeIODatPasses passes(*this, rule);
    return WalkGauzeIO(*this, passes, machine, sections, false);
}

int CCompile2::TakeGauzeInCon(uint8_t* opt, int optWidth, int, int16_t row, uint8_t* machine,
                              const std::vector<tagSUOGU>& sections) {
    ConPasses passes(*this, opt, optWidth, row);
    return WalkGauzeIO(*this, passes, machine, sections, true);
}

int CCompile2::TakeGauzeOutCon(uint8_t* opt, int optWidth, int, int16_t row, uint8_t* machine,
                               const std::vector<tagSUOGU>& sections) {
    ConPasses passes(*this, opt, optWidth, row);
    return WalkGauzeIO(*this, passes, machine, sections, false);
}
