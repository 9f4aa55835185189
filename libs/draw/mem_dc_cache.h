#pragma once

#include "libs/draw/raster.h"

namespace draw {

// The program-wide cache of the three stitch-symbol sheets, built at the
// first request and kept until the program ends.
class CMemDCCache {
public:
    enum Entry { kNormal = 0, kPlanes = 1, kShoe = 2, kEntryCount = 3 };

    CMemDCCache();
    const Raster& Sheet(int entry) const { return m_sheets[entry]; }

    // The sheet a pattern view draws plane `plane` with (0-2): entry 1 for
    // planes 1 and 2, else entry 2 while shoe knitting is on and entry 0
    // otherwise. The colour toolbar asks for plane 0, the function strip for 1.
    static int EntryForPlane(int plane, bool shoeKnitting);

private:
    Raster m_sheets[kEntryCount];
};

// The one cache of the program; the first call builds it.
const CMemDCCache& GetMemDCCache();

}  // namespace draw
