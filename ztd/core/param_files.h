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

// Both templates, ".PRM" first.
void LoadTemplates(ParamTables& tables);

// Writes base + ".PRM" (7,296 bytes over the start of the file, which is not
// shortened), then the template "Template.prm" with the economiser loops zeroed, as
// they belong to one design; a failure of the template is ignored. Shows
// "创建prm参数文件失败" or "写prm文件数据失败" when the design's file fails. True when
// the design's file was written.
bool SavePrmFile(const ParamTables& tables, const std::string& base);

// Writes base + ".SET"; shows "创建set文件失败" or "写set文件数据失败" on failure.
bool SaveSetFile(const ParamTables& tables, const std::string& base);

}  // namespace ztd
