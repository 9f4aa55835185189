#include "korvane/compile/run_compile.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <vector>

#include "korvane/compile/check_and_compile.h"
#include "korvane/compile/gauze_preview.h"
#include "korvane/compile/merge_stitch.h"
#include "korvane/compile/rib_decrease.h"
#include "korvane/compile/small_pic_command.h"
#include "korvane/compile/yarn_dumu.h"
#include "korvane/document/app_helpers.h"
#include "korvane/document/compile_rows.h"
#include "korvane/document/doc_edit.h"
#include "korvane/document/korvane_doc.h"
#include "korvane/document/small_pics.h"
#include "platform/win/message_box.h"
#include "platform/win/profile.h"
#include "platform/win/program_folder.h"
#include "ulmo/model/ccheck.h"
#include "ulmo/model/ccpl.h"
#include "ulmo/model/zt_opt.h"
#include "ulmo/quor/compile_session.h"
#include "ulmo/quor/quor.h"

namespace korvane {

namespace {

constexpr int kRowBytes = ZT_OPT::kSize;
// The library's options that hold for every compile until set again, from zt.ini and
// the program's tables.
void SetStaticOptions(const CKorvaneDoc& doc, bool shoeKnitting) {
    const std::string ini = zt::ProgramPath("zt.ini");
    const auto value = [&](const char* section, const char* key, int def) {
        return static_cast<uint8_t>(zt::GetPrivateProfileInt(section, key, def, ini));
    };
    CQUOR::SetDropDumu(value("LType", "LDumu", 18));
    CQUOR::SetNeckDumu(value("VType", "VDumu", 16));
    CQUOR::SetPingShouDumu(value("PType", "Dumu", 9));
    CQUOR::SetTrocarTranDumu(value("PType", "Dumu2", 20));
    CQUOR::SetTrocarMode(value("PType", "PType", 1));
    const int neck = zt::GetPrivateProfileInt("Compile", "NECK_MODE", 0, ini);
    CQUOR::SetNeckMode(neck == 0 || neck == 1 ? 3 : 9);
    CQUOR::SetDigDumu(value("Density", "ZSQD", 4));
    CQUOR::SetFullDumu(value("Density", "FSSP", 2));
    CQUOR::SetTflwTransitDumu(value("TFLW", "DUMU", 11));
    CQUOR::SetYarnKnotDumu(value("Compile", "YARNKNOTDUMU", 21));
    CQUOR::SetTflwYarnDelay(value("Compile", "TFLWYARNDELAY", 0));
    CQUOR::SetTflwTuckMode(value("Compile", "TFLWSPREADTUCKCOLOR", 0));
    CQUOR::SetYarnDumu(GetYarnDumu().data());
    CQUOR::Set1x1Tuck(value("Compile", "1X1_TUCK", 0));
    CQUOR::SetEnableYarnDumu(value("Compile", "YARNDUMU", 0));
    CQUOR::SetTflwGauzePair(doc.GauzePairTable().data());
    CQUOR::SetTflwGauzeLock(doc.GauzeLockTable().data());
    CQUOR::SetTFlwTuck(value("Compile", "TFLWTUCk", 31));
    CQUOR::SetTflwLaikaLine(value("Compile", "LAIKA_LINE", 1));
    CQUOR::SetTuckLength(value("Compile", "TuckInterval", 6));
    CQUOR::SetNewTflwMode(value("Compile", "NEW_JAC", 0));
    CQUOR::SetShoeKnit(shoeKnitting ? 1 : 0);
    CQUOR::SetShoeModule(&GetShoeModules());
    CQUOR::SetIntasiaDotTuck(value("Compile", "DOT_TUCK", 1));
}

// Source-row numbers, and the carrier results the compile makes anew.
void PrepareRows(uint8_t* rows, int endRow) {
    for (int r = 1; r <= endRow; ++r) {
        uint8_t* row = rows + static_cast<size_t>(r - 1) * kRowBytes;
        row[ZT_OPT::kSrcLine] = static_cast<uint8_t>(r >> 8);
        row[ZT_OPT::kSrcLine + 1] = static_cast<uint8_t>(r);
        row[ZT_OPT::kGauzeDrt] = 0;
        if (row[ZT_OPT::kKnitType] == ZtKnit::kIntasia) {
            for (int b : {ZT_OPT::kGauze1, ZT_OPT::kGauze2, ZT_OPT::kWideGauze1, ZT_OPT::kWideGauze2}) {
                row[b] = 0;
            }
        }
    }
}

// The compile works on the document's planes; these copies give them back afterwards.
struct SavedDesign {
    explicit SavedDesign(const CKorvaneDoc& doc, const uint8_t* rows) {
        for (int p = 0; p < kPlaneCount; ++p) {
            const uint8_t* plane = doc.GetPlane(p);
            planes[p].assign(plane, plane + doc.GetPlaneSize());
            pointers[p] = planes[p].data();
        }
        this->rows.assign(rows, rows + static_cast<size_t>(doc.GetHeight()) * kRowBytes);
    }
    std::array<std::vector<uint8_t>, kPlaneCount> planes;
    uint8_t* pointers[kPlaneCount] = {};
    std::vector<uint8_t> rows;
};

}  // namespace

bool RunCompile(CKorvaneDoc& doc, CCompileHost& host, const std::string& title,
                const SavePathAsk& ask, bool hasMainFrame) {
    host.Hide();
    // The library reports to the host and reads the source copies only while this
    // compile runs.
    CCompileSession session(host.OutputWindow());
    OnFileSave(doc, title, ask);
    if (doc.GetSavePath().empty() || !doc.HasCanvas()) return false;

    const int width = doc.GetWidth();
    const int height = doc.GetHeight();
    uint8_t* rows = MakeOptRows(doc).data();
    int endRow = CCPL::GetHeight(rows, kRowBytes, height);
    if (endRow < 1) {
        ShowInfoBox("结束点未设");
        return false;
    }
    const int usedWidth = GetUsedWidth(doc.GetPlane(0), width, endRow);

    std::vector<tagSMALLPIC> definitions;
    std::vector<uint8_t> smallCodes;
    const int small = CheckSmallPicDef(doc.GetPlane(0), width, height, rows, kRowBytes,
                                       definitions, smallCodes, endRow);
    if (small < 0) return false;
    uint8_t* planes[kPlaneCount] = {doc.GetPlane(0), doc.GetPlane(1), doc.GetPlane(2)};
    const int merge = CheckMergeStitch(planes, width, rows, kRowBytes, height);
    if (merge < 0) {
        ShowMergeCheckFailure(merge);
        return false;
    }

    SetStaticOptions(doc, host.ShoeKnitting());
    doc.LineTable().assign(static_cast<size_t>(height), 0);
    PrepareRows(rows, endRow);

    SavedDesign saved(doc, rows);
    std::vector<tagSMALLPIC> modules = definitions;
    session.SetSourceData(saved.planes[0].data(), saved.rows.data());
    CCheck::ModifySurface(planes, width, height, rows, kRowBytes);

    bool go = true;
    if (small > 0) {
        go = ExpandSmallPicsShown({planes[0], planes[1], planes[2]}, width, height, rows, kRowBytes,
                                  definitions, endRow, usedWidth, host) != 0;
    }
    // Rows inserted by the small figures may leave a merge block no room: the
    // expansion then stops, and so does the compile.
    if (go && merge > 0) go = ExpandMergeStitch(planes, width, rows, kRowBytes, height) == 0;
    if (go) {
        go = ExpandFullRibDecrease(planes, width, rows, kRowBytes, height,
                                   CCPL::GetHeight(rows, kRowBytes, height)) == 0 &&
             Expand2x1RibDecrease(planes, width, rows, kRowBytes, height,
                                  CCPL::GetHeight(rows, kRowBytes, height)) == 0;
    }

    bool compiled = false;
    if (go) {
        host.ShowMode(3);
        compiled = CheckAndCompile(doc, host, zt::StripExtension(doc.GetSavePath()), modules, rows) != 0;
        modules.clear();
        host.ShowCloseButton();
        if (compiled) {
            endRow = CCPL::GetHeight(rows, kRowBytes, height);
            MakeGauzeInfo(doc, hasMainFrame, planes, width, rows, kRowBytes, endRow, nullptr);
        }
    }

    // Only the carrier directions of the compile go back into the design.
    CCPL::GetGauzeDrtFromSpread(saved.pointers, width, height, saved.rows.data(), rows, kRowBytes);
    for (int p = 0; p < kPlaneCount; ++p) {
        std::copy(saved.planes[p].begin(), saved.planes[p].end(), doc.GetPlane(p));
    }
    // New directions are an edit of the design like any other: one undo step, the
    // design marked modified (the project file saved before holds the old ones) and the
    // strip view told.
    uint8_t* strip = doc.GetOptData();
    const auto direction = [&](int r) { return saved.rows[static_cast<size_t>(r) * kRowBytes + ZT_OPT::kGauzeDrt]; };
    bool changed = false;
    for (int r = 0; r < height && !changed; ++r)
        changed = strip[static_cast<size_t>(r) * kStripStride + ZT_OPT::kGauzeDrt] != direction(r);
    if (changed) {
        DocEdit edit(doc, kUndoFlagStrip);
        for (int r = 0; r < height; ++r) strip[static_cast<size_t>(r) * kStripStride + ZT_OPT::kGauzeDrt] = direction(r);
        edit.Commit();
    }
    return compiled;
}

}  // namespace korvane
