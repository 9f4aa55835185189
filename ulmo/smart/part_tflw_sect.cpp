/*
 * Turns one row of needle codes into the stretches its carriers cover. A single scan keeps the
 * first and last needle of each carrier met, the two outermost carriers are then stretched to the
 * row's non-empty ends, and the used entries are emitted. Stretches may overlap, as other
 * carriers' needles inside one do not split it.
 */
#include "ulmo/smart/part_tflw_sect.h"

#include "ulmo/engine/ccompile.h"

int GetTflwGauzeSect(std::vector<tagSUOGU>& sections, const uint8_t* row, int width) {
    sections.clear();
    if (row == nullptr) return 0;
    struct Area {
        bool used;
        int start;
        int end;
        uint8_t flag;
    } areas[16] = {};
    int firstMet = 0;
    int lastMet = 0;
    for (int p = 1; p <= width; ++p) {
        int code = row[p - 1];
        int flag = 0;
        if (code >= 141 && code <= 156) {
            code += 20;
            flag = 2;
        }
        if (code < 161 || code > 176) continue;
        const int k = code - 160;
        Area& area = areas[k - 1];
        // Code 143 counts as 163, carrier 3, and sets flag 2, which a later 163 leaves in place.
        if (flag != 0) area.flag = static_cast<uint8_t>(flag);
        if (!area.used) {
            area.used = true;
            area.start = p;
        }
        area.end = p;
        if (firstMet == 0) firstMet = k;
        lastMet = k;
    }
    if (firstMet == 0) return 0;
    areas[firstMet - 1].start = CCompile::GetMostLeftPos(row, width);
    areas[lastMet - 1].end = CCompile::GetMostRghtPos(row, width);
    for (int k = 1; k <= 16; ++k) {
        const Area& area = areas[k - 1];
        if (!area.used) continue;
        sections.push_back(tagSUOGU{static_cast<uint8_t>(160 + k),
                                    static_cast<int16_t>(area.start),
                                    static_cast<int16_t>(area.end), area.flag});
    }
    return static_cast<int>(sections.size());
}
