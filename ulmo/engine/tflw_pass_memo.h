#pragma once
// The colour passes of the jacquard rows, as the needle walk laid them, for the
// control walk: both walks make the same passes in the same order, and of a pass the
// control walk needs only the records and new cam codes of its needles and whether
// its rows hold a backing. The needle walk notes these here; the control walk takes
// them back in order instead of laying the needles again. A pass without a note of
// the same row, colour, phase, direction, machine line and cam count is laid anew.

#include <cstdint>
#include <span>
#include <vector>

#include "ulmo/engine/engine_records.h"
#include "ulmo/model/ccam.h"

class CTflwPassMemo {
public:
    // What both walks know of a pass before they lay it.
    struct Key {
        int16_t row = 0;
        uint8_t colour = 0;
        uint8_t direction = 0;
        int phase = 0;
        int datLine = 0;  // machine rows before the pass
        int cams = 0;     // the cam codes of the machine row so far
        bool operator==(const Key&) const = default;
    };
    // What the control walk takes of a pass.
    struct Pass {
        Key key;
        uint32_t firstAct = 0;
        uint32_t acts = 0;
        uint32_t firstCam = 0;
        uint32_t cams = 0;
        bool elastic = false;  // the elastic line selected a needle: the pass's system is noted
        bool backed = false;   // the rows show the backing as the walk's record needs it
        bool extra = false;    // the tucks ask for a pass of their own
    };

    // Forgets every note: the needle walk starts.
    void Clear();

    // Needle walk: the list a pass gathers its needles' records into, then the note of
    // the pass with the cam codes it added to cam since it had camsBefore.
    std::vector<tagACTINFO>& Records();
    void Note(const Key& key, const CCam& cam, int camsBefore, bool elastic, bool backed,
              bool extra);

    // Control walk: the next note when it is of this pass, else null.
    const Pass* Take(const Key& key);
    std::span<const tagACTINFO> Acts(const Pass& pass) const;
    std::span<const tagCODEINFO> Cams(const Pass& pass) const;

private:
    std::vector<Pass> passes_;
    std::vector<tagACTINFO> acts_;
    std::vector<tagCODEINFO> cams_;
    std::vector<tagACTINFO> records_;  // the pass being laid
    size_t next_ = 0;                  // the control walk's next note
};
