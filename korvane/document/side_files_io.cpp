#include "korvane/document/side_files_io.h"

#include "platform/win/atomic_file.h"
#include "platform/win/message_box.h"
#include "platform/win/program_folder.h"

namespace korvane {

void ShowSideFileError(std::string_view text) {
    zt::MessageBox(text, "信息", zt::MB_OK | zt::MB_ICONERROR);
}

}  // namespace korvane
