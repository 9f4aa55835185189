#include "platform/win/launch.h"

#include <gtest/gtest.h>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>
#include <sys/stat.h>
#include <thread>
#include <unistd.h>

#include "tests/support/temp_folder.h"

namespace launch_test {

namespace fs = std::filesystem;
using zt::LaunchResult;
using zt_test::TempFolder;

const char kTouch[] = "/usr/bin/touch";

// The started program runs on its own; give it a bounded time to leave its mark.
bool WaitFor(const std::function<bool()>& done) {
    for (int i = 0; i < 500; ++i) {
        if (done()) return true;
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    return done();
}

bool AppearsSoon(const std::string& path) {
    return WaitFor([&] { return fs::exists(path); });
}

// Our children in any state ('Z' only: those that have ended but were not waited for).
int CountChildren(bool zombiesOnly) {
    int count = 0;
    for (const auto& entry : fs::directory_iterator("/proc")) {
        std::ifstream in(entry.path() / "stat");
        std::string line;
        if (!std::getline(in, line)) continue;
        const size_t close = line.rfind(')');
        if (close == std::string::npos) continue;
        std::istringstream rest(line.substr(close + 1));
        char state = 0;
        pid_t parent = 0;
        if (rest >> state >> parent && parent == getpid() && (!zombiesOnly || state == 'Z')) ++count;
    }
    return count;
}

int ZombieChildren() { return CountChildren(true); }
int Children() { return CountChildren(false); }

class Launch : public ::testing::Test {
protected:
    void SetUp() override {
        if (access(kTouch, X_OK) != 0) GTEST_SKIP() << "no " << kTouch;
    }
    TempFolder t;
};

TEST_F(Launch, ArgumentsArriveLiterally) {
    const char* names[] = {"a b;$(x)", "`id` > y", "star*", "quote'\"", "back\\slash"};
    for (const char* name : names) {
        SCOPED_TRACE(name);
        ASSERT_EQ(zt::LaunchProgram(kTouch, {t / name}), LaunchResult::Started);
        EXPECT_TRUE(AppearsSoon(t / name));
    }
    // Nothing else was made: no shell ran the text.
    size_t entries = 0;
    for ([[maybe_unused]] const auto& e : fs::directory_iterator(t.Path())) ++entries;
    EXPECT_EQ(entries, std::size(names));
}

TEST_F(Launch, RunsInTheGivenFolder) {
    ASSERT_EQ(zt::LaunchProgram(kTouch, {"made-here"}, t.Path()), LaunchResult::Started);
    EXPECT_TRUE(AppearsSoon(t / "made-here"));
}

TEST_F(Launch, MissingFolderToRunInFails) {
    EXPECT_EQ(zt::LaunchProgram(kTouch, {"x"}, t / "missing"), LaunchResult::Failed);
}

TEST_F(Launch, ProgramThatCannotRunIsNotFound) {
    ASSERT_TRUE(zt_test::WriteTextFile(t / "plain.exe", "not a program"));
    chmod((t / "plain.exe").c_str(), 0644);
    const std::string programs[] = {t / "Stovik", t / "plain.exe", t.Path(), ""};
    for (const std::string& program : programs) {
        EXPECT_EQ(zt::LaunchProgram(program, {}), LaunchResult::NotFound) << program;
    }
}

TEST_F(Launch, FinishedChildrenAreReapedWithoutAnotherStart) {
    const char sleep[] = "/usr/bin/sleep";
    if (access(sleep, X_OK) != 0) GTEST_SKIP() << "no " << sleep;
    // A program started from the design program ends on its own, long before the next start.
    for (int i = 0; i < 5; ++i) ASSERT_EQ(zt::LaunchProgram(sleep, {"0.1"}), LaunchResult::Started);
    EXPECT_TRUE(WaitFor([&] { return Children() == 0; })) << ZombieChildren() << " zombies";
}

TEST_F(Launch, OpensWithXdgOpenFromPath) {
    const std::string bin = t / "bin";
    fs::create_directory(bin);
    // A stand-in for xdg-open that leaves a mark: it creates the file it is given.
    fs::create_symlink(kTouch, bin + "/xdg-open");
    zt_test::ScopedEnv path("PATH", "/nonexistent::" + bin);
    ASSERT_EQ(zt::OpenWithDesktop(t / "doc 1.txt"), LaunchResult::Started);
    EXPECT_TRUE(AppearsSoon(t / "doc 1.txt"));
}

TEST_F(Launch, NoXdgOpenIsNotFound) {
    fs::create_directory(t / "empty");
    zt_test::ScopedEnv path("PATH", t / "empty");
    EXPECT_EQ(zt::OpenWithDesktop(t.Path()), LaunchResult::NotFound);
}

}  // namespace launch_test
