#pragma once
// What the journey checks its results against: the design program's GUI-free core
// reading the saved project back and compiling it without windows, in folders of its
// own. Nothing here drives a program.

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace korvane {
class CKorvaneDoc;
}

namespace journey {

// A file's bytes by its name, for a folder's files.
using FolderFiles = std::map<std::string, std::vector<uint8_t>>;
FolderFiles ReadFolderFiles(const std::string& folder);

// Whether two documents hold the same design: size, planes, strip and yarn table.
void ExpectSameDesign(const korvane::CKorvaneDoc& got, const korvane::CKorvaneDoc& expected);

// The core's surroundings for the checks: a program folder holding the data files of
// `programFolder` (not its programs), answered message boxes and no pause after
// warnings; put back when it ends.
class HeadlessCore {
public:
    explicit HeadlessCore(const std::string& programFolder);
    ~HeadlessCore();
    HeadlessCore(const HeadlessCore&) = delete;
    HeadlessCore& operator=(const HeadlessCore&) = delete;

    // A new design as the program's new command makes it, `cols` × `rows`.
    std::unique_ptr<korvane::CKorvaneDoc> NewDesign(int cols, int rows) const;
    // The project at `sch` read back; null when it cannot be read.
    std::unique_ptr<korvane::CKorvaneDoc> Open(const std::string& sch) const;

    // The texts of the boxes a failed open of `sch` shows; none when it opens.
    std::vector<std::string> OpenFailure(const std::string& sch) const;

    struct Compiled {
        bool passed = false;
        int machineRows = -1;  // "花样总行数"
        int controlRows = -1;  // "控制总行数"
        std::vector<std::string> failures;  // the information window's red lines
        FolderFiles files;                  // every file of the folder after the compile
    };
    // Copies the project `sch` with its companions into a fresh folder, opens it there
    // and compiles it as the compile command does.
    Compiled Compile(const std::string& sch) const;

private:
    struct State;
    std::unique_ptr<State> state_;
};

}  // namespace journey
