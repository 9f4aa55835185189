#pragma once
// The row walks of back end 1 and what follows them, for the two walks and for the one
// walk that builds both files.

#include <cstdint>
#include <string>
#include <vector>

#include "ulmo/backend1/ccompile1.h"

namespace walk1 {

// Walks every row for the files `files`. The needle-row walk reports each new whole
// percent, the control-line walk every row. `lastTurn`, when given, gets the last row
// after which the carriage stood on the other side than before it; m_nGauzeTurnRow the
// same for each carrier. `walked`, when given, gets each row the walk started at.
int WalkAllRows1(CCompile1& e, CCompile1::WalkFiles files, uint8_t** planes, uint8_t* opt, int width,
                 int optWidth, int rows, int* lastTurn = nullptr, std::vector<int16_t>* walked = nullptr);
// The needle-row walk's start, under a LineStream the caller holds for the walk: a first
// machine row to fill and no jacquard passes kept from an earlier walk.
void StartNeedleRows(CCompile1& e);
// The needle file after its walk: refused without a machine row.
int WriteNeedleFile(CCompile1& e, const std::string& path);
// The control files after their walk; lastTurn as WalkAllRows1 gives it.
int WriteControlFiles(CCompile1& e, uint8_t** planes, uint8_t* opt, int width, int optWidth, int lastTurn,
                      const std::string& basePath);

}  // namespace walk1
