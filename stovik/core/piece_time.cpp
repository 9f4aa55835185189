#include "stovik/core/piece_time.h"

#include <algorithm>
#include <array>
#include <cstdlib>
#include <cstring>
#include <initializer_list>
#include <vector>

#include "platform/win/byte_order.h"
#include "platform/win/profile.h"
#include "platform/win/program_folder.h"
#include "stovik/core/carriage_speed.h"

namespace stovik {
namespace {

constexpr int kHalfBlockSize = 10;
constexpr int kSelectorA = 3;
constexpr int kSelectorB = 7;
constexpr int kSpeedIndexAt = 93;
constexpr int kTurnIndexAt = 108;
constexpr int kLoopFirstAt = 122;
constexpr int kLoopLastAt = 124;
constexpr int kLoopCountAt = 126;
constexpr int kSpeedRow = 32;  // .spd row 1: speed values of indexes 1-32
constexpr int kSpeedIndexes = 32;

constexpr double kMetresPerInch = 0.0254;
constexpr double kShortestPass = 0.06;
constexpr double kTurn = 0.172;
constexpr double kDoubleTurn = 0.344;
constexpr double kTransfer = 0.02;
constexpr double kRowOverhead = 0.24;

using Record = std::array<uint8_t, sizeof(tagCNTLINE)>;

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
    for (const int at : {2, 12, 22, 32}) {
        if (r[at] == 1 || r[at] == 6 || r[at] == 16) return true;
    }
    return false;
}

// The .spr fields that move the right end of a row.
struct RightEndRule {
    bool active;
    int shift;  // added to the right end: .spr word 26 + width - word 48
};

RightEndRule RightEndOf(const std::array<uint8_t, kSprBytes>& spr, int width) {
    const bool active = zt::GetU16LE(&spr[2]) == 2 && spr[204] != 0;
    return {active, zt::GetU16LE(&spr[26]) + width - zt::GetU16LE(&spr[48])};
}

// Walk of the rows common to both estimates: extents, carriage travel and repeat blocks.
class RowWalk {
public:
    RowWalk(std::span<const tagCNTLINE> lines, const NeedleRowsView& rows, RightEndRule rightEnd)
        : lines_(lines), rows_(rows), rightEnd_(rightEnd), times_(lines.size(), 0.0f) {}

    int Count() const { return static_cast<int>(lines_.size()); }

    // Needles the carriage travels for row i (without the 1 the estimates add), and
    // where the row leaves it.
    int Travel(int i) {
        const int left = GetRowExtent(lines_, rows_, i, 0);
        int right = GetRowExtent(lines_, rows_, i, 1);
        if (rightEnd_.active) right += rightEnd_.shift;
        const bool odd = i % 2 != 0;
        // The carriage position is kept in 16 bits.
        const int from = from_ & 0xFFFF;
        const int travel = std::abs(right - left) + std::abs(from - (odd ? right : left));
        from_ = odd ? left : right;
        return travel;
    }

    // Records row i's time and adds its repeat block; false when the block names lines
    // outside the program.
    bool Finish(int i, const Record& r, float time) {
        times_[i] = time;
        const int first = zt::GetU16LE(&r[kLoopFirstAt]);
        const int last = zt::GetU16LE(&r[kLoopLastAt]);
        const int count = zt::GetU16LE(&r[kLoopCountAt]);
        if (count > 0 && first <= last) {
            if (first < 1 || last > Count()) return false;
            float block = 0.0f;
            for (int k = first - 1; k < last; ++k) block += times_[k];
            total_ += static_cast<float>(count) * block;
        }
        total_ += time;
        return true;
    }

    float Total() const { return static_cast<float>(total_ + kRowOverhead * Count()); }

private:
    std::span<const tagCNTLINE> lines_;
    const NeedleRowsView& rows_;
    RightEndRule rightEnd_;
    std::vector<float> times_;
    float total_ = 0.0f;
    int from_ = 0;
};

}  // namespace

