/*
 * Tracks, for each needle, which bed its loop lies on and where that loop came from as links move
 * it between front and back.
 */
#include "ulmo/engine/ccompile.h"

bool CCompile::IsLinkToBack(uint8_t kind) { return kind == 4 || kind == 6 || kind == 8 || kind == 10; }

bool CCompile::IsLinkToFront(uint8_t kind) { return kind == 5 || kind == 7 || kind == 9 || kind == 11; }

bool CCompile::IsLinkFake(uint8_t kind) { return kind >= 8 && kind <= 11; }

void CCompile::MoveLinkLoop(int needle, uint8_t kind, int row) {
    // needle is a 0-based index here, while the stored needle and row are 1-based.
    if (needle < 0 || needle >= static_cast<int>(m_pLoopOrigin.size())) return;
    tagKNITINFO& loop = m_pLoopOrigin[needle];
    const bool toFront = IsLinkToFront(kind);
    if (!IsLinkFake(kind)) {
        if (toFront) {
            // The origin is written only when the bed held no loop, so an earlier one survives.
            if (loop.bFront == 0) {
                loop.wFrontNeedle = static_cast<uint16_t>(needle + 1);
                loop.wFrontRow = static_cast<uint16_t>(row + 1);
            }
            loop.bFront = 1;
        } else {
            if (loop.bBack == 0) {
                loop.wBackNeedle = static_cast<uint16_t>(needle + 1);
                loop.wBackRow = static_cast<uint16_t>(row + 1);
            }
            loop.bBack = 1;
        }
    }
    // A fake kind skips the block above and only clears the bed left: kind 9 sets bBack to 0 and
    // leaves bFront alone.
    if (toFront) {
        loop.bBack = 0;
    } else {
        loop.bFront = 0;
    }
}
