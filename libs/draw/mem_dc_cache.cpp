/*
 * Builds the symbol sheets once and picks the one for a plane.
 */
#include "libs/draw/mem_dc_cache.h"

#include "libs/draw/symbol_sheets.h"

namespace draw {

// The sheets stand in the order of the Entry values, which index them directly.
CMemDCCache::CMemDCCache()
    : m_sheets{MakeSymbolSheet(SymbolSheet::kStitches), MakeSymbolSheet(SymbolSheet::kNumbers),
               MakeSymbolSheet(SymbolSheet::kShoeStitches)} {}

int CMemDCCache::EntryForPlane(int plane, bool shoeKnitting) {
    if (plane == 1 || plane == 2) return kPlanes;
    return shoeKnitting ? kShoe : kNormal;
}

const CMemDCCache& GetMemDCCache() {
    static const CMemDCCache cache;
    return cache;
}

}  // namespace draw
