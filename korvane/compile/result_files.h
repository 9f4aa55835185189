#pragma once

#include <cstdint>
#include <span>
#include <string>

#include "ulmo/model/compile_settings.h"

// The machine files of a compile: the needle file converted into the form the machine
// reads, the ".SET" file, the single-lock and check-byte rewrites of the control file;
// then the warning count and the closing of the host.
class CFileSet;

namespace korvane {

class CCompileHost;
class CKorvaneDoc;

// What the check-and-compile step knows once CQUOR::Execute has returned.
struct CompileOutcome {
    tagUlmoRetMask mask = 0;  // bit 0 the machine files were written, bit 1 warnings
    int machineKind = 0;      // as compiled: 1 for a cam-locked kind-2 machine
    bool camLock = false;
    int controllerType = 0;   // bits 28-31 of the option word
    int optionKind = 0;       // bits 24-27 of the option word, before the cam-lock override
    // The needle file as the library wrote it (CQUOR::NeedleFile): what the conversion
    // for the controller type packs.
    std::span<const uint8_t> needleFile;
};

// Converts the files named base + ".dat", ".PAT", ".con", ".SET" of a passed compile
// into what the controller type reads (outcome.mask is not consulted) and reports in the
// host's information window. In a run, base is the stage of the run's set, which takes
// the ".PAT" and ".SET" files it writes, so that the commit puts the final files in
// place together. The needle file is removed or replaced only after its conversion (of
// outcome.needleFile) succeeded; a conversion, removal or ".SET" write that fails shows
// "文件转换失败". False when the files are not complete.
bool ConvertResultFiles(const CKorvaneDoc& doc, const std::string& base, CFileSet* set,
                        const CompileOutcome& outcome, CCompileHost& host);

// Ends a compile: shows the warning count of a compile that wrote its files and closes
// the host after a clean one. Returns 1 when the machine files are complete, else 0.
int FinishResultFiles(const CKorvaneDoc& doc, const CompileOutcome& outcome, CCompileHost& host);

// Rewrites the 128-byte records of a control file (all but the head record 0) for a
// machine whose right cam system is locked: the two carrier bytes of each half-block
// change places, cam-system blocks 0 and 1 change places (those carrier bytes apart),
// so do the carrier bytes 80-82 and 83-85 and the densities 92 and 102, and in records
// of controller type 5 (byte 98 = 0xAA) carrier 1-8 of byte 121 becomes 9-16 and back.
// 1 rewritten (or nothing to rewrite); 0 when the file is missing, unreadable or not
// whole records, and it stays as it was; -1 when the rewrite could not be written: the
// file stays as it was and "单口锁定转换失败,请重新解译" is shown.
int ConvertSingleLock(const std::string& path);

// Marks a control file as carrying check bytes (bytes 4-6 := 0xAA, 1, 1) and makes byte
// 118 of every whole 128-byte record after the head the XOR of the record's other
// bytes, so that each record XORs to 0. Trailing bytes of a last partial record stay.
// 1 written; 0 when the file is missing, shorter than its marks or cannot be written,
// and it stays as it was.
int StampConCheckBytes(const std::string& path);

}  // namespace korvane
