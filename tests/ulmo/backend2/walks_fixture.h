#pragma once
// The fixture of back end 2's walk tests: a compile of a small design on a fresh
// engine, and the check that the two walks agree over a table of designs.

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <filesystem>
#include <functional>
#include <initializer_list>
#include <map>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "libs/machine_records/control_records.h"
#include "platform/win/atomic_file.h"
#include "platform/win/byte_order.h"
#include "platform/win/messages.h"
#include "tests/support/act_step_tables.h"
#include "tests/support/no_warning_pause.h"
#include "tests/support/read_all.h"
#include "tests/support/temp_folder.h"
#include "tests/ulmo/compile_messages.h"
#include "tests/ulmo/model/test_pattern.h"
#include "ulmo/backend2/ccompile2.h"
#include "ulmo/model/status_codes.h"
#include "ulmo/model/zt_opt.h"
#include "ulmo/quor/compile_session.h"
#include "tests/ulmo/union_blocks.h"

namespace zt_test {

inline constexpr int kWidth = 20;
inline constexpr int kCanvas = 16;  // room for the rows a pleat inserts
inline constexpr uint8_t kFront = 1;  // standard codes: front and back knitting
inline constexpr uint8_t kBack = 2;

// What a walk has made when it reaches a row: where the sixteen carriers stand and
// which way each goes next, the machine rows counted, the carriage direction and the
// next cam system.
struct WalkState {
    std::array<uint8_t, 16> sides{};
    std::array<int16_t, 16> positions{};
    int machineRows = 0, direction = 0, system = 0;
};

// Records the compile's messages and, at each progress message of a walk (one before
// each row while the design has at most 100 rows, one at the walk's end; not those a
// smart system sends while it runs), the state of the engine that sends them: the
// state after each row of each walk.
class WalkRecorder : public zt::MessageRecorder {
public:
    zt::LRESULT Send(uint32_t msg, zt::WPARAM wParam, zt::LPARAM lParam) override {
        if (engine_ != nullptr && msg == ZT_MSG_STATUS) {
            switch (static_cast<int32_t>(wParam)) {
                case ZT_ST_MAKING_DAT: walk_ = &dat; break;
                case ZT_ST_MAKING_CON: walk_ = &con; break;
                case ZT_ST_SMART_START: smart_ = true; break;
                case ZT_ST_SMART_END: smart_ = false; break;
                case ZT_ST_PROGRESS:
                    if (walk_ != nullptr && !smart_) {
                        WalkState s;
                        engine_->m_Gauze.GetGauzeDrt(s.sides.data());
                        engine_->m_Gauze.GetGauzePos(s.positions.data());
                        s.machineRows = engine_->m_nDatCount;
                        s.direction = engine_->m_bDirection;
                        s.system = engine_->m_nCurSys;
                        walk_->push_back(s);
                    }
                    break;
                default: break;
            }
        }
        return MessageRecorder::Send(msg, wParam, lParam);
    }
    // Starts watching e; nullptr stops.
    void Watch(const CCompile2* e) {
        engine_ = e;
        walk_ = nullptr;
        smart_ = false;  // a compile stopped inside a system never ended it
        dat.clear();
        con.clear();
    }

    std::vector<WalkState> dat, con;

private:
    const CCompile2* engine_ = nullptr;
    std::vector<WalkState>* walk_ = nullptr;
    bool smart_ = false;
};

// One compile of a design of `height` rows on a fresh engine and folder.
struct Compiled {
    tagUlmoRetMask result = 0;
    std::vector<std::pair<int32_t, int32_t>> messages;  // status code or +109/+110, value
    std::vector<uint8_t> dat, con;
    std::map<std::string, std::vector<uint8_t>> files;  // every file left, by name
    std::vector<uint16_t> lines;  // the line table, one entry per canvas row
    bool filesLeft = false;       // anything in the output folder
    // The state after each row of the needle walk and of the control walk; the first
    // entry is their start.
    std::vector<WalkState> datWalk, conWalk;

