#pragma once

#include <cstdint>
#include <vector>

#include "ulmo/model/suogu.h"
#include "ulmo/smart/ins_rows.h"

// The passes of one complex row. Needles are 1-based; the structure sections (plane 1)
// are listed from left to right, code 1 a plain area, code 59 a jacquard area; other
// codes knit in no pass.

struct ComplexRow {
    const uint8_t* codes = nullptr;  // the plane-0 row
    int width = 0;
    int row = 0;                     // 0-based
    std::vector<tagSUOGU> sects;
    std::vector<uint16_t> gauzes;    // the carriers of each section
    std::vector<uint16_t> knitted;   // the carriers whose passes knit each section
};

// The row's structure sections over needles 1 to its last stitch, with their carriers.
ComplexRow ReadComplexRow(const uint8_t* codes, const uint8_t* structure, int width, int row);

// The backing masks (m_pNeedleMask) of the row's jacquard sections, air-layer backing
// with one phase counter for the row; prev is the row below (null for the first row).
// A refused backing leaves the masks it made.
void MakeComplexBacking(tagINSROWS& s, const ComplexRow& r, const uint8_t* prev);

// Which carrier's pass comes next for carrier c of section d: walking towards the first
// (Backward) or the last (Forward) section while the carrier is a section's, each
// jacquard section hands the pass to its lowest carrier still remaining, and f becomes
// that section. f starts as the caller's section.
uint8_t ChooseGauzeBackward(const ComplexRow& r, int d, uint8_t c, uint16_t remaining, int& f);
uint8_t ChooseGauzeForward(const ComplexRow& r, int d, uint8_t c, uint16_t remaining, int& f);

// Fills section k into the work buffer for carrier n's pass: a plain section all of its
// codes as plain knit codes, a jacquard section its codes for n (FillMaskRow); marks n
// as knitting the section.
void FillComplexSection(const tagINSROWS& s, ComplexRow& r, uint8_t* buf, int k, uint8_t n);

// Widens carrier n's pass from section f over the sections before (Left) or after
// (Right) it while they have the carrier: the first needle of the last section reached
// (Left), its last needle (Right); 0 when the neighbour lacks n.
int ExtendPassLeft(const tagINSROWS& s, ComplexRow& r, uint8_t* buf, int f, uint8_t n);
int ExtendPassRight(const tagINSROWS& s, ComplexRow& r, uint8_t* buf, int f, uint8_t n);

// Move rows onto the row's list for the used carriers but n on side `side` that stand
// where the pass over S..E will run (side 1: S - safety <= pos < E - 2; side 0:
// S + 2 < pos <= E + safety, safety CCPL::m_nYintaSafe); each changes side.
void MoveGauzesOutOfPass(tagINSROWS& s, int S, int E, uint8_t n, int side, int width, int row);
