#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "libs/machine_records/machine_file_sizes.h"
#include "platform/win/message_box.h"
#include "platform/win/program_folder.h"
#include "tests/support/program_folder.h"
#include "tests/support/temp_folder.h"
#include "tests/ztd/core/machine_fixtures.h"
#include "ztd/core/machine_files.h"
#include "ztd/core/param_tab_data.h"
#include "ztd/core/prm_layout.h"
#include "ztd/core/set_layout.h"

namespace ztd {
namespace machine_loading_test {

using namespace ztd_test;
using zt_test::TempFolder;
using zt_test::WriteBinaryFile;

const Bytes kCodes = {1, 2, 3, 4, 5, 15, 0, 7, 8, 9};  // 5 needles, 2 rows

// The panel as the loading sees it: what it was handed, in order.
struct RecordingPanel : MachinePanelSink {
    void SetNeedleRows(const uint8_t* r, int width, int height) override {
        rows = {width, height, Bytes(r, r + static_cast<size_t>(width) * height)};
        log.push_back("rows");
    }
    void SetControlRecords(const uint8_t* r, int count) override {
        records = {count, Bytes(r, r + static_cast<size_t>(count) * kCntLineSize)};
        log.push_back("records");
    }
    void LoadProject(const std::string& base) override { log.push_back("project " + base); }

