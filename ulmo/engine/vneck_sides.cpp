/*
 * Reads the sides of a V-neck row from its carrier line and checks their directions. FindSides
 * fills the caller's vector with sections and partners, and SameSide then tests them and reports a
 * mismatch. The two public readers differ only in whether a count other than two is an error, and
 * both leave the sections in the vector even when they return 0.
 */
#include "ulmo/engine/vneck_sides.h"

#include <algorithm>

#include "ulmo/engine/ccompile.h"
#include "ulmo/model/cgauze.h"
#include "ulmo/model/status_codes.h"
#include "ulmo/model/zt_opt.h"

namespace {

void FindSides(const CCompile& engine, const uint8_t* opt, int optWidth,
               const uint8_t* carrierLine, int16_t row, int16_t width0,
               std::vector<tagSUOGU>& sides) {
    // A negative width0 reads as an empty line, and one beyond m_nWidth is cut to it.
    const int width = std::clamp<int>(width0, 0, engine.m_nWidth);
    CCPL::GetCodeSection(sides, carrierLine, width);
    if (sides.size() != 2) return;
    const uint8_t left = engine.OptByte(opt, optWidth, row, ZT_OPT::kGauze1);
    const uint8_t right = engine.OptByte(opt, optWidth, row, ZT_OPT::kWideGauze1);
    // A partner equal to the side's own carrier is dropped: carrier 3 with option 3 gives 0, with
    // option 5 gives 5.
    sides[0].bValue2 = left == sides[0].bValue ? 0 : left;
    sides[1].bValue2 = right == sides[1].bValue ? 0 : right;
}

int SameSide(const CCompile& engine, const uint8_t* opt, int optWidth, int16_t row,
             const std::vector<tagSUOGU>& sides) {
    if (engine.m_Gauze.IsGauzeSameDrt(sides)) return 1;
    CCPL::SendStatus(ZT_ST_VNECK_DRT_DIFFER, CCompile::SrcRow(opt, optWidth, row));
    return 0;
}

}  // namespace

int ulmo::ReadVNeckSides(CCompile& engine, const uint8_t* opt, int optWidth,
                         const uint8_t* carrierLine, int16_t row, int16_t width0,
                         std::vector<tagSUOGU>& sides) {
    FindSides(engine, opt, optWidth, carrierLine, row, width0, sides);
    return SameSide(engine, opt, optWidth, row, sides);
}

int ulmo::ReadTwoVNeckSides(CCompile& engine, const uint8_t* opt, int optWidth,
                            const uint8_t* carrierLine, int16_t row, int16_t width0,
                            std::vector<tagSUOGU>& sides) {
    FindSides(engine, opt, optWidth, carrierLine, row, width0, sides);
    if (sides.size() != 2) {
        CCPL::SendStatus(ZT_ST_KNIT_TYPE_ERROR, CCompile::SrcRow(opt, optWidth, row));
        return 0;
    }
    return SameSide(engine, opt, optWidth, row, sides);
}
