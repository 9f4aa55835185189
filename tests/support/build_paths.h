#pragma once
// Where this build's source tree and program folder are. They are compiled into one
// generated file rather than given to every test file as defines: a define holding an
// absolute path changes every compile line, and a second checkout would miss the
// compiler cache on each test file.

#include <string>

namespace zt_test {

// The source tree the build was configured from.
const std::string& SourceRoot();

// build/bin: the programs and the data defaults beside them.
const std::string& ProgramDir();

}  // namespace zt_test
