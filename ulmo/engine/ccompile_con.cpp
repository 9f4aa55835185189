/*
 * Fills the 182-byte control record from the first cam system's lines, carriers and actions,
 * appends the matching record for an empty pass, and settles marks that had to wait. The record
 * holds its pass twice, so the first half has to be finished before it is copied into the second.
 * With m_bLateMarks set, GetConLine queues its no-selection mark by record number, and
 * SetLateMarks, run once the records are in the list, patches both halves and then works through
 * the stored 128-byte records.
 */
#include <algorithm>
#include <cstddef>
#include <cstring>
#include <vector>

#include "ulmo/engine/ccompile.h"
#include "ulmo/engine/control_record_util.h"
#include "ulmo/model/zt_opt.h"

using ulmo::DatImageRow;
using ulmo::IsKnitCommand;
using ulmo::KnitsOrDrops;

// The 182-byte control record of a one-system machine of controller type 0.

namespace {

// The first place of a colour-value list that holds 0 or 15; the last one when none.
int FreePlace(const uint8_t (&list)[15]) {
    // A list 3, 5, 0 gives place 2. A full list gives 14, which then holds neither 0 nor 15, so a
    // caller that tests the place for 0 sees that nothing is free.
    for (int i = 0; i < 15; ++i) {
        if (list[i] == 0 || list[i] == 15) return i;
    }
    return 14;
}

void CopyList(uint8_t (&des)[15], const uint8_t (&src)[15]) { std::copy(src, src + 15, des); }

// Machine parameters shared by the knitting and the empty record, in call order:
// bytes 156-163 here, 168-174 by WriteConTail.
void WriteConHead(CCompile& e, tagCONLINE& con, const uint8_t* opt, int optWidth, int rows) {
    con.bDumu = e.GetZTDumu(0);
    con.bSpeed = e.GetZTSpeed();
    con.bLabu = e.GetZTLabu();
    con.bFulabu = e.GetZTFulabu();
    con.bKaihe = e.GetZTKaihe();
    con.bRetLen = e.GetZTRetLen();
    con.wRock = e.GetRockInfo(opt, optWidth, rows);
}

void WriteConTail(CCompile& e, tagCONLINE& con) {
    con.bSpread = e.GetZTSpread();
    con.bSink = e.GetZTSink();
    con.bGauzeGroup = e.m_nGauzeGroup;
    con.bStopPos = e.GetZTStopPos();
    con.bYintaHigh = static_cast<uint8_t>(e.m_nYintaWord >> 8);
    con.bYintaLow = static_cast<uint8_t>(e.m_nYintaWord & 0xFF);
    con.bDumuAdjust = e.GetDumuAdjust();
}

}  // namespace