    int Reported(int32_t kind) const {
        const auto it = std::find_if(messages.begin(), messages.end(),
                                     [&](const auto& m) { return m.first == kind; });
        return it == messages.end() ? -1 : it->second;
    }
    int DatRows() const { return dat.size() < 4 ? 0 : zt::GetU16LE(dat.data() + 2); }
    int Records() const {
        return con.size() < kCntFileHead ? 0 : static_cast<int>((con.size() - kCntFileHead) / kCntLineSize);
    }
    // The .dat lines that record k (0-based) names, one per bed of each system.
    std::set<int> Named(int k) const {
        std::set<int> out;
        const uint8_t* rec = con.data() + kCntFileHead + static_cast<size_t>(k) * kCntLineSize;
        for (int block = 0; block < 8; ++block) {
            if (const int line = zt::GetU16LE(rec + block * 10)) out.insert(line);
        }
        return out;
    }
};

inline constexpr uint8_t kMacroColour = 130;  // colour 10 of a user macro

// Whether back end 2 walks a design of plain rows once for both files, for a scope.
class ScopedWalkOnce {
public:
    explicit ScopedWalkOnce(bool once) : before_(CCompile2::s_bWalkOnce) {
        CCompile2::s_bWalkOnce = once;
    }
    ~ScopedWalkOnce() { CCompile2::s_bWalkOnce = before_; }
    ScopedWalkOnce(const ScopedWalkOnce&) = delete;
    ScopedWalkOnce& operator=(const ScopedWalkOnce&) = delete;

private:
    bool before_;
};

// The code of a user-macro colour (120-183) on a line of the macro (0-based index).
inline void DefineMacroLine(CCompile2& e, int macro, uint8_t colour, int line, uint8_t code) {
    UnionDataByte(e, macro, colour, line) = code;
}

inline void Fill(TestPattern& p, int row, int from, int to, uint8_t code) {
    for (int n = from; n <= to; ++n) p.Row(0, row)[n] = code;
}

// Front knitting over the rows with carrier 1 and the direction rule.
inline void Plain(TestPattern& p, int rows, uint8_t rule) {
    for (int r = 0; r < rows; ++r) {
        Fill(p, r, 0, kWidth - 1, kFront);
        p.OptRow(r)[ZT_OPT::kGauze1] = 1;
        p.OptRow(r)[ZT_OPT::kSystemSelect] = rule;
    }
}

// Row kinds of the plain-row walk, each built over rows 0..rows-1 of a design whose
// rows knit with carrier 1 under one direction rule.
struct Design {
    const char* name;
    std::function<void(TestPattern&, int rows)> build;
};

class Backend2Walks : public ::testing::Test {
protected:
    Backend2Walks() : scope_(StandardActStep()) {}

    // Compiles pattern rows 0..height-1 on a two- or three-system machine of
    // controller type macType_; the pattern's rows are the canvas.
    Compiled Compile(TestPattern& pattern, int height, uint8_t systems) {
        const int canvas = pattern.Rows();
        for (int r = 0; r < canvas; ++r) {
            ulmo::SetOptSrcLine(pattern.OptRow(r), static_cast<uint16_t>(r + 1));
        }
        pattern.OptRow(height - 1)[ZT_OPT::kEndMark] = 1;
        Compiled out;
        out.lines.assign(static_cast<size_t>(canvas), 0);
        CCompile2 e;
        e.m_nWidth = kWidth;
        e.m_nHeight = static_cast<int16_t>(height);
        e.m_nSysCams = systems;
        e.m_nMacType = macType_;
        e.m_pLinePair = out.lines.data();
        e.m_nLinePairs = canvas;
        if (prepare_) prepare_(e);
        TempFolder folder;
        const std::string base = folder / "piece";
        recorder_.sent.clear();
        recorder_.Watch(&e);
        uint8_t* planes[3] = {pattern.Plane(0), pattern.Plane(1), pattern.Plane(2)};
        out.result = e.Execute(planes, pattern.Opt(), kWidth, ZT_OPT::kSize, canvas, base);
        out.datWalk = std::move(recorder_.dat);
        out.conWalk = std::move(recorder_.con);
        recorder_.Watch(nullptr);
        out.messages = ulmo_test::CompileMessages(recorder_);
        out.dat = zt_test::ReadAll(base + ".dat").value_or(std::vector<uint8_t>{});
        out.con = zt_test::ReadAll(base + ".con").value_or(std::vector<uint8_t>{});
        for (const auto& entry : std::filesystem::directory_iterator(folder.Path())) {
            out.files[entry.path().filename().string()] =
                zt_test::ReadAll(entry.path().string()).value_or(std::vector<uint8_t>{});
        }
        out.filesLeft = !out.files.empty();
        return out;
    }

    // The messages, for a failing expectation.
    static std::string Told(const Compiled& c) {
        std::string out;
        for (const auto& [code, value] : c.messages) out += "(" + std::to_string(code) + ", " + std::to_string(value) + ") ";
        return out;
    }
    static bool Sent(const Compiled& c, int32_t code, int32_t value) {
        return std::find(c.messages.begin(), c.messages.end(), std::make_pair(code, value)) != c.messages.end();
    }

