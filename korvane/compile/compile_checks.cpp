/*
 * Decides whether an expanded design may be compiled and works out the machine values the compile
 * needs. RunCompileChecks goes through the checks in a fixed order and returns at the first
 * failure, after one red line in the host's window. The CCheck functions answer either with a
 * code, whose place is left in CQUOR::m_stError, or with a failing row; ReportCode and ReportRow
 * turn these into text through FormatLine. Later checks rely on the end row, width and machine
 * kind settled before them, and CheckMachineParams closes the run.
 */
#include "korvane/compile/compile_checks.h"

#include <array>
#include <span>
#include <string>
#include <string_view>

#include "korvane/document/act_step_tables.h"
#include "korvane/document/korvane_doc.h"
#include "korvane/document/small_pics.h"
#include "korvane/document/split_tail_rows.h"
#include "korvane/document/strip_rows.h"
#include "korvane/document/user_macros.h"
#include "korvane/res/string_catalogue.h"
#include "korvane/settings/zt_settings.h"
#include "ulmo/model/ccheck.h"
#include "ulmo/model/ccpl.h"
#include "ulmo/model/check_codes.h"
#include "ulmo/model/zt_opt.h"
#include "ulmo/quor/quor.h"

namespace korvane {

namespace {

constexpr int kRowBytes = ZT_OPT::kSize;
constexpr uint32_t kOptCamLockLeft = 1u << 16;
constexpr uint32_t kOptCamLockRight = 1u << 19;
constexpr int kSystem2Column = 61;  // 1-based strip columns of the carriers of systems 2, 3
constexpr int kSystem3Column = 62;

// Texts of the failing codes of the row checks that report through CQUOR::m_stError.
struct CodeText {
    // A negative code from the check; ReportCode compares it exactly, so a code missing from its
    // table shows nothing.
    int32_t code;
    const char* text;
    bool column;  // the text shows the column as well
};

constexpr CodeText kCtrl214Texts[] = {
    {ZT_CHK_KNIT_TYPE, "编织形式错误: 第%d行", false},
    {ZT_CHK_WIDE_GAUZE, "右视图功能条莱卡纱嘴设置有误: 第%d行, 第%d列", true},
};
constexpr CodeText kVarnTexts[] = {
    {ZT_CHK_DOT_INTASIA, "您选择的横机类型不支持该功能: 第%d行", false},
};
constexpr CodeText kYintaTexts[] = {
    {ZT_CHK_GAUZE_REPEAT, "引塔夏存在重复色码段: 第%d行 第%d列", true},
    {ZT_CHK_INTASIA_GAUZE, "引塔夏纱嘴不是合理的值(1-16): 第%d行 第%d列", true},
    {ZT_CHK_WIDE_GAUZE, "莱卡(宽)纱嘴设置错误: 第%d行", false},
    {ZT_CHK_NECK_GAUZE, "V领纱嘴设置错误: 第%d行", false},
    {ZT_CHK_TFLW_FULL_BED, "局部提花编织形式错误: 第%d行", false},
    {ZT_CHK_TFLW_NO_START, "局部提花前需要1转编织起针: 第%d行", false},
    {ZT_CHK_TFLW_PLAIN_KNIT, "局部提花色码设置有误: 第%d行, 第%d列", true},
    {-160, "可变度目区间太小,无法处理：第%d行第%d列", true},
};

// byte is the 0-based offset within a compile row, limit the highest value that still passes.
struct ParamLimit {
    int byte;
    int limit;
    const char* text;
};

// Densities from 129 up are codes the compiler decodes, so their limit is 200.
constexpr ParamLimit kParamLimits[] = {
    {24, 200, "编织时度目错误值(1-32)"},
    {25, 200, "翻针时度目错误值(1-32)"},
    {35, 32, "编织时速度错误值(1-32)"},
    {36, 32, "翻针时速度错误值(1-32)"},
    {39, 32, "编织时低罗拉错误值(1-32)"},
    {40, 32, "翻针时低罗拉错误值(1-32)"},
    {43, 32, "编织时高罗拉错误值(高罗拉1-32)"},
    {44, 32, "翻针时高罗拉错误值(高罗拉1-32)"},
    {47, 32, "编织时高罗拉开合错误值(1-32)"},
    {48, 32, "翻针时高罗拉开合错误值(1-32)"},
    {51, 4, "回转距错误值(1-4)"},
    {91, 8, "纱嘴停放点错误值(1-8)"},
    {29, 15, "摇床针数不合理(1-15)"},
    {104, 10, "编织时沉降片错误值(1-10)"},
    {105, 10, "翻针时沉降片错误值(1-10)"},
    {108, 12, "展开错误值(1-12)"},
};

void Line(CCompileHost& host, const std::string& text, InfoColour colour = InfoColour::Normal) {
    host.AddLine(text, colour);
}

// Returns false in every case, so that a check can show its text and give up in one return
// statement.
bool Fail(CCompileHost& host, const std::string& text) {
    Line(host, text, InfoColour::Red);
    return false;
}

// The checks count rows of the expanded copy; the messages show the source line that the row data
// gives for such a row.
int SrcRow(const uint8_t* rows, int row) { return CCheck::GetSrcLine(rows, kRowBytes, row); }

// A check that leaves its row and column in CQUOR::m_stError: its text, or true when
// the code is none of the texts' codes.
template <size_t N>
bool ReportCode(int32_t code, const CodeText (&texts)[N], const uint8_t* rows, CCompileHost& host) {
    for (const CodeText& t : texts) {
        if (t.code != code) continue;
        // m_stError is static and shared by the checks, so it is read here before another check
        // runs. Its nCode is what the text shows as the column.
        const int row = SrcRow(rows, CQUOR::m_stError.nRow);
        return Fail(host, t.column ? FormatLine(t.text, row, CQUOR::m_stError.nCode)
                                   : FormatLine(t.text, row));
    }
    // Success ends here too, as does any code without a text in the table.
    return true;
}

// The text of a two-carrier split row on a controller that knits none. Such rows are a
// neck's, or the waste yarn's of a head yarn whose tail Enter wrote so: the text names
// what the design's rows (up to its end row `end`) hold.
std::string TwoCarrierRowText(std::span<const uint8_t> rows, int end) {
    // Split rows outside the tails only give the neck text, rows in a tail only the head yarn
    // text, and both together a text naming the two. The "%d" stays in the result for the caller's
    // FormatLine.
    const SplitRowPlaces split = FindSplitRows(rows, end);
    if (!split.inTail) return "您的机型不支持开领双纱嘴模式: 第%d行";
    return std::string("您的机型不支持") + (split.outsideTails ? "开领或" : "") + "机头纱" + kSplitTailHeadYarn +
           "的双纱嘴模式: 第%d行";
}

// A check that returns its failing row (0 when it passes).
bool ReportRow(int row, const char* text, const uint8_t* rows, CCompileHost& host) {
    // Row 0 ends the expression at once, so SrcRow is asked for failing rows only.
    return row == 0 || Fail(host, FormatLine(text, SrcRow(rows, row)));
}

}  // namespace

const ActStepTable& DesignActStep(bool rdf) {
    return rdf ? RdfActStepTable() : StandardActStepTable();
}

std::string FormatLine(std::string_view pattern, int a, int b) {
    // The texts come from tables, so they are never handed to printf as its format.
    static constexpr std::string_view kMarker = "%d";
    const int values[2] = {a, b};
    std::string text;
    int next = 0;
    // Markers are filled from left to right: "第%d行, 第%d列" with 12 and 5 gives "第12行, 第5列". A
    // pattern with one marker ignores b, and a third marker would be copied as plain text.
    for (size_t at = 0; at < pattern.size();) {
        if (next < 2 && pattern.substr(at, kMarker.size()) == kMarker) {
            text += std::to_string(values[next++]);
            at += kMarker.size();
        } else {
            text += pattern[at++];
        }
    }
    return text;
}

bool CheckMachineParams(const uint8_t* rows, int endRow, CCompileHost& host) {
    Line(host, "检查机器参数...");
    for (int r = 1; r <= endRow; ++r) {
        // Rows are counted from 1, so row 1 begins at offset 0.
        const uint8_t* row = rows + static_cast<size_t>(r - 1) * kRowBytes;
        for (const ParamLimit& p : kParamLimits) {
            // Only values above the limit are refused, so 0 passes. With the limit 200, a density
            // of 200 passes and 201 stops the check.
            if (row[p.byte] > p.limit) {
                return Fail(host, FormatLine("第%d行", SrcRow(rows, r)) + p.text);
            }
        }
    }
    return true;
}

bool RunCompileChecks(const CKorvaneDoc& doc, CompileCopy& design, CCompileHost& host,
                      CompileMachine& m) {
    uint8_t* rows = design.rows.data();
    const std::array<uint8_t*, kPlaneCount> planes = design.Planes();
    const uint32_t flags = doc.GetMachineFlags();
    const int width = doc.GetWidth();
    m.kind = doc.GetMachineKind();
    m.rdf = (flags & kOptRdf) != 0;
    // Both tables carry their fixed records whenever a check or the library reads one.
    SetActStepRecords(StandardActStepTable());
    SetActStepRecords(RdfActStepTable());
    const ActStepTable& table = DesignActStep(m.rdf);

    Line(host, std::string(LoadString(IDS_STRING40505)));
    Line(host, "检查结束点...");
    m.endRow = CCPL::GetHeight(rows, kRowBytes, doc.GetHeight());
    // The checks below take this row as their last one, so the run cannot go on without it.
    if (m.endRow <= 0) return Fail(host, "结束点未设");
    Line(host, "检查衣服宽度...");
    m.usedWidth = GetUsedWidth(planes[0], width, m.endRow);
    if (m.usedWidth <= 0) return Fail(host, "衣服宽度有误");
    m.stitchNum = TheSettings().Int(setting::kMachineTypeStitchNum);
    m.controller = doc.GetControllerType();

    const int end = m.endRow;
    if (!ReportCode(CCheck::CheckCtrl214(rows, kRowBytes, end), kCtrl214Texts, rows, host)) {
        return false;
    }
    if (CCheck::CheckEndKnit(rows, kRowBytes, end) == ZT_CHK_END_KNIT) {
        return Fail(host,
                    FormatLine("正常花样不能以特殊组织结束(无法套口): 第%d行", SrcRow(rows, end)));
    }
    if (m.controller != 0 && m.controller != 5) {
        const int32_t varn = CCheck::CheckVarnMode(rows, kRowBytes, end);
        // Handled apart from the table because its text depends on the design's rows; ReportCode
        // has no entry for this code and would let it pass.
        if (varn == ZT_CHK_NECK_TWO_GAUZE) {
            return Fail(host, FormatLine(TwoCarrierRowText(design.rows, end), SrcRow(rows, CQUOR::m_stError.nRow)));
        }
        if (!ReportCode(varn, kVarnTexts, rows, host)) return false;
    }
    if (!ReportCode(CCheck::CheckYinta(planes.data(), width, end, rows, kRowBytes, table,
                                       static_cast<uint8_t>(m.stitchNum)),
                    kYintaTexts, rows, host)) {
        return false;
    }
    if (const int r = CCheck::CheckYarnGroup(rows, kRowBytes, end, doc.YarnTable().data())) {
        return Fail(host, "纱嘴组设置错误行: " + std::to_string(SrcRow(rows, r)));
    }
    // CheckAndCompile later adds this mask to the carriers in use, so it starts empty.
    m.tflwMask = 0;
    if (!ReportRow(CCheck::CheckAutoTflw(planes[0], width, end, m.tflwMask, rows),
                   "提花配对纱嘴设置不正确: 第%d行", rows, host)) {
        return false;
    }
    if (m.kind != 2) {
        if (!ReportRow(CCheck::HasTflwSpread(rows, kRowBytes, end),
                       "单系统不建议编织局部提花(效率太低): 第%d行", rows, host) ||
            !ReportRow(CCheck::HasIntasiaDot(rows, kRowBytes, end),
                       "单系统使用普通引塔夏模式: 第%d行", rows, host)) {
            return false;
        }
    }

    // Either flag is enough, but only on kind 2.
    m.camLock = m.kind == 2 && (flags & (kOptCamLockLeft | kOptCamLockRight)) != 0 ? 1 : 0;
    m.vMode = static_cast<uint8_t>(TheSettings().Int(setting::kCompileZTMode));
    bool rdfForYarn = m.rdf;
    // Cam lock makes the machine count as kind 1 from here on. Done earlier, it would bring in the
    // single-system refusals above; done later, the yarn lock below could be set together with it
    // and the test of column 61 would be missed. The carrier check then also uses the standard
    // table.
    if (m.camLock) {
        m.kind = 1;
        m.vMode = 0;
        rdfForYarn = false;
    }
    m.yarnLock = m.kind == 2 && (flags & kOptGauzeLock) != 0 ? 1 : 0;
    // Clears the column in the compile's copy, not in the document, and before CheckNormalYarn
    // reads the rows.
    if (m.yarnLock) {
        ClearOptCol73(rows, end);
        Line(host, "纱嘴锁定已启用(效率稍微偏低, 但度目齐整)", InfoColour::Blue);
    }

    const tagUSERMACROLIB& macros = GetUserMacroLib();
    if (!ReportRow(CCheck::CheckNormalYarn(planes[0], width, rows, kRowBytes, end, m.yarnLock,
                                           DesignActStep(rdfForYarn), &macros.bPattern[0][0],
                                           &macros.bOption[0][0]),
                   "第%d行的纱嘴设置有误", rows, host) ||
        !ReportRow(CCheck::CheckExtYarn(rows, kRowBytes, end), "第%d行的纱嘴设置有误", rows,
                   host)) {
        return false;
    }
    // Kind 1 is tested here and again below, so it needs both columns 61 and 62 empty; kind 2
    // needs only 62 empty, and from kind 3 on neither is tested. A cam-locked machine arrives here
    // as kind 1.
    if (m.kind == 1 && !ReportRow(CCheck::IsNullCol(rows, kRowBytes, end, kSystem2Column),
                                  "清空多余的纱嘴: 第%d行", rows, host)) {
        return false;
    }
    if (m.kind < 3 && !ReportRow(CCheck::IsNullCol(rows, kRowBytes, end, kSystem3Column),
                                 "清空多余的纱嘴: 第%d行", rows, host)) {
        return false;
    }
    return CheckMachineParams(rows, end, host);
}

}  // namespace korvane
