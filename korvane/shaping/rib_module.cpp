#include "korvane/shaping/rib_module.h"

#include <array>
#include <cstdint>

#include "korvane/document/custom_rib.h"
#include "korvane/document/korvane_doc.h"
#include "korvane/shaping/piece_builder.h"
#include "korvane/shaping/rib_frame.h"
#include "platform/win/atomic_file.h"
#include "platform/win/open_failed.h"

namespace korvane {
namespace {

// The rows that the standard types add to the idle and rib rows stay below this margin,
// so that a module within it keeps a 16-bit height.
constexpr int kRibRowsMargin = 24;
constexpr int kMaxRibRows = 0x7FFF - kRibRowsMargin;

// A module fits a canvas's width.
bool RibWidthFits(int width) { return width >= 1 && width <= kMaxCanvasWidth; }

// Rib-type combo entries.
enum RibType { kRibEmpty = 0, kRibTubular, kRib1x1, kRib2x1, kRib2x2, kRib3x2, kRib1x1T, kRib4P };

}  // namespace

std::variant<ModuleFile, FormMessage> MakeRibModule(const PieceSpec& spec, const ShapingSettings& settings) {
    const PieceBuilder piece(spec, settings);
    const int width = piece.GetStartWidth();
    const int rib = piece.GetRibRows();
    if (spec.customRib) {
        if (spec.ribName.empty()) return FormInformation("请选择一个模块");
        if (rib < 0) return FormInformation("罗纹转数错误");
        if (!RibWidthFits(width)) return FormInformation("超出画布范围");
        const std::optional<ModuleFile> stretched =
            spec.customRibSource ? StretchCustomRib(*spec.customRibSource, width, rib) : std::optional<ModuleFile>();
        if (!stretched) return FormError(std::string(zt::kOpenFailed));
        return *stretched;
    }

    // A standard rib's kind is 0x40 + its entry.
    const int type = static_cast<int>(spec.ribKind) - 0x40;
    if (type < kRibTubular || type > kRib4P) return ModuleFile{};
    // The tubular rib and 4P have no idle rows.
    const int idle = type == kRibTubular || type == kRib4P ? 0 : piece.GetIdleRows();
    if (idle < 0) return FormInformation("罗纹空转错误");
    if (rib < 0) return FormInformation("罗纹转数错误");
    if (!RibWidthFits(width) || idle + rib > kMaxRibRows) return FormInformation("超出画布范围");
    const RibInputs in(spec, settings);
    switch (type) {
        case kRibTubular: return MakeRibTubular(in);
        case kRib1x1: return MakeRib1x1(in);
        case kRib2x1: return MakeRib2x1(in);
        case kRib2x2: return MakeRib2x2(in);
        case kRib3x2: return MakeRib3x2(in);
        case kRib1x1T: return MakeRib1x1T(in);
        default: return MakeRib4P(in);
    }
}

void ReadCustomRibSource(PieceSpec& spec) {
    spec.customRibSource.reset();
    if (spec.customRib && !spec.ribName.empty()) spec.customRibSource = ReadCustomRib(spec.ribName);
}

bool WriteRibModule(const ModuleFile& module) {
    // The empty module is its two sizes alone.
    static constexpr std::array<uint8_t, 4> kEmptyModule{};
    return module.pattern.height == 0 ? zt::WriteFileAtomic(UserRibPath(), kEmptyModule)
                                      : WriteModuleFile(UserRibPath(), module);
}

}  // namespace korvane
