#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <map>
#include <random>
#include <span>
#include <sstream>
#include <string>
#include <vector>

#include "platform/win/atomic_file.h"
#include "platform/win/file_set.h"
#include "tests/support/file_set_faults.h"
#include "tests/support/journal_text.h"
#include "tests/support/read_all.h"
#include "tests/support/temp_folder.h"

namespace win_file_set_journal_test {

namespace fs = std::filesystem;
using State = zt::FileSetRecovery::State;
// Each path under a root with what it is: a regular file of up to 1 MiB byte for byte,
// a larger one by its size, a link by where it points, anything else by its kind.
using Tree = std::map<std::string, std::string>;

Tree Snapshot(const std::string& root) {
    Tree tree;
    for (const auto& e : fs::recursive_directory_iterator(root)) {
        const std::string rel = e.path().lexically_relative(root);
        const fs::file_status st = e.symlink_status();
        if (fs::is_symlink(st)) {
            tree[rel] = "link to " + fs::read_symlink(e.path()).string();
        } else if (fs::is_regular_file(st) && fs::file_size(e.path()) <= (1u << 20)) {
            const auto bytes = zt_test::ReadAll(e.path());
            tree[rel] = "file " + std::string(bytes->begin(), bytes->end());
        } else if (fs::is_regular_file(st)) {
            tree[rel] = "file of " + std::to_string(fs::file_size(e.path())) + " bytes";
        } else {
            tree[rel] = "kind " + std::to_string(static_cast<int>(st.type()));
        }
    }
    return tree;
}

using zt_test::Crc32;

// A set p.sch, p.bmp, p.flw in the folder "set" of a scratch folder, with files of
// others beside and above it; p.sch and p.bmp hold the old version.
class CraftedJournal : public ::testing::Test {
public:
    void SetUp() override {
        fs::create_directory(Set());
        for (const auto& [path, text] :
             std::map<std::string, std::string>{{top / "victim", "victim"},
                                                {top / "top.txt", "top"},
                                                {Set() + "/other.txt", "other"},
                                                {Set() + "/q.sch", "another set"},
                                                {Set() + "/p.sch", "old sch"},
                                                {Set() + "/p.bmp", "old bmp"}}) {
            ASSERT_TRUE(zt::WriteFileAtomic(path, text));
        }
    }

    std::string Set() const { return top / "set"; }
    std::string Journal() const { return Set() + "/p.savejournal"; }
    std::vector<std::string> Targets() const {
        return {Set() + "/p.sch", Set() + "/p.bmp", Set() + "/p.flw"};
    }

    // A commit of files (name, bytes) killed before its renames: its journal names each
    // file by its size and CRC-32, and the recovery that checks the files against it
    // finishes the commit.
    void ExpectCutCommitNamesFilesByCrc(const std::map<std::string, std::string>& files) {
        const auto commit = [&] {
            zt::FileSetCommit c(Journal());
            for (const auto& [name, text] : files) {
                // data of 1,000 bytes, the rest as tail: the zero blocks of the tail do not
                // start at a block of the file
                const std::span<const uint8_t> all(reinterpret_cast<const uint8_t*>(text.data()), text.size());
                c.Add(Set() + "/" + name, std::vector<uint8_t>(all.begin(), all.begin() + 1000), all.subspan(1000));
            }
            c.Commit();
        };
        ASSERT_TRUE(zt_test::KilledAtCall(12, commit));
        std::map<std::string, std::string> named;
        std::istringstream lines(JournalText());
        std::string line;
        while (std::getline(lines, line)) {
            std::istringstream fields(line);
            std::string size, crc, name;
            if (fields >> size >> crc >> name && files.count(name)) named[name] = size + " " + crc;
        }
        std::map<std::string, std::string> expected;
        for (const auto& [name, text] : files) expected[name] = std::to_string(text.size()) + " " + std::to_string(Crc32(text));
        EXPECT_EQ(named, expected);
        EXPECT_EQ(zt::RecoverFileSet(Journal(), Targets()).state, State::Whole);
        for (const auto& [name, text] : files) {
            const auto read = zt_test::ReadAll(Set() + "/" + name);
            EXPECT_TRUE(read && std::string(read->begin(), read->end()) == text) << name;
        }
    }

    void Commit() {
        zt::FileSetCommit commit(Journal());
        for (const char* name : {"p.sch", "p.bmp", "p.flw"}) {
            const std::string text = std::string("new ") + (name + 2);
            commit.Add(Set() + "/" + name, std::vector<uint8_t>(text.begin(), text.end()));
        }
        commit.Commit();
    }