    // Over every design, direction rule, two and three systems and two to four rows:
    // a run either stops with its status and leaves no file, or both walks counted the
    // same machine rows, every record names rows of the .dat, every design row is
    // named by a record, and after each row both walks counted the same machine rows,
    // left the carriage on the same side and every carrier at the same place and side.
    template <class Designs>
    void ExpectWalksAgree(const Designs& designs,
                          std::initializer_list<uint8_t> rules = {0, 1, 2, 11, 12}) {
        const ScopedWalkOnce twoWalks(false);
        for (const Design& d : designs) {
            int compiled = 0;
            for (const uint8_t rule : rules) {
                for (const uint8_t systems : {2, 3}) {
                    for (int rows = 2; rows <= 4; ++rows) {
                        SCOPED_TRACE(::testing::Message() << d.name << ", rule " << int(rule) << ", "
                                                          << int(systems) << " systems, " << rows << " rows");
                        // A design that ends on the right gets empty systems before its
                        // last row until its passes bring the carriage back.
                        Compiled c;
                        int walked = rows;
                        for (uint8_t empty = 0; empty <= systems && (c.result & 1u) == 0; ++empty) {
                            TestPattern p(kWidth, canvas_);
                            Plain(p, rows, rule);
                            d.build(p, rows);
                            p.OptRow(rows - 1)[ZT_OPT::kEmptyPasses] = empty;
                            walked = WalkedRows(p, rows);
                            c = Compile(p, rows, systems);
                            if ((c.result & 1u) == 0) {
                                ASSERT_GE(c.messages.size(), 2u);
                                EXPECT_EQ(c.messages[c.messages.size() - 2].first, ZT_ST_END_ON_RIGHT);
                                EXPECT_EQ(c.messages.back(), std::make_pair(ZT_ST_STOPPED, 0));
                                EXPECT_FALSE(c.filesLeft);
                            }
                        }
                        if ((c.result & 1u) == 0) continue;
                        ++compiled;
                        // Controller type 5 writes the main rows into its programme file.
                        const int datRows = macType_ == 5 ? c.Reported(109) : c.DatRows();
                        if (macType_ == 5) {
                            ExpectProgramFile(c, datRows);
                        } else {
                            ASSERT_EQ(c.dat.size(), 4u + static_cast<size_t>(datRows) * kWidth);
                            EXPECT_EQ(c.Reported(109), datRows);
                        }
                        EXPECT_EQ(c.Reported(110), c.Records());
                        int highest = 0;
                        for (int k = 0; k < c.Records(); ++k) {
                            for (const int line : c.Named(k)) {
                                EXPECT_LE(line, datRows) << "record " << k + 1;
                                highest = std::max(highest, line);
                            }
                        }
                        EXPECT_EQ(highest, datRows);
                        for (int r = 0; r < rows; ++r) {
                            EXPECT_GE(c.lines[r], 1) << "row " << r;
                            EXPECT_LE(c.lines[r], c.Records()) << "row " << r;
                        }
                        ExpectSameWalks(c, walked);
                    }
                }
            }
            EXPECT_GT(compiled, 0) << d.name;
        }
    }

    // Each design under each direction rule, on two and three systems, with four rows
    // and with and without an empty system before the last row, compiled with the
    // one walk allowed and with the two walks: the result, every message with its value,
    // every file, the line table and the design left behind are the same. Returns, per
    // design, how many of its compiles the one walk made: it holds its messages until
    // it got through, so its first progress message comes with every machine row made.
    template <class Designs>
    std::map<std::string, int> ExpectOneWalkAsTwo(const Designs& designs,
                                                  std::initializer_list<uint8_t> rules = {
                                                      0, 1, 2, 11, 12, 21, 22}) {
        constexpr int kRows = 4;
        std::map<std::string, int> once;
        for (const Design& d : designs) {
            once[d.name] = 0;
            for (const uint8_t rule : rules) {
                for (const uint8_t systems : {2, 3}) {
                    for (uint8_t empty = 0; empty <= 1; ++empty) {
                        SCOPED_TRACE(::testing::Message()
                                     << d.name << ", rule " << int(rule) << ", " << int(systems)
                                     << " systems, " << int(empty) << " empty, controller type "
                                     << int(macType_));
                        const auto compile = [&](bool walkOnce, TestPattern& p) {
                            const ScopedWalkOnce scoped(walkOnce);
                            Plain(p, kRows, rule);
                            d.build(p, kRows);
                            p.OptRow(kRows - 1)[ZT_OPT::kEmptyPasses] = empty;
                            return Compile(p, kRows, systems);
                        };
                        TestPattern p1(kWidth, canvas_), p2(kWidth, canvas_);
                        const Compiled one = compile(true, p1);
                        const Compiled two = compile(false, p2);
                        EXPECT_EQ(one.result, two.result);
                        EXPECT_EQ(one.messages, two.messages)
                            << "one walk: " << Told(one) << "\ntwo walks: " << Told(two);
                        EXPECT_EQ(one.lines, two.lines);
                        ExpectSameFiles(one, two);
                        for (int r = 0; r < canvas_; ++r) {
                            EXPECT_EQ(p1.GetRow(0, r), p2.GetRow(0, r)) << "plane 0, row " << r;
                            EXPECT_TRUE(std::equal(p1.OptRow(r), p1.OptRow(r) + ZT_OPT::kSize,
                                                   p2.OptRow(r)))
                                << "option row " << r;
                        }
                        if (!one.datWalk.empty() && one.datWalk.front().machineRows > 0)
                            ++once[d.name];
                    }
                }
            }
        }
        return once;
    }

