/*
 * Takes one compile from the expanded design to the finished machine files. CheckAndCompile first
 * lets RunCompileChecks settle the machine values, then loads a CQUOR from these, the document and
 * the zt.ini settings, with SetParamTables and PlanCarrierStarts supplying the parameter tables
 * and the carriers' start places. Execute does the compile; the conversions, the ".spr" and the
 * caller's publish step run in the callback set beforehand, on files that are still staged.
 * FinishResultFiles makes the return value from the outcome collected on the way.
 */
#include "korvane/compile/check_and_compile.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <span>
#include <string>
#include <vector>

#include "korvane/compile/compile_checks.h"
#include "korvane/compile/expand_param.h"
#include "korvane/compile/knit_1x1.h"
#include "korvane/compile/result_files.h"
#include "korvane/document/grid_ops.h"
#include "korvane/document/korvane_doc.h"
#include "korvane/document/side_files.h"
#include "korvane/document/user_macros.h"
#include "korvane/settings/zt_settings.h"
#include "ulmo/engine/file_set.h"
#include "ulmo/model/ccpl.h"
#include "ulmo/model/zt_opt.h"
#include "ulmo/quor/quor.h"

namespace korvane {

namespace {

constexpr uint32_t kOptOneByOne = 1u << 18;
constexpr uint32_t kOptFourSinkers = 1u << 22;
constexpr uint32_t kOptKnitAgainstTran = 1u << 21;

// Bit n-1 of a carrier n read from zt.ini, when it is 1-16.
uint16_t CarrierBit(const zt::SettingKey& key) {
    // Any other setting gives an empty mask, which also keeps the shift within 16 bits. Carrier 3,
    // for example, gives 1 << 2 = 4.
    const int n = TheSettings().Int(key);
    return n >= 1 && n <= 16 ? static_cast<uint16_t>(1u << (n - 1)) : 0;
}

// Stages the project's ".spr" in the run's set, which puts it in place with the machine
// files compiled from it. A file that cannot be written leaves the old one, as a failed
// write of it always did.
void StageSprFile(const CKorvaneDoc& doc, CFileSet& files) {
    const std::vector<uint8_t> bytes = SprBytes(doc);
    CRunFile file(&files);
    // The steps run left to right and stop at the first failure, so the set learns of the file
    // only after it was written whole.
    if (file.Open(files.Stage() + ".spr") && file.Write(bytes.data(), bytes.size()) && file.Commit()) {
        files.Include(".spr");
    }
}

}  // namespace

void SetParamTables(CQUOR& quor, const CKorvaneDoc& doc) {
    const tagSPEEDPARAM& s = doc.SpeedParam();
    const auto bytes = [](const auto& array) { return reinterpret_cast<const uint8_t*>(array); };
    quor.SetSpeedParam(bytes(s.bSpeed), 32);
    quor.SetRollParam(bytes(s.nRoll), 32);
    quor.SetRabParam(bytes(s.nRab), 32);
    quor.SetKaiheParam(bytes(s.bKaihe), 32);
    quor.SetPullParam(bytes(s.bPull), 32);
    quor.SetRudeParam(bytes(s.nRude), 32);
    // Front and back bed of systems 1 to 4.
    static constexpr int kDumuArrays[8] = {7, 8, 0, 1, 5, 6, 2, 3};
    int16_t dumu[8][32] = {};
    for (int k = 0; k < 8; ++k) {
        // Gathers the chosen arrays into one block, since the setter takes a single pointer to 8 x
        // 32 values. Row 2 of the block, for example, comes from source array 0.
        std::copy_n(doc.DumuParam().nDumu[kDumuArrays[k]], 32, dumu[k]);
    }
    quor.SetDumuParam(&dumu[0][0], 8, 32);
    quor.SetYarnStopParam(doc.YarnStop().data(), 16, 9);
}

CarrierStarts PlanCarrierStarts(const CKorvaneDoc& doc, const uint8_t* plane0, int endRow,
                                int usedWidth, uint16_t used, int out1, int out3) {
    CarrierStarts s;
    const int rightEdge = GetLastUsedCol(plane0, doc.GetWidth(), 1, endRow);
    int farthest = 0;
    for (int i = 0; i < 16; ++i) {
        // An unused carrier keeps position 0 and appears in neither list.
        if ((used & (1u << i)) == 0) continue;
        // Carriers 9-16 are shown as 11-18.
        const std::string number = std::to_string(i < 8 ? i + 1 : i + 3) + " ";
        if (doc.GauzeStartSides()[i] == 0) {
            s.left += number;
            s.positions[i] = 1;
            continue;
        }
        s.right += number;
        // Carriers eight apart are partners, such as 1 and 9. With the right edge at 200, out1 = 4
        // and out3 = 8, carrier 1 starts at 204 when it works alone and at 208 when carrier 9
        // works too, on whichever side that one starts.
        const int partner = i < 8 ? i + 8 : i - 8;
        const int offset = (used & (1u << partner)) != 0 ? out3 : out1;
        s.positions[i] = static_cast<int16_t>(rightEdge + offset);
        farthest = std::max(farthest, offset);
    }
    // When the farthest carrier would stand outside the document, the width is cut to the
    // document's and the positions with it: at width 206, 208 becomes 206 and 204 stays. The
    // minimum leaves the 1 of left carriers and the 0 of unused ones alone.
    if (rightEdge + farthest > doc.GetWidth()) {
        s.width = doc.GetWidth();
        for (int16_t& p : s.positions) p = static_cast<int16_t>(std::min<int>(p, s.width));
    } else {
        s.width = std::max(usedWidth, rightEdge + farthest);
    }
    return s;
}

int CheckAndCompile(CKorvaneDoc& doc, CompileCopy& design, CCompileHost& host,
                    const std::string& base, std::vector<tagSMALLPIC>& modules,
                    const std::function<bool()>& publish) {
    CompileMachine m;
    // The checks may change design.rows, and they set m.kind to 1 under cam lock. The code below
    // therefore takes the kind from m; only outcome.optionKind keeps the document's own.
    if (!RunCompileChecks(doc, design, host, m)) return 0;
    uint8_t* rows = design.rows.data();
    std::array<uint8_t*, kPlaneCount> planes = design.Planes();

    using namespace setting;
    const zt::Settings& settings = TheSettings();
    const uint32_t flags = doc.GetMachineFlags();
    CQUOR quor;
    quor.Create(m.kind);
    SetParamTables(quor, doc);
    quor.SetMacroModule(&modules);
    quor.SetHeight(m.endRow);

    const int out1 = settings.Int(kAutoTakeGauzeOutnum1);
    const int out2 = settings.Int(kAutoTakeGauzeOutnum2);
    const int out3 = settings.Int(kAutoTakeGauzeOutnum3);
    const int autoTake = settings.Int(kAutoTakeGauzeAutoTakeGauze);
    // The order is switch, out2, out1, out3, which is not the order of the settings' numbers.
    const uint8_t autoGauze[4] = {static_cast<uint8_t>(autoTake), static_cast<uint8_t>(out2),
                                  static_cast<uint8_t>(out1), static_cast<uint8_t>(out3)};
    quor.SetAutoGauze(autoGauze);
    host.AddLine(autoTake != 0 ? "自动带纱嘴: 开启" : "自动带纱嘴: 关闭", InfoColour::Normal);

    // The mask left by CheckAutoTflw is merged in, so that its carriers get a start place as well.
    const uint16_t used =
        static_cast<uint16_t>(CCPL::GetGauzeUsed(planes.data(), doc.GetWidth(), m.endRow, rows,
                                                 ZT_OPT::kSize, doc.YarnTable().data()) |
                              m.tflwMask);
    const uint16_t tail = CarrierBit(kInitDataFsyn1) | CarrierBit(kInitDataFsyn2);
    const CarrierStarts starts =
        PlanCarrierStarts(doc, planes[0], m.endRow, m.usedWidth, used, out1, out3);
    host.AddLine("左侧纱嘴: " + starts.left, InfoColour::Normal);
    host.AddLine("右侧纱嘴: " + starts.right, InfoColour::Normal);
    quor.SetGauzeDrt(doc.GauzeStartSides().data());
    quor.SetGauzePos(starts.positions.data());
    quor.SetWidth(starts.width);
    const int width = starts.width;
    quor.SetStitchNum(static_cast<uint8_t>(m.stitchNum));

    const int needles = m.stitchNum * settings.Int(kMachineTypeMLen);
    // Cam lock is tested separately because the checks have already lowered the kind from 2 to 1
    // for it.
    const bool even = m.kind == 2 || m.camLock;
    // The project's save holds the parameters as they were: its
    // ".spr" is written again only when the fill changed them, with the machine files
    // (it goes to the machine with them), so that a crash leaves the old ".spr" with the
    // old machine files or the new with the new, and all are synced as one set.
    const tagEXPANDPARAM savedParam = doc.ExpandParam();
    const tagNEXTPIECE savedNext = doc.NextPiece();
    // Must come after the two copies above, which hold the values to compare with. The even case
    // rounds up: 201 becomes 202, 200 stays 200.
    FillExpandParam(doc, needles, even ? (width + 1) / 2 * 2 : width);
    const bool filled = std::memcmp(&savedParam, &doc.ExpandParam(), sizeof savedParam) != 0 ||
                        std::memcmp(&savedNext, &doc.NextPiece(), sizeof savedNext) != 0;
    const bool stageSpr = filled && (m.controller == 0 || m.controller == 5);

    quor.SetYarnData(doc.YarnTable().data());
    if (!doc.GetBackJqd().empty()) {
        quor.SetTFlwUserData(doc.GetBackJqd().data(), doc.GetBackJqdWidth(),
                             doc.GetBackJqdHeight());
    }
    // The user-macro store belongs to the program and always exists.
    const tagUSERMACROLIB& macros = GetUserMacroLib();
    quor.SetUnionData(&macros.bPattern[0][0], &macros.bOption[0][0]);
    quor.SetMacType(m.controller);

    quor.SetRTModeNeedles(static_cast<int16_t>(settings.Int(kCompileFlwLen)));
    quor.SetNullSpeed(static_cast<uint8_t>(settings.Int(kCompileSpeed)));
    quor.SetYarnKnotMode(static_cast<uint8_t>(settings.Int(kCompileYarnknotmode)));
    quor.SetKTFuLabu(static_cast<uint8_t>(settings.Int(kCompileKnitplus)));
    quor.SetGauzeLength(3);
    quor.SetTuckMode(static_cast<uint8_t>(settings.Int(kCompileTuckmode)),
                     static_cast<uint8_t>(settings.Int(kCompileLaikaTuckMode)));
    quor.SetVMode(m.vMode);
    const int hollow = settings.Int(kCompileHllwLen);
    quor.SetVLen(static_cast<int16_t>(hollow));
    quor.SetGauzeSafeLen(static_cast<uint8_t>(hollow));
    quor.SetSysCams(static_cast<uint8_t>(m.kind));
    quor.SetCamLock(m.camLock);
    quor.SetYarnLock(m.yarnLock);
    quor.SetAutoMacDrop(static_cast<uint8_t>(settings.Int(kCompileMacDrop)));

    // Mode 0 means that the option is off; with it on, the result of Is1x1Knit chooses 1 or 2.
    // Plane 0 comes from the expanded copy, the strip from the document.
    if ((flags & kOptOneByOne) != 0) {
        const std::span<const uint8_t> plane0(design.planes[0]);
        const std::span<const uint8_t> strip(doc.GetOptData(), doc.GetOptSize());
        quor.Set1x1Mode(Is1x1Knit(plane0, doc.GetWidth(), m.endRow, strip) ? 1 : 2);
    } else {
        quor.Set1x1Mode(0);
    }
    quor.SetSinkNum((flags & kOptFourSinkers) != 0 ? 2 : 1);
    // Two independent bits: 2 for the added needle, 1 for the drop, 3 when both options are on.
    quor.SetDrop4Tran(static_cast<uint8_t>(((flags & kOptAutoAddNeedle) != 0 ? 2 : 0) |
                                           ((flags & kOptDropForTran) != 0 ? 1 : 0)));
    quor.SetMultiKnit(doc.MultiKnit());
    const int against =
        ((flags & kOptKnitAgainstTran) != 0 ? 1 : 0) + (settings.Int(kCompile4p2Tran) != 0 ? 2 : 0);
    quor.SetKnitAgainstTran(static_cast<uint8_t>(against));
    CQUOR::SetActStepInfo(DesignActStep(m.rdf), m.rdf ? 1 : 0);
    quor.SetTailYarn(tail);
    quor.SetMastYarn(CarrierBit(kInitDataGauze1) | CarrierBit(kInitDataGauze2));
    quor.SetNeckYarn(CarrierBit(kInitDataSecondYarn));
    uint16_t* lineTable = doc.LineTable().data();
    quor.SetLinePair(&lineTable, static_cast<int>(doc.LineTable().size()));
    quor.SetSprtTranMode(static_cast<unsigned>(settings.Int(kCompileTranMode)));
    // Emptied before the compiler gets the list, so that it holds this run's warnings only.
    doc.Warnings().clear();
    quor.SetWarnVct(&doc.Warnings());

    CompileOutcome outcome;
    outcome.machineKind = m.kind;
    outcome.camLock = m.camLock != 0;
    outcome.controllerType = m.controller;
    outcome.optionKind = doc.GetMachineKind();
    // The conversions go to the staged files, which the commit then puts in place whole.
    quor.SetFinishFiles([&](CFileSet& files) {
        outcome.needleFile = quor.NeedleFile();
        // The order matters: a failed conversion returns before the project's save is written, and
        // publish comes last, when the ".spr" has been staged. A ".spr" that could not be staged
        // does not stop the run. Without a publish function the step counts as passed.
        if (!ConvertResultFiles(doc, files.Stage(), &files, outcome, host)) return false;
        if (stageSpr) StageSprFile(doc, files);
        return !publish || publish();
    });
    // The callback set above writes into outcome, so outcome has to outlive this call.
    outcome.mask = quor.Execute(planes.data(), rows, doc.GetWidth(), ZT_OPT::kSize, doc.GetHeight(), base);
    return FinishResultFiles(doc, outcome, host);
}

}  // namespace korvane
