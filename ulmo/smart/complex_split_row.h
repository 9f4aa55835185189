#pragma once

#include <cstdint>

#include "ulmo/smart/complex_split_pass.h"
#include "ulmo/smart/ins_rows.h"

// The passes of one complex row onto its m_pInsRows list, in knitting order: one pass
// per carrier from the section where the chooser starts it, widened over neighbouring
// sections of the carrier and cut where used carriers stand inside it, with move rows
// for the carriers in the way; after each section's passes a transfer-only row (byte-12
// flag, no carrier) with the section's codes of the row's transfer row (m_pMarkRows),
// which is released once empty. Carrier sides and positions follow every row made.
// prev is the row below (null for the first row), for the backing.

// Sections from the last to the first, carriers cut into pieces from left to right.
void SplitComplexRowRightward(tagINSROWS& s, ComplexRow& r, const uint8_t* prev);
// Sections from the first to the last, pieces from right to left.
void SplitComplexRowLeftward(tagINSROWS& s, ComplexRow& r, const uint8_t* prev);

// 1 when a stitch of the row lies where no pass knits it: outside every section, in a
// section of another code or without carrier colours, in a plain section no pass
// crossed, or in a jacquard section one of whose carriers has no pass over it.
int LosesComplexStitches(const ComplexRow& r);
