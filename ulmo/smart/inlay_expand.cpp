/*
 * Runs the inlay in a fixed order: set up the context, walk the area, rebuild the design, then
 * expand the bind-off type rows. The walk sets the area's end in aEnd, which the rebuild needs. A
 * failing step returns its status and the later ones are skipped.
 */
#include "ulmo/smart/inlay_expand.h"

#include "ulmo/model/ccpl.h"
#include "ulmo/model/zt_opt.h"
#include "ulmo/smart/inlay_expand_rebuild.h"
#include "ulmo/smart/inlay_expand_walk.h"
#include "ulmo/smart/splice_rows.h"
#include "ulmo/smart/trocar_type_rows.h"

int ExpandSmartInlay(SmartContext& s, uint8_t* const* planes, int width, int rows, uint8_t* opt,
                     const uint8_t* sides) {
    if (planes == nullptr || opt == nullptr || width < 1 || rows < 1) return 0;
    const int height = CCPL::GetHeight(opt, ZT_OPT::kSize, rows);
    if (height < 1) return 0;
    SmartRunLists release(s);
    SetUpInlayRun(s, rows, sides);
    const SmartDesign design{planes, width, rows, opt};
    // Searched before the rebuild, because that leaves out the run's rows and the type looked for
    // here. Without such a row first equals height.
    int first = 0;  // the area's first row: the walk has compiled the rows below it
    while (first < height && design.Record(first)[ZT_OPT::kKnitType] != 40) ++first;
    int aEnd = height;
    if (const int status = WalkInlayArea(s, design, height, aEnd); status != 0) return status;
    const int result = RebuildInlay(s, design, height, aEnd);
    if (result != 0) return result;
    return ExpandTrocarTypeRows(design, first);
}
