// Every reader a user's file reaches, handed a sparse file one byte larger than its
// format holds: refused by name before any of it is read, so that the whole table keeps
// the process within a few megabytes; and a file at the bound, where one is valid, read.

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "dezad/core/buildup_doc.h"
#include "korvane/document/document_params.h"
#include "korvane/document/gauze_fill.h"
#include "korvane/document/korvane_doc.h"
#include "korvane/document/module_file.h"
#include "korvane/document/needle_files.h"
#include "korvane/document/companion_bmp.h"
#include "korvane/document/project_file.h"
#include "korvane/document/project_file_format.h"
#include "korvane/document/user_macros.h"
#include "korvane/settings/zt_settings.h"
#include "korvane/shaping/art_file.h"
#include "korvane/shaping/mould.h"
#include "libs/machine_records/machine_file_sizes.h"
#include "platform/win/message_box.h"
#include "platform/win/profile.h"
#include "platform/win/settings.h"
#include "stovik/core/stovik_doc.h"
#include "tests/integration/compiled_project.h"
#include "tests/korvane/document/project_test_designs.h"
#include "tests/support/form_execute.h"
#include "tests/support/peak_memory.h"
#include "tests/support/program_folder.h"
#include "ztd/core/machine_files.h"
#include "ztd/core/machine_word.h"
#include "ztd/core/param_files.h"

namespace oversized_files_test {
namespace fs = std::filesystem;
using korvane::CKorvaneDoc;

// The growth the whole table may cause: a reader that took any of these files in would
// pass it many times over.
constexpr int64_t kMostGrowthKb = 64 * 1024;

// The readers below reach the fixture through a reference to it: its parts are public.
struct OversizedFiles : ::testing::Test {
    void SetUp() override {
        // The design program saves every side file; the companion programs read a
        // one-system program of bytes and 182-byte records.
        ASSERT_TRUE(program_.WriteIni("[Save]\nSpeed=1\nStp=1\nYrn=1\n"));
        zt_test::CompileProject(machine_, 0, false);
        ASSERT_TRUE(machine_.compiled);
    }

    // A design of the plain family saved afresh with every side file, its base returned.
    std::string SavedDesign() {
        const std::string base = folder_ / "p";
        for (const char* ext : {".sch", ".bmp", ".flw", ".tlz", ".lst", ".spr", ".spd", ".stp", ".yrn",
                                ".yms", ".unn"})
            fs::remove(base + ext);
        CKorvaneDoc doc = korvane_test::MakeDesign(0);
        EXPECT_EQ(korvane::WriteSchFile(doc, base), 1);
        return base;
    }

    // The texts of the boxes shown since the last call.
    std::vector<std::string> Said() {
        std::vector<std::string> texts;
        for (const auto& box : boxes_.shown) texts.push_back(box.text);
        boxes_.shown.clear();
        return texts;
    }