    // The same files with the same bytes; the first differing byte is reported.
    static void ExpectSameFiles(const Compiled& one, const Compiled& two) {
        ASSERT_EQ(one.files.size(), two.files.size());
        for (const auto& [name, bytes] : two.files) {
            const auto it = one.files.find(name);
            ASSERT_NE(it, one.files.end()) << name;
            const auto diff =
                std::mismatch(bytes.begin(), bytes.end(), it->second.begin(), it->second.end());
            EXPECT_TRUE(diff.first == bytes.end() && diff.second == it->second.end())
                << name << " differs from byte " << (diff.first - bytes.begin()) << " of "
                << bytes.size();
        }
    }

    // The rows of the design that the walks visit: a row of knit type 71 compiles the
    // next row with it when that is one too.
    static int WalkedRows(TestPattern& p, int rows) {
        const auto pairRow = [&](int r) { return p.OptRow(r)[ZT_OPT::kKnitType] == ZtKnit::kFastIntasia; };
        int walked = 0;
        for (int r = 0; r < rows; ++r, ++walked) {
            if (pairRow(r) && r + 1 < rows && pairRow(r + 1)) ++r;
        }
        return walked;
    }

    // The walks agree before the first row and after every row they visit (a walk may
    // insert rows, the other walks them too); the first difference is reported. The
    // control walk starts on the first row's cam system, the needle walk turns to it in
    // the row.
    static void ExpectSameWalks(const Compiled& c, int walked) {
        ASSERT_GE(c.datWalk.size(), static_cast<size_t>(walked) + 1);
        ASSERT_EQ(c.datWalk.size(), c.conWalk.size());
        for (size_t k = 0; k < c.datWalk.size(); ++k) {
            const WalkState& dat = c.datWalk[k];
            const WalkState& con = c.conWalk[k];
            if (dat.sides == con.sides && dat.positions == con.positions &&
                dat.machineRows == con.machineRows && dat.direction == con.direction &&
                (k == 0 || dat.system == con.system)) {
                continue;
            }
            SCOPED_TRACE(::testing::Message() << "after " << k << " rows");
            EXPECT_EQ(dat.machineRows, con.machineRows);
            EXPECT_EQ(dat.direction, con.direction);
            if (k > 0) {
                EXPECT_EQ(dat.system, con.system);
            }
            for (size_t n = 0; n < dat.sides.size(); ++n) {
                EXPECT_EQ(dat.sides[n], con.sides[n]) << "side of carrier " << n + 1;
                EXPECT_EQ(dat.positions[n], con.positions[n]) << "position of carrier " << n + 1;
            }
            return;
        }
    }

    // The programme file of controller type 5: a 16-byte head with the row count, the
    // packed rows (the main rows first), a block head, a record head with the record
    // count and the records of the start, end and auxiliary programmes.
    static void ExpectProgramFile(const Compiled& c, int mainRows) {
        constexpr size_t kHead = 16, kPacked = (kWidth + 1) / 2;
        ASSERT_GE(c.dat.size(), 3 * kHead);
        const size_t rows = zt::GetU16LE(c.dat.data() + 2);
        EXPECT_GE(rows, static_cast<size_t>(mainRows));
        const size_t records = kHead + kPacked * rows + kHead;
        ASSERT_GE(c.dat.size(), records + kHead);
        EXPECT_EQ(c.dat.size(), records + kHead + kCntLineSize * zt::GetU16LE(c.dat.data() + records + 2));
    }

    uint8_t macType_ = 0;
    int canvas_ = kCanvas;  // the canvas rows of the designs ExpectWalksAgree compiles
    // Engine settings beyond the machine (user macros, yarn table, modes), set on the
    // engine of every compile.
    std::function<void(CCompile2&)> prepare_;
    NoWarningPause noPause_;
    ScopedActStep scope_;
    WalkRecorder recorder_;
    CCompileSession session_{&recorder_};
};

}  // namespace zt_test
