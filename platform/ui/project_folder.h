#pragma once
// Where a program's file dialogs start: the folder of the last project opened or saved,
// which each program keeps in its own settings; before there is one (or once it is
// gone) the user's home folder, never the program folder the program runs in.

#include <functional>
#include <string>

namespace zt::ui {

struct ProjectFolderStore {
    std::function<std::string()> load;
    std::function<void(const std::string&)> save;
};

// The program's store of the folder; without one nothing is kept between opens.
void SetProjectFolderStore(ProjectFolderStore store);

// The folder a file dialog starts in.
std::string FileDialogStartFolder();

// Keeps the folder of `path`, a project just opened or saved (nothing for an empty path).
void RememberProjectPath(const std::string& path);

}  // namespace zt::ui
