#include <cstring>

#include "ulmo/engine/ccompile.h"
#include "ulmo/engine/ccompile_act_classes.h"
#include "ulmo/model/act_step.h"

using ulmo::ACT_EMPTY;
using ulmo::IsCableRock;
using ulmo::IsFakeTranCode;
using ulmo::IsLowerRock;
using ulmo::IsRockLetter;
using ulmo::IsTranAction;
using ulmo::IsUpperRock;

namespace {

constexpr uint32_t kActionKeysFlag = 1u << 13;   // code records keyed by action code

// Highest cam number a nibble can hold; beyond it a needle takes a fixed byte.
constexpr int kMaxNibble = 15;

// Fixed byte of an action that no cam number is left for; -1 leaves the byte.
int FixedByte(const CCompile& e, uint8_t code, uint8_t a) {
    if (a == 1 || a == 8) return 221;
    if (a == 17 || a == 19 || IsUpperRock(a)) return e.m_nTranMode && e.m_bTranAllowed ? 204 : 238;
    if (a == 2 || a == 3 || a == 9 || a == 10 || a == 13 || a == 42 || a == 44) return 238;
    if (a == 16 || a == 18 || IsLowerRock(a)) {
        if (e.m_nTranMode) return IsFakeTranCode(code) ? 170 : (e.m_bTranAllowed ? 221 : 187);
        return IsFakeTranCode(code) ? 204 : 221;
    }
    return -1;
}

void SetFront(tagKNITINFO& org, uint16_t needle, uint16_t row) {
    org.bFront = 1;
    org.wFrontNeedle = needle;
    org.wFrontRow = row;
}

void SetBack(tagKNITINFO& org, uint16_t needle, uint16_t row) {
    org.bBack = 1;
    org.wBackNeedle = needle;
    org.wBackRow = row;
}

// The last needle of the run from `first` whose needles hold first's code and step and
// are admitted by the mask (when given); eight needles at a time while they are alike.
int AlikeRunEnd(const uint8_t* codes, const uint8_t* steps, const uint8_t* mask, int first,
                int width) {
    constexpr uint64_t kOnes = 0x0101010101010101ull;
    constexpr uint64_t kHighs = 0x8080808080808080ull;
    const uint8_t c0 = codes[first];
    const uint8_t s0 = steps[first];
    const uint64_t sameCodes = kOnes * c0;
    const uint64_t sameSteps = kOnes * s0;
    int last = first;
    while (last + 9 <= width) {
        uint64_t c;
        uint64_t s;
        std::memcpy(&c, codes + last + 1, 8);
        std::memcpy(&s, steps + last + 1, 8);
        if (c != sameCodes || s != sameSteps) break;
        if (mask != nullptr) {
            uint64_t m;
            std::memcpy(&m, mask + last + 1, 8);
            if (((m - kOnes) & ~m & kHighs) != 0) break;  // a byte of them is 0
        }
        last += 8;
    }
    while (last + 1 < width && codes[last + 1] == c0 && steps[last + 1] == s0 &&
           (mask == nullptr || mask[last + 1] != 0)) {
        ++last;
    }
    return last;
}

// The loop records of the stitches first..last, all of one plain action a, as
// PlacePlainStitch makes them one needle at a time.
void PlaceAlikeLoops(tagKNITINFO* counts, tagKNITINFO* origins, uint8_t a, int rowIndex,
                     int first, int last) {
    const uint8_t front = a != 2 ? 1 : 0;
    const uint8_t back = a != 1 ? 1 : 0;
    const auto R = static_cast<uint16_t>(rowIndex + 1);
    for (int n = first; n <= last; ++n) {
        counts[n].bFront = front;
        counts[n].bBack = back;
    }
    if (front) {
        for (int n = first; n <= last; ++n) SetFront(origins[n], static_cast<uint16_t>(n + 1), R);
    }
    if (back) {
        for (int n = first; n <= last; ++n) SetBack(origins[n], static_cast<uint16_t>(n + 1), R);
    }
}

}  // namespace

