#include "korvane/compile/run_compile.h"

#include <malloc.h>
#include <sys/mman.h>

#include <array>
#include <cstdint>
#include <cstdlib>
#include <vector>

#include "korvane/compile/check_and_compile.h"
#include "korvane/compile/compile_copy.h"
#include "korvane/compile/gauze_preview.h"
#include "korvane/compile/library_settings.h"
#include "korvane/compile/merge_stitch.h"
#include "korvane/compile/rib_decrease.h"
#include "korvane/compile/small_pic_command.h"
#include "korvane/document/app_helpers.h"
#include "korvane/document/compile_rows.h"
#include "korvane/document/doc_edit.h"
#include "korvane/document/korvane_doc.h"
#include "korvane/document/small_pics.h"
#include "korvane/settings/zt_settings.h"
#include "platform/win/program_folder.h"
#include "ulmo/model/ccheck.h"
#include "ulmo/model/ccpl.h"
#include "ulmo/model/zt_opt.h"
#include "ulmo/quor/compile_session.h"

namespace korvane {

namespace {

constexpr int kRowBytes = ZT_OPT::kSize;

// Grows the heap by kRoom bytes it keeps free and advises huge pages for them. The
// heap's free top starts where the room does; the run of it before the room's first
// 2 MiB boundary is shrunk to and held for good, never touched, so that the buffers
// taken next come from the advised pages rather than filling that run page by page.
void HeapRoomOnHugePages() {
    constexpr uintptr_t kRoom = uintptr_t{16} << 20;
    constexpr uintptr_t kHugePage = uintptr_t{2} << 20;
    void* room = std::malloc(kRoom);
    if (room == nullptr) return;
    const auto at = reinterpret_cast<uintptr_t>(room);
    const uintptr_t start = (at + kHugePage - 1) & ~(kHugePage - 1);
    const uintptr_t end = (at + kRoom) & ~(kHugePage - 1);
    // Only advice: without huge pages the heap works the same, page by page.
    madvise(reinterpret_cast<void*>(start), end - start, MADV_HUGEPAGE);
    // The allocator's header of the freed rest lies just before it.
    constexpr uintptr_t kHeader = 2 * sizeof(size_t);
    // Held for good and never read: volatile keeps the store, so the run stays reachable
    // (a leak checker sees it held, not lost).
    [[maybe_unused]] static void* volatile head = nullptr;
    if (start - at > 2 * kHeader) {
        void* const held = std::realloc(room, start - at - kHeader);
        if (held == nullptr) std::free(room);
        head = held;
    } else {
        std::free(room);
    }
}

// A compile takes and frees buffers of the design's size, and the next compile takes
// them again. The allocator by default hands freed memory at the top of the heap back
// to the system and maps every buffer of 128 KB or more anew, so each compile touched
// fresh pages, and a page's first touch is dear (tens of microseconds on a virtual
// machine). The process keeps up to 64 MiB of freed heap instead, and maps anew only
// buffers of 32 MiB or more; its first 16 MiB of new heap come in huge pages, a fault
// per 2 MiB a compile's buffers first touch instead of one per 4 KiB. Set once, at the
// first compile.
void KeepCompileMemory() {
    static const bool kept = [] {
        mallopt(M_MMAP_THRESHOLD, 32 << 20);
        mallopt(M_TRIM_THRESHOLD, 64 << 20);
        HeapRoomOnHugePages();
        return true;
    }();
    static_cast<void>(kept);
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

}  // namespace

bool RunCompile(CKorvaneDoc& doc, CCompileHost& host, const std::string& title,
                const SavePathAsk& ask, bool hasMainFrame, bool pieceAwaitsEnter,
                const std::function<void()>& saved) {
    host.Hide();
    KeepCompileMemory();
    // zt.ini is read once for the whole compile, and every step sees the same settings.
    const zt::Settings::Hold settingsRead(TheSettings());
    // The library reports to the host, reads the source copies and holds this compile's
    // settings only while this compile runs.
    const LibrarySettings settings = MakeLibrarySettings(doc, host.ShoeKnitting());
    CCompileSession session(host.OutputWindow(), settings);
    // The project is saved with the machine files, just before they go in place, so
    // that a compile that stops leaves the folder as it was. A design without a save
    // path takes the one asked for here once its files are written.
    std::string path = doc.GetSavePath();
    if (path.empty() && !AskSaveAsPath(title, ask, path)) return false;
    PreparedSave save;
    if (!PrepareSchFiles(doc, zt::StripExtension(path), save)) return SavePrepared(doc, save);
    bool written = false;
    const auto publish = [&] { return written = SavePrepared(doc, save); };
    const auto named = [&] {
        if (!written) return;
        doc.SetSavePath(path);
        if (saved) saved();
    };

    // Everything below expands and compiles this copy; the document is only read until
    // the carrier directions go back as one edit.
    CompileCopy design(doc);
    const int width = design.width;
    const int height = design.height;
    uint8_t* rows = design.rows.data();
    std::array<uint8_t*, kPlaneCount> planes = design.Planes();
    int endRow = CCPL::GetHeight(rows, kRowBytes, height);
    if (endRow < 1) {
        ShowInfoBox(pieceAwaitsEnter ? "结束点未设: 衣片尚未展开, 请按回车键展开衣片" : "结束点未设");
        return false;
    }
    const int usedWidth = GetUsedWidth(planes[0], width, endRow);

    std::vector<tagSMALLPIC> definitions;
    std::vector<uint8_t> smallCodes;
    const int small = CheckSmallPicDef(planes[0], width, height, rows, kRowBytes, definitions,
                                       smallCodes, endRow);
    if (small < 0) return false;
    const int merge = CheckMergeStitch(planes.data(), width, rows, kRowBytes, height);
    if (merge < 0) {
        ShowMergeCheckFailure(merge);
        return false;
    }

    doc.LineTable().assign(static_cast<size_t>(height), 0);
    PrepareRows(rows, endRow);

    // The unexpanded design the checks compare the expanded one with, and that takes the
    // carrier directions back.
    std::vector<uint8_t> sourceRows(design.rows.begin(), design.rows.end());
    session.SetSourceData(doc.GetPlane(0), sourceRows.data());
    std::vector<tagSMALLPIC> modules = definitions;
    CCheck::ModifySurface(planes.data(), width, height, rows, kRowBytes);

    bool go = true;
    if (small > 0) {
        go = ExpandSmallPicsShown(planes, width, height, rows, kRowBytes, definitions, endRow,
                                  usedWidth, host) != 0;
    }
    // Rows inserted by the small figures may leave a merge block no room: the
    // expansion then stops, and so does the compile.
    if (go && merge > 0) go = ExpandMergeStitch(planes.data(), width, rows, kRowBytes, height) == 0;
    if (go) {
        go = ExpandFullRibDecrease(planes.data(), width, rows, kRowBytes, height,
                                   CCPL::GetHeight(rows, kRowBytes, height)) == 0 &&
             Expand2x1RibDecrease(planes.data(), width, rows, kRowBytes, height,
                                  CCPL::GetHeight(rows, kRowBytes, height)) == 0;
    }

    bool compiled = false;
    if (go) {
        host.ShowMode(3);
        compiled =
            CheckAndCompile(doc, design, host, zt::StripExtension(path), modules, publish) != 0;
        named();
        modules.clear();
        host.ShowCloseButton();
        if (compiled) {
            endRow = CCPL::GetHeight(rows, kRowBytes, height);
            MakeGauzeInfo(doc, settings, hasMainFrame, planes.data(), width, rows, kRowBytes, endRow,
                          nullptr);
        }
    }

    // Only the carrier directions of a compile that passed go back into the design; one
    // that stopped leaves it as it was, with no step to undo.
    if (!compiled) return false;
    const uint8_t* source[kPlaneCount] = {doc.GetPlane(0), doc.GetPlane(1), doc.GetPlane(2)};
    CCPL::GetGauzeDrtFromSpread(source, width, height, sourceRows.data(), rows, kRowBytes);
    // New directions are an edit of the design like any other: one undo step, the
    // design marked modified (the project file saved before holds the old ones) and the
    // strip view told.
    uint8_t* strip = doc.GetOptData();
    const auto direction = [&](int r) {
        return sourceRows[static_cast<size_t>(r) * kRowBytes + ZT_OPT::kGauzeDrt];
    };
    bool changed = false;
    for (int r = 0; r < height && !changed; ++r)
        changed = strip[static_cast<size_t>(r) * kStripStride + ZT_OPT::kGauzeDrt] != direction(r);
    if (changed) {
        DocEdit edit(doc, kUndoFlagStrip);
        for (int r = 0; r < height; ++r) strip[static_cast<size_t>(r) * kStripStride + ZT_OPT::kGauzeDrt] = direction(r);
        edit.Commit();
    }
    return true;
}

}  // namespace korvane
