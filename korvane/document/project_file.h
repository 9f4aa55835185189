#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "korvane/document/side_files.h"

// A design on disk: the project file base + ".sch" and its companion pictures beside it.
// Controller types 0 and 5 use base + ".bmp", ".flw", ".tlz", ".lst"; the other types
// base + ".bmp", ".INA", ".JQD", ".OPT" and the copy ".PXP". Files are written with
// these spellings and found case-insensitively when read.
namespace korvane {

class CKorvaneDoc;

// Targets of ReadPlaneBmp.
inline constexpr int kBmpTargetPlane0 = 0;  // the picture also sets the canvas size
inline constexpr int kBmpTargetPlane1 = 1;
inline constexpr int kBmpTargetStrip = 2;
inline constexpr int kBmpTargetPlane2 = 3;

// True for the controller types whose companions are the ".flw" family (0 and 5).
bool UsesFlwFamily(int controllerType);

// Reads a companion picture into the document. Plane 0: the document takes the
// picture's size with new zero planes and strip, plane 0 holding the picture. Planes 1
// and 2: the picture must have the document's size. Strip: the picture must have the
// document's height; the first min(width, 130) bytes of each row go to the strip row.
// 1 read; 0 failed, the document unchanged (but for a file that breaks off while its
// rows are read straight into a plane: the document then holds that plane cleared,
// for plane 0 at the picture's size).
int ReadPlaneBmp(CKorvaneDoc& doc, const std::string& path, int target);

// Opens the design at path into doc: a project when the extension is "sch" in any
// case, else the design held by the companion files of the same base name. Everything
// is read into a new document that replaces doc only when the open succeeds, so a
// failed open changes neither doc nor the program's user-macro library. Failures and
// unreadable companions are shown under the caption "信息".
bool OnOpenDocument(CKorvaneDoc& doc, const std::string& path);

// A save made ready and not yet written: the images of the project's files, the
// pictures of the planes borrowed from the document, whose planes must stay as they are
// until the save is committed, and the strip picture's rows, which the images borrow.
struct PreparedSave {
    std::string base;  // empty until prepared
    std::vector<SideFileImage> files;
    std::vector<uint8_t> stripRows;
    std::string warning;  // the values the ".YSY" cannot hold
};

// Makes ready what WriteSchFile writes (the section markers of the strip cleared
// first); false when the design has no canvas or a picture cannot be encoded.
bool PrepareSchFiles(CKorvaneDoc& doc, const std::string& base, PreparedSave& save);
// Writes a prepared save as WriteSchFile does; the images are taken.
int CommitSchFiles(PreparedSave& save, std::string* reason = nullptr);

// Writes base + ".sch", the companion pictures and the side files of the controller
// type's family as one set (project_set.h): all of them are replaced or none. Clears the
// section markers of the document's strip first. 1 written; 0 failed, with the system's
// reason in reason when a file could not be written.
int WriteSchFile(CKorvaneDoc& doc, const std::string& base, std::string* reason = nullptr);

// Asks for the path to save under (the save dialog, default extension "sch"), given the
// proposed file name; false when cancelled.
using SavePathAsk = std::function<bool(const std::string& proposedName, std::string& path)>;

// Asks for the path to save under, proposing the title's file name without its
// extension; false when cancelled.
bool AskSaveAsPath(const std::string& title, const SavePathAsk& ask, std::string& path);
// Writes a prepared save (CommitSchFiles) and clears the modified flag, or shows
// "保存文件失败" and, on a line of its own, the system's reason (alone for a save that
// could not be prepared). True when written.
bool SavePrepared(CKorvaneDoc& doc, PreparedSave& save);

// Save: without a save path, Save As; else writes the project at the save path's base
// and clears the modified flag, or shows "保存文件失败" and, on a line of its own, the
// system's reason. True when saved.
bool OnFileSave(CKorvaneDoc& doc, const std::string& title, const SavePathAsk& ask);
// Save As: proposes the title's file name without its extension and writes to the
// chosen path as Save does; that path becomes the save path only when the write
// succeeds. True when saved.
bool OnFileSaveAs(CKorvaneDoc& doc, const std::string& title, const SavePathAsk& ask);

}  // namespace korvane
