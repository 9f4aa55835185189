/*
 * Holds the editing state over a macro library that it refers to but does not own: the chosen
 * macro, the scroll position and an unfinished setting line. Pattern clicks change the library at
 * once, while a setting line lives in the object's own fields until a second click writes it.
 * ShownRow turns display lines into macro rows for every click, so both kinds follow the scroll
 * position.
 */
#include "korvane/document/user_macro_grid.h"

#include <algorithm>
#include <cstring>
#include <span>

#include "korvane/document/side_files.h"
#include "korvane/document/side_files_io.h"
#include "platform/win/atomic_file.h"
#include "platform/win/program_folder.h"

namespace korvane {

const std::array<std::string_view, kUserMacroOptionColumns> kMacroSettingLabels = {
    "203.取消编织", "204.禁止连结", "205.空行",     "206.程式资源", "度目1",        "度目2",
    "摇床方向",     "摇床针数",     "摇床位",       "摇床超过",     "摇床速度",     "编织速度",
    "翻针速度",     "编织时低罗拉", "翻针时低罗拉", "编织时高罗拉", "翻针时高罗拉", "编织时开合",
    "翻针时开合",   "213.回转距",   "214.编织形式", "提花背面",     "纱嘴1(1)",     "纱嘴1(2)",
    "纱嘴1(3)",     "纱嘴1(4)",     "纱嘴1(5)",     "纱嘴1(6)",     "纱嘴1(1)",     "纱嘴1(2)",
    "纱嘴1(3)",     "纱嘴1(4)",     "纱嘴1(5)",     "纱嘴1(6)",     "纱嘴1(1)",     "纱嘴1(2)",
    "纱嘴1(3)",     "纱嘴1(4)",     "纱嘴1(5)",     "纱嘴1(6)",     "纱嘴1(1)",     "纱嘴1(2)",
    "纱嘴1(3)",     "纱嘴1(4)",     "纱嘴1(5)",     "纱嘴1(6)",     "220.结束",     "221.启动两侧",
};

uint8_t MacroPatternCode(uint8_t code) {
    // Tested first, because the next line would turn these into 0. So 185 stays 185, 130 becomes 0
    // and 119 stays 119.
    if (code >= 184 && code <= 186) return code;
    return code >= 120 ? 0 : code;
}

std::optional<uint8_t> MacroFunctionKeyCode(int functionKey, uint8_t code) {
    // The cast does the wrapping: 0 - 1 becomes 255, and 255 + 1 below becomes 0.
    if (functionKey == 5) return static_cast<uint8_t>(code - 1);
    if (functionKey == 6) return static_cast<uint8_t>(code + 1);
    return std::nullopt;
}

std::string UserMacroTemplatePath() { return TemplateBase() + ".unn"; }

void UserMacroGrid::NextMacro() {
    macro_ = (macro_ + 1) % kUserMacroCount;
    lineOpen_ = false;
}

void UserMacroGrid::PrevMacro() {
    // Adding the count first keeps the left side from going negative, as -1 % 64 is -1 in C++.
    macro_ = (macro_ + kUserMacroCount - 1) % kUserMacroCount;
    lineOpen_ = false;
}

std::string UserMacroGrid::MacroLabel() const {
    return std::to_string(macro_ + 1) + "/" + std::to_string(kUserMacroCount);
}

void UserMacroGrid::SetFirstColumn(int column) {
    firstColumn_ = std::clamp(column, 0, kMacroLastFirstColumn);
}

void UserMacroGrid::SetRowPos(int pos) { rowPos_ = std::clamp(pos, 0, kMacroLastRowPos); }

int UserMacroGrid::ShownRow(int line) const {
    return std::clamp(line - rowPos_ + kMacroLastRowPos, 0, kUserMacroRows - 1);
}

bool UserMacroGrid::ClickPattern(int j, int line, uint8_t code) {
    if (j < 0 || j >= kMacroShownColumns || line < 0 || line >= kMacroShownLines) return false;
    lib_.Pattern(macro_, firstColumn_ + j, ShownRow(line)) = MacroPatternCode(code);
    return true;
}

void UserMacroGrid::ResetPage() {
    std::memset(lib_.bPattern[macro_], 0, kUserMacroPatternGrid);
}

bool UserMacroGrid::ClickSetting(int k, int line, uint8_t code) {
    if (k < 0 || k >= kUserMacroOptionColumns || line < 0 || line >= kMacroShownLines) return false;
    if (lineOpen_) {
        // The pointer may end above or below the anchor, so the two rows are put in order first.
        const auto [low, high] = std::minmax(lineFirstRow_, lineLastRow_);
        // Column, rows and code come from the open line; this click's own arguments serve only for
        // the range check.
        for (int row = low; row <= high; ++row) lib_.Option(macro_, lineColumn_, row) = lineCode_;
        lineOpen_ = false;
        return true;
    }
    lineOpen_ = true;
    lineColumn_ = k;
    // Kept as macro rows, not display lines, so scrolling between the clicks leaves the anchor
    // where it was.
    lineFirstRow_ = lineLastRow_ = ShownRow(line);
    lineCode_ = code;
    return true;
}

void UserMacroGrid::MoveOverSetting(int line, uint8_t code) {
    if (!lineOpen_) return;
    lineLastRow_ = ShownRow(line);
    // The whole line takes the latest code, not just the cells added by this move.
    lineCode_ = code;
}

uint8_t UserMacroGrid::ShownSetting(int k, int row) const {
    if (lineOpen_ && k == lineColumn_) {
        const auto [low, high] = std::minmax(lineFirstRow_, lineLastRow_);
        if (row >= low && row <= high) return lineCode_;
    }
    return lib_.Option(macro_, k, row);
}

void UserMacroGrid::LoadTemplate() {
    // Clearing first is what leaves zeros where the file is missing or short.
    std::memset(lib_.Bytes(), 0, kUserMacroLibSize);
    if (const auto file = zt::ReadFoundFileStart(UserMacroTemplatePath(), kUserMacroLibSize))
        std::memcpy(lib_.Bytes(), file->bytes.data(), file->bytes.size());
}

bool UserMacroGrid::SaveTemplate() const {
    const std::string path = zt::WritePathNoCase(UserMacroTemplatePath());
    if (zt::WriteFileAtomic(path, std::span<const uint8_t>(lib_.Bytes(), kUserMacroLibSize)))
        return true;
    ShowSideFileError("写使用者巨集数据失败");
    return false;
}

}  // namespace korvane
