/*
 * Lists the density sections of a document and the needle ranges of one of them. DensityInputsOf
 * gathers what is needed from the document, and the two list functions work from those inputs
 * alone, so the document must outlive them. An index into the sections leads to a control line,
 * whose record names the machine rows that set the position used in sorting each slot's ranges.
 */
#include "stovik/core/density_sections.h"

#include "platform/outside/plane.h"
#include "platform/win/byte_order.h"
#include "stovik/core/machine_files_read.h"
#include "stovik/core/stovik_doc.h"

namespace stovik {

DensityInputs DensityInputsOf(const CStovikDoc& doc) {
    DensityInputs in;
    in.hasData = doc.m_pDstData.has_value();
    if (in.hasData) in.data = *doc.m_pDstData;
    in.sections = doc.m_pSectTable;
    in.lines = doc.m_pLines;
    in.rows = NeedleRowsView{doc.m_pRows, doc.m_nWidth, doc.m_nHeight};
    return in;
}

std::vector<uint16_t> DensitySectionLines(const DensityInputs& in) {
    std::vector<uint16_t> lines;
    if (!in.hasData) return lines;
    for (const auto& section : in.sections) lines.push_back(section.first);
    return lines;
}

std::vector<DensityRange> ListDensitySection(const DensityInputs& in, int index) {
    std::vector<DensityRange> list;
    if (!in.hasData || index < 0 || static_cast<size_t>(index) >= in.sections.size()) return list;
    const int line = in.sections[static_cast<size_t>(index)].first;
    // Even lines run from the left, odd ones from the right.
    const uint8_t fromLeft = line % 2 == 0 ? 1 : 0;
    const bool hasRecord = line >= 1 && static_cast<size_t>(line) <= in.lines.size();
    const uint8_t* record = hasRecord ? Bytes(in.lines[static_cast<size_t>(line - 1)]) : nullptr;

    std::vector<DST_SECT> all;
    CActiveDumu::GetDumuSectForLine(all, in.data, in.sections, index);
    // Kept across slots: a slot that names no usable row sorts with the position of an earlier
    // one, or with 0 when there was none.
    uint16_t position = 0;
    bool firstSlotListed = false;
    for (int slot = 0; slot < 6; ++slot) {
        // Slots pair up as 0-1, 2-3 and 4-5. A skipped slot does not move position either, as its
        // row is never read.
        if (slot % 2 == 1 && firstSlotListed) continue;
        std::vector<DST_SECT> entries;
        CActiveDumu::GetEachDumuMotorSect(entries, all, slot);
        // Half-blocks are 10 bytes apart and begin with the row number, so slot 3 reads bytes 30
        // and 31. Rows count from 1, and 0 names none.
        const int row = hasRecord ? zt::GetU16LE(record + 10 * slot) : 0;
        if (row > 0 && in.rows.Valid() && row <= in.rows.height) {
            const uint8_t* needles = in.rows.bytes.data() + static_cast<size_t>(row - 1) * static_cast<size_t>(in.rows.width);
            position = static_cast<uint16_t>(fromLeft ? CPlane::GetMostLeftPos(needles, in.rows.width)
                                                      : CPlane::GetMostRghtPos(needles, in.rows.width));
        }
        CActiveDumu::SortDumuSect(entries, fromLeft, position);
        for (const DST_SECT& e : entries) {
            // Numbering runs on across slots. bSystem 0 and 1 give system 1, 2 and 3 give system
            // 2.
            list.push_back({static_cast<unsigned>(list.size() + 1), static_cast<unsigned>(e.bSystem / 2 + 1),
                            e.wStart, e.wEnd, e.bDumu});
        }
        if (slot % 2 == 0) firstSlotListed = !entries.empty();
    }
    return list;
}

}  // namespace stovik
