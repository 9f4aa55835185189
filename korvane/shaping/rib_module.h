#pragma once
// The piece's rib module: the rib the form values choose, built whole before UserRib.mdl is
// replaced, so that a refused rib leaves the last module in place.

#include <variant>

#include "korvane/document/module_file.h"
#include "korvane/shaping/form_message.h"
#include "korvane/shaping/piece_spec.h"
#include "korvane/shaping/shaping_settings.h"

namespace korvane {

// The empty module (no rows) for "空", a standard type's module, or the chosen custom rib
// stretched to the start width and rib rows; or the refusal ("请选择一个模块",
// "打开文件失败", "罗纹空转错误", "罗纹转数错误", "超出画布范围"). Reads no file: a
// custom rib comes with the form values.
std::variant<ModuleFile, FormMessage> MakeRibModule(const PieceSpec& spec, const ShapingSettings& settings);

// Reads the custom rib the form values choose into them (nothing for a standard rib); a rib that
// cannot be read leaves none, which MakeRibModule refuses.
void ReadCustomRibSource(PieceSpec& spec);

// Writes a module whole to UserRib.mdl (the empty one as its 4 size bytes), atomically;
// false when it cannot be written, the old file then standing.
bool WriteRibModule(const ModuleFile& module);

}  // namespace korvane