int FindSelectedNeedle(const NeedleRowsView& rows, unsigned selector, int needleRow, int side) {
    const int none = side == 1 ? 0 : rows.width;
    if (!rows.Valid() || needleRow < 0 || needleRow >= rows.height) return none;
    const uint8_t* row = rows.bytes.data() + static_cast<size_t>(needleRow) * rows.width;
    const auto selected = [&](int x) {
        const unsigned code = row[x] & 0x0Fu;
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
    if (row < 0 || row >= n - 1) return 0;
    for (int j = row; j < n - 1; ++j) {
        const Record r = BytesOf(lines[j]);
        bool any = false;
        int result = 0;
        for (int hb = 0; hb < 4; ++hb) {
            const int at = hb * kHalfBlockSize;
            const int needleRow = zt::GetU16LE(&r[at]);
            if (needleRow == 0 || needleRow > rows.height) continue;
            for (const int selAt : {kSelectorA, kSelectorB}) {
                const unsigned selector = zt::GetU16LE(&r[at + selAt]);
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

std::optional<float> EstimatePieceTime(std::span<const tagCNTLINE> lines, const NeedleRowsView& rows,
                                       const ParameterFiles& files, uint32_t system) {
    if (!files.spd || !files.spr) return 0.0f;
    const int gauge = static_cast<int>(system & 0xFF);
    if (gauge == 0) return std::nullopt;
    const int controllerType = static_cast<int>(system >> 28);
    const float pitch = static_cast<float>(kMetresPerInch / gauge);
    const auto& spd = *files.spd;

    RowWalk walk(lines, rows, RightEndOf(*files.spr, rows.width));
    bool light = false;     // the last turn was a light one
    bool transfer = false;  // the last row transferred
    for (int i = 0; i < walk.Count(); ++i) {
        const Record r = BytesOf(lines[i]);
        const int index = r[kSpeedIndexAt];
        int speedValue = index >= 1 && index <= kSpeedIndexes ? spd[kSpeedRow + index - 1] : 1;
        speedValue = std::clamp(speedValue, 1, 120);
        const double speed = CarriageSpeed(speedValue, controllerType);

        const int needles = walk.Travel(i) + 1;
        float time = static_cast<float>(std::max<double>(needles * pitch, kShortestPass) + 4 * pitch);

        // A row that leaves system 2 idle, before a row that leaves system 1 idle, needs
        // only a light turn; the turn after it is light too.
        if (light) {
            time = static_cast<float>(time + kTurn);
            light = false;
        } else if (AnyOf(r, {22, 26, 32, 36}) ||
                   (i < walk.Count() - 1 && AnyOf(BytesOf(lines[i + 1]), {2, 6, 12, 16}))) {
            time = static_cast<float>(time + kDoubleTurn);
        } else {
            time = static_cast<float>(time + kTurn);
            light = true;
        }

        const bool transfers = Transfers(r);
        if (transfers || transfer) time = static_cast<float>(time + kTransfer);
        transfer = transfers;

        if (!walk.Finish(i, r, static_cast<float>(time / speed))) return std::nullopt;
    }
    return walk.Total();
}

std::optional<float> EstimatePieceTimeKind1(std::span<const tagCNTLINE> lines,
                                            const NeedleRowsView& rows, const ParameterFiles& files) {
    if (!files.spd || !files.spr) return 0.0f;
    const int gauge = zt::GetPrivateProfileInt("MachineType", "StitchNum", 12, zt::ProgramPath("zt.ini"));
    if (gauge <= 0) return std::nullopt;
    const float pitch = static_cast<float>(kMetresPerInch / gauge);
    const auto& spd = *files.spd;

    RowWalk walk(lines, rows, RightEndOf(*files.spr, rows.width));
    for (int i = 0; i < walk.Count(); ++i) {
        const Record r = BytesOf(lines[i]);
        const int index = r[kSpeedIndexAt];
        if (index == 0 || index > kSpeedIndexes) return 0.0f;
        const double speed = CarriageSpeedKind1(spd[kSpeedRow + index - 1]);
        if (speed == 0) return 0.0f;

        // Extra needles of the turn the line names (yarn file bytes 0-3).
        const int turn = r[kTurnIndexAt];
        const int extra = files.yrn && turn >= 1 && turn <= 4 ? (*files.yrn)[turn - 1] : 0;

        const int needles = walk.Travel(i) + extra + 1;
        const float time = static_cast<float>((needles * pitch + kRowOverhead) / speed);
        if (!walk.Finish(i, r, time)) return std::nullopt;
    }
    return walk.Total();
}

float EstimatePieceTimeKind1Prm() { return 0.0f; }

}  // namespace stovik