    // A commit killed after the first of its three renames: p.sch is new, p.bmp old,
    // the journal, two staged files and two backups lie beside them.
    void CutShort() {
        ASSERT_TRUE(zt_test::KilledAtCall(12, [this] { Commit(); }));
    }

    // A journal of lines with a good checksum.
    void WriteJournal(const std::string& lines) {
        ASSERT_TRUE(zt::WriteFileAtomic(Journal(), zt_test::JournalText(lines)));
    }

    void Write(const std::string& path, const std::string& text) {
        ASSERT_TRUE(zt::WriteFileAtomic(path, text));
    }

    std::string JournalText() const {
        const auto bytes = zt_test::ReadAll(Journal());
        return std::string(bytes->begin(), bytes->end());
    }

    // The temporaries of the set's files in its folder.
    std::vector<std::string> Copies() const {
        std::vector<std::string> copies;
        for (const auto& e : fs::directory_iterator(Set())) {
            const std::string name = e.path().filename();
            if (name.starts_with("p.sch.tmp") || name.starts_with("p.bmp.tmp") ||
                name.starts_with("p.flw.tmp")) {
                copies.push_back(e.path());
            }
        }
        std::sort(copies.begin(), copies.end());
        return copies;
    }

    zt_test::TempFolder top;
};

// Each journal names something else than the set's own files, or is damaged, or is no
// journal at all: recovery touches nothing, keeps every copy, says the journal is
// damaged and names the copies. None of them blocks or reads more than a journal.
TEST_F(CraftedJournal, TouchesNothingButTheSetsOwnFiles) {
    const std::string abs = top / "victim";
    const struct {
        const char* name;
        std::function<void(CraftedJournal&)> craft;
    } cases[] = {
        {"a target above, its temporary missing",
         [](CraftedJournal& c) { c.WriteJournal("5 0 ../victim\t../victim.tmpAAAAAA\t\n"); }},
        {"a new file above",
         [](CraftedJournal& c) {
             c.Write(c.top / "created.tmpAAAAAA", "");
             c.WriteJournal("0 0 ../created\t../created.tmpAAAAAA\t\n");
         }},
        {"a file above replaced",
         [](CraftedJournal& c) {
             c.Write(c.top / "victim.tmpAAAAAA", "");
             c.WriteJournal("0 0 ../victim\t../victim.tmpAAAAAA\t\n");
         }},
        {"a backup from above",
         [](CraftedJournal& c) { c.WriteJournal("9 0 p.sch\tp.sch.tmpAAAAAA\t../top.txt\n"); }},
        {"an absolute name",
         [&abs](CraftedJournal& c) {
             c.WriteJournal("5 0 " + abs + "\t" + abs + ".tmpAAAAAA\t\n");
         }},
        {"another file of the folder",
         [](CraftedJournal& c) { c.WriteJournal("5 0 other.txt\tother.txt.tmpAAAAAA\t\n"); }},
        {"another set's file",
         [](CraftedJournal& c) { c.WriteJournal("5 0 q.sch\tq.sch.tmpAAAAAA\t\n"); }},
        {"a temporary that is another file",
         [](CraftedJournal& c) { c.WriteJournal("0 0 p.sch\tother.txt\t\n"); }},
        {"a backup that is a link",
         [](CraftedJournal& c) {
             fs::create_symlink("../victim", c.Set() + "/p.sch.tmpBBBBBB");
             c.WriteJournal("9 0 p.sch\tp.sch.tmpAAAAAA\tp.sch.tmpBBBBBB\n");
         }},
        {"a removal without a backup",
         [](CraftedJournal& c) { c.WriteJournal("0 0 p.sch\t\t\n"); }},
        {"a removal with a size",
         [](CraftedJournal& c) {
             c.Write(c.Set() + "/p.sch.tmpAAAAAA", "old sch");
             c.WriteJournal("7 0 p.sch\t\tp.sch.tmpAAAAAA\n");
         }},
        {"a removal with a checksum",
         [](CraftedJournal& c) {
             c.Write(c.Set() + "/p.sch.tmpAAAAAA", "old sch");
             c.WriteJournal("0 7 p.sch\t\tp.sch.tmpAAAAAA\n");
         }},
        {"a removal above",
         [](CraftedJournal& c) {
             c.Write(c.top / "victim.tmpAAAAAA", "victim");
             c.WriteJournal("0 0 ../victim\t\t../victim.tmpAAAAAA\n");
         }},
        {"a removal backed up by another file",
         [](CraftedJournal& c) { c.WriteJournal("0 0 p.sch\t\tother.txt\n"); }},
        {"a truncated journal",
         [](CraftedJournal& c) {
             c.CutShort();
             fs::resize_file(c.Journal(), fs::file_size(c.Journal()) / 2);
         }},
        {"a flipped bit",
         [](CraftedJournal& c) {
             c.CutShort();
             std::string text = c.JournalText();
             const size_t at = text.find("p.bmp");
             ASSERT_NE(at, std::string::npos);
             text[at + 2] ^= 1;  // p.cmp
             c.Write(c.Journal(), text);
         }},
        {"a bad checksum",
         [](CraftedJournal& c) {
             c.CutShort();
             std::string text = c.JournalText();
             const size_t end = text.rfind("END ");
             c.Write(c.Journal(), text.substr(0, end) + "END " +
                                      std::to_string(std::stoul(text.substr(end + 4)) ^ 1u) + "\n");
         }},
        {"no checksum",
         [](CraftedJournal& c) {
             c.CutShort();
             std::string text = c.JournalText();
             c.Write(c.Journal(), text.substr(0, text.rfind("END ")) + "END\n");
         }},
        {"a FIFO",
         [](CraftedJournal& c) {
             c.CutShort();
             fs::remove(c.Journal());
             ASSERT_EQ(mkfifo(c.Journal().c_str(), 0600), 0);
         }},
        {"a link to /dev/zero",
         [](CraftedJournal& c) {
             c.CutShort();
             fs::remove(c.Journal());
             fs::create_symlink("/dev/zero", c.Journal());
         }},
        {"a sparse journal of 1 GiB",
         [](CraftedJournal& c) {
             c.CutShort();
             fs::resize_file(c.Journal(), uint64_t{1} << 30);
         }},
    };
    for (const auto& c : cases) {
        fs::remove_all(top.Path());
        fs::create_directory(top.Path());
        SetUp();
        c.craft(*this);
        const Tree before = Snapshot(top.Path());
        const std::vector<std::string> copies = Copies();
        const zt::FileSetRecovery r = zt::RecoverFileSet(Journal(), Targets());
        EXPECT_EQ(r.state, State::Damaged) << c.name;
        EXPECT_EQ(r.kept, copies) << c.name;
        EXPECT_EQ(Snapshot(top.Path()), before) << c.name;
    }
}

// The same commit cut short with its journal as it was left is finished: the journal
// alone decides, and nothing else of the folder changes.
TEST_F(CraftedJournal, AnIntactJournalFinishesTheCommit) {
    CutShort();
    Tree expected = Snapshot(top.Path());
    for (auto it = expected.begin(); it != expected.end();) {
        it = it->first.find(".tmp") != std::string::npos || it->first.ends_with(".savejournal")
                 ? expected.erase(it)
                 : std::next(it);
    }
    expected["set/p.sch"] = "file new sch";
    expected["set/p.bmp"] = "file new bmp";
    expected["set/p.flw"] = "file new flw";
    const zt::FileSetRecovery r = zt::RecoverFileSet(Journal(), Targets());
    EXPECT_EQ(r.state, State::Whole);
    EXPECT_TRUE(r.kept.empty());
    EXPECT_EQ(Snapshot(top.Path()), expected);
}

// Blocks of zeros take a shortcut through the checksum: the journal of a commit cut
// short names each file by its CRC-32 all the same, wherever the zeros lie against the
// blocks and the data's edge, and the recovery that checks the files against it finishes
// the commit.
TEST_F(CraftedJournal, ZeroBlocksChecksumAsAnyOtherBytes) {
    const auto bytes = [](size_t size, std::vector<size_t> ones) {
        std::string b(size, '\0');
        for (const size_t at : ones) b[at] = static_cast<char>(0x80 | (at & 0x7F));
        return b;
    };
    const std::map<std::string, std::string> files = {
        {"p.sch", bytes(3 * 4096 + 5, {3 * 4096 + 4})},
        {"p.bmp", bytes(5 * 4096, {100, 2 * 4096 + 7})},
        {"p.flw", bytes(0x70000, {0x1000 * 9 + 1, 0x40000})}};
    ExpectCutCommitNamesFilesByCrc(files);
}

// The checksum of long data takes the processor's carry-less multiplication where it
// has it: every length gives the CRC-32 of the bytes all the same.
TEST_F(CraftedJournal, LongFilesOfAnyBytesChecksumAsTheBitwiseCrc) {
    std::mt19937 random(7);
    const auto bytes = [&](size_t size) {
        std::string b(size, '\0');
        for (char& c : b) c = static_cast<char>(random());
        return b;
    };
    // Lengths around the 64-byte and 16-byte steps of the folded checksum.
    const std::map<std::string, std::string> files = {
        {"p.sch", bytes(1000 + 64)}, {"p.bmp", bytes(1000 + 3 * 4096 + 79)}, {"p.flw", bytes(100003)}};
    ExpectCutCommitNamesFilesByCrc(files);
}

}  // namespace win_file_set_journal_test
