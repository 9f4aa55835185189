/*
 * Checks the text that reports how long one piece takes, or why no time can be given. A document
 * is filled with ten idle rows, parameter files are built in memory, and both go to PieceTimeText.
 * One test spoils one input per case and compares the reason shown; the other works out the
 * seconds through the method inputs and EstimatePieceTime and expects the same time in the label.
 */
#include "stovik/core/piece_time_label.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "libs/simpanel/core/panel_labels.h"
#include "stovik/core/carriage_speed.h"
#include "stovik/core/piece_time.h"
#include "tests/stovik/core/control_line_bytes.h"
#include "tests/support/program_folder.h"

namespace piece_time_label_test {

using simpanel::ParameterFiles;
using stovik::CStovikDoc;

// Bits 24-27 hold the kind and the top four bits the controller type. For kind 2 the low bits are
// the gauge, so 0x0200000C is kind 2, type 0, 12 needles per inch.
constexpr uint32_t kKind2Gauge12 = 0x0200000C;
constexpr uint32_t kKind1Type0 = 0x01000000;
constexpr uint32_t kKind1Type3 = 0x31000000;

// Ten rows at speed index `index` that select nothing, on a pattern 10 needles wide.
void Load(CStovikDoc& doc, uint32_t system, uint8_t index = 1) {
    doc.m_dwSystem = system;
    doc.m_nWidth = 10;
    doc.m_nHeight = 1;
    doc.m_pRows.assign(10, 0);
    std::vector<stovik_test::LineBytes> rows(10, stovik_test::LineBytes{});
    for (auto& row : rows) row[93] = index;
    doc.m_pLines = stovik_test::ToLines(rows);
}

// Speed index 1 selects speed setting `speed`; `spr` says whether the .spr is there.
ParameterFiles Files(uint8_t speed, bool spd = true, bool spr = true) {
    // An optional left unset stands for a missing file; a zero-filled one is present but gives no
    // speeds.
    ParameterFiles files;
    if (spd) {
        files.spd.emplace();
        files.spd->fill(0);
        (*files.spd)[32] = speed;
    }
    if (spr) {
        files.spr.emplace();
        files.spr->fill(0);
    }
    return files;
}

TEST(PieceTimeText, SaysWhyThereIsNoTime) {
    zt_test::ScopedProgramFolder folder;
    struct Case {
        const char* name;
        uint32_t system;
        uint8_t index;
        ParameterFiles files;
        std::string text;
    } const cases[] = {
        {"kind 1 with another controller type", kKind1Type3, 1, Files(50), "估计单片时间：此机型不作估计"},
        {"no .spd", kKind2Gauge12, 1, Files(50, false), "估计单片时间：缺少速度文件 first.spd"},
        {"no .spr", kKind2Gauge12, 1, Files(50, true, false), "估计单片时间：缺少参数文件 first.spr"},
        {"gauge 0", 0x02000000, 1, Files(50), "估计单片时间：针数为0"},
        {"kind 1: an empty speed table", kKind1Type0, 1, Files(0), "估计单片时间：速度表为空"},
        {"kind 1: an index without a speed", kKind1Type0, 2, Files(50), "估计单片时间：第1行没有速度"},
        {"kind 1: a speed below the table", kKind1Type0, 1, Files(10), "估计单片时间：第1行没有速度"},
    };
    for (const Case& c : cases) {
        CStovikDoc doc;
        Load(doc, c.system, c.index);
        // The path supplies the base name that the messages show, as in first.spd; the file
        // contents come from c.files.
        EXPECT_EQ(stovik::PieceTimeText(doc, c.files, "/designs/first"), c.text) << c.name;
    }
}

TEST(PieceTimeText, ShowsTheTimeOfEachMethod) {
    zt_test::ScopedProgramFolder folder;
    for (const uint32_t system : {kKind2Gauge12, kKind1Type0}) {
        CStovikDoc doc;
        Load(doc, system);
        const ParameterFiles files = Files(50);
        const bool turning = system == kKind1Type0;
        // The turning method takes no system word because its gauge comes from the settings; the
        // pass method reads the gauge from that word.
        const auto inputs = turning ? stovik::TurningMethodInputs(files, doc.m_nWidth)
                                    : stovik::PassMethodInputs(files, system, doc.m_nWidth);
        ASSERT_TRUE(inputs);
        const auto seconds = stovik::EstimatePieceTime(
            doc.m_pLines, {doc.m_pRows, doc.m_nWidth, doc.m_nHeight}, *inputs,
            turning ? stovik::TurningSpeeds() : stovik::PassSpeeds(0));
        ASSERT_TRUE(seconds);
        // Ten rows take seconds, not nothing.
        EXPECT_GE(*seconds, 2.0f) << system;
        // The cast drops the fraction, so 2.9 seconds would be labelled as 2.
        EXPECT_EQ(stovik::PieceTimeText(doc, files, "/designs/first"),
                  simpanel::PieceTimeLabel(static_cast<int>(*seconds)))
            << system;
    }
}

}  // namespace piece_time_label_test
