/*
 * Estimates the running time of a program from carriage travel, speed settings and repeat blocks.
 * PassMethodInputs or TurningMethodInputs collects the settings, and EstimatePieceTime then feeds
 * the rows in order through a RowWalk, which carries the carriage position and the row times from
 * one row to the next. The ends of the travel come from GetRowExtent, which matches selectors
 * against needle colours through FindSelectedNeedle. When a row has no speed the estimate is 0,
 * and FirstRowWithoutSpeed can tell which row it is.
 */
#include "stovik/core/piece_time.h"

#include <algorithm>
#include <array>
#include <cstdlib>
#include <cstring>
#include <initializer_list>
#include <vector>

#include "platform/win/byte_order.h"
#include "stovik/core/stovik_settings.h"

namespace stovik {
namespace {

// The selector offsets count from the start of a 10-byte half-block, the other offsets from the
// start of the record. The third half-block's first selector is thus at 2 * 10 + 3 = 23.
constexpr int kHalfBlockSize = 10;
constexpr int kSelectorA = 3;
constexpr int kSelectorB = 7;
constexpr int kSpeedIndexAt = 93;
constexpr int kTurnIndexAt = 108;
constexpr int kLoopFirstAt = 122;
constexpr int kLoopLastAt = 124;
constexpr int kLoopCountAt = 126;
constexpr int kSpeedRow = 32;  // .spd row 1: speed settings of indexes 1-32
constexpr int kSpeedIndexes = 32;

constexpr double kMetresPerInch = 0.0254;
// This length and the turn and transfer amounts below are added before the division by speed, so
// they act as metres. kRowOverhead is added to the length in the turning method and also once per
// row to the total.
constexpr double kShortestPass = 0.06;
constexpr double kTurn = 0.172;
constexpr double kDoubleTurn = 0.344;
constexpr double kTransfer = 0.02;
constexpr double kRowOverhead = 0.24;

using Record = std::array<uint8_t, sizeof(tagCNTLINE)>;

// A byte copy lets fields at odd offsets, such as the speed index at 93, be read without regard to
// alignment.
Record BytesOf(const tagCNTLINE& line) {
    Record r;
    std::memcpy(r.data(), &line, sizeof line);
    return r;
}

bool AnyOf(const Record& r, std::initializer_list<int> offsets) {
    return std::any_of(offsets.begin(), offsets.end(), [&r](int at) { return r[at] != 0; });
}

// A command of systems 1 and 2 transfers (1, 6 or 16).
bool Transfers(const Record& r) {
    // Byte 2 of each of the first four half-blocks; one match is enough.
    for (const int at : {2, 12, 22, 32}) {
        if (r[at] == 1 || r[at] == 6 || r[at] == 16) return true;
    }
    return false;
}

// The side files' common inputs: the .spd speed settings and the .spr right end, which
// moves when the .spr says so (word 2 is 2 and byte 204 is set).
std::optional<PieceTimeInputs> SideFileInputs(const simpanel::ParameterFiles& files, int width) {
    // Both files are required; without either there is no estimate.
    if (!files.spd || !files.spr) return std::nullopt;
    PieceTimeInputs in;
    // Speed index 1 is at offset 32 and index 32 at offset 63.
    in.speedSettings.assign(files.spd->begin() + kSpeedRow,
                            files.spd->begin() + kSpeedRow + kSpeedIndexes);
    const auto& spr = *files.spr;
    // For example word 26 at 500, width 300 and word 48 at 600 shift the right end by 500 + 300 -
    // 600 = 200 needles.
    if (zt::GetU16LE(&spr[2]) == 2 && spr[204] != 0)
        in.rightEndShift = zt::GetU16LE(&spr[26]) + width - zt::GetU16LE(&spr[48]);
    return in;
}

// Walk of the rows common to both methods: extents, carriage travel and repeat blocks.
class RowWalk {
public:
    // Only references to rows and inputs are kept, so both must outlive the walk. The row times
    // start at 0, which lets a block that reaches past the current row add nothing for rows not
    // yet timed.
    RowWalk(std::span<const tagCNTLINE> lines, const NeedleRowsView& rows, const PieceTimeInputs& in)
        : lines_(lines), rows_(rows), in_(in), times_(lines.size(), 0.0f) {}

    int Count() const { return static_cast<int>(lines_.size()); }

    // Needles the carriage travels for row i (without the 1 the methods add), and
    // where the row leaves it.
    int Travel(int i) {
        // Must run once per row in ascending order, since from_ carries over. Row 0 with extent
        // 100-300 from position 0 travels 200 + 100 = 300 and ends at 300; row 1 with extent
        // 120-280 then travels 160 + 20 = 180 and ends at 120.
        const int left = GetRowExtent(lines_, rows_, i, 0);
        const int right = GetRowExtent(lines_, rows_, i, 1) + in_.rightEndShift;
        const bool odd = i % 2 != 0;
        // The carriage position is kept in 16 bits.
        const int from = from_ & 0xFFFF;
        const int travel = std::abs(right - left) + std::abs(from - (odd ? right : left));
        from_ = odd ? left : right;
        return travel;
    }

