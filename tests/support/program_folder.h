#pragma once
// Test helper: a private program folder, so settings (zt.ini) and data folders a test
// writes never reach the real one and tests can run in parallel.

#include <filesystem>
#include <initializer_list>
#include <string>

#include "platform/win/program_folder.h"
#include "tests/support/temp_folder.h"

namespace zt_test {

// Points the program folder at a fresh temporary folder, holding the named data
// subfolders (e.g. "Src", "template"), and puts the previous one back when it ends.
class ScopedProgramFolder {
public:
    explicit ScopedProgramFolder(std::initializer_list<const char*> subfolders = {})
        : saved_(zt::ProgramFolder()) {
        for (const char* name : subfolders) std::filesystem::create_directories(folder_ / name);
        zt::SetProgramFolder(folder_.Path());
    }
    ~ScopedProgramFolder() { zt::SetProgramFolder(saved_); }
    ScopedProgramFolder(const ScopedProgramFolder&) = delete;
    ScopedProgramFolder& operator=(const ScopedProgramFolder&) = delete;

    const std::string& Path() const { return folder_.Path(); }
    std::string operator/(const std::string& name) const { return folder_ / name; }

    // Writes the program's settings file.
    bool WriteIni(const std::string& text) const { return WriteTextFile(folder_ / "zt.ini", text); }

private:
    TempFolder folder_;
    std::string saved_;
};

}  // namespace zt_test
