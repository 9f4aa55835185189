/*
 * Exercises a mutex known by name across processes and backed by a lock file in the folder that
 * XDG_RUNTIME_DIR names. Each test points that variable at a temporary folder of its own, so the
 * names cannot clash with locks held elsewhere. Contention is tried both from a child process and
 * from a second object in the same process.
 */
#include "platform/win/named_mutex.h"

#include <gtest/gtest.h>
#include <csignal>
#include <filesystem>
#include <sys/wait.h>
#include <unistd.h>

#include "tests/support/child_process.h"
#include "tests/support/temp_folder.h"

namespace named_mutex_test {

using zt_test::TempFolder;

// A second process that takes the mutex, reports whether it got it, then waits to be killed.
class Holder : public zt_test::ChildProcess {
public:
    explicit Holder(const std::string& name)
        : ChildProcess([name] {
              // A plain local would be destroyed when the callable returns, giving the name up
              // before the parent could test it.
              static zt::NamedMutex mutex;  // held until the child is killed
              return mutex.Create(name);
          }) {}
    bool Took() const { return Ready(); }
};

TEST(NamedMutex, HeldByAnotherProcessUntilItIsKilled) {
    TempFolder t;
    zt_test::ScopedEnv env("XDG_RUNTIME_DIR", t.Path());
    Holder first("Korvane");
    ASSERT_TRUE(first.Took());

    zt::NamedMutex second;
    EXPECT_FALSE(second.Create("Korvane"));
    // Tells a name that is taken from other failures of Create.
    EXPECT_TRUE(second.AlreadyExists());
    EXPECT_TRUE(zt::NamedMutexExists("Korvane"));
    EXPECT_FALSE(zt::NamedMutexExists("Stovik"));

    first.Kill();  // no clean-up runs; the system must drop the lock
    EXPECT_FALSE(zt::NamedMutexExists("Korvane"));
    // The object that failed before can try again, and its success clears the earlier
    // AlreadyExists.
    EXPECT_TRUE(second.Create("Korvane"));
    EXPECT_FALSE(second.AlreadyExists());
}

TEST(NamedMutex, ReleasedWhenTheObjectEnds) {
    TempFolder t;
    zt_test::ScopedEnv env("XDG_RUNTIME_DIR", t.Path());
    {
        zt::NamedMutex m;
        ASSERT_TRUE(m.Create("Stovik"));
        EXPECT_TRUE(zt::NamedMutexExists("Stovik"));
        zt::NamedMutex other;
        // Two objects in one process exclude each other just as two processes do.
        EXPECT_FALSE(other.Create("Stovik"));
        EXPECT_TRUE(other.AlreadyExists());
    }
    EXPECT_FALSE(zt::NamedMutexExists("Stovik"));
    Holder later("Stovik");
    EXPECT_TRUE(later.Took());
}

TEST(NamedMutex, LookingDoesNotTakeIt) {
    TempFolder t;
    zt_test::ScopedEnv env("XDG_RUNTIME_DIR", t.Path());
    EXPECT_FALSE(zt::NamedMutexExists("Korvane"));
    zt::NamedMutex m;
    // Would fail if the lookup above had kept the lock.
    EXPECT_TRUE(m.Create("Korvane"));
}

TEST(NamedMutex, NameNeverLeavesTheRuntimeFolder) {
    TempFolder t;
    const std::string runtime = t / "run";
    ASSERT_TRUE(std::filesystem::create_directory(runtime));
    std::filesystem::permissions(runtime, std::filesystem::perms::owner_all);
    zt_test::ScopedEnv env("XDG_RUNTIME_DIR", runtime);

    zt::NamedMutex m;
    ASSERT_TRUE(m.Create("../escape"));
    // The leading dot becomes %2E and the slash %2F, so "../escape" turns into a single file name
    // instead of a path to the parent folder.
    EXPECT_TRUE(std::filesystem::exists(runtime + "/%2E.%2Fescape.lock"));
    EXPECT_FALSE(std::filesystem::exists(t / "escape.lock"));
}

TEST(NamedMutex, EmptyNameIsRefused) {
    TempFolder t;
    zt_test::ScopedEnv env("XDG_RUNTIME_DIR", t.Path());
    zt::NamedMutex m;
    EXPECT_FALSE(m.Create(""));
    // A refused name is not reported as one that is taken.
    EXPECT_FALSE(m.AlreadyExists());
}

}  // namespace named_mutex_test