int CCompile::PlacePlainStitchRun(const uint8_t* codes, uint8_t* steps, uint8_t* machine, int n,
                                  int rowIndex, const uint8_t* block, tagLINEDATA* head,
                                  std::vector<tagACTINFO>& acts, int& firstKnit,
                                  const uint8_t* mask) {
    const int width = m_nWidth;
    const uint8_t carriers[2] = {block[0], block[1]};
    const uint16_t carrierMask =
        static_cast<uint16_t>(GetMaskFromGauze(carriers[0]) | GetMaskFromGauze(carriers[1]));
    uint16_t* gauzeMask = head != nullptr ? head->pGauzeMask.data() : nullptr;
    const size_t gauzeMasks = head != nullptr ? head->pGauzeMask.size() : 0;
    uint8_t* tranMask = m_pTranMask.data();
    const size_t tranMasks = m_pTranMask.size();
    tagKNITINFO* counts = LoopCounts();
    tagKNITINFO* origins = m_pLoopOrigin.data();
    // Per code 0-3 and step 0-3, at k = code * 4 + step: the action, the racking its
    // previous step moved the loop by (0: none), a plain stitch (bit k of plain), and
    // the needles that left the step; the tables in locals: the byte stores below may
    // alias them.
    uint8_t action[16] = {};
    int rock[16] = {};
    unsigned plain = 0;
    int leftBy[16] = {};
    for (int c = 0; c < 4; ++c) {
        for (int s = 1; s <= 3; ++s) {
            const int k = c * 4 + s;
            action[k] = m_bActStep[c][s];
            const uint8_t prev = m_bActStep[c][s - 1];
            if (s > 1 && ulmo::IsRockLetter(prev)) rock[k] = GetRockNum(prev);
            if (IsPlainStitch(static_cast<uint8_t>(c), action[k])) plain |= 1u << k;
        }
    }
    const auto admitted = [mask](int k) { return mask == nullptr || mask[k] != 0; };
    const auto isPlain = [plain](unsigned code, unsigned step) {
        return (code | step) <= 3 && ((plain >> (code * 4 + step)) & 1) != 0;
    };
    // The run: needle n and the plain stitches after it. Placing a needle changes no
    // other needle's code or step, so the run is known before it is placed. First the
    // needles with the first one's code and step, plain stitches like it.
    const int first = n;
    const uint8_t c0 = codes[first];
    const uint8_t s0 = steps[first];
    const int lastAlike = AlikeRunEnd(codes, steps, mask, first, width);
    const bool alike = !(lastAlike + 1 < width && admitted(lastAlike + 1) &&
                         isPlain(codes[lastAlike + 1], steps[lastAlike + 1]));
    int last = lastAlike;
    if (alike && rock[c0 * 4 + s0] == 0) {
        // The run of a plain row: one action, one byte, one next step for all.
        const uint8_t a = action[c0 * 4 + s0];
        std::fill(machine + first, machine + last + 1, static_cast<uint8_t>(c0 | c0 << 4));
        if (counts != nullptr) PlaceAlikeLoops(counts, origins, a, rowIndex, first, last);
        AddActInfo(acts, tagACTINFO{a, c0});
        std::fill(steps + first, steps + last + 1, static_cast<uint8_t>(s0 + 1));
        leftBy[c0 * 4 + s0] += last - first + 1;
    } else {
        // The action records known to be in acts, bit (action - 1) * 16 + cam nibble: the
        // run adds few distinct ones, and the list only grows while it runs. Past the alike
        // needles the run goes on as far as plain stitches do, each placed as it is found.
        uint64_t listed = 0;
        for (n = first;; ++n) {
            if (n > lastAlike && (n >= width || !admitted(n))) break;
            const uint8_t c = codes[n];
            const uint8_t s = steps[n];
            if (n > lastAlike && !isPlain(c, s)) break;
            const unsigned k = c * 4u + s;
            const uint8_t a = action[k];
            PlacePlainStitch(machine, counts, origins, c, a, rowIndex, n);
            // Without a racking the nibble is the stitch's own byte's, just placed; after one
            // it is the byte of the needle the loop moved to.
            uint8_t nibble = c;
            if (rock[k] != 0) {
                const int at = n + rock[k];
                nibble = at >= 0 && at < width ? machine[at] & 0x0F : 0;
            }
            const uint64_t bit = uint64_t{1} << ((a - 1) * 16 + nibble);
            if ((listed & bit) == 0) {
                AddActInfo(acts, tagACTINFO{a, nibble});
                listed |= bit;
            }
            // The action at s is not 0: the needle moves on.
            steps[n] = static_cast<uint8_t>(s + 1);
            ++leftBy[k];
        }
        last = n - 1;
    }
    // What every needle of the run gets alike: its transfer mask 0 (m_bTranAllowed) and
    // the pass's carriers.
    const auto end = static_cast<size_t>(last) + 1;
    if (static_cast<size_t>(first) < tranMasks) {
        std::fill(tranMask + first, tranMask + std::min(end, tranMasks), uint8_t{0});
    }
    for (size_t k = static_cast<size_t>(first); k < std::min(end, gauzeMasks); ++k) {
        gauzeMask[k] |= carrierMask;
    }
    n = last;
    // The needles by code and the step they left, for the step counts.
    int left[4][4] = {};
    for (int k = 0; k < 16; ++k) left[k / 4][k % 4] = leftBy[k];
    m_stepFacts.MovedOn(first, n, left);
    if (head != nullptr) {
        head->bGauze = 1;
        head->bDirection = m_bDirection;
    }
    // Only where the carriers end up counts: after the first stitch (which a pass to
    // the left keeps) and the last.
    FollowStitch(carriers, first, firstKnit);
    FollowStitch(carriers, n, firstKnit);
    return n;
}

