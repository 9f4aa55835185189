/*
 * Brings carriers in and takes them out by handing the shared WalkGauzeIO a passes object that
 * turns each pass into output for one side. The last argument picks the direction, true for in and
 * false for out. Since both sides follow the same walk, the control records can number machine
 * rows by counting carrier passes alone.
 */
#include <algorithm>
#include <cstring>
#include <vector>

#include "ulmo/backend1/ccompile1.h"
#include "ulmo/engine/gauze_io_walk.h"

namespace {

// The control side: each pass is a record of cam system 1 with the pass's own actions
// and carrier, numbered by the machine row the needle side makes for it.
class ConPasses1 : public CGauzeIOPasses {
public:
    ConPasses1(CCompile1& e, int16_t row) : e_(e), row_(row) {}

    int CarrierPass(const uint8_t* row, uint8_t carrier) override {
        std::vector<tagACTINFO>& acts = e_.m_vActInfo[0];
        // Emptied first, so that no action of an earlier pass ends up in this record.
        acts.clear();
        CGauzeIOWalk::AddPassActs(row, e_.m_nWidth, acts);
        uint8_t* block = e_.m_bSysGauze[std::clamp<int>(e_.m_nCurSys, 1, 4) - 1];
        // The whole block is zeroed, which leaves this carrier as the only one in the pass.
        std::memset(block, 0, sizeof(e_.m_bSysGauze[0]));
        block[0] = carrier;
        // Counted before the record is closed: after 7 rows this pass becomes row 8 and its record
        // names 8.
        ++e_.m_nDatCount;
        e_.SetPassStart(static_cast<uint16_t>(e_.m_nDatCount));
        return e_.CloseConPass(row_);
    }

    int EmptyPass() override {
        // An empty pass has no machine row, so it names 0 and leaves the count alone; counting it
        // would shift the row number of each later record.
        e_.SetPassStart(0);
        e_.m_vActInfo[0].clear();
        return e_.CloseConPass(row_);
    }

private:
    CCompile1& e_;
    const int16_t row_;
};

}  // namespace

int CCompile1::TakeGauzeInDat(uint8_t* machine, const std::vector<tagSUOGU>& sections) {
    CGauzeIODatPasses passes(*this, 0);
    return WalkGauzeIO(*this, passes, machine, sections, true);
}

int CCompile1::TakeGauzeOutDat(uint8_t* machine, const std::vector<tagSUOGU>& sections) {
    CGauzeIODatPasses passes(*this, 0);
    return WalkGauzeIO(*this, passes, machine, sections, false);
}

int CCompile1::TakeGauzeInCon(uint8_t*, int, int, int16_t row, uint8_t* machine,
                              const std::vector<tagSUOGU>& sections) {
    ConPasses1 passes(*this, row);
    return WalkGauzeIO(*this, passes, machine, sections, true);
}

int CCompile1::TakeGauzeOutCon(uint8_t*, int, int, int16_t row, uint8_t* machine,
                               const std::vector<tagSUOGU>& sections) {
    ConPasses1 passes(*this, row);
    return WalkGauzeIO(*this, passes, machine, sections, false);
}