    zt_test::ScopedProgramFolder program_{{"template", "Src"}};
    zt_test::TempFolder folder_;
    zt_test::CompiledProject machine_;
    zt::ScriptedMessageBoxes boxes_;
};

// A reader of one file: where the file lies, the most its format holds, and the reader
// run on it, giving what it said (the boxes, or the file a reader names to its caller).
struct Reader {
    const char* what;
    std::function<std::string(OversizedFiles&)> path;
    size_t largest;
    std::function<std::vector<std::string>(OversizedFiles&, const std::string& path)> read;
    // What it says of a file one byte larger; of a file at the bound, nothing.
    std::function<std::string(const std::string& path)> refusal;
    bool atBoundReads;
};

std::string OpenFailed(const std::string& path) { return path + ": 打开文件失败"; }

TEST_F(OversizedFiles, EveryReaderRefusesAFileLargerThanItsFormatHoldsByName) {
    const auto design = [](const char* ext) {
        return [ext](OversizedFiles& t) { return t.SavedDesign() + ext; };
    };
    const auto openDesign = [](OversizedFiles& t, const std::string& path) {
        CKorvaneDoc doc;
        korvane::OnOpenDocument(doc, zt::StripExtension(path) + ".sch");
        return t.Said();
    };
    const auto machine = [](const char* ext) {
        return [ext](OversizedFiles& t) { return t.machine_.base + ext; };
    };
    const auto simulation = [](OversizedFiles& t, const std::string& path) {
        stovik::CStovikDoc doc;
        doc.OpenProject(zt::StripExtension(path) + ".sch");
        return t.Said();
    };
    const auto buildup = [](OversizedFiles& t, const std::string& path) {
        dezad::CBuildupDoc doc;
        doc.OpenProject(zt::StripExtension(path) + ".sch");
        return t.Said();
    };
    const auto viewer = [](OversizedFiles&, const std::string& path) {
        const std::string base = zt::StripExtension(path);
        const ztd::FilePrefix header = ztd::ReadProjectHeader(base + ".sch");
        std::string unread;
        ztd::ReadMachineFiles(base, ztd::MachineWordFromHeader(header.bytes), &unread);
        return std::vector<std::string>{unread};
    };
    const auto viewerParams = [](OversizedFiles& t, const std::string& path) {
        ztd::ParamTables tables;
        ztd::LoadPrmFile(tables, zt::StripExtension(path));
        ztd::LoadSetFile(tables, zt::StripExtension(path));
        return t.Said();
    };
    const auto named = [](const char* text) {
        return [text](const std::string& path) { return text + path; };
    };
    const size_t sprSize = sizeof(korvane::tagEXPANDPARAM) + sizeof(korvane::tagNEXTPIECE);

    const std::vector<Reader> readers = {
        {"project", design(".sch"), korvane::kSchLargestFile, openDesign, OpenFailed, false},
        {"plane 0 picture", design(".bmp"), korvane::kBmpLargestFile, openDesign, OpenFailed, false},
        {"expansion", design(".spr"), sprSize, openDesign, OpenFailed, true},
        {"speeds", design(".spd"), sizeof(korvane::tagSPEEDPARAM), openDesign, OpenFailed, true},
        {"densities", design(".stp"), sizeof(korvane::tagDUMUPARAM), openDesign, OpenFailed, true},
        {"carrier parking", design(".yrn"), korvane::kYrnFileSize, openDesign, OpenFailed, true},
        {"carrier groups", design(".yms"), korvane::kYmsLargestFile, openDesign, OpenFailed, true},
        {"user macros", design(".unn"), korvane::kUserMacroLibSize, openDesign, OpenFailed, true},
        {"shaping form",
         [](OversizedFiles& t) { return t.folder_ / "piece.art"; }, korvane::kArtLargestFile,
         [](OversizedFiles& t, const std::string& path) {
             CKorvaneDoc doc;
             korvane::CMould form(doc, false);
             form.SetMessageHandler(&zt_test::ShowFormMessage);
             form.ReadArtFile(path);
             return t.Said();
         },
         OpenFailed, false},
        {"module",
         [](OversizedFiles& t) { return t.folder_ / "rib.mdl"; }, korvane::kModuleLargestFile,
         [](OversizedFiles& t, const std::string& path) {
             korvane::ReadModuleFile(path);
             return t.Said();
         },
         OpenFailed, false},
        {"imported needles",
         [](OversizedFiles& t) { return t.folder_ / "other.dat"; }, kNeedleFileLargest,
         [](OversizedFiles& t, const std::string& path) {
             CKorvaneDoc doc;
             korvane::ImportNeedleFile(doc, path, korvane::NeedleFileForm::kByteDat);
             return t.Said();
         },
         OpenFailed, false},
        {"settings",
         [](OversizedFiles& t) { return t.program_ / "zt.ini"; }, zt::kProfileLargest,
         [](OversizedFiles& t, const std::string&) {
             zt::ReportUnreadSettings(korvane::TheSettings());
             // The defaults hold, and a change is not saved over the file.
             EXPECT_EQ(korvane::TheSettings().Int(korvane::setting::kSaveYrn), 0);
             return t.Said();
         },
         [](const std::string& path) { return path + ": 打开文件失败，使用默认设置"; }, false},
        {"simulation needles", machine(".dat"), kNeedleFileLargest, simulation,
         named("读取机器文件失败: "), false},
        {"simulation control", machine(".con"), kControlFileLargest, simulation,
         named("读取机器文件失败: "), false},
        {"build-up needles", machine(".dat"), kNeedleFileLargest, buildup, named("读取花样文件失败\n"), false},
        {"build-up control", machine(".con"), kControlFileLargest, buildup, named("读取控制文件失败\n"), false},
        {"viewer needles", machine(".dat"), kNeedleFileLargest, viewer, named(""), false},
        {"viewer control", machine(".con"), kControlFileLargest, viewer, named(""), false},
        {"viewer parameters", machine(".PRM"), kParamFileLargest, viewerParams, OpenFailed, true},
        {"viewer expansion", machine(".SET"), kParamFileLargest, viewerParams, OpenFailed, true},
    };

    const zt_test::PeakMemory memory;
    for (const Reader& r : readers) {
        SCOPED_TRACE(r.what);
        const std::string path = r.path(*this);
        const std::string kept = path + ".kept";
        if (fs::exists(path)) fs::copy_file(path, kept, fs::copy_options::overwrite_existing);
        Said();

        std::ofstream(path, std::ios::app).close();
        if (r.atBoundReads) {
            fs::resize_file(path, r.largest);
            EXPECT_EQ(r.read(*this, path), std::vector<std::string>{});
        }
        fs::resize_file(path, r.largest + 1);
        EXPECT_EQ(r.read(*this, path), std::vector<std::string>{r.refusal(path)});

        fs::remove(path);
        if (fs::exists(kept)) fs::rename(kept, path);
    }
    ASSERT_TRUE(memory.RiseKb().has_value());
    EXPECT_LT(*memory.RiseKb(), kMostGrowthKb);
}

// A side file of 64 GB of holes, as one can arrive from elsewhere: the open names it and
// goes on, or refuses, and the program stands.
TEST_F(OversizedFiles, SixtyFourGigabyteSideFilesAreNamedAtTheOpen) {
    struct Case {
        const char* ext;
        bool opens;
    };
    for (const Case& c : {Case{".yrn", true}, Case{".yms", true}, Case{".bmp", false}}) {
        SCOPED_TRACE(c.ext);
        const std::string base = SavedDesign();
        fs::resize_file(base + c.ext, uint64_t{64} << 30);
        Said();
        const zt_test::PeakMemory memory;
        CKorvaneDoc doc;
        EXPECT_EQ(korvane::OnOpenDocument(doc, base + ".sch"), c.opens);
        EXPECT_EQ(Said(), std::vector<std::string>{OpenFailed(base + c.ext)});
        ASSERT_TRUE(memory.RiseKb().has_value());
        EXPECT_LT(*memory.RiseKb(), kMostGrowthKb);
    }
}

}  // namespace oversized_files_test
