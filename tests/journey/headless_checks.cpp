/*
 * Runs the design core in-process, so that a project can be opened, compiled and compared without
 * windows. Constructing the core fills a scoped program folder that later opens and compiles run
 * against. Opening is the shared step: a compile first copies the project and opens the copy, and
 * a failure check opens it and collects the message boxes added meanwhile. Compile results come
 * from the messages a recording host received and from the folder's files afterwards. The design
 * comparison needs no such surroundings, only two documents.
 */
#include "tests/journey/headless_checks.h"

#include <sys/stat.h>

#include <filesystem>
#include <string>

#include <gtest/gtest.h>

#include "korvane/compile/run_compile.h"
#include "korvane/document/companion_strip.h"
#include "korvane/document/korvane_doc.h"
#include "korvane/document/project_file.h"
#include "platform/win/message_box.h"
#include "platform/win/program_folder.h"
#include "tests/korvane/compile/recording_host.h"
#include "tests/support/no_warning_pause.h"
#include "tests/support/program_folder.h"
#include "tests/support/temp_folder.h"
#include "ulmo/model/status_codes.h"

namespace journey {
namespace {

namespace fs = std::filesystem;

// Directories never count as programs, whatever their permission bits, so the constructor copies
// them whole, including executables inside.
bool IsProgram(const fs::directory_entry& entry) {
    return entry.is_regular_file() && (entry.status().permissions() & fs::perms::owner_exec) != fs::perms::none;
}

}  // namespace

// Looks at the top level only: subfolders are skipped, not descended into.
FolderFiles ReadFolderFiles(const std::string& folder) {
    FolderFiles files;
    for (const fs::directory_entry& entry : fs::directory_iterator(folder)) {
        if (!entry.is_regular_file()) continue;
        const std::string text = zt_test::ReadTextFile(entry.path().string());
        files[entry.path().filename().string()] = std::vector<uint8_t>(text.begin(), text.end());
    }
    return files;
}

// Members are destroyed in reverse order, so the project folders go first and the program folder
// last.
struct HeadlessCore::State {
    zt_test::ScopedProgramFolder folder;
    zt::ScriptedMessageBoxes boxes;
    zt_test::NoWarningPause noPause;
    std::vector<std::unique_ptr<zt_test::TempFolder>> projects;
};

HeadlessCore::HeadlessCore(const std::string& programFolder) : state_(std::make_unique<State>()) {
    for (const fs::directory_entry& entry : fs::directory_iterator(programFolder)) {
        if (!IsProgram(entry))
            fs::copy(entry.path(), state_->folder / entry.path().filename().string(), fs::copy_options::recursive);
    }
}

// Defined here because unique_ptr needs the complete State to delete it, and the header only
// declares that type.
HeadlessCore::~HeadlessCore() = default;

std::unique_ptr<korvane::CKorvaneDoc> HeadlessCore::NewDesign(int cols, int rows) const {
    auto doc = std::make_unique<korvane::CKorvaneDoc>();
    // The callback takes rows before columns, the reverse of this method's parameters.
    const bool made = doc->OnNewDocument([&](int32_t& r, int32_t& c) {
        r = rows;
        c = cols;
        return true;
    });
    return made ? std::move(doc) : nullptr;
}

std::unique_ptr<korvane::CKorvaneDoc> HeadlessCore::Open(const std::string& sch) const {
    auto doc = std::make_unique<korvane::CKorvaneDoc>();
    if (!korvane::OnOpenDocument(*doc, sch)) return nullptr;
    doc->SetSavePath(sch);
    return doc;
}

std::vector<std::string> HeadlessCore::OpenFailure(const std::string& sch) const {
    // The list of shown boxes grows over the core's whole life, so only those past this count
    // belong to this open.
    const size_t before = state_->boxes.shown.size();
    if (Open(sch)) return {};
    std::vector<std::string> texts;
    for (size_t i = before; i < state_->boxes.shown.size(); ++i) texts.push_back(state_->boxes.shown[i].text);
    return texts;
}

HeadlessCore::Compiled HeadlessCore::Compile(const std::string& sch) const {
    Compiled out;
    // The folder is held in the state, so it outlasts this call and stays until the core is
    // destroyed.
    state_->projects.push_back(std::make_unique<zt_test::TempFolder>());
    const std::string folder = state_->projects.back()->Path();
    const fs::path source(sch);
    for (const fs::directory_entry& entry : fs::directory_iterator(source.parent_path())) {
        // Companions are files with exactly the same stem, case included: for "a.sch", "a.PRM" is
        // copied but "A.PRM" and "ab.PRM" are not.
        if (entry.path().stem() == source.stem()) fs::copy_file(entry.path(), folder + "/" + entry.path().filename().string());
    }
    const std::unique_ptr<korvane::CKorvaneDoc> doc = Open(folder + "/" + source.filename().string());
    // A failed open leaves the defaults: not passed, both row counts -1 and no files.
    if (!doc) return out;
    korvane::RecordingHost host;
    // As in the program, whose main window is up for the carrier preview.
    out.passed = korvane::RunCompile(
        *doc, host, source.filename().string(),
        [](const std::string&, std::string&) { return false; }, true);
    // If a count was sent more than once, the last one stands; one never sent stays -1.
    for (const auto& sent : host.output.sent) {
        if (sent.msg == ZT_MSG_DAT_LINES) out.machineRows = static_cast<int>(sent.lParam);
        if (sent.msg == ZT_MSG_CON_LINES) out.controlRows = static_cast<int>(sent.lParam);
    }
    out.failures = host.RedTexts();
    out.files = ReadFolderFiles(folder);
    return out;
}

namespace {

// The first cells where two byte tables differ, as "where: got/expected" lines.
std::string Differences(const uint8_t* got, const uint8_t* expected, int rows, int stride, int width) {
    std::string out;
    int shown = 0;
    for (int row = 0; row < rows && shown < 12; ++row) {
        for (int i = 0; i < width && shown < 12; ++i) {
            // Rows start `stride` bytes apart but only `width` are compared, so padding is
            // ignored. With stride 64, row 2 and i 5 give offset 133, reported as "row 3 byte 5".
            // Output stops after 12 differences.
            const size_t at = static_cast<size_t>(row) * stride + i;
            if (got[at] == expected[at]) continue;
            out += " row " + std::to_string(row + 1) + " byte " + std::to_string(i) + ": " + std::to_string(got[at]) +
                   "/" + std::to_string(expected[at]) + ";";
            ++shown;
        }
    }
    return out;
}

}  // namespace

void ExpectSameDesign(const korvane::CKorvaneDoc& got, const korvane::CKorvaneDoc& expected) {
    // The sizes must match before anything else, since the comparisons below index both documents
    // with the dimensions and stride of `got`. A mismatch ends this function, not the calling
    // test.
    ASSERT_EQ(got.GetWidth(), expected.GetWidth());
    ASSERT_EQ(got.GetHeight(), expected.GetHeight());
    for (int plane = 0; plane < 3; ++plane) {
        EXPECT_EQ(Differences(got.GetPlane(plane), expected.GetPlane(plane), got.GetHeight(), got.GetRowStride(),
                              got.GetWidth()),
                  "")
            << "plane " << plane;
    }
    EXPECT_EQ(Differences(got.GetOptData(), expected.GetOptData(), got.GetHeight(), korvane::kStripStride,
                          korvane::kStripStride),
              "")
        << "strip";
    // The table is compared as one single row, so the stride of 0 has no effect.
    EXPECT_EQ(Differences(got.YarnTable().data(), expected.YarnTable().data(), 1, 0,
                          static_cast<int>(got.YarnTable().size())),
              "")
        << "yarn table";
}

}  // namespace journey
