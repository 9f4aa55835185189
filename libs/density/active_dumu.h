#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <utility>
#include <vector>

#include "libs/density/dst_sect.h"
#include "libs/machine_records/control_list.h"

// Density sections of the control lines: computed while the compiler builds each line,
// written to the .dst file beside the machine files and read back for the simulation
// and the import of machine files. Needles and positions are 1-based.
class CActiveDumu {
public:
    // One pair per section of a .dst in file order: the first member belongs to the
    // caller, the second is the section's entry count.
    using SectionTable = std::span<const std::pair<uint16_t, uint16_t>>;

    // Appends the density entries of every system slot of the node's record whose
    // command works with a density: slots 0-1 read density-plane row row1, 2-3 row2,
    // 4-5 row3 (0-based rows of the plane, `width` rounded up to 4 bytes apart); the
    // slot's 1-based .dat line picks the needle row from needleRows (`needleCount`
    // bytes per row). A row that lies outside its buffer gives no entries.
    static void GetDumuSect(tagCNTLIST* node, std::span<const uint8_t> plane, int width,
                            uint16_t row1, uint16_t row2, uint16_t row3,
                            uint16_t needleCount, uint8_t direction,
                            std::span<const uint8_t> needleRows);

    // Appends one entry per run of equal density codes of one system slot, inside the
    // part of the bed where both rows (each `needleCount` bytes) hold something.
    // Direction 0 is left to right, any other value right to left; the scan ends at
    // the first empty needle.
    static void GetDumuSect(tagCNTLIST* node, const uint8_t* dumuRow, uint16_t needleCount,
                            uint8_t direction, uint8_t slot, const uint8_t* needleRow);

    // First needle of the run of equal codes that ends at pos, not below lower;
    // 0 when pos is below lower or 1, or holds 0.
    static uint16_t GetThisDumuStart(const uint8_t* row, uint16_t pos, uint16_t lower);
    // Last needle of the run of equal codes that starts at pos, not above upper;
    // 0 when pos is above upper, below 1, or holds 0.
    static uint16_t GetThisDumuEnd(const uint8_t* row, uint16_t pos, uint16_t upper);

    // Writes the sections of every node that has density entries, oldest node first,
    // and then stamps each such node's record: bytes 108-109 its section number,
    // bit 0x10 of byte 116. With no entries nothing is written and a stale file of the
    // same name is removed. Returns 0 on success (or nothing to write), -1 when the
    // file cannot be created or the sections do not fit the format (nothing written,
    // nothing stamped), 1 when writing or replacing the file failed (the previous file
    // stays whole, nothing stamped) or a stale file cannot be removed.
    static int WriteDstFile(const std::string& path, tagCNTLIST* head);

    // The data part of a .dst (after its 32-byte head) and, in counts, the number of
    // entries of each section. nullopt, with counts empty, when the file is missing,
    // shorter or longer than its head says, or not a sequence of sections.
    static std::optional<std::vector<uint8_t>> ReadDstFile(const std::string& path,
                                                           std::vector<uint16_t>& counts);

    // Byte offset in the data part of the first entry of section `index`.
    static int GetSelectLineStart(SectionTable table, int index);

    // The entries of section `index` as sections with start = needle and end = 0.
    // Empty when the index is outside the table or the section outside the data.
    static void GetDumuSectForLine(std::vector<DST_SECT>& out, std::span<const uint8_t> data,
                                   SectionTable table, int index);

    // The elements of `in` whose system slot is `slot`, in order.
    static void GetEachDumuMotorSect(std::vector<DST_SECT>& out, const std::vector<DST_SECT>& in,
                                     int slot);

    // Completes the bounds of recorded sections up to the limit needle: reverse 0 for
    // sections recorded left to right (each holding its start), non-zero for sections
    // recorded right to left (each holding its end; the order is reversed).
    static void SortDumuSect(std::vector<DST_SECT>& sects, uint8_t reverse, uint16_t limit);
};
