/*
 * Checks the static setters of CQUOR, which write process-wide CCPL members and three globals with
 * no CQUOR object involved. The fixture takes a snapshot of these values before a test and writes
 * it back afterwards, so a test may leave them changed. Loading the action-step table takes two
 * calls in order: SetShoeKnit sets a flag, and SetActStepInfo then copies the table and, with the
 * flag set, lays the shoe records over it.
 */
#include "ulmo/quor/quor.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "tests/support/act_step_tables.h"
#include "ulmo/model/ccpl.h"
#include "ulmo/quor/compile_session.h"

using ulmo::g_nTflwTranDelay;
using ulmo::g_nTflwTuckMode;
using ulmo::g_nTflwYarnDelay;

namespace quor_static_test {

using zt_test::ActStepTable;

// Every library-wide setting these setters touch, saved before and restored after each
// test: they are process-wide. The source rows and the run state belong to the
// test's session.
struct Statics {
    ActStepTable actStep;
    uint8_t rdf, shoe;
    ST_DUMU dumu;
    uint8_t bytes[12];
    uint8_t pair[16], lock[16], yarnDumu[16];
    const ShoeModuleTable* shoeModule;
    uint8_t globals[3];
};

// Addresses of the single-byte settings that Save and Restore loop over. A new entry needs the
// count of 12 raised here, in Statics::bytes and in both loops, or it would not be restored.
uint8_t* const kByteStatics[12] = {
    &CCPL::m_nTrocarMode,  &CCPL::m_nNeckMode,    &CCPL::m_nLaikaMode,
    &CCPL::m_nNewTflwMode, &CCPL::m_nTflwTuckSafe, &CCPL::m_n1x1Tuck,
    &CCPL::m_nIntasiaSafe, &CCPL::m_nForbidIntasiaDotTuck, &CCPL::m_bOptmise,
    &CCPL::m_nEnableYarnDumu, &CCPL::m_nYintaSafe, &CCPL::m_nLaikaTuckMode,
};

// The struct starts uninitialised, so a field added to it must be filled here and written back in
// Restore.
Statics Save() {
    Statics s;
    std::memcpy(s.actStep, CCPL::m_bActStep, sizeof(s.actStep));
    s.rdf = CCPL::m_bRDF;
    s.shoe = CCPL::m_bShoe;
    s.dumu = CCPL::m_stDumu;
    for (int i = 0; i < 12; ++i) s.bytes[i] = *kByteStatics[i];
    std::memcpy(s.pair, CCPL::m_nGauzePair, 16);
    std::memcpy(s.lock, CCPL::m_nGauzeLock, 16);
    std::memcpy(s.yarnDumu, CCPL::m_nYarnDumu, 16);
    // Saves just the address; the module table behind it is not copied.
    s.shoeModule = CCPL::m_pShoeModule;
    s.globals[0] = g_nTflwTranDelay;
    s.globals[1] = g_nTflwYarnDelay;
    s.globals[2] = g_nTflwTuckMode;
    return s;
}

void Restore(const Statics& s) {
    std::memcpy(CCPL::m_bActStep, s.actStep, sizeof(s.actStep));
    CCPL::m_bRDF = s.rdf;
    CCPL::m_bShoe = s.shoe;
    CCPL::m_stDumu = s.dumu;
    for (int i = 0; i < 12; ++i) *kByteStatics[i] = s.bytes[i];
    std::memcpy(CCPL::m_nGauzePair, s.pair, 16);
    std::memcpy(CCPL::m_nGauzeLock, s.lock, 16);
    std::memcpy(CCPL::m_nYarnDumu, s.yarnDumu, 16);
    CCPL::m_pShoeModule = s.shoeModule;
    g_nTflwTranDelay = s.globals[0];
    g_nTflwYarnDelay = s.globals[1];
    g_nTflwTuckMode = s.globals[2];
}

class QuorStatics : public ::testing::Test {
protected:
    void SetUp() override { saved_ = Save(); }
    void TearDown() override { Restore(saved_); }

    CCompileSession session_{nullptr};