    // Records row i's time and adds its repeat block; false when the block names lines
    // outside the program and the inputs do not clip it.
    bool Finish(int i, const Record& r, float time) {
        // Stored before the block is summed, because a block may include the row that carries it.
        times_[i] = time;
        int first = zt::GetU16LE(&r[kLoopFirstAt]);
        int last = zt::GetU16LE(&r[kLoopLastAt]);
        const int count = zt::GetU16LE(&r[kLoopCountAt]);
        // The count is in addition to the normal pass: a block of rows 3-5 with count 2, placed on
        // row 5, makes those rows count three times. A count of 0 or a first row after the last
        // means no block.
        if (count > 0 && first <= last) {
            if (first < 1 || last > Count()) {
                if (!in_.clipBlocks) return false;
                // A block that lies wholly past the program ends up with first above last after
                // clipping, and the sum stays 0.
                first = std::max(first, 1);
                last = std::min(last, Count());
            }
            float block = 0.0f;
            for (int k = first - 1; k < last; ++k) block += times_[k];
            total_ += static_cast<float>(count) * block;
        }
        total_ += time;
        return true;
    }

    // The overhead counts once per record, so 100 rows add 24 here; repeats made by a block add
    // none of it.
    float Total() const { return static_cast<float>(total_ + kRowOverhead * Count()); }

private:
    std::span<const tagCNTLINE> lines_;
    const NeedleRowsView& rows_;
    const PieceTimeInputs& in_;
    std::vector<float> times_;
    float total_ = 0.0f;
    int from_ = 0;
};

// The speed setting that a row's speed index selects; 0 for an index without one.
int SpeedSetting(const PieceTimeInputs& in, int index) {
    // Indexes count from 1. The 0 is then looked up like any setting, so a clamping SpeedTable may
    // still give a speed for it.
    if (index < 1 || index > static_cast<int>(in.speedSettings.size())) return 0;
    return in.speedSettings[static_cast<size_t>(index - 1)];
}

int TurnNeedles(const PieceTimeInputs& in, int index) {
    // An index without an entry adds no needles to the row.
    if (index < 1 || index > static_cast<int>(in.turnNeedles.size())) return 0;
    return in.turnNeedles[static_cast<size_t>(index - 1)];
}

}  // namespace

int FindSelectedNeedle(const NeedleRowsView& rows, unsigned selector, int needleRow, int side) {
    // The value for "nothing found" is the one that loses the caller's comparison: 0 against a
    // maximum on the right, the width against a minimum on the left.
    const int none = side == 1 ? 0 : rows.width;
    if (!rows.Valid() || needleRow < 0 || needleRow >= rows.height) return none;
    const uint8_t* row = rows.bytes.data() + static_cast<size_t>(needleRow) * rows.width;
    const auto selected = [&](int x) {
        const unsigned code = row[x] & 0x0Fu;
        // Selector bit n stands for colour n, so 0x0008 selects colour 3. Colour 0 is never
        // selected, whatever bit 0 says.
        return code != 0 && ((selector >> code) & 1u) != 0;
    };
    if (side == 1) {
        for (int x = rows.width - 1; x >= 0; --x) {
            if (selected(x)) return x;
        }
    } else {
        for (int x = 0; x < rows.width; ++x) {
            if (selected(x)) return x;
        }
    }
    return none;
}

int GetRowExtent(std::span<const tagCNTLINE> lines, const NeedleRowsView& rows, int row, int side) {
    const int n = static_cast<int>(lines.size());
    // The last record has no extent of its own, and the search below stops before it too.
    if (row < 0 || row >= n - 1) return 0;
    // A row without usable selectors takes the extent of the next row that has some; if none
    // follows, the result is 0.
    for (int j = row; j < n - 1; ++j) {
        const Record r = BytesOf(lines[j]);
        bool any = false;
        int result = 0;
        for (int hb = 0; hb < 4; ++hb) {
            const int at = hb * kHalfBlockSize;
            const int needleRow = zt::GetU16LE(&r[at]);
            // Needle rows count from 1 in the record; 0 and rows beyond the needle file are passed
            // over.
            if (needleRow == 0 || needleRow > rows.height) continue;
            for (const int selAt : {kSelectorA, kSelectorB}) {
                const unsigned selector = zt::GetU16LE(&r[at + selAt]);
                // Below 2 only bit 0 can be set, and that selects nothing.
                if (selector < 2) continue;
                any = true;
                const int x = FindSelectedNeedle(rows, selector, needleRow - 1, side);
                if (side == 1) {
                    result = std::max(result, x);
                } else if (x != 0) {
                    result = result == 0 ? x : std::min(result, x);
                }
            }
        }
        if (any) return result;
    }
    return 0;
}

double SpeedTable::At(int setting) const {
    // Besides having no speed to give, an empty table would make last smaller than first, which
    // std::clamp does not allow.
    if (metresPerSecond.empty()) return 0;
    const int last = first + static_cast<int>(metresPerSecond.size()) - 1;
    // With first 10 and three speeds the table covers 10-12. Setting 15 gives the speed of 12 when
    // clamping and 0 otherwise.
    if (clamp) setting = std::clamp(setting, first, last);
    if (setting < first || setting > last) return 0;
    return metresPerSecond[static_cast<size_t>(setting - first)];
}

std::optional<float> EstimatePieceTime(std::span<const tagCNTLINE> lines, const NeedleRowsView& rows,
                                       const PieceTimeInputs& inputs, const SpeedTable& speeds) {
    // The gauge is a divisor in the next step, so 0 or less ends the estimate without a value.
    if (inputs.gauge <= 0) return std::nullopt;
    // Metres per needle: gauge 14 gives 0.0254 / 14, about 0.0018.
    const float pitch = static_cast<float>(kMetresPerInch / inputs.gauge);
    const bool pass = inputs.method == PieceTimeMethod::Pass;

    RowWalk walk(lines, rows, inputs);
    bool light = false;     // the last turn was a light one
    bool transfer = false;  // the last row transferred
    for (int i = 0; i < walk.Count(); ++i) {
        const Record r = BytesOf(lines[i]);
        const double speed = speeds.At(SpeedSetting(inputs, r[kSpeedIndexAt]));
        // Returns 0 for a missing speed, dropping the time summed so far and avoiding a division
        // by zero. A result without a value means a bad gauge or repeat block instead.
        if (speed == 0) return 0.0f;

        float time = 0.0f;
        if (!pass) {
            // At gauge 14, travel 500 and 20 turn needles make 521 needles or about 0.945 m; with
            // the overhead that is 1.185, and at speed 0.8 about 1.48.
            const int needles = walk.Travel(i) + TurnNeedles(inputs, r[kTurnIndexAt]) + 1;
            time = static_cast<float>((needles * pitch + kRowOverhead) / speed);
        } else {
            const int needles = walk.Travel(i) + 1;
            // At gauge 14 the minimum of 0.06 m covers rows of up to 33 needles. The four extra
            // pitches are added after the minimum is applied.
            time = static_cast<float>(std::max<double>(needles * pitch, kShortestPass) + 4 * pitch);

            // A row that leaves system 2 idle, before a row that leaves system 1 idle,
            // needs only a light turn; the turn after it is light too.
            if (light) {
                time = static_cast<float>(time + kTurn);
                // Clearing the flag ends the pair of light turns, so the row after this one is
                // judged afresh.
                light = false;
            } else if (AnyOf(r, {22, 26, 32, 36}) ||
                       (i < walk.Count() - 1 && AnyOf(BytesOf(lines[i + 1]), {2, 6, 12, 16}))) {
                // Reached when this row uses system 2 or the next one uses system 1. The last row
                // has no successor, so only its own bytes decide.
                time = static_cast<float>(time + kDoubleTurn);
            } else {
                time = static_cast<float>(time + kTurn);
                light = true;
            }

            const bool transfers = Transfers(r);
            // The surcharge falls on a transferring row and on the row after it: of one
            // transferring row followed by two others, the first two pay. The flag must therefore
            // be updated only after this test.
            if (transfers || transfer) time = static_cast<float>(time + kTransfer);
            transfer = transfers;
            time = static_cast<float>(time / speed);
        }
        if (!walk.Finish(i, r, time)) return std::nullopt;
    }
    return walk.Total();
}

std::optional<int> FirstRowWithoutSpeed(std::span<const tagCNTLINE> lines, const PieceTimeInputs& inputs,
                                        const SpeedTable& speeds) {
    for (size_t i = 0; i < lines.size(); ++i) {
        // Uses the same lookup as EstimatePieceTime, so both agree on which rows lack a speed. The
        // result counts from 1.
        if (speeds.At(SpeedSetting(inputs, BytesOf(lines[i])[kSpeedIndexAt])) == 0) return static_cast<int>(i + 1);
    }
    return std::nullopt;
}

std::optional<PieceTimeInputs> PassMethodInputs(const simpanel::ParameterFiles& files,
                                                uint32_t system, int width) {
    std::optional<PieceTimeInputs> in = SideFileInputs(files, width);
    // Only the low byte of the system word counts: 0x0E at its end gives gauge 14.
    if (in) in->gauge = static_cast<int>(system & 0xFF);
    return in;
}

std::optional<PieceTimeInputs> TurningMethodInputs(const simpanel::ParameterFiles& files,
                                                   int width) {
    std::optional<PieceTimeInputs> in = SideFileInputs(files, width);
    if (!in) return in;
    in->method = PieceTimeMethod::Turning;
    // The gauge comes from the program settings here, not from the system word.
    in->gauge = GaugeSetting();
    // This file is optional; without it turnNeedles keeps its initial values.
    if (files.yrn)
        for (size_t k = 0; k < in->turnNeedles.size(); ++k) in->turnNeedles[k] = (*files.yrn)[k];
    return in;
}

int GaugeSetting() { return TheSettings().Int(setting::kMachineTypeStitchNum); }

}  // namespace stovik
