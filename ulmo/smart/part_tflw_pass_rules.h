#pragma once

#include <cstdint>
#include <vector>

#include "ulmo/model/suogu.h"
#include "ulmo/smart/ins_rows.h"

// Needle rules of the partial-jacquard passes: where the sparse backing behind other
// carriers' stitches goes, how its phase moves from pass to pass, and which parked
// carriers stand in a pass's way. Needles are 1-based; sections name their carrier
// by its front colour 161-176.

// 1 when the needle takes a back stitch / a backing tuck of the run's backing type
// (s.m_nBackType) at the phase; flag is the 1x1 variant flag (repeats of 4 needles
// instead of 8 for the types other than 2 and 3).
int IsTflwBackNeedle(const SmartContext& s, int needle, int flag, int phase);
int IsTflwTuckNeedle(const SmartContext& s, int needle, int flag, int phase);

// The phase of the next pass of carrier k (1-16) after a pass that used the backing.
uint8_t StepTflwBackPhase(const SmartContext& s, int k, int flag, uint8_t phase);

// The active carriers (m_wInMask) other than carrier index k (0-15) that stand exactly
// at the needle: at the pass's first needle only those on the other side than k, at the
// landing needle (when it is not the first) none.
uint16_t GetBlockingGauzes(const SmartContext& s, int needle, int k, int passStart, int landing);

// 1 when more than one section covers the needle.
int IsSharedNeedle(const std::vector<tagSUOGU>& sections, int needle);

// 1 when the first section of that colour has last >= first; 0 otherwise or without one.
int HasLiveSect(const std::vector<tagSUOGU>& sections, uint8_t colour);

// 1 when a back anchoring tuck at the needle may become a front tuck: at most one
// section of the row covers it, and no previous-row section of another colour than
// the covering one (the first section when none covers) spans across it on the pass's
// side while that colour still has a live section in the row.
int CanTuckFront(const std::vector<tagSUOGU>& prev, const std::vector<tagSUOGU>& sections,
                 int needle, int side);
