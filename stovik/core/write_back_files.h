#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "libs/machine_records/control_records.h"
#include "stovik/core/stovik_doc.h"

// The control-file writers of the save command. Each rewrites the existing control file
// of the base path with the document's main control lines in the controller's layout,
// keeping the file's head; the new content replaces the file as a whole and ends after
// the last record. The caller writes the panel's shown row back first. Failures are
// shown in a message box ("创建控制文件失败", "写控制数据失败"); true when written.
namespace stovik {

// The 182-byte record of a 128-byte line, over `out` holding the file's old record
// (or zeros): the fields a one-system record has are set from the line, the compiler's
// copies of them follow, every other byte keeps its old value.
void ConvertToConLine(const tagCNTLINE& line, uint8_t* out);

// A 128-byte line in the file layout of controller type 1 or 2, in place.
void ConvertCntRecord(tagCNTLINE& line, int controllerType);

// base + ".con" of 182-byte records (controller type 0, machine kind 1). Refused when
// the lines no longer match the file's records one to one, or hold a pass that only
// 128-byte records can carry (systems 2-4, a second racking).
bool SaveConFile182(const std::string& base, const std::vector<tagCNTLINE>& lines);
// base + ".con" of 128-byte records; a head marked with check bytes gets each record's
// check byte (byte 118) made anew.
bool SaveConFile128(const std::string& base, const std::vector<tagCNTLINE>& lines);
// base + ".cnt" of controller types 1 and 2; the lines themselves stay as they are.
bool SaveCntFileType1(const std::string& base, const std::vector<tagCNTLINE>& lines);
bool SaveCntFileType2(const std::string& base, const std::vector<tagCNTLINE>& lines);

// The writer of a form.
bool SaveControlFile(ControlFileForm form, const std::string& base,
                     const std::vector<tagCNTLINE>& lines);

}  // namespace stovik
