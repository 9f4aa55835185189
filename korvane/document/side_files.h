#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "korvane/document/user_macros.h"

// The project parameter side files beside a project, each named by the project's base
// path (its path without the extension) and an extension per block, and the parameter
// templates of the program folder. All layouts are little-endian, without header.
namespace korvane {

class CKorvaneDoc;

// Readers. A file that is missing leaves its blocks as they are and gives 1 (.spr .spd
// .stp .yrn .pos) or 2 (.yms .unn); a file shorter than its blocks, or one that is there
// but cannot be read (a FIFO, a link to a device), changes nothing and gives 0; a file
// read gives 1. Nothing past the blocks is read.
int ReadSprFile(CKorvaneDoc& doc, const std::string& base);
int ReadSpdFile(CKorvaneDoc& doc, const std::string& base);
int ReadStpFile(CKorvaneDoc& doc, const std::string& base);
int ReadYrnFile(CKorvaneDoc& doc, const std::string& base);
// Carrier start sides (as TakeGauzeStartSides); a back-jacquard table follows as width,
// height and the cells when the file is longer than 16 bytes (a width or height of 0
// keeps the table).
int ReadPosFile(CKorvaneDoc& doc, const std::string& base);
// The carrier start sides as a project's files hold them (.sch, .pos) into the design:
// a byte other than 0 and 1 is read as 0, the left, so that the design, its dialog and
// the compile all see one side.
void TakeGauzeStartSides(CKorvaneDoc& doc, std::span<const uint8_t> bytes);
// The yarn table, then the carrier-fill tables when a block follows it. A file shorter
// than the yarn table changes nothing (0); a damaged block leaves the fill tables as they
// are (0, the yarn table read).
int ReadYmsFile(CKorvaneDoc& doc, const std::string& base);
// The user-macro library of the program.
int ReadUnnFile(const std::string& base, tagUSERMACROLIB& lib = GetUserMacroLib());

// Writers: 1 written, 0 failed. A file is replaced whole or not at all.
int WriteSprFile(const CKorvaneDoc& doc, const std::string& base);
int WriteSpdFile(const CKorvaneDoc& doc, const std::string& base);
int WriteStpFile(const CKorvaneDoc& doc, const std::string& base);
int WriteYrnFile(const CKorvaneDoc& doc, const std::string& base);
// The yarn table, then the carrier-fill block when the design has fill tables.
int WriteYmsFile(const CKorvaneDoc& doc, const std::string& base);
int WriteUnnFile(const std::string& base, const tagUSERMACROLIB& lib = GetUserMacroLib());

// The expansion file: the expansion table, then the continuation-piece block.
std::vector<uint8_t> SprBytes(const CKorvaneDoc& doc);
// The parking-point file: the document's yarn head value (32-bit), then its parking area.
std::vector<uint8_t> YrnBytes(const CKorvaneDoc& doc);

// Opening a project of controller type 0 or 5: .spr .spd .yrn .yms .unn .stp, in this
// order. The paths of the files that are there but could not be read (0), in that order.
std::vector<std::string> ReadSideFiles(CKorvaneDoc& doc, const std::string& base,
                   tagUSERMACROLIB& lib = GetUserMacroLib());

// Opening a design from a file other than a project: .unn (else .UWD), .yms (else .YSY),
// then .spd .stp .yrn .pos .spr.
void ReadOtherDesignSideFiles(CKorvaneDoc& doc, const std::string& base,
                              tagUSERMACROLIB& lib = GetUserMacroLib());

// One side file as a save writes it, and the message that names its failure. The
// project set's pictures and the macro library end in body, borrowed from the document's
// planes or the library, so that a save does not copy them: the file is bytes then body,
// and what body shows must not change until it is written.
struct SideFileImage {
    std::string path;
    std::vector<uint8_t> bytes;
    std::string_view failText;
    std::span<const uint8_t> body;
};

// The side files of a project of controller type 0 or 5 that a save writes, in the
// order and under the keys of WriteSideFiles.
std::vector<SideFileImage> SideFileImages(const CKorvaneDoc& doc, const std::string& base,
                                          const tagUSERMACROLIB& lib = GetUserMacroLib());

// Saving a project of controller type 0 or 5: .spr, .yrn, .spd, .stp, .yms and .unn,
// the three in the middle only when zt.ini [Save] "Yrn", "Speed", "Stp" are set. A side
// file whose key is 0 is neither written nor removed. Each failure shows its message
// and the others are still written.
void WriteSideFiles(const CKorvaneDoc& doc, const std::string& base,
                    const tagUSERMACROLIB& lib = GetUserMacroLib());

// A new design (and every opened project first) takes the stitch densities, speeds,
// carrier parking data and the user-macro library from the program folder's
// "template/template" files. A template that is missing or shorter than its block
// leaves the block as it is.
void LoadTemplates(CKorvaneDoc& doc, tagUSERMACROLIB& lib = GetUserMacroLib());

// The program folder's templates, without their extension.
std::string TemplateBase();

// A parameter dialog's OK: `block` over the start of the template file with this
// extension (".spr", ...), the file's bytes beyond it kept; a missing file is made. The
// file is replaced whole; false, and nothing changed, when it cannot be read or written.
bool WriteTemplateStart(std::string_view extension, std::span<const uint8_t> block);

// The small-figure backup before expanding small figures: planes 0-2 and the strip as
// companion pictures named by the save path's base + "_SML" (".bmp", ".flw", ".tlz",
// ".lst"). Clears the section markers of the document's own strip, as a save does; the
// ".lst" holds carriers 11-18 as 9-16. Stops at the first failed write. False without
// a save path or canvas, or after a failed write; no message either way.
bool BackupSmallPicFiles(CKorvaneDoc& doc);

}  // namespace korvane
