#pragma once

#include <optional>
#include <string>

#include "korvane/document/mac_program.h"

namespace korvane {

class CKorvaneDoc;

// Command 32943 "导入上机文件" once a control file is chosen: the machine program at
// `controlPath` (ReadMacProgram) becomes plane 0 and the function strip through
// CQUOR::Incompile, carriers 9-16 shown as 11-18. The canvas grows first to the
// program's width and rows when it is smaller (which empties the undo ring); then one
// undo step of plane 0 and the strip, taken after that growth, restores them, and the
// design is marked modified. Planes 1 and 2 stay, but for what Incompile writes into
// plane 1.
//
// Nothing changes when the program cannot be read ("打开文件失败") or the canvas would
// grow past the editor's limits ("画布太大无法编辑"); false then, and without a canvas.
bool ImportMacFile(CKorvaneDoc& doc, const std::string& controlPath);

// The import's two steps, so that the views can rebuild their buffers for a grown
// canvas before the design changes under them: the program read and the canvas grown to
// hold it (nullopt, with its message and nothing changed, as above), then plane 0 and
// the strip rebuilt from it as one edit.
std::optional<MacProgram> ReadMacImport(CKorvaneDoc& doc, const std::string& controlPath);
void ApplyMacProgram(CKorvaneDoc& doc, const MacProgram& program);

}  // namespace korvane
