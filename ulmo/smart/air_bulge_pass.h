#pragma once

#include <cstdint>
#include <vector>

#include "ulmo/model/suogu.h"
#include "ulmo/smart/ins_rows.h"
#include "ulmo/smart/splice_rows.h"

// The passes of the air-layer bulge rows (smart system 6). The passes of a row go onto
// its m_pInsRows list in knitting order, the last one being the head; the carrier
// tables (m_nGauzeDrt, m_nGauzePos) follow the passes as they are made.

// The bulge row being expanded: its 0-based row, its codes and its first and last
// stitch (left, right), in a design of height rows.
struct BulgeRow {
    const SmartDesign* d = nullptr;
    int height = 0;
    int row = 0;
    const uint8_t* codes = nullptr;
    int left = 0, right = 0;

    InsRowList& Passes(tagINSROWS& s) const { return s.m_pInsRows[static_cast<size_t>(row)]; }
};

// All passes of the row, its sections knitted in the order SelectBulgeSection gives,
// then the split of its last passes around every used carrier standing inside the row
// on the side the passes do not run to. 0, or a stop of the row (ZT_ST_KNIT_TYPE_ERROR)
// when a split finds fewer than three passes; its status is returned.
int MakeBulgeRowPasses(SmartContext& s, const BulgeRow& b, const std::vector<tagSUOGU>& sections);

// A front section knitted by its carrier: the carriers in its way moved, the carrier
// brought to the section, its passes, and its way to where it is next needed.
void MakeFrontSect(SmartContext& s, const BulgeRow& b, const tagSUOGU& section);
// The section's n passes, the head pass first (it exists): each walks the section away
// from the carrier's side, knitting 10 on needles not yet joined (and the transit
// density) and 8 on joined ones where the section's carrier is current, 9 or 186 where
// another is; later passes turn on a parity tuck outside the section.
void MakeFrontSectPasses(tagINSROWS& s, const BulgeRow& b, const tagSUOGU& section, int n);
// Where carrier c goes after its section: on to the needle target of its next use, or,
// when it has none (target 0), back towards its start side at the row's edge.
void FinishBulgeGauze(tagINSROWS& s, const BulgeRow& b, int target, uint8_t c);

// The mixed section's pass: 8 where its carrier is current (the needle is no longer
// joined), 9 elsewhere.
void FillMixedSectPass(tagINSROWS& s, tagINSROW& pass, const uint8_t* codes, const tagSUOGU& section);
// The back section's pass: 9 on every needle.
void FillBackSectPass(tagINSROW& pass, const tagSUOGU& section);
// The tuck section's pass: the parity tuck on every needle but front tucks on front
// carrier colours; the jacquard tuck density.
void FillTuckSectPass(tagINSROW& pass, const uint8_t* codes, const tagSUOGU& section, int row);

// The last three passes of the list split at carrier k standing on needle p: four moves
// at p (LeftOf) or p - 1 (RightOf) by the three passes' carriers and k, whose side
// changes; then the three passes again, taking over their codes on needles 1..p-1
// (LeftOf) or p..width (RightOf). The list holds three passes at least.
void SplitPassesLeftOfGauze(tagINSROWS& s, InsRowList& list, uint8_t k, int width);
void SplitPassesRightOfGauze(tagINSROWS& s, InsRowList& list, uint8_t k, int width);

// The rows after a run whose next row has its first and last stitch on left..right:
// the used carriers inside it move and knit back on the back bed to the side they
// started from. Pushed onto the list.
void AddBulgeEndRows(tagINSROWS& s, InsRowList& list, int left, int right, int width);

// Carrier c (1-16) changes sides.
void FlipBulgeSide(tagINSROWS& s, uint8_t c);
// Code at needle n when it lies on the row.
void PutBulgeCode(tagINSROW& pass, int n, uint8_t code);
// The parity tuck of the 0-based row at needle n: 5 where n + row + 1 is odd, else 4.
void PutParityTuck(tagINSROW& pass, int n, int row);
// Back tucks from needle `from` towards `to` (either way) every tuck interval (its even
// part) on needles of odd n + row + 1; none when the interval is below 2.
void AddTuckWalk(tagINSROW& pass, int from, int to, int row);
// A pass pushed behind the list's head: knitted just before it.
void InsertBehindHead(InsRowList& list, tagINSROW row);
