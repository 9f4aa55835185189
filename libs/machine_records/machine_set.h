#pragma once

#include <string>

#include "platform/win/file_set.h"

// The machine files a compile puts in place together (zt::FileSetCommit), under a journal
// beside them, and their recovery, which runs before anything reads them.

// The journal of the machine files of the output at base (the path without extension).
std::string MachineJournalPath(const std::string& base);

// Finishes or undoes a commit of the machine files at base that was cut off, as
// zt::RecoverFileSet; the files are found in any letter case. A temporary of the ".spr"
// that the journal does not name is left to the project's recovery.
zt::FileSetRecovery RecoverMachineSet(const std::string& base, zt::Sweep sweep = zt::Sweep::Always);

// Recovers as above before a program reads the machine files at base, so that it never
// reads a mix of two compiles: empty when they are in one version, else the journal's
// path, left with every file as it is, for the reader to name in its failure.
std::string MachineJournalLeft(const std::string& base);
