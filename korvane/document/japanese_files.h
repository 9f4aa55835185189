#pragma once

#include <string>
#include <vector>

#include "korvane/document/side_files.h"
#include "korvane/document/user_macros.h"

// The side files of the Japanese-style controllers (controller types other than 0 and
// 5): carrier groups in ".YSY", user macros in ".UWD", expansion data in ".SET". Each is
// named by the project's base path (its path without the extension).
namespace korvane {

class CKorvaneDoc;

// Carrier groups 1-32 (yarn records 0-23 of each) in the layout of the document's
// controller type. A value that its 4-bit field cannot hold (carrier or second carrier
// above 15, in the smaller layout a colour key above 15) keeps its low 4 bits, and a
// warning names each one once the file is written. 1 written, 0 failed.
int WriteYsyFile(const CKorvaneDoc& doc, const std::string& base);

// The user-macro library, stored row by row. 1 written, 0 failed.
int WriteUwdFile(const std::string& base, const tagUSERMACROLIB& lib = GetUserMacroLib());

// Reads the carrier groups into the yarn table (what the layout does not store keeps
// its value) and applies the header to the carrier start sides. 1 read; 0 when the file
// is missing or shorter than its layout, and then nothing is changed.
int ReadYsyFile(CKorvaneDoc& doc, const std::string& base);

// 1 read; 0 when the file is missing or shorter than the library, which then stays.
int ReadUwdFile(const std::string& base, tagUSERMACROLIB& lib = GetUserMacroLib());

// Saving or opening a Japanese-style project: ".YSY" then ".UWD", with a message after
// a failure of either.
void WriteVarnFiles(const CKorvaneDoc& doc, const std::string& base,
                    const tagUSERMACROLIB& lib = GetUserMacroLib());
void ReadVarnFiles(CKorvaneDoc& doc, const std::string& base,
                   tagUSERMACROLIB& lib = GetUserMacroLib());

// The ".YSY" and ".UWD" of a save, as WriteVarnFiles writes them. warning gets the text
// naming the values the ".YSY" cannot hold, empty when there are none.
std::vector<SideFileImage> VarnFileImages(const CKorvaneDoc& doc, const std::string& base,
                                          std::string& warning,
                                          const tagUSERMACROLIB& lib = GetUserMacroLib());
// Shows the warning of VarnFileImages, if any.
void ShowUnfitWarning(const std::string& warning);

// The expansion data after a compile: 512 zero records of 16 bytes, record 0 holding
// expansion segment 1 when its command is 1. 1 written; 0 after showing
// "写日系展开数据失败".
int WriteSetFile(const CKorvaneDoc& doc, const std::string& base);

}  // namespace korvane
