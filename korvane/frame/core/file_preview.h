#pragma once
// What the file dialog with picture preview decides without a window: which picture
// file shows a selected path, and the settings that the dialog shares with the open
// and insert-picture commands.

#include <cstdint>
#include <string>
#include <string_view>

namespace korvane {

// Shared by the file dialog, the commands that run it and the picture-to-cells
// conversion; they outlive each dialog.
struct FileDlgSettings {
    // 0 to open a design or picture, 1 to insert a picture; set by the command before
    // it builds the dialog.
    int16_t insertMode = 0;
    // 0 keeps the picture's colours, 1-7 reduce it to 2-8 colours.
    int16_t colourChoice = 0;
    // The size in cells of an inserted picture ([BMP] DESWIDTH and DESHEIGHT).
    int16_t outputWidth = 300;
    int16_t outputHeight = 300;
};

// The program's one set.
FileDlgSettings& TheFileDlgSettings();

// Where pictures of other types are converted to: Src/convert.bmp (or another name)
// of the program folder, its Src folder found case-insensitively.
std::string ConvertedPicturePath(std::string_view name = "convert.bmp");

// Whether a chosen path is read as a BMP as it is: its name, in capitals, contains ".BMP".
bool IsBmpPathName(const std::string& chosen);

// The BMP file a chosen path stands for: the path itself when its name, in capitals,
// contains ".BMP"; otherwise the converted copy.
std::string BmpPathName(const std::string& chosen);

struct PreviewSource {
    std::string picture;   // the BMP file to show
    bool convert = false;  // convert the selected file into `picture` first
};

// The picture that previews `selected`: a design (".SCH" in capitals) shows its
// companion picture (the path up to its last '.' followed by ".bmp"), a ".BMP" file
// itself, anything else the converted copy, converted again only when the selection
// differs from the last one previewed.
PreviewSource ChoosePreviewSource(const std::string& selected, const std::string& lastPreviewed);

// `chosen` with "." + defaultExt added when its file name has no extension and no file
// of that name exists, as the standard open dialog completes a typed name.
std::string WithDefaultExtension(const std::string& chosen, const std::string& defaultExt);

}  // namespace korvane