void CCompile::ProcessOtherAct(const uint8_t* row, uint8_t* out, uint8_t step, int rowIndex,
                               int needle, uint16_t rowLen, uint8_t& nextCam,
                               uint8_t& nextHighCam) {
    const int width = m_nWidth;
    if (row == nullptr || out == nullptr || needle < 0 || needle >= width || step < 1 ||
        step > 3) {
        return;
    }
    const uint8_t c = row[needle];
    const uint8_t* rec = m_bActStep[c];
    const uint8_t a = rec[step];
    const uint8_t p = step > 1 ? rec[step - 1] : 0;
    const bool actionKeys = !m_bKnitPass && m_nTranMode;
    const bool fake = IsFakeTranCode(c);
    if (fake) m_bHasJiaFZ = 1;
    // The row's highest code with a cam of its own, asked only where it matters. The
    // used length comes from GetWidth, whose "none" (-1) must not widen the scan.
    const auto rowLimit = [&] { return RowMaxCode(row, rowLen < width ? rowLen : width); };

    // The machine-row byte of the needle.
    const bool afterRock =
        IsRockLetter(p) && !((c >= 227 && c <= 234) || (m_bShoe && (c == 188 || c == 189)));
    if (c <= 3) {
        out[needle] = ulmo::BothNibbles(c);
    } else if (c == 16 || c == 186) {
        out[needle] = 0xFF;
    } else if (a != ACT_EMPTY && !afterRock) {
        tagCODEINFO info{needle, actionKeys ? a : c, 0};
        GetCorrespondCode(info, row, rowLen);
        const int limit = rowLimit();
        const bool high = c > limit;
        if (!high && out[needle] != 0) {
            // A needle already compiled in this pass keeps its byte.
        } else if (info.bCam != 0) {
            out[needle] = ulmo::BothNibbles(info.bCam);
        } else if (!high && nextCam <= kMaxNibble) {
            info.bCam = nextCam++;
            m_Cam.AddCodeInfo(info);
            out[needle] = ulmo::BothNibbles(info.bCam);
        } else if (high && nextHighCam <= limit) {
            info.bCam = nextHighCam++;
            m_Cam.AddCodeInfo(info);
            out[needle] = ulmo::BothNibbles(info.bCam);
        } else {
            // No cam number left: a fixed byte by action kind; the pass closes early.
            const int fixed = FixedByte(*this, c, a);
            if (fixed >= 0) out[needle] = static_cast<uint8_t>(fixed);
            info.bCam = out[needle] & 0x0F;
            m_Cam.AddCodeInfo(info);
            m_bCamFull = 1;
        }
        if (high && fake) m_Cam.AddJiaFZ(tagJIAFZ{info.bCam, m_nCurSys});
    }

    // Loop records.
    const bool loops = static_cast<int>(m_pLoopCount.size()) >= width &&
                       static_cast<int>(m_pLoopOrigin.size()) >= width;
    const auto onBed = [width](int t) { return t >= 0 && t < width; };
    const uint16_t P = static_cast<uint16_t>(needle + 1);
    const uint16_t R = static_cast<uint16_t>(rowIndex + 1);
    const bool stitchEnds = rec[0] != 0 || rec[4] != 0;

    // A transfer that returns moves the loop at t to the other bed.
    const auto moveToBack = [&](int t) {
        tagKNITINFO& cnt = m_pLoopCount[t];
        tagKNITINFO& org = m_pLoopOrigin[t];
        if (cnt.bBack > 1) m_nCompileFlags |= kMultiLoopFlag;
        if (cnt.bFront != 0) {
            ++cnt.bBack;
            --cnt.bFront;
        }
        SetBack(org, P, R);
        org.bFront = 0;
    };
    const auto moveToFront = [&](int t) {
        tagKNITINFO& cnt = m_pLoopCount[t];
        tagKNITINFO& org = m_pLoopOrigin[t];
        if (cnt.bFront > 1) m_nCompileFlags |= kMultiLoopFlag;
        if (cnt.bBack != 0) {
            ++cnt.bFront;
            --cnt.bBack;
        }
        SetFront(org, P, R);
        org.bBack = 0;
    };
    // The byte of the needle a racked returning transfer lands on: a cam number while
    // one is left below `below`, else the fixed byte (odd and even needles apart
    // under a transfer grouping).
    const auto landingByte = [&](int t, int below, uint8_t evenByte, uint8_t oddByte) {
        tagCODEINFO info{needle, actionKeys ? a : c, 0};
        GetCorrespondCode(info, row, rowLen);
        if (info.bCam == 0 && nextHighCam < below) {
            info.bCam = nextHighCam++;
            m_Cam.AddCodeInfo(info);
        }
        if (info.bCam != 0) {
            out[t] = ulmo::BothNibbles(info.bCam);
        } else {
            out[t] = m_nTranMode && P % 2 != 0 ? oddByte : evenByte;
        }
    };

    if (a == 1 || a == 21) {
        if (loops) {
            m_pLoopCount[needle].bFront = 1;
            m_pLoopCount[needle].bBack = 0;
            SetFront(m_pLoopOrigin[needle], P, R);
        }
    } else if (a == 2 || a == 22) {
        if (loops) {
            m_pLoopCount[needle].bFront = 0;
            m_pLoopCount[needle].bBack = 1;
            SetBack(m_pLoopOrigin[needle], P, R);
        }
    } else if (a == 3 || a == 6 || a == 7 || a == 23 || a == 42 || a == 44) {
        if (loops) {
            m_pLoopCount[needle].bFront = 1;
            m_pLoopCount[needle].bBack = 1;
            SetFront(m_pLoopOrigin[needle], P, R);
            SetBack(m_pLoopOrigin[needle], P, R);
        }
    } else if (a == 18 && !IsRockLetter(p)) {
        if (loops) moveToBack(needle);
    } else if (a == 18) {
        const int t = needle + (IsUpperRock(p) ? GetActRockNum(p) : 0);
        if (!onBed(t)) return;
        if (loops) moveToBack(t);
        landingByte(t, rowLimit() + 1, 238, 204);
    } else if (a == 19 && !IsRockLetter(p)) {
        if (loops) moveToFront(needle);
    } else if (a == 19) {
        const int t = needle + (IsLowerRock(p) ? GetActRockNum(p) : 0);
        if (!onBed(t)) return;
        if (loops) moveToFront(t);
        landingByte(t, 14, 221, 187);
    } else if (IsLowerRock(a)) {
        if (loops) {
            if (m_pLoopCount[needle].bFront != 0) --m_pLoopCount[needle].bFront;
            m_pLoopOrigin[needle].bFront = 0;
            const int t = needle + GetActRockNum(a);
            if (onBed(t) && !fake) {
                if (stitchEnds) ++m_pLoopCount[t].bBack;
                SetBack(m_pLoopOrigin[t], P, R);
            }
        }
    } else if (IsUpperRock(a) && !IsCableRock(a)) {
        if (loops) {
            if (m_pLoopCount[needle].bBack != 0) --m_pLoopCount[needle].bBack;
            m_pLoopOrigin[needle].bBack = 0;
            const int t = needle + GetActRockNum(a);
            if (onBed(t)) {
                if (m_pLoopCount[t].bFront > 1) m_nCompileFlags |= kMultiLoopFlag;
                if (stitchEnds) ++m_pLoopCount[t].bFront;
                SetFront(m_pLoopOrigin[t], P, R);
            }
        }
    } else if (IsCableRock(a)) {
        const int k = GetSuoguRockNum(m_vSuoguPair, needle);
        if (k == 0) return;
        if (loops) {
            if (m_pLoopCount[needle].bBack != 0) --m_pLoopCount[needle].bBack;
            m_pLoopOrigin[needle].bBack = 0;
            const int t = needle + k;
            if (onBed(t)) {
                if (stitchEnds) ++m_pLoopCount[t].bFront;
                SetFront(m_pLoopOrigin[t], P, R);
            }
        }
    } else if (c != 16 && c != 186 && a != 0) {
        if (loops) {
            m_pLoopCount[needle].bFront = 0;
            m_pLoopCount[needle].bBack = 0;
        }
    }
    if (!loops) return;

    tagKNITINFO& org = m_pLoopOrigin[needle];
    if (a == 8 || a == 10) SetFront(org, P, R);
    if (a == 9 || a == 10) SetBack(org, P, R);
    if (a == 16) {
        org.bFront = 0;
        if (!fake) {
            if (org.bBack == 0) {
                org.wBackNeedle = P;
                org.wBackRow = R;
            }
            org.bBack = 1;
        }
    }
    if (a == 17) {
        if (org.bFront == 0) {
            org.wFrontNeedle = P;
            org.wFrontRow = R;
        }
        org.bFront = 1;
        org.bBack = 0;
    }
    if (c == 15 || c == 184 || c == 250) org.bFront = 0;
    if (c == 17 || c == 184 || c == 251) org.bBack = 0;
}