    NeedleRows rows;
    ControlRecords records;
    std::vector<std::string> log;
};

uint32_t Word(int type, int kind) {
    return static_cast<uint32_t>(type) << 28 | static_cast<uint32_t>(kind) << 24 | 12;
}

// A 128-byte record with a carrier byte and a racking byte that the ".cnt" correction
// changes.
Bytes Record128() {
    Bytes r(kCntLineSize, 0);
    r[0] = 1;
    r[81] = 0x01;
    r[100] = 0x01;
    r[125] = 7;
    return r;
}

Bytes Record182() {
    Bytes s(kConLineSize, 0);
    Put16(s, 148, 2);
    s[156] = 40;
    return s;
}

struct ProjectFiles {
    std::string needleName;
    Bytes needle;
    std::string controlName;
    Bytes control;
};

void WriteProject(const std::string& folder, const ProjectFiles& f) {
    std::filesystem::create_directories(folder);
    ASSERT_TRUE(f.needleName.empty() || WriteBinaryFile(folder + "/" + f.needleName, f.needle));
    ASSERT_TRUE(f.controlName.empty() || WriteBinaryFile(folder + "/" + f.controlName, f.control));
}

// The files the compile leaves for each controller type and machine kind.
ProjectFiles CompiledFiles(int type, int kind) {
    if (type == 0 && kind == 1)
        return {"p.dat", NeedleBytesFile(5, 2, kCodes), "p.con", ConFile182({Record182()})};
    if (type == 0 || type == 5) {
        Bytes dat = PackedNeedleFile(5, 2, kCodes, 16);
        if (type == 5) {
            const Bytes aux = {0xAA, 'f', 0, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0};
            dat.insert(dat.end(), aux.begin(), aux.end());
        }
        return {"p.dat", dat, "p.con", CntFile128({Record128()})};
    }
    return {"p.PAT", PatNeedleFile(5, 2, kCodes), "p.CNT", CntFile128({Record128()})};
}

TEST(ZtdMachineLoading, EachControllerTypeReadsTheFilesItsCompileLeft) {
    struct Case {
        int type, kind;
        Bytes record;  // what the panel receives
    };
    Bytes converted(kCntLineSize, 0);
    converted[0] = 2;
    converted[92] = 40;
    converted[3] = converted[7] = converted[13] = converted[17] = 0x01;
    Bytes corrected = Record128();
    corrected[81] = 0x80;
    Bytes correctedType1 = corrected;
    correctedType1[100] = 0x02;
    const Case cases[] = {
        {0, 1, converted},       {0, 2, Record128()}, {0, 3, Record128()}, {5, 1, Record128()},
        {5, 2, Record128()},     {1, 1, correctedType1}, {1, 2, correctedType1},
        {2, 2, corrected},       {3, 1, corrected},   {4, 1, corrected},
    };
    for (const Case& c : cases) {
        TempFolder dir;
        WriteProject(dir.Path(), CompiledFiles(c.type, c.kind));
        RecordingPanel panel;
        ParamTabData tab(&panel);
        const std::string base = dir / "p";
        ASSERT_TRUE(tab.LoadMachineFiles(base, Word(c.type, c.kind))) << c.type << "/" << c.kind;
        EXPECT_EQ(tab.MachineWord(), Word(c.type, c.kind));
        EXPECT_EQ(panel.rows, (NeedleRows{5, 2, kCodes}));
        EXPECT_EQ(panel.records, (ControlRecords{1, c.record})) << c.type << "/" << c.kind;
        EXPECT_EQ(panel.log, (std::vector<std::string>{"rows", "records", "project " + base}));
    }
}

TEST(ZtdMachineLoading, ProjectParameterFilesFollowTheMachineFiles) {
    TempFolder dir;
    WriteProject(dir.Path(), CompiledFiles(2, 1));
    ParamTables t;
    t.speed[0][0] = 55;
    t.expand[0][0] = {19, 1, 2, 3, 4};
    ASSERT_TRUE(WriteBinaryFile(dir / "p.PRM", EncodePrm(t)));
    Bytes set(16, 0);
    set[0] = 19;
    set[1] = 1;
    set[3] = 2;
    set[5] = 3;
    set[7] = 4;
    ASSERT_TRUE(WriteBinaryFile(dir / "p.SET", set));  // short: the rest counts as zero

    ParamTabData tab;
    tab.Tables().expand[3][3] = {20, 9, 9, 9, 9};
    ASSERT_TRUE(tab.LoadMachineFiles(dir / "p", Word(2, 1)));
    EXPECT_EQ(tab.Tables(), t);
}

TEST(ZtdMachineLoading, BadFilesLeaveThePreviousProjectWhole) {
    TempFolder good;
    WriteProject(good.Path(), CompiledFiles(1, 1));
    ParamTables params;
    params.dumu[0][0] = 30;
    ASSERT_TRUE(WriteBinaryFile(good / "p.PRM", EncodePrm(params)));

    const auto change = [](ProjectFiles f, auto edit) { edit(f); return f; };
    struct Case {
        const char* what;
        int type, kind;
        ProjectFiles files;
    };
    const Case cases[] = {
        {"no control file", 0, 1, change(CompiledFiles(0, 1), [](ProjectFiles& f) { f.controlName.clear(); })},
        {"no needle file", 2, 1, change(CompiledFiles(2, 1), [](ProjectFiles& f) { f.needleName.clear(); })},
        {"needle file truncated", 0, 1, change(CompiledFiles(0, 1), [](ProjectFiles& f) { f.needle.pop_back(); })},
        {"record count flipped", 0, 1, change(CompiledFiles(0, 1), [](ProjectFiles& f) { f.control[2] ^= 0x10; })},
        {"control file of 255 bytes", 0, 2, change(CompiledFiles(0, 2), [](ProjectFiles& f) { f.control.resize(255); })},
        {"control file cut inside a record", 3, 1, change(CompiledFiles(3, 1), [](ProjectFiles& f) { f.control.resize(300); })},
        {"height flipped", 5, 1, change(CompiledFiles(5, 1), [](ProjectFiles& f) { f.needle[3] ^= 0x40; })},
        {"width flipped", 4, 1, change(CompiledFiles(4, 1), [](ProjectFiles& f) { f.needle[0] ^= 0x20; })},
        // A packed needle file where the word calls for one byte per needle.
        {"layout of another kind", 0, 1, CompiledFiles(0, 2)},
    };
    for (const Case& c : cases) {
        RecordingPanel panel;
        ParamTabData tab(&panel);
        ASSERT_TRUE(tab.LoadMachineFiles(good / "p", Word(1, 1)));
        const RecordingPanel before = panel;
        const ParamTables tablesBefore = tab.Tables();

        TempFolder bad;
        WriteProject(bad.Path(), c.files);
        ParamTables other;
        other.dumu[0][0] = 77;
        ASSERT_TRUE(WriteBinaryFile(bad / "p.PRM", EncodePrm(other)));

        EXPECT_FALSE(tab.LoadMachineFiles(bad / "p", Word(c.type, c.kind))) << c.what;
        EXPECT_EQ(panel.log, before.log) << c.what;
        EXPECT_EQ(panel.rows, before.rows) << c.what;
        EXPECT_EQ(panel.records, before.records) << c.what;
        EXPECT_EQ(tab.MachineWord(), Word(1, 1)) << c.what;
        EXPECT_EQ(tab.Tables(), tablesBefore) << c.what;
    }
}

// A compile after the project was opened rewrites its parameter files (the economiser
// loops of the new program among them): saving the tables read before would put the old
// loops over the new ones. The save writes neither file and says why; the files this
// viewer saved itself save again, and a save under another project's name is no concern.
TEST(ZtdMachineLoading, SaveLeavesParameterFilesRewrittenSinceTheProjectWasOpened) {
    zt_test::ScopedProgramFolder program{"template"};
    zt::ScriptedMessageBoxes boxes;
    ParamTables compiled;
    compiled.economy[0] = 3;
    compiled.economy[1] = 9;
    compiled.economy[2] = 2;
    ParamTables recompiled = compiled;
    recompiled.economy[0] = 5;
    recompiled.economy[1] = 12;
    recompiled.expand[0][0] = {19, 1, 2, 3, 4};
    struct Case {
        const char* what;
        bool prmBefore;              // the compile had written a .PRM before the opening
        std::optional<Bytes> prm;    // the files when the save comes (nullopt: as opened)
        std::optional<Bytes> set;
        const char* named;           // the file the message names
    };
    const Case cases[] = {
        {"loops of a new compile", true, EncodePrm(recompiled), std::nullopt, "p.PRM"},
        {"expansion table of a new compile", true, std::nullopt, EncodeSet(recompiled.expand), "p.SET"},
        {"a compile's first parameter file", false, EncodePrm(recompiled), std::nullopt, "p.PRM"},
    };
    for (const Case& c : cases) {
        TempFolder dir;
        WriteProject(dir.Path(), CompiledFiles(2, 1));
        if (c.prmBefore) {
            ASSERT_TRUE(WriteBinaryFile(dir / "p.PRM", EncodePrm(compiled)));
            ASSERT_TRUE(WriteBinaryFile(dir / "p.SET", EncodeSet(compiled.expand)));
        }
        ParamTabData tab;
        ASSERT_TRUE(tab.LoadMachineFiles(dir / "p", Word(2, 1)));
        tab.Tables().speed[0][0] = 42;
        if (c.prm) {
            ASSERT_TRUE(WriteBinaryFile(dir / "p.PRM", *c.prm));
        }
        if (c.set) {
            ASSERT_TRUE(WriteBinaryFile(dir / "p.SET", *c.set));
        }
        const auto prmBefore = zt::ReadFileNoCase(dir / "p.PRM", kParamFileLargest);
        const auto setBefore = zt::ReadFileNoCase(dir / "p.SET", kParamFileLargest);
        boxes.shown.clear();

        tab.SaveParams(dir / "p.sch");
        EXPECT_EQ(zt::ReadFileNoCase(dir / "p.PRM", kParamFileLargest), prmBefore) << c.what;
        EXPECT_EQ(zt::ReadFileNoCase(dir / "p.SET", kParamFileLargest), setBefore) << c.what;
        ASSERT_EQ(boxes.shown.size(), 1u) << c.what;
        EXPECT_EQ(boxes.shown[0].text, std::string("参数文件在打开后已被改写, 未保存: ") + (dir / c.named) +
                                           "\n请用\"文件 > 打开\"重新打开该工程, 再修改后保存。")
            << c.what;
        EXPECT_EQ(boxes.shown[0].caption, "错误");
    }

    TempFolder dir;
    WriteProject(dir.Path(), CompiledFiles(2, 1));
    ASSERT_TRUE(WriteBinaryFile(dir / "p.PRM", EncodePrm(compiled)));
    ParamTabData tab;
    ASSERT_TRUE(tab.LoadMachineFiles(dir / "p", Word(2, 1)));
    boxes.shown.clear();
    for (const int speed : {42, 43}) {
        tab.Tables().speed[0][0] = static_cast<uint16_t>(speed);
        tab.SaveParams(dir / "p.sch");
        ParamTables saved;
        DecodePrm(zt::ReadFileNoCase(dir / "p.PRM", kParamFileLargest).value_or(Bytes{}), saved);
        EXPECT_EQ(saved.speed[0][0], speed);
    }
    TempFolder other;
    ASSERT_TRUE(WriteBinaryFile(other / "q.PRM", EncodePrm(recompiled)));
    tab.SaveParams(other / "q.sch");
    ParamTables saved;
    DecodePrm(zt::ReadFileNoCase(other / "q.PRM", kParamFileLargest).value_or(Bytes{}), saved);
    EXPECT_EQ(saved.speed[0][0], 43);
    EXPECT_TRUE(boxes.shown.empty());
}

// A project's parameter files replace every table: what they do not hold (a compiler's
// 512-byte ".PRM", a missing ".SET") shows as zero, never as the values of the project
// shown before, and the notice names those files.
TEST(ZtdMachineLoading, AProjectsShortOrMissingFilesShowZeroAndAreNamed) {
    TempFolder first;
    WriteProject(first.Path(), CompiledFiles(1, 1));
    ParamTables typed;
    typed.dumu[0] = {45, 45, 45, 45, 45, 45, 45, 45, 45};
    typed.expand[0][0] = {19, 1, 2, 3, 4};
    ASSERT_TRUE(WriteBinaryFile(first / "p.PRM", EncodePrm(typed)));
    ASSERT_TRUE(WriteBinaryFile(first / "p.SET", EncodeSet(typed.expand)));
    ParamTabData tab;
    ASSERT_TRUE(tab.LoadMachineFiles(first / "p", Word(1, 1)));
    EXPECT_EQ(tab.Tables(), typed);
    EXPECT_EQ(tab.LoadNotice(), "");

    TempFolder second;
    WriteProject(second.Path(), CompiledFiles(1, 1));
    Bytes loops(512, 0);
    loops[0] = 7;
    ASSERT_TRUE(WriteBinaryFile(second / "p.PRM", loops));
    ASSERT_TRUE(tab.LoadMachineFiles(second / "p", Word(1, 1)));
    ParamTables expected;
    expected.economy[0] = 7;
    EXPECT_EQ(tab.Tables(), expected);
    EXPECT_EQ(tab.LoadNotice(), (second / "p.PRM") + " 只有节约数据, 其它参数为0; 缺少展开文件 " + (second / "p.SET"));
}

// Save writes only what changed since the files were read: nothing when nothing was
// edited, the loops alone over a compiler's ".PRM" when only they were, the whole block
// once a parameter page was edited.
TEST(ZtdMachineLoading, SaveWritesOnlyWhatWasChangedOverTheOpenedFiles) {
    zt_test::ScopedProgramFolder program{"template"};
    zt::ScriptedMessageBoxes boxes;
    Bytes loops(512, 0);
    loops[0] = 7;
    struct Case {
        const char* what;
        void (*edit)(ParamTables&);
        size_t prmSize;  // 0: as it was
        bool setWritten;
    };
    const Case cases[] = {
        {"no edit", [](ParamTables&) {}, 0, false},
        {"a loop", [](ParamTables& t) { t.economy[1] = 9; }, 512, false},
        {"a density", [](ParamTables& t) { t.dumu[0][0] = 45; }, kPrmFileSize, false},
        {"an expansion row", [](ParamTables& t) { t.expand[0][0].command = 19; }, 0, true},
    };
    for (const Case& c : cases) {
        TempFolder dir;
        WriteProject(dir.Path(), CompiledFiles(1, 1));
        ASSERT_TRUE(WriteBinaryFile(dir / "p.PRM", loops));
        ParamTabData tab;
        ASSERT_TRUE(tab.LoadMachineFiles(dir / "p", Word(1, 1)));
        c.edit(tab.Tables());
        tab.SaveParams(dir / "p.sch");
        const Bytes prm = zt::ReadFileNoCase(dir / "p.PRM", kParamFileLargest).value_or(Bytes{});
        if (c.prmSize == 0) {
            EXPECT_EQ(prm, loops) << c.what;
        } else {
            ASSERT_EQ(prm.size(), c.prmSize) << c.what;
            ParamTables back;
            DecodePrm(prm, back);
            ParamTables expected;
            DecodePrm(loops, expected);
            c.edit(expected);
            expected.expand = back.expand;
            EXPECT_EQ(back, expected) << c.what;
        }
        EXPECT_EQ(std::filesystem::exists(dir / "p.SET"), c.setWritten) << c.what;
        // A second save of the same tables writes nothing more.
        const auto before = zt::ReadFileNoCase(dir / "p.PRM", kParamFileLargest);
        tab.SaveParams(dir / "p.sch");
        EXPECT_EQ(zt::ReadFileNoCase(dir / "p.PRM", kParamFileLargest), before) << c.what;
    }
    EXPECT_TRUE(boxes.shown.empty());
}

// The tables count as modified from an edit until a save wrote them: a load or a save
// makes them unmodified, an edit typed back as it was too; a file that failed to save
// keeps its tables modified, whichever of the two it was.
TEST(ZtdMachineLoading, TablesCountAsModifiedUntilASaveWroteThem) {
    zt_test::ScopedProgramFolder program{"template"};
    zt::ScriptedMessageBoxes boxes;
    TempFolder dir;
    WriteProject(dir.Path(), CompiledFiles(1, 1));
    ParamTabData tab;
    tab.LoadTemplates();
    EXPECT_FALSE(tab.IsModified());
    tab.Tables().dumu[0][0] = 45;
    EXPECT_TRUE(tab.IsModified());
    ASSERT_TRUE(tab.LoadMachineFiles(dir / "p", Word(1, 1)));
    EXPECT_FALSE(tab.IsModified());
    tab.Tables().expand[0][0].command = 19;
    EXPECT_TRUE(tab.IsModified());
    tab.Tables().expand[0][0].command = 0;
    EXPECT_FALSE(tab.IsModified());

    // A compile rewrote the project's ".PRM" since it was opened: nothing is saved.
    tab.Tables().speed[0][0] = 42;
    ASSERT_TRUE(WriteBinaryFile(dir / "p.PRM", Bytes(512, 1)));
    EXPECT_FALSE(tab.SaveParams(dir / "p.sch"));
    EXPECT_TRUE(tab.IsModified());

    // Under another name whose ".SET" cannot be made: the ".PRM" holds its tables, the
    // expansion table stays modified.
    TempFolder other;
    std::filesystem::create_directory(other / "q.SET");
    tab.Tables().expand[0][0].command = 19;
    EXPECT_FALSE(tab.SaveParams(other / "q.sch"));
    EXPECT_TRUE(tab.IsModified());
    tab.Tables().expand[0][0].command = 0;
    EXPECT_FALSE(tab.IsModified());
    tab.Tables().expand[0][0].command = 19;
    std::filesystem::remove(other / "q.SET");
    EXPECT_TRUE(tab.SaveParams(other / "q.sch"));
    EXPECT_FALSE(tab.IsModified());
    EXPECT_EQ(boxes.shown.size(), 2u);
}

TEST(ZtdMachineLoading, FileChoiceByMachineWord) {
    struct Case {
        uint32_t word;
        std::string needle, control;
    };
    const Case cases[] = {
        {0x01000000, ".dat", ".con"}, {0x0100000C, ".dat", ".con"}, {0x02000000, ".dat", ".con"},
        {0x50000000, ".dat", ".con"}, {0x11000000, ".pat", ".cnt"}, {0x42000000, ".pat", ".cnt"},
        {0xF1000000, ".pat", ".cnt"},
    };
    for (const Case& c : cases) {
        const MachineFileChoice choice = ChooseMachineFiles(c.word);
        EXPECT_EQ(choice.needleExtension, c.needle) << std::hex << c.word;
        EXPECT_EQ(choice.controlExtension, c.control) << std::hex << c.word;
    }
    EXPECT_EQ(ChooseMachineFiles(0x01000000).control, ControlLayout::Long);
    EXPECT_EQ(ChooseMachineFiles(0x02000000).needle, NeedleLayout::Packed);
    EXPECT_EQ(ChooseMachineFiles(0x21000000).control, ControlLayout::Cnt);
}

}  // namespace machine_loading_test
}  // namespace ztd
