/*
 * Turns the control lines of a loaded program into counts, ratios and the texts that show them.
 * Everything is computed anew from the span passed in, and no state is kept between calls.
 * StatisticsTexts runs the two collectors and the two racking maxima and formats what they return,
 * while EfficiencyLabel needs just two numbers. The collectors walk the lines in program order
 * because a line's position gives its number and, for carriers, the starting side.
 */
#include "stovik/core/statistics.h"

#include <algorithm>
#include <bit>
#include <cstdio>

#include "stovik/core/machine_files_read.h"

namespace stovik {
namespace {

// The system's carrier word as the panel shows it: carriers 1-8 in the low byte (bit 7
// carrier 1), 9-16 in the high byte, which only the sixteen-carrier form fills.
int CarrierOf(const uint8_t* r, int system) {
    // Each system's carrier bytes start three after those of the system before it: system 1 at
    // byte 80, system 2 at 83, system 4 at 89.
    const int g = 80 + 3 * (system - 1);
    const unsigned low = r[g + 1];
    const unsigned high = r[cnt_at::kCarrierForm] == cnt_at::kSixteenCarriers ? r[g] : 0u;
    // The lowest set bit stands for the highest carrier of the byte: 0x90 (carriers 1 and 4) has
    // four trailing zeros and gives 8 - 4 = 4. The zero test must stay, as countr_zero of 0 is the
    // full width of unsigned and would make the result negative.
    if (low != 0) return 8 - std::countr_zero(low);
    if (high != 0) return 16 - std::countr_zero(high);
    return 0;
}

std::string Format(const char* format, double value) {
    char text[64];
    std::snprintf(text, sizeof text, format, value);
    return text;
}

int MaxRack(std::span<const tagCNTLINE> lines, int lowest, int highest) {
    int most = 0;
    for (const tagCNTLINE& line : lines) {
        const int flags = CntParam(line, cnt_at::kRacking);
        // Byte 101 holds the needle count in its low four bits beside the S mark.
        if (flags >= lowest && flags <= highest)
            most = std::max(most, CntParam(line, cnt_at::kRackingAmount) & 0x0F);
    }
    return most;
}

}  // namespace

std::vector<int> CollectEmptyRows(std::span<const tagCNTLINE> lines) {
    std::vector<int> rows;
    for (size_t i = 0; i < lines.size(); ++i) {
        const auto& beds = lines[i].bed;
        if (std::all_of(std::begin(beds), std::end(beds), [](const tagCNTBED& b) { return b.wLine == 0; }))
            rows.push_back(static_cast<int>(i) + 1);
    }
    return rows;
}

std::vector<CarrierStart> CollectCarrierStarts(std::span<const tagCNTLINE> lines, int machineKind) {
    // The order of the systems does not show in the result: all systems of a line share its side,
    // and the starts are sorted by carrier at the end.
    std::vector<int> systems;
    if (machineKind == 3 || machineKind == 4) systems.push_back(3);
    if (machineKind == 4) systems.push_back(4);
    systems.push_back(1);
    systems.push_back(2);
    std::vector<CarrierStart> starts;
    for (size_t i = 0; i < lines.size(); ++i) {
        const uint8_t* r = Bytes(lines[i]);
        const int side = (i + 1) % 2 == 0 ? 1 : 0;
        for (const int s : systems) {
            const int carrier = CarrierOf(r, s);
            if (carrier == 0) continue;
            // The first line that brings a carrier settles its side; a later line must not add the
            // carrier again.
            const bool known = std::any_of(starts.begin(), starts.end(),
                                           [&](const CarrierStart& c) { return c.carrier == carrier; });
            if (!known) starts.push_back({carrier, side});
        }
    }
    std::stable_sort(starts.begin(), starts.end(),
                     [](const CarrierStart& a, const CarrierStart& b) { return a.carrier < b.carrier; });
    return starts;
}

int GetMaxRackLeft(std::span<const tagCNTLINE> lines) { return MaxRack(lines, 0xC0, 0xFF); }
int GetMaxRackRight(std::span<const tagCNTLINE> lines) { return MaxRack(lines, 0x80, 0xBF); }

int ShownCarrierNumber(int carrier) { return carrier >= 9 ? carrier + 2 : carrier; }

std::string CarrierSideText(int side) {
    if (side == 0) return "左边";
    if (side == 1) return "右边";
    return {};
}

std::array<std::string, 7> StatisticsTexts(std::span<const tagCNTLINE> lines, int machineKind,
                                           int machineRows) {
    const int count = static_cast<int>(lines.size());
    const int empty = static_cast<int>(CollectEmptyRows(lines).size());
    const int carriers = static_cast<int>(CollectCarrierStarts(lines, machineKind).size());
    // Both ratios are "0" without lines rather than a division by zero.
    const auto ratio = [&](double part, double factor) {
        // The part arrives as a double, so the division keeps its fraction: 3 empty lines of 8
        // give 37.50.
        return count > 0 ? Format("%.2f", part / count * factor) : std::string("0");
    };
    return {std::to_string(count),
            std::to_string(empty),
            ratio(empty, 100.0),
            std::to_string(carriers),
            ratio(machineRows, 1.0),
            std::to_string(GetMaxRackLeft(lines)),
            std::to_string(GetMaxRackRight(lines))};
}

std::string EfficiencyLabel(int machineRows, int lineCount) {
    // Both operands are converted first to avoid integer division: 5 rows over 4 lines show
    // 1.2500.
    const float ratio = lineCount > 0 ? static_cast<float>(machineRows) / static_cast<float>(lineCount) : 0.0f;
    return "编织效率：" + Format("%.4f", ratio);
}

}  // namespace stovik