    // The first record where the library's table differs from `expected`, -1 when none.
    static int FirstDifference(const ActStepTable& expected) {
        // Walks the 256 codes with their 5-byte records and gives the code, not the byte offset,
        // so a failure names the record.
        for (int code = 0; code < 256; ++code)
            if (std::memcmp(CCPL::m_bActStep[code], expected[code], 5) != 0) return code;
        return -1;
    }

private:
    Statics saved_;
};

// Runs the four pairings of table and shoe flag. The expected table is built apart from the
// library, by copying the source and applying the shoe records to it.
TEST_F(QuorStatics, ActStepInfoCopiesTheTableWithItsRdfSwitchAndShoeRecords) {
    struct Case {
        const char* name;
        const ActStepTable& table;
        uint8_t rdf;
        uint8_t shoe;
    };
    const Case cases[] = {
        {"standard", zt_test::StandardActStep(), 0, 0},
        {"rdf", zt_test::RdfActStep(), 1, 0},
        {"standard shoe", zt_test::StandardActStep(), 0, 1},
        {"rdf shoe", zt_test::RdfActStep(), 1, 1},
    };
    for (const Case& c : cases) {
        // Start from a table that matches neither, so every byte must be written.
        std::memset(CCPL::m_bActStep, 0xA5, sizeof(CCPL::m_bActStep));
        // The opposite of the wanted switch, so a call that does not store it fails.
        CCPL::m_bRDF = static_cast<uint8_t>(1 - c.rdf);
        // Has to come before SetActStepInfo, which goes by this flag when it fills the table.
        CQUOR::SetShoeKnit(c.shoe);

        CQUOR::SetActStepInfo(c.table, c.rdf);

        ActStepTable expected;
        std::memcpy(expected, c.table, sizeof(expected));
        if (c.shoe) {
            zt_test::ApplyShoeActStep(expected);
            // The shoe records really replace something in this table.
            EXPECT_NE(std::memcmp(expected[188], c.table[188], 25), 0) << c.name;
        }
        EXPECT_EQ(FirstDifference(expected), -1) << c.name;
        EXPECT_EQ(CCPL::m_bRDF, c.rdf) << c.name;
    }
}

// Codes 188 to 192 hold the replaced records; 187 and 193 are checked as neighbours to catch an
// overlay that starts or ends one record off.
TEST_F(QuorStatics, ShoeRecordsAreTheRackingAndTransferSteps) {
    CQUOR::SetShoeKnit(1);
    CQUOR::SetActStepInfo(zt_test::StandardActStep(), 0);
    // a = 97, A = 65; the left racks are negated: -A = 191, -a = 159.
    const uint8_t expected[5][5] = {
        {0, 0, 97, 65, 0}, {0, 0, 191, 159, 0}, {0, 0, 97, 0, 0},
        {0, 0, 159, 0, 0}, {0, 0, 18, 0, 0},
    };
    for (int i = 0; i < 5; ++i)
        for (int b = 0; b < 5; ++b)
            EXPECT_EQ(CCPL::m_bActStep[188 + i][b], expected[i][b]) << 188 + i << " byte " << b;
    // The neighbours keep the table's records.
    EXPECT_EQ(std::memcmp(CCPL::m_bActStep[187], zt_test::StandardActStep()[187], 5), 0);
    EXPECT_EQ(std::memcmp(CCPL::m_bActStep[193], zt_test::StandardActStep()[193], 5), 0);

    // Without shoe mode the next call gives the table's own records back.
    CQUOR::SetShoeKnit(0);
    // Loaded again because the shoe records were written over the table's own in place.
    CQUOR::SetActStepInfo(zt_test::StandardActStep(), 0);
    EXPECT_EQ(FirstDifference(zt_test::StandardActStep()), -1);
}

// A null table cancels the whole call: the switch stays 1 although 0 was passed with it.
TEST_F(QuorStatics, NullTablesKeepThePreviousOnes) {
    CQUOR::SetActStepInfo(zt_test::RdfActStep(), 1);
    CQUOR::SetActStepInfo(nullptr, 0);
    EXPECT_EQ(FirstDifference(zt_test::RdfActStep()), -1);
    EXPECT_EQ(CCPL::m_bRDF, 1);

    struct Case {
        const char* name;
        void (*setter)(const uint8_t*);
        const uint8_t* target;
    };
    const Case cases[] = {
        {"pair", &CQUOR::SetTflwGauzePair, CCPL::m_nGauzePair},
        {"lock", &CQUOR::SetTflwGauzeLock, CCPL::m_nGauzeLock},
        {"yarn density", &CQUOR::SetYarnDumu, CCPL::m_nYarnDumu},
    };
    for (const Case& c : cases) {
        uint8_t table[17];
        // Falling values 16 to 1 make the 16 checked entries differ, so a copy that is shifted or
        // reversed shows up.
        for (int i = 0; i < 17; ++i) table[i] = static_cast<uint8_t>(16 - i);
        c.setter(table);
        // 16 bytes, entry n-1 for carrier n.
        for (int i = 0; i < 16; ++i) EXPECT_EQ(c.target[i], 16 - i) << c.name << " " << i;
        c.setter(nullptr);
        for (int i = 0; i < 16; ++i) EXPECT_EQ(c.target[i], 16 - i) << c.name << " " << i;
    }
}

// Expected bytes build up over the cases, so a setter that disturbs another density, or undoes an
// earlier one, fails at once. Byte 3 is missing from the list and must keep its starting 17.
TEST_F(QuorStatics, DensitySettersEachSetTheirByteOnly) {
    struct Case {
        void (*setter)(uint8_t);
        int byte;
    };
    const Case cases[] = {
        {&CQUOR::SetYarnKnotDumu, 0},    {&CQUOR::SetPingShouDumu, 1},
        {&CQUOR::SetTrocarTranDumu, 2},  {&CQUOR::SetDigDumu, 4},
        {&CQUOR::SetTflwTransitDumu, 5}, {&CQUOR::SetFullDumu, 6},
        {&CQUOR::SetTFlwTuck, 7},        {&CQUOR::SetDropDumu, 8},
        {&CQUOR::SetNeckDumu, 9},
    };
    // None of these starting values lies in the range 200 to 209 that the setters write, so each
    // write is visible.
    uint8_t expected[10] = {21, 9, 25, 17, 0, 0, 0, 31, 18, 16};
    std::memcpy(&CCPL::m_stDumu, expected, 10);
    for (const Case& c : cases) {
        const uint8_t value = static_cast<uint8_t>(200 + c.byte);
        c.setter(value);
        expected[c.byte] = value;
        // Reads the struct as raw bytes, which ties the indexes in the case table to the order of
        // the fields in ST_DUMU.
        const auto* dumu = reinterpret_cast<const uint8_t*>(&CCPL::m_stDumu);
        for (int b = 0; b < 10; ++b) EXPECT_EQ(dumu[b], expected[b]) << "byte " << c.byte;
    }
    // The start-board end density has no setter.
    EXPECT_EQ(CCPL::m_stDumu.bBoardEnd, 17);
}

// Values run from 100 to 113 for the 14 entries. Rechecking the earlier targets after each call
// exposes two setters that share one target.
TEST_F(QuorStatics, ByteSettersReachTheirSettings) {
    struct Case {
        const char* name;
        void (*setter)(uint8_t);
        const uint8_t* target;
    };
    const Case cases[] = {
        {"TrocarMode", &CQUOR::SetTrocarMode, &CCPL::m_nTrocarMode},
        {"NeckMode", &CQUOR::SetNeckMode, &CCPL::m_nNeckMode},
        {"TflwLaikaLine", &CQUOR::SetTflwLaikaLine, &CCPL::m_nLaikaMode},
        {"NewTflwMode", &CQUOR::SetNewTflwMode, &CCPL::m_nNewTflwMode},
        {"TuckLength", &CQUOR::SetTuckLength, &CCPL::m_nTflwTuckSafe},
        {"1x1Tuck", &CQUOR::Set1x1Tuck, &CCPL::m_n1x1Tuck},
        {"IntasiaSafe", &CQUOR::SetIntasiaSafe, &CCPL::m_nIntasiaSafe},
        {"IntasiaDotTuck", &CQUOR::SetIntasiaDotTuck, &CCPL::m_nForbidIntasiaDotTuck},
        {"TflwOptmise", &CQUOR::SetTflwOptmise, &CCPL::m_bOptmise},
        {"TflwTranDelay", &CQUOR::SetTflwTranDelay, &g_nTflwTranDelay},
        {"TflwYarnDelay", &CQUOR::SetTflwYarnDelay, &g_nTflwYarnDelay},
        {"TflwTuckMode", &CQUOR::SetTflwTuckMode, &g_nTflwTuckMode},
        {"EnableYarnDumu", &CQUOR::SetEnableYarnDumu, &CCPL::m_nEnableYarnDumu},
        {"ShoeKnit", &CQUOR::SetShoeKnit, &CCPL::m_bShoe},
    };
    // Each setter in turn gets a distinct value; all earlier ones must keep theirs.
    for (size_t i = 0; i < std::size(cases); ++i) {
        cases[i].setter(static_cast<uint8_t>(100 + i));
        for (size_t j = 0; j <= i; ++j)
            EXPECT_EQ(*cases[j].target, 100 + j) << cases[j].name << " after " << cases[i].name;
    }
}

// The library stores addresses here and makes no copy, so the caller must keep the buffers alive
// while they are in use.
TEST_F(QuorStatics, PointerSettersKeepTheCallersData) {
    uint8_t plane[8] = {};
    uint8_t opt[132] = {};
    session_.SetSourceData(plane, opt);
    EXPECT_EQ(CCPL::m_pSrcData, plane);
    EXPECT_EQ(CCPL::m_pSrcOpt, opt);

    ShoeModuleTable modules;
    // The table is a local, and TearDown puts the former pointer back so that this address does
    // not carry over into the next test.
    CQUOR::SetShoeModule(&modules);
    EXPECT_EQ(CCPL::m_pShoeModule, &modules);
}

}  // namespace quor_static_test
