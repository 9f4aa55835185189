#pragma once

#include <cstdint>
#include <vector>

#include "ulmo/model/suogu.h"
#include "ulmo/smart/ins_rows.h"

// Queries on section lists; a section covers the needles start..end inclusive (1-based)
// and names its carrier 1-16, or 160 + carrier, in its value byte.

// 1 when some needle from..to lies inside at least one / two / three sections; else 0.
int HasSectInRange(const std::vector<tagSUOGU>& sections, int from, int to);
int HasOverlapSect(const std::vector<tagSUOGU>& sections, int from, int to);
int HasTripleSect(const std::vector<tagSUOGU>& sections, int from, int to);

// Empties the list and puts in one section {carrier} per carrier of the mask, in
// carrier order, every other field 0; returns their number.
int MakeGauzeSects(std::vector<tagSUOGU>& sections, uint16_t mask);
// The smallest start / largest end of the sections whose carrier is in the mask; 0
// when none.
int GetMaskSectStart(const std::vector<tagSUOGU>& sections, uint16_t mask);
int GetMaskSectEnd(const std::vector<tagSUOGU>& sections, uint16_t mask);
// For the first section of carrier c: with side 1 its start when start < n (else 0),
// with side 0 its end when m < end (else 0); -1 when no section has carrier c. The
// right limit takes the two tests the other way round.
int GetSectLeftLimit(int side, uint8_t c, int n, int m, std::vector<tagSUOGU> sections);
int GetSectRightLimit(int side, uint8_t c, int n, int m, std::vector<tagSUOGU> sections);
// 1 when the carrier of every carrier colour from..to has a section, else 0.
int AreGauzesInSects(const uint8_t* row, int from, int to, const std::vector<tagSUOGU>& sections);
// 1 when some section's carrier stands (m_nGauzePos) after needle a and at or before b.
int IsGauzeInSpan(const tagINSROWS& ctx, const std::vector<tagSUOGU>& sections, int a, int b);
// With g the neck gap of the row from `from` (CCPL::GetNeckMidPos), 1 when g > 0 and,
// on side 1, g >= start (after) / g < start (before), on side 0 g < end / g >= end.
int IsNeckAfterSect(const uint8_t* row, int from, int width, const tagSUOGU& section, int side);
int IsNeckBeforeSect(const uint8_t* row, int from, int width, const tagSUOGU& section, int side);
// 0 when section k reaches farthest past its end (side 1) or its start (side 0) among
// the sections that cover the needle just beyond it; 4 when it comes second there or
// the jacquard tuck mode is 1; else 5.
int GetSectReachKind(std::vector<tagSUOGU> sections, int k, int side, int width);
// 1 when the first section below count whose done flag is 0 has start <= n or n <=
// end; 0 when every section below count is done.
int HasSectBreak(int n, const uint8_t* done, int count, const std::vector<tagSUOGU>& sections);
// The back-bed code of a needle in the section: 2 for 2 and 9, 10 for 3 and 10, 4, 5 and
// the codes 18, 19, 28, 29, 38, 39, 48, 49, 58, 59, 70, 78, 79, 90 as they are, else 0;
// 0 for a needle outside the section.
int GetSectBackCode(const tagSUOGU& section, uint8_t code, int needle);
// The first 1-based row from start to end that uses the carrier: a type-70 row holding
// its front or back colour, a type-40 row naming it, or the start row itself when the
// given section is its carrier's and the section's span holds stitches but no carrier
// colour. Rows of knit type 1 are passed over; other rows end the search unless smart
// system 1 or 2 runs. 0 when none. Records of the given stride.
int FindGauzeNextRow(const tagINSROWS& ctx, const uint8_t* const* planes, int width, int end,
                     const uint8_t* records, int stride, int start, uint8_t carrier,
                     const tagSUOGU* section);
// Over the carrier plans of 1-based rows from..to, up to and with the first one using
// the carrier: on side 1 the smallest non-zero left start, starting from bound; on side
// 0 the largest right end, starting from 1.
int GetGauzeRunEdge(const tagINSROWS& ctx, uint8_t carrier, int side, int from, int to, int bound);
// Appends {160 + n, start, end} for every carrier n with a pending section, which
// becomes done; the done flags of the others are cleared.
void FlushPendSects(tagINSROWS& ctx, std::vector<tagSUOGU>& sections);
