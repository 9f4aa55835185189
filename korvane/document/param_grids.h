#pragma once
// The paged grids of the stitch-density, speed and carrier-parking dialogs over the
// document's blocks: which value each edit shows on which page, the rule of each
// column, and how a grid goes back into the document and its template.
//
// Density: nine columns (the arrays of tagDUMUPARAM in their order) of eight segments
// a page, four pages, every cell 0-1000. Speed: six columns (the arrays of
// tagSPEEDPARAM, shown as unsigned bytes) likewise, each with its own range. Parking:
// the 32 bytes of a set (left and right course of carriers 1-16) a page, nine sets,
// every cell 0-90.

#include <string>
#include <string_view>

#include "korvane/document/paged_grid.h"
#include "platform/win/settings.h"

namespace korvane {

class CKorvaneDoc;

struct ParamGridBlock {
    // A grid on page 1 over the document's block.
    PagedGrid (*load)(const CKorvaneDoc& doc);
    // The grid's table over the document's block, nothing else.
    void (*store)(const PagedGrid& grid, CKorvaneDoc& doc);
    // The document's block into its template; a failure is told.
    bool (*saveTemplate)(const CKorvaneDoc& doc);
    // The [Save] key that keeps the block beside the design when it is saved, and the
    // label of its check box on the options' general page.
    zt::SettingKey keptWithDesign;
    std::string_view keepLabel;
};
extern const ParamGridBlock kDumuGridBlock;
extern const ParamGridBlock kSpeedGridBlock;
extern const ParamGridBlock kYarnStopGridBlock;

// What a table dialog says where its table is confirmed: kept with this design (its
// [Save] key set), or the shared template every design starts from, and then how to keep
// it with the design.
std::string TableKeepingNote(bool keptWithDesign, std::string_view keepLabel);

// The grid's table differs from the document's block.
bool GridDiffers(const CKorvaneDoc& doc, const PagedGrid& grid, const ParamGridBlock& block);
// The grid's table into the document as one edit: the document is marked modified and
// its listeners told; the blocks are not in the undo ring, so no step.
void StoreGrid(CKorvaneDoc& doc, const PagedGrid& grid, const ParamGridBlock& block);

}  // namespace korvane
