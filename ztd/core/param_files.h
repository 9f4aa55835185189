#pragma once

#include <string>

#include "ztd/core/param_tables.h"

// Reading and writing the parameter files of a design (named by its base path, the
// path without extension) and the templates in the program folder's "Template"
// subfolder, which a new document starts from.
namespace ztd {

// The base name of the templates: "<program folder>/Template/Template".
std::string TemplateBase();

// base + ".PRM" into the five ".PRM" tables (see DecodePrm). A file that is missing
// or cannot be read changes nothing; false then.
bool LoadPrmFile(ParamTables& tables, const std::string& base);

// base + ".SET" into the expansion table; a missing or unreadable file changes nothing.
bool LoadSetFile(ParamTables& tables, const std::string& base);

// A design's parameter files (or the templates) read into fresh tables: what the files
// do not hold is zero, so no value of the design shown before stays behind.
struct ParamFilesRead {
    ParamTables tables;
    // The ".PRM" held the editor's block beyond the economiser loops.
    bool prmHasParams = false;
    // The files that were missing or shorter than whole, for the status bar; empty when
    // both were read whole.
    std::string notice;
};
ParamFilesRead ReadParamFiles(const std::string& base);

// Writes base + ".PRM" (7,296 bytes over the start of the file, which is not
// shortened), then the template "Template.prm" with the economiser loops zeroed, as
// they belong to one design; a failure of the template is ignored. Shows
// "创建prm参数文件失败" or "写prm文件数据失败" when the design's file fails. True when
// the design's file was written.
bool SavePrmFile(const ParamTables& tables, const std::string& base);

// Writes only the economiser loops over the first 512 bytes of base + ".PRM", as a
// compile does, leaving the rest of the file (or its absence) alone; the messages of
// SavePrmFile.
bool SavePrmLoops(const ParamTables& tables, const std::string& base);

// Writes base + ".SET"; shows "创建set文件失败" or "写set文件数据失败" on failure.
bool SaveSetFile(const ParamTables& tables, const std::string& base);

}  // namespace ztd
