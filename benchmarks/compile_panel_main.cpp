// The compile command as a whole process: opens a project, compiles it as the compile
// command does and exits, for the benchmark that times the process from its start to
// its end. Arguments: the program folder (the data defaults laid out) and the project's
// .sch. Exits 0 when the machine files were written.
#include <string>

#include "korvane/compile/run_compile.h"
#include "korvane/document/korvane_doc.h"
#include "korvane/document/project_file.h"
#include "platform/win/message_box.h"
#include "platform/win/program_folder.h"
#include "tests/korvane/compile/recording_host.h"
#include "tests/support/no_warning_pause.h"

int main(int argc, char** argv) {
    if (argc != 3) return 2;
    zt::SetProgramFolder(argv[1]);
    const zt::ScriptedMessageBoxes boxes;
    const zt_test::NoWarningPause noPause;
    korvane::CKorvaneDoc doc;
    if (!korvane::OnOpenDocument(doc, argv[2])) return 1;
    korvane::RecordingHost host;
    const bool compiled = korvane::RunCompile(
        doc, host, "piece", [](const std::string&, std::string&) { return false; }, true);
    return compiled ? 0 : 1;
}