// Returns 1 with rec filled, 0 when a bed has no matching command and -1 when CheckLoop stops the
// pass. rec is filled at the very end, so it stays all zero in both failures.
int CCompile::GetConLine(uint8_t* rec, const uint8_t* opt, int optWidth, int rows) {
    std::memset(rec, 0, sizeof(tagCONLINE));
    tagCONLINE con{};
    std::vector<tagACTINFO>& acts = m_vActInfo[0];
    if ((m_nSysDatLine[0][0] == 0 && m_nSysDatLine[0][1] == 0) || acts.empty()) {
        std::fill(std::begin(m_bSysGauze[0]), std::end(m_bSysGauze[0]), uint8_t{0});
        acts.clear();
    }
    if (CheckLoop(opt, optWidth, rows) == 0) return -1;

    const uint8_t* row = GetSysOptRow(opt, optWidth, 0);
    const bool hasKnit = HasKnit(acts) != 0;
    const uint16_t backLine = m_nSysDatLine[0][1];
    const uint16_t frontLine = m_nSysDatLine[0][0];
    con.wBackLine = backLine;
    if (KnitsOrDrops(acts, hasKnit)) {
        con.bQidi = ulmo::OptByte(row, ZT_OPT::kStartBoard);
        con.bScissors = ulmo::OptByte(row, ZT_OPT::kCutter);
    }
    if (hasKnit) {
        con.bClamp = ulmo::OptByte(row, ZT_OPT::kClampClose);
        con.bRelease = ulmo::OptByte(row, ZT_OPT::kClampOpen);
    }

    // The 182-byte form always takes the standard command table.
    const bool bothSides = ulmo::OptByte(row, ZT_OPT::kBothSides) != 0;
    // A bed without a line keeps command 0 and needs no lookup, so actions meant for the other bed
    // cannot make it fail. With the both-sides option, commands 1 and 8 turn into 16.
    const auto bedCommand = [&](int back, uint16_t line, uint8_t& cmd) {
        cmd = 0;
        if (line == 0) return true;
        if (GetActCode(back, acts, m_vCmd, cmd) == 0) return false;
        if (bothSides && (cmd == 1 || cmd == 8)) cmd = 16;
        return true;
    };
    uint8_t list[16];
    if (!bedCommand(1, backLine, con.bBackCmd)) return 0;
    if (backLine != 0) {
        // GetColorCode writes just the values it finds, so the list is cleared before each group;
        // otherwise values of the previous group would be left behind a shorter one.
        std::fill(std::begin(list), std::end(list), uint8_t{0});
        GetColorCode(acts, 3, list);
        std::copy(list, list + 15, con.bBackColor3);
        std::fill(std::begin(list), std::end(list), uint8_t{0});
        GetColorCode(acts, 2, list);
        std::copy(list, list + 15, con.bBackColor2);
    }
    const int backFree = FreePlace(con.bBackColor2);

    uint8_t carriers[4] = {};
    GetGauzeCode(carriers);
    // Carriers 9-16 are written as 1-8: carrier 11 becomes 3.
    for (int i = 0; i < 4; ++i) con.bGauze[i] = carriers[i] > 8 ? carriers[i] - 8 : carriers[i];

    if (!bedCommand(0, frontLine, con.bFrontCmd)) return 0;
    if (frontLine != 0) {
        std::fill(std::begin(list), std::end(list), uint8_t{0});
        GetColorCode(acts, 0, list);
        std::copy(list, list + 15, con.bFrontColor0);
    }
    const int frontFree = FreePlace(con.bFrontColor0);
    if (frontLine != 0) {
        std::fill(std::begin(list), std::end(list), uint8_t{0});
        GetColorCode(acts, 1, list);
        std::copy(list, list + 15, con.bFrontColor1);
    }

    con.wFrontLine = frontLine;
    WriteConHead(*this, con, opt, optWidth, rows);
    // When both options are set, the in option wins.
    if (hasKnit && ulmo::OptByte(row, ZT_OPT::kGauzeIn) != 0) {
        con.bGauzeIO = 0x81;
        SaveGauzeIO(1, 1);  // the one cam system
    } else if (hasKnit && ulmo::OptByte(row, ZT_OPT::kGauzeOut) != 0) {
        con.bGauzeIO = 0x82;
        SaveGauzeIO(2, 1);
    }
    con.bConFlag = m_nConFlag;
    con.bQdLali = GetZTQdLali();
    WriteConTail(*this, con);

    // RDF machines knit the empty bed of a plain pass with command 25.
    if (ulmo::OptByte(row, ZT_OPT::kTuckSinker) != 0 && m_bRDF != 0) {
        // The copy is made before value 15 is placed below, so the list of the added bed does not
        // carry the mark.
        if (con.bBackCmd == 0 && con.bFrontCmd == 8) {
            con.bBackCmd = 25;
            CopyList(con.bBackColor3, con.bFrontColor0);
        } else if (con.bFrontCmd == 0 && con.bBackCmd == 8) {
            con.bFrontCmd = 25;
            CopyList(con.bFrontColor1, con.bBackColor2);
        }
    }

    // No-selection value 15 on one knitting bed whose .dat row has it.
    if (con.bBackColor2[backFree] == 0 && con.bFrontColor0[frontFree] == 0) {
        // Getting here means both places hold 0: a 15 would be a mark already there, any other
        // value a full list. The front bed is preferred when both knit.
        const bool front = IsKnitCommand(con.bFrontCmd);
        if (front || IsKnitCommand(con.bBackCmd)) {
            const uint16_t line = front ? frontLine : backLine;
            const int place = front ? frontFree : backFree;
            if (m_bLateMarks) {
                // The record becomes number m_nConCount + 1 when it is appended.
                m_vLateMarks.push_back({static_cast<uint16_t>(m_nConCount + 1), line,
                                        static_cast<uint8_t>(place), front});
            } else {
                const uint8_t* row = DatImageRow(m_pDatImage, m_nWidth, line);
                if (row != nullptr && HasCodeF(row, m_nWidth) != 0) {
                    (front ? con.bFrontColor0 : con.bBackColor2)[place] = 15;
                }
            }
        }
    }

    con.wBackLine2 = con.wBackLine;
    con.bBackCmd2 = con.bBackCmd;
    CopyList(con.bBackColor3b, con.bBackColor3);
    CopyList(con.bBackColor2b, con.bBackColor2);
    std::copy(std::begin(con.bGauze), std::end(con.bGauze), con.bGauze2);
    con.bFrontCmd2 = con.bFrontCmd;
    CopyList(con.bFrontColor0b, con.bFrontColor0);
    CopyList(con.bFrontColor1b, con.bFrontColor1);
    con.wFrontLine2 = con.wFrontLine;
    std::memcpy(rec, &con, sizeof(con));
    return 1;
}

