// Projects whose names differ only in letter case share a folder: a journal of one
// never acts on the other's files, nor on a spelling of its own files that is not the
// one in the folder.

#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "korvane/document/project_set.h"
#include "platform/win/atomic_file.h"
#include "tests/support/journal_text.h"
#include "tests/support/read_all.h"
#include "tests/support/temp_folder.h"

namespace project_set_names_test {

namespace fs = std::filesystem;
using Folder = std::map<std::string, std::string>;

Folder Files(const std::string& folder) {
    Folder files;
    for (const auto& e : fs::directory_iterator(folder)) {
        const auto bytes = zt_test::ReadAll(e.path());
        files[e.path().filename()] = bytes ? std::string(bytes->begin(), bytes->end()) : "(unread)";
    }
    return files;
}

std::string Line(const std::string& target, const std::string& temp, const std::string& backup,
                 const std::string& bytes = "") {
    const uint32_t crc = bytes.empty() && temp.empty() ? 0 : zt_test::Crc32(bytes);
    return std::to_string(bytes.size()) + " " + std::to_string(crc) + " " + target + "\t" + temp + "\t" +
           backup + "\n";
}

// Projects p and P, each compiled and saved, and files planted as a crafted journal of
// p's would have them: each journal names a file of P's, or p's own in a spelling the
// folder does not hold, with a valid checksum. Opening p refuses it, names it, and
// every file of both projects stays byte for byte as it was; so do P's own leftovers
// of a compile cut short.
TEST(ProjectSetNames, AJournalNamingAnotherCaseTouchesNoFile) {
    const std::string planted = "planted";
    const struct {
        const char* name;
        const char* journal;  // extension of p's journal; empty: none
        std::string lines;
        Folder plants;
    } cases[] = {
        {"P's needle file, its temporary missing", ".machinejournal", Line("P.dat", "P.dat.tmpAAAAAA", "", "x"), {}},
        {"P's control file replaced by a planted one", ".machinejournal",
         Line("P.con", "P.con.tmpBBBBBB", "", planted), {{"P.con.tmpBBBBBB", planted}}},
        {"P's placement removed", ".machinejournal", Line("P.spr", "", "P.spr.tmpCCCCCC"),
         {{"P.spr.tmpCCCCCC", "P spr"}}},
        {"p's needle file in a spelling the folder does not hold", ".machinejournal",
         Line("p.DAT", "p.DAT.tmpBBBBBB", "", planted), {{"p.DAT.tmpBBBBBB", planted}}},
        {"P's needle file in another spelling still", ".machinejournal",
         Line("P.DAT", "P.DAT.tmpAAAAAA", "", "x"), {}},
        {"a good line of p's, then P's", ".machinejournal",
         Line("p.con", "p.con.tmpBBBBBB", "", planted) + Line("P.dat", "P.dat.tmpAAAAAA", "", "x"),
         {{"p.con.tmpBBBBBB", planted}}},
        {"P's project file in a save", ".savejournal", Line("P.sch", "P.sch.tmpBBBBBB", "", planted),
         {{"P.sch.tmpBBBBBB", planted}}},
        {"P's placement removed by a save", ".savejournal", Line("P.spr", "", "P.spr.tmpCCCCCC"),
         {{"P.spr.tmpCCCCCC", "P spr"}}},
        {"p's project file in another spelling by a save", ".savejournal",
         Line("p.SCH", "p.SCH.tmpBBBBBB", "", planted), {{"p.SCH.tmpBBBBBB", planted}}},
        {"no journal of p's: P's compile cut short", "", "", {}},
    };
    for (const auto& c : cases) {
        zt_test::TempFolder dir;
        Folder start = {
            {"p.sch", "p sch"}, {"p.dat", "p dat"}, {"p.con", "p con"}, {"p.spr", "p spr"},
            {"P.sch", "P sch"}, {"P.dat", "P dat"}, {"P.con", "P con"}, {"P.spr", "P spr"},
            // what a compile of P cut short leaves: its journal and the temporary it names
            {"P.dat.tmpDDDDDD", "P dat new"},
            {"P.machinejournal", zt_test::JournalText(Line("P.dat", "P.dat.tmpDDDDDD", "", "P dat new"))},
        };
        start.insert(c.plants.begin(), c.plants.end());
        for (const auto& [name, text] : start) ASSERT_TRUE(zt::WriteFileAtomic(dir / name, text)) << name;
        const std::string journal = c.journal[0] ? dir / (std::string("p") + c.journal) : std::string();
        if (!journal.empty()) {
            ASSERT_TRUE(zt::WriteFileAtomic(journal, zt_test::JournalText(c.lines)));
        }
        const Folder before = Files(dir.Path());

        const std::string message = korvane::RecoverProjectSet(dir / "p");

        EXPECT_EQ(Files(dir.Path()), before) << c.name;
        if (journal.empty()) {
            EXPECT_EQ(message, "") << c.name;
        } else {
            EXPECT_TRUE(message.starts_with(journal + ": 保存日志已损坏")) << c.name << ": " << message;
        }
    }
}

}  // namespace project_set_names_test
