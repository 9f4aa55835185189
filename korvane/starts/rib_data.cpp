// The piece's rib module: the rib the form chooses, built whole before UserRib.mdl is
// replaced, so that a refused rib leaves the last module in place.
#include <array>
#include <cstdint>

#include "korvane/document/custom_rib.h"
#include "korvane/document/korvane_doc.h"
#include "korvane/shaping/mould.h"
#include "platform/win/atomic_file.h"
#include "platform/win/message_box.h"

namespace korvane {
namespace {

// The rows that the standard types add to the idle and rib rows stay below this margin,
// so that a module within it keeps a 16-bit height.
constexpr int kRibRowsMargin = 24;
constexpr int kMaxRibRows = 0x7FFF - kRibRowsMargin;

// A module fits a canvas's width.
bool RibWidthFits(int width) { return width >= 1 && width <= kMaxCanvasWidth; }

void ShowRibFailure(const char* text, bool fileError = false) {
    zt::MessageBox(text, "信息",
                   zt::MB_OK | (fileError ? zt::MB_ICONERROR : zt::MB_ICONINFORMATION));
}

// Rib-type combo entries.
enum RibType { kRibEmpty = 0, kRibTubular, kRib1x1, kRib2x1, kRib2x2, kRib3x2, kRib1x1T, kRib4P };

}  // namespace

std::optional<ModuleFile> CMould::MakeRibModule() const {
    const int width = GetStartWidth();
    const int rib = GetRibRows();
    if (IsChecked(mould_id::kCustomRibRadio)) {
        const MouldControl& list = Control(mould_id::kCustomRib);
        if (list.selection < 0 || list.selection >= static_cast<int>(list.items.size()) ||
            list.items[static_cast<size_t>(list.selection)].empty()) {
            ShowRibFailure("请选择一个模块");
            return std::nullopt;
        }
        if (rib < 0) {
            ShowRibFailure("罗纹转数错误");
            return std::nullopt;
        }
        if (!RibWidthFits(width)) {
            ShowRibFailure("超出画布范围");
            return std::nullopt;
        }
        const std::optional<ModuleFile> source =
            ReadCustomRib(list.items[static_cast<size_t>(list.selection)]);
        const std::optional<ModuleFile> stretched =
            source ? StretchCustomRib(*source, width, rib) : std::optional<ModuleFile>();
        if (!stretched) ShowRibFailure("打开文件失败", true);
        return stretched;
    }

    const int type = Selection(mould_id::kRibType);
    if (type < kRibTubular || type > kRib4P) return ModuleFile{};
    // The tubular rib and 4P have no idle rows.
    const int idle = type == kRibTubular || type == kRib4P ? 0 : GetIdleRows();
    if (idle < 0) {
        ShowRibFailure("罗纹空转错误");
        return std::nullopt;
    }
    if (rib < 0) {
        ShowRibFailure("罗纹转数错误");
        return std::nullopt;
    }
    if (!RibWidthFits(width) || idle + rib > kMaxRibRows) {
        ShowRibFailure("超出画布范围");
        return std::nullopt;
    }
    switch (type) {
        case kRibTubular: return MakeRibTubular();
        case kRib1x1: return MakeRib1x1();
        case kRib2x1: return MakeRib2x1();
        case kRib2x2: return MakeRib2x2();
        case kRib3x2: return MakeRib3x2();
        case kRib1x1T: return MakeRib1x1T();
        default: return MakeRib4P();
    }
}

bool CMould::WriteRibModule(const ModuleFile& module) const {
    // The empty module is its two sizes alone.
    static constexpr std::array<uint8_t, 4> kEmptyModule{};
    const bool written = module.pattern.height == 0
                             ? zt::WriteFileAtomic(GetRibFilePath(), kEmptyModule)
                             : WriteModuleFile(GetRibFilePath(), module);
    if (!written) ShowRibFailure("保存文件失败", true);
    return written;
}

bool CMould::RibData() const {
    const std::optional<ModuleFile> module = MakeRibModule();
    return module && WriteRibModule(*module);
}

}  // namespace korvane