void CCompile::GetCorrespondCode(tagCODEINFO& info, const uint8_t*, int) const {
    const bool actionKeys = (m_nCompileFlags & kActionKeysFlag) != 0;
    const uint8_t key = info.bCode;
    // What the key is, asked only once a record of it turns up: most records are not.
    const auto cableKey = [&] { return actionKeys ? IsCableRock(key) : IsSuogu(key) != 0; };
    const auto tranKey = [&] {
        return actionKeys ? IsTranAction(key) || IsRockLetter(key) : HasTransfer(key, m_bActStep[key]) != 0;
    };
    for (const tagCODEINFO& entry : m_Cam.CodeInfos()) {
        if (entry.bCode != key) continue;
        if (cableKey() && GetSuoguRockNum(m_vSuoguPair, entry.nNeedle) !=
                            GetSuoguRockNum(m_vSuoguPair, info.nNeedle)) {
            continue;
        }
        // Under a transfer grouping a transfer shares the cam only with needles
        // accepted into this pass.
        const bool accepted = entry.nNeedle >= 0 &&
                              entry.nNeedle < static_cast<int>(m_pTranMask.size()) &&
                              m_pTranMask[entry.nNeedle] != 0;
        if (m_nTranMode == 0 || accepted || !tranKey()) {
            info.bCam = entry.bCam;
            return;
        }
    }
}

void CCompile::GetVCorrespondCode(const std::vector<tagZTVACT>& list, tagZTVACT& act) {
    for (const tagZTVACT& entry : list) {
        if (entry.bAct == act.bAct && entry.bLine == act.bLine) {
            act.bCam = entry.bCam;
            return;
        }
    }
}

uint8_t CCompile::GetStartCode(const uint8_t* row) const {
    if (m_bTranFirst || row == nullptr) return 4;
    const int limit = RowMaxCode(row, m_nWidth);
    const CRowCodes::Set& codes = m_rowCodes.Of(row, m_nWidth);
    int count = 0;
    for (int code = 4; code <= limit && code < 256; ++code) count += codes[code] ? 1 : 0;
    return static_cast<uint8_t>(4 + count);
}