// An empty pass is a zero record with just the machine parameters. AppendConNode takes the node
// and discards it when the list is full, so it is not freed here.
int CCompile::FillConNull(const uint8_t* opt, int optWidth, int rows) {
    return CloseEmptyPass([&] {
        tagCONLINE con{};
        WriteConHead(*this, con, opt, optWidth, rows);
        WriteConTail(*this, con);
        tagCNTLIST* node = m_pConList.NewNode();
        std::memcpy(node->bRecord, &con, sizeof(con));
        return AppendConNode(node);
    });
}

void CCompile::SetLateMarks() {
    // The records by number; the list holds them newest first.
    std::vector<tagCNTLIST*> records(static_cast<size_t>(std::max<int>(m_nConCount, 0)) + 1, nullptr);
    // Numbers start at 1, so place 0 of the table stays empty; a node numbered beyond the count is
    // passed over.
    for (tagCNTLIST* node = m_pConList.Head(); node != nullptr; node = node->pNext) {
        if (node->nNumber < records.size()) records[node->nNumber] = node;
    }
    // The passes of a machine row come one after the other: its answer is kept.
    int asked = -1;
    bool free = false;
    for (const tagLATEMARK& mark : m_vLateMarks) {
        if (mark.wLine != asked) {
            const uint8_t* row = DatImageRow(m_pDatImage, m_nWidth, mark.wLine);
            free = row != nullptr && HasCodeF(row, m_nWidth) != 0;
            asked = mark.wLine;
        }
        if (!free) continue;
        if (mark.nRecord >= records.size() || records[mark.nRecord] == nullptr) continue;
        // The mark and its copy in the record's second half.
        uint8_t* record = records[mark.nRecord]->bRecord;
        const size_t at = mark.bFront ? offsetof(tagCONLINE, bFrontColor0) : offsetof(tagCONLINE, bBackColor2);
        const size_t copy = mark.bFront ? offsetof(tagCONLINE, bFrontColor0b) : offsetof(tagCONLINE, bBackColor2b);
        record[at + mark.nPlace] = 15;
        record[copy + mark.nPlace] = 15;
    }
    m_vLateMarks.clear();
    // Each stored record brings the option rows and direction of its own pass, because the members
    // may describe a later one by now. Its node pointer is used directly, so nodes must stay alive
    // until this has run. The mark is set first, so the drop and density steps get the marked
    // record.
    for (const tagLATECNT& late : m_vLateCnt) {
        MarkNoSelection(late.pNode->bRecord);
        WarnRackCollision(late.pNode->bRecord, late.nOptRow);
        if (late.bDrops) AutoDrop4Transfer(late.pNode->bRecord);
        AddDensitySections(late.pNode, late.nOptRow, late.bDirection);
    }
    m_vLateCnt.clear();
}
