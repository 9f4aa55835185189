// The outside programs: which one starts, from where, with what, and the message when
// it is missing. Stand-ins in a temporary program folder record their start.

#include "korvane/document/outside_programs.h"

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <string>
#include <thread>
#include <vector>

#include "korvane/document/korvane_doc.h"
#include "platform/win/message_box.h"
#include "tests/support/program_folder.h"

namespace korvane {
namespace outside_programs_test {

namespace fs = std::filesystem;

class OutsidePrograms : public ::testing::Test {
protected:
    // An executable in the program folder that appends "<tag> <argument count>" to the
    // record file.
    void AddStandin(const std::string& file, const std::string& tag) {
        const std::string path = folder_ / file;
        ASSERT_TRUE(zt_test::WriteTextFile(
            path, "#!/bin/sh\necho \"" + tag + " $#\" >> '" + record_ + "'\n"));
        fs::permissions(path, fs::perms::owner_all, fs::perm_options::add);
    }
    // The lines recorded once the first has come (the stand-ins run on their own; echo
    // writes its line at once, but only after the shell has made the file).
    std::vector<std::string> Started() {
        const auto written = [this] {
            std::error_code ec;
            const auto size = fs::file_size(record_, ec);
            return !ec && size > 0;
        };
        for (int i = 0; i < 500 && !written(); ++i) {
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
        std::vector<std::string> lines;
        std::ifstream in(record_);
        for (std::string line; std::getline(in, line);) lines.push_back(line);
        return lines;
    }
    void ExpectNotFoundMessage() {
        ASSERT_EQ(boxes_.shown.size(), 1u);
        EXPECT_EQ(boxes_.shown[0].text, "找不到指定模组");
        EXPECT_EQ(boxes_.shown[0].caption, "信息");
        EXPECT_EQ(boxes_.shown[0].type, zt::MB_OK | zt::MB_ICONERROR | zt::MB_TOPMOST);
    }
    CKorvaneDoc DocOfControllerType(uint32_t type) {
        CKorvaneDoc doc;
        doc.SetMachineFlags(type << kControllerShift);
        return doc;
    }

    zt_test::ScopedProgramFolder folder_;
    std::string record_ = folder_ / "started.txt";
    zt::ScriptedMessageBoxes boxes_;
    std::vector<std::chrono::milliseconds> pauses_;
    StartPause pause_ = [this](std::chrono::milliseconds d) { pauses_.push_back(d); };
};

TEST_F(OutsidePrograms, VarnProgramByControllerType) {
    struct Case {
        uint32_t type;
        const char* want;
    };
    const Case cases[] = {
        {1, "Varn_Pell 0"}, {0, "Varn 0"}, {2, "Varn 0"}, {5, "Varn 0"}, {15, "Varn 0"}};
    AddStandin("Varn_Pell.exe", "Varn_Pell");
    AddStandin("Varn.exe", "Varn");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.type);
        fs::remove(record_);
        pauses_.clear();
        OnVarnProgram(DocOfControllerType(c.type), pause_);
        EXPECT_EQ(Started(), std::vector<std::string>{c.want});
        EXPECT_EQ(pauses_, std::vector<std::chrono::milliseconds>{std::chrono::milliseconds(800)});
    }
    EXPECT_TRUE(boxes_.shown.empty());
}

TEST_F(OutsidePrograms, FoundWhateverTheCaseOfItsName) {
    AddStandin("varn_pell.EXE", "Varn_Pell");
    OnVarnProgram(DocOfControllerType(1), pause_);
    EXPECT_EQ(Started(), std::vector<std::string>{"Varn_Pell 0"});
    EXPECT_TRUE(boxes_.shown.empty());
}

TEST_F(OutsidePrograms, MissingVarnProgramShowsTheMessageAndStillPauses) {
    AddStandin("Varn.exe", "Varn");  // not the one controller type 1 needs
    OnVarnProgram(DocOfControllerType(1), pause_);
    ExpectNotFoundMessage();
    EXPECT_EQ(pauses_.size(), 1u);
    EXPECT_FALSE(fs::exists(record_));
}

TEST_F(OutsidePrograms, ForeignConvert) {
    OnForeignConvert();
    ExpectNotFoundMessage();
    boxes_.shown.clear();
    AddStandin("ForeignToZT.exe", "ForeignToZT");
    OnForeignConvert();
    EXPECT_EQ(Started(), std::vector<std::string>{"ForeignToZT 0"});
    EXPECT_TRUE(boxes_.shown.empty());
}

}  // namespace outside_programs_test
}  // namespace korvane
