#pragma once
// The rules of the browse-pieces tree without a window: what "My Computer" holds, how
// an item's path is made, which entries a folder lists, and which file the plane tabs
// and the open command take.

#include <optional>
#include <string>
#include <vector>

namespace korvane {

// The text of the tree's root item, and the path it stands for.
inline constexpr const char* kComputerItemText = "My Computer";

// The tree's images, in the order of its image list.
enum PieceTreeImage : int {
    kOpticalDriveImage = 0,  // also the placeholder children's
    kFolderImage = 1,
    kFixedDriveImage = 2,
    kRemovableDriveImage = 3,
    kComputerImage = 4,
    kOpenFolderImage = 5,  // a folder while selected
    kPictureImage = 6,
};

// A child of "My Computer": its full path is its text.
struct PieceRoot {
    std::string path;
    int image = kFixedDriveImage;
};

// What "My Computer" holds: "/", the home folder and the mounted removable media, each
// once, in that order.
std::vector<PieceRoot> ComputerRoots();

// The path of an item from its own and its ancestors' texts, root first: the texts
// joined with "/" (none added after a text that ends in one), without a leading
// "My Computer"; the root alone gives "My Computer".
std::string PieceItemPath(const std::vector<std::string>& texts);

// An entry a folder shows: a folder, or a picture (a file named *.bmp in any case).
struct PieceEntry {
    std::string name;
    bool folder = false;
    // For a folder: it holds something to show (a folder, or a .bmp or .sch file), so
    // it gets an expand button before it is read.
    bool hasContent = false;

    bool operator==(const PieceEntry&) const = default;
};

// The entries of the folder at path, sorted by name ignoring case; every folder but
// "." and ".." is listed, and of the files only the pictures. nullopt when the folder
// cannot be read.
std::optional<std::vector<PieceEntry>> ListPieceFolder(const std::string& path);

// The folder at path holds a folder, or a file whose name ends in .bmp or .sch in any
// case.
bool FolderHasContent(const std::string& path);

// Whether the item with this path may be expanded: the root, or a folder that exists.
bool IsExpandablePath(const std::string& path);

// path names a file that opens for reading (a folder does not).
bool OpensAsFile(const std::string& path);

// The plane picture that tab 0, 1 or 2 shows of the selected file: its extension
// replaced by "bmp", "flw" or "tlz", whether or not that file exists.
std::string PlaneFileForTab(const std::string& selected, int tab);

// What the open command opens for the chosen file: the project file beside it (same
// base name, ".sch", found case-insensitively) when it opens for reading, else the
// picture of the base name, from which the document reads the piece.
std::string PieceFileToOpen(const std::string& chosen);

}  // namespace korvane
