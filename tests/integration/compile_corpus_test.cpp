// Golden corpus: designs of every row kind, compiled through the compile driver for
// every controller type, pinned down by the SHA-256 of each file the compile leaves
// and by the machine-row and control-line counts it reports.
//
// To print the table anew from the code as it stands:
//     ZT_CORPUS_PRINT=1 build/tests/test_integration --gtest_filter='CompileCorpus.*'
// prints its rows in source form (the check then only asserts that each design compiles).

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "platform/outside/convert.h"
#include "platform/win/atomic_file.h"
#include "tests/support/read_all.h"
#include "tests/support/sample_designs.h"
#include "tests/support/sha256.h"
#include "tests/support/sync_watch.h"
#include "tests/support/temp_folder.h"

namespace zt_test {
namespace compile_corpus_test {

namespace fs = std::filesystem;
using K = SampleKind;

// The corpus tests compile designs and hold each result against a frozen row found by name. A
// CorpusDesign goes through Compile, which builds it in a folder of its own and hashes what is
// left there, then CheckDesign either prints a row or compares counts, file names and hashes with
// the one FindGolden returns. A second test catches the needle lines in the middle of a compile
// and converts them in memory, and a third looks for rows whose design is gone. The tables are
// constant, so the tests share no changing state and can run in any order.
struct CorpusDesign {
    // The only link between a design and its golden row, so it must be spelled the same in both
    // tables and be unique: lookups stop at the first match. The code does not parse it, but the
    // names follow the values: "rib_k3_c2" is a rib with controller type 2 and machine kind 3, and
    // "lock" marks a cam lock of true.
    const char* name;
    // Handed to CompileSample as it stands. The output depends on these values, so changing a
    // size, a type or the seed of an existing entry calls for a new golden row; a new case is
    // better added under a new name.
    SampleDesign design;
};

// Kind, needles, rows, controller type, cam lock, seed (and machine kind where not 1).
// Every row kind on kind 1 and on kind 2 with a locked system, controller types 0-5, a
// few designs 600-1,000 needles wide, and the rib and a plain design on kinds 2 and 3
// (back end 2); the whole corpus compiles in a few seconds even where the compile is slow.
const CorpusDesign kCorpus[] = {
    {"plain_narrow_c0", {K::Plain, 24, 8, 0, false, 1}},
    {"plain_c1", {K::Plain, 60, 12, 1, false, 2}},
    {"plain_wide_c2", {K::Plain, 1000, 40, 2, false, 3}},
    {"plain_lock_c0", {K::Plain, 36, 10, 0, true, 4}},
    {"rib_c0", {K::Rib, 80, 30, 0, false, 11}},
    {"rib_c3", {K::Rib, 120, 40, 3, false, 12}},
    {"rib_lock_c5", {K::Rib, 64, 24, 5, true, 13}},
    {"rib_wide_lock_c0", {K::Rib, 1000, 30, 0, true, 14}},
    {"jacquard_c0", {K::Jacquard, 48, 12, 0, false, 21}},
    {"jacquard_c4", {K::Jacquard, 96, 16, 4, false, 22}},
    {"jacquard_wide_c5", {K::Jacquard, 600, 20, 5, false, 23}},
    {"split_jacquard_c0", {K::SplitJacquard, 60, 12, 0, false, 31}},
    {"split_jacquard_c2", {K::SplitJacquard, 100, 10, 2, false, 32}},
    {"intarsia_c0", {K::Intarsia, 60, 14, 0, false, 41}},
    {"intarsia_c1", {K::Intarsia, 90, 20, 1, false, 42}},
    {"intarsia_wide_c5", {K::Intarsia, 1000, 24, 5, false, 43}},
    {"vneck_c0", {K::VNeck, 60, 16, 0, false, 51}},
    {"vneck_c3", {K::VNeck, 80, 12, 3, false, 52}},
    {"wide_vneck_c0", {K::WideVNeck, 100, 16, 0, false, 61}},
    {"wide_vneck_c5", {K::WideVNeck, 120, 12, 5, false, 62}},
    {"knot_c0", {K::YarnKnot, 40, 10, 0, false, 71}},
    {"knot_c4", {K::YarnKnot, 40, 10, 4, false, 72}},
    {"union_c0", {K::Union, 50, 12, 0, false, 81}},
    {"union_c2", {K::Union, 70, 14, 2, false, 82}},
    {"repeat_c0", {K::Repeat, 30, 10, 0, false, 91}},
    {"repeat_lock_c5", {K::Repeat, 30, 10, 5, true, 92}},
    {"repeat_c1", {K::Repeat, 40, 12, 1, false, 93}},
    {"jacquard_lock_c0", {K::Jacquard, 40, 10, 0, true, 24}},
    {"intarsia_lock_c3", {K::Intarsia, 70, 12, 3, true, 44}},
    {"vneck_lock_c5", {K::VNeck, 64, 14, 5, true, 53}},
    {"wide_vneck_lock_c0", {K::WideVNeck, 90, 10, 0, true, 63}},
    {"union_lock_c5", {K::Union, 50, 12, 5, true, 83}},
    {"knot_lock_c2", {K::YarnKnot, 40, 10, 2, true, 73}},
    // Back end 2: the rib and a plain design on two- and three-system machines.
    {"plain_k2_c1", {K::Plain, 150, 50, 1, false, 5, 2}},
    {"rib_k2_c0", {K::Rib, 150, 50, 0, false, 5, 2}},
    {"rib_k2_c5", {K::Rib, 150, 50, 5, false, 17, 2}},
    {"rib_k3_c2", {K::Rib, 150, 50, 2, false, 17, 3}},
    {"rib_k3_c3", {K::Rib, 150, 50, 3, false, 5, 3}},
    {"rib_wide_k3_c0", {K::Rib, 437, 200, 0, false, 100, 3}},
};

// One file left by a compile, reduced to what the table stores. Both the fresh results and the
// golden rows use this type, so the two lists can be compared entry by entry.
struct FileHash {
    // The file name alone, without its folder, because each compile writes to another temporary
    // folder and a full path would differ on every run. Case counts: "piece.PAT" and "piece.pat"
    // would be two different names.
    std::string name;
    // The digest as lower-case hex text, compared as a string, so a golden value typed in capitals
    // would not match. Two files with equal contents share a digest, as piece.OPT and piece.PXP of
    // "plain_c1" do; such a repeat in the table is no copying slip.
    std::string sha256;
};

// The frozen outcome of one design: the two counts the compile reports and the files it leaves.
// PrintGolden writes the members in this order as a brace initializer, so a member added, removed
// or moved here needs the same change there, and a reprinted table.
struct Golden {
    // Must equal the name of an entry in kCorpus. A design without a row fails in CheckDesign, and
    // a row without a design fails in EveryGoldenRowHasItsDesign.
    const char* name;
    // Taken from the compile's result, not counted from the file, so it also pins down what the
    // compile reports to its caller. It is a separate number from conLines: "rib_k2_c0" has 90
    // here and 52 there, while "rib_c0" has 57 and 80.
    int datLines;
    // Also the reported number. A change that alters a count but no file, or a file but no count,
    // still shows, because counts and hashes are checked separately.
    int conLines;
    // Must be in the order HashFolder gives, since the names are compared as whole lists. That
    // order is by character code, so capitals come first: in "plain_c1" piece.YSY stands before
    // piece.bmp. A row edited by hand into another order fails even when every hash is right.
    std::vector<FileHash> files;
};

// Every file in the folder, sorted by name, with its hash.
std::vector<FileHash> HashFolder(const std::string& folder) {
    // Collects one entry for each thing found directly in the folder, with no filter on names. A
    // working file the compile forgot to remove therefore lands in the list and makes the name
    // check in CheckDesign fail, which is wanted.
    std::vector<FileHash> files;
    // The iterator does not go down into subfolders, and the order in which it gives the entries
    // is unspecified. Nothing may rely on that order before the sort below.
    for (const auto& entry : fs::directory_iterator(folder)) {
        // The read may give no value, so the result has to be tested before it is used.
        const auto bytes = zt_test::ReadAll(entry.path().string());
        // A file that cannot be read stays in the list under its name with the word "unreadable"
        // in place of a digest. That word can equal no 64-digit hash, so the design fails at this
        // very file instead of the file dropping out unnoticed.
        files.push_back({entry.path().filename().string(),
                         bytes ? Sha256Hex(*bytes) : std::string("unreadable")});
    }
    // Makes the result the same on every file system and puts it in the table's order. The
    // comparison is plain std::string order, free of any locale: "piece.SET" sorts before
    // "piece.bmp" because 'S' has a lower code than 'b'. A sort that ignored case would break
    // every row with capital extensions.
    std::sort(files.begin(), files.end(),
              [](const FileHash& a, const FileHash& b) { return a.name < b.name; });
    // An empty folder gives an empty list. CheckDesign stops on that before comparing, because
    // neither of the needle files it asks for is then present.
    return files;
}

// What remains of a compile once Compile has returned: the reported result, and names with hashes
// in place of the files. It holds no path, so nothing that uses it depends on the temporary folder
// still being there.
struct Compiled {
    // The compile's own report. CheckDesign reads the success flag and the two line counts from
    // it, and prints its failures and statuses when a design is refused.
    SampleCompile result;
    // In HashFolder's sorted order, which both the printed row and the comparison of names rely
    // on.
    std::vector<FileHash> files;

    // Tells whether the compile left a file of exactly this name, capitals included. It is a plain
    // walk through about a dozen entries, so it does not need the list to be sorted.
    bool Has(const std::string& name) const {
        // On an empty list any_of gives false, so a compile that left nothing counts as having
        // none of the expected files.
        return std::any_of(files.begin(), files.end(), [&](const FileHash& f) { return f.name == name; });
    }
};

// Runs one design from start to end: a folder of its own, the compile, then the hashes. It makes
// no check itself, and a failed compile comes back like a good one, with whatever files were left;
// the caller has to look at the result first.
Compiled Compile(const SampleDesign& design) {
    // Each call makes a new folder, so files of one design cannot slip into the list of the next,
    // although all of them are named "piece". The object ends with this function, which is why the
    // hashing is done here and not by the caller.
    TempFolder out;
    Compiled c;
    // Has to come before the hashing, which reads what this call leaves in the folder.
    c.result = CompileSample(design, out.Path());
    // Taken once the compile has returned, so the list shows the final files under their final
    // names, not the staged ones that exist on the way.
    c.files = HashFolder(out.Path());
    return c;
}

// The golden table, made from the compile as it stood when the corpus was frozen. It
// changes only together with a note (in the commit that changes it) saying which
// design's output changed and why; a faster compile must leave it as it is.
const Golden kGolden[] = {
    {"plain_narrow_c0", 8, 8,
     {{"piece.bmp", "3e571cff657a3d31146166dd27a964d708be8b51762d16383960a781e145c185"},
      {"piece.con", "659d96c2a3c27dbc9b8ae4d3451f071ca0fc4644cd06268680f14338fbe52adf"},
      {"piece.dat", "f1fd85982253a5b6320065a28bd303d0bb01fd8e3901abc7de6153a296c5afa8"},
      {"piece.flw", "06272bd071e070459f19556e94652a52455fa526c61beca75278d2eb9ab3725b"},
      {"piece.lst", "8a1468d1bf49955051de11f1bbc224c4a7825426c44a3ab87121826c867c9f18"},
      {"piece.sch", "98f7efe4e6db4ad465f709aaf1764e02a231e6c79259d4e9125b2fefedb89a88"},
      {"piece.spr", "101d5f448722b8e06238ff4d7b6855b98f9aedf246a348631bb3e1b086fd6319"},
      {"piece.tlz", "3e571cff657a3d31146166dd27a964d708be8b51762d16383960a781e145c185"},
      {"piece.unn", "183facbc37f3a18e7fbdd26d4963c44885692139b16d1da7a41da17e5770f9e1"},
      {"piece.yms", "e80232b4d18d0bb7e794be263ba937626f383f9917d4b8a737ba893a8f752293"}}},
    {"plain_c1", 12, 12,
     {{"piece.CNT", "f1c11a11be3b0a0bc0cf756433b2559c33a891f0e47531d6c353a2c439259042"},
      {"piece.INA", "f558ddb266d55590b122ca40079ef19399206458336c189e5f9cd871a5984667"},
      {"piece.JQD", "e868f235274b5c2bc88f629e0a34ef1bc03ac8e8e13516902b8c48f5ae605b5c"},
      {"piece.OPT", "f31669d6331504f72de43e44d7f327f3d79233c259866f4c97dbef1a09838614"},
      {"piece.PAT", "afdc501aecde0060c10998407a3cfc45c981917c2ea5bd7eabf2b7d87ca3de35"},
      {"piece.PRM", "076a27c79e5ace2a3d47f9dd2e83e4ff6ea8872b3c2218f66c92b89b55f36560"},
      {"piece.PXP", "f31669d6331504f72de43e44d7f327f3d79233c259866f4c97dbef1a09838614"},
      {"piece.SET", "50b85c8e85da7fffc569475c74f097328553936d141b5495095ce6682267558e"},
      {"piece.UWD", "183facbc37f3a18e7fbdd26d4963c44885692139b16d1da7a41da17e5770f9e1"},
      {"piece.YSY", "0cf1f3f2754911d994037bfcf4c7182de0335682a0255e609e433ba13defb2b4"},
      {"piece.bmp", "e868f235274b5c2bc88f629e0a34ef1bc03ac8e8e13516902b8c48f5ae605b5c"},
      {"piece.dst", "68d5230fd791705b8c72bf695bbf6ecf754b0f602515ee0374035cf804371465"},
      {"piece.sch", "dd45d6cacecab796dc824edb844396c959cb2e426d6eca65b15c1a69dfc9fddf"}}},
    {"plain_wide_c2", 40, 40,
     {{"piece.CNT", "15cdbed05d566744008b86f7fdeb274a8f5f56f0dbefdc334ca4626df488a1c9"},
      {"piece.INA", "beffbd65871465f78db2cc3b4deacdd3cc1c8af2d40047ffb8bdcfeb8292c636"},
      {"piece.JQD", "ec8daf7622adc851b4818f34fca03a887f7515ba2bebd03bb214bf6456472449"},
      {"piece.OPT", "7e835ec59639f7772701edd4eaaf50b14a1c45e819cd85395e4d47f731ce1e08"},
      {"piece.PAT", "592f218179237688cf06f5e2960e16c85426a347206751481909fcd92b88cd0e"},
      {"piece.PRM", "076a27c79e5ace2a3d47f9dd2e83e4ff6ea8872b3c2218f66c92b89b55f36560"},
      {"piece.PXP", "7e835ec59639f7772701edd4eaaf50b14a1c45e819cd85395e4d47f731ce1e08"},
      {"piece.SET", "ead493ed6cd4f66d892e8da0bee7da113053a3d54ea90dc7002b7f2541ec11f5"},
      {"piece.UWD", "183facbc37f3a18e7fbdd26d4963c44885692139b16d1da7a41da17e5770f9e1"},
      {"piece.YSY", "1ee73e1b0dbc622936712895c50a2281bd4eebb99cfbf3e602ee30646edd9d22"},
      {"piece.bmp", "ec8daf7622adc851b4818f34fca03a887f7515ba2bebd03bb214bf6456472449"},
      {"piece.dst", "9a0e5a6706322118697a1ca75c566e3f882a33676fadb3d88263cc3e9b8a1232"},
      {"piece.sch", "3de9b963e3bc5bfcba797c8fec7a15066753706cff5c1a0d25bb88a23498c97f"}}},
    {"plain_lock_c0", 10, 10,
     {{"piece.bmp", "6214a5a22592b2404b0b95ef001704319d84ed761294bda405fc20cbcafeb197"},
      {"piece.con", "14e6be12b5b24cb42a7fca5f079f80b81c1acbf06a7db5d9e570713c4c99d9b7"},
      {"piece.dat", "2eebf605afd3f7ee2d932e66ee14cd0e11974698f60b04d7229a7987968edeb4"},
      {"piece.dst", "90f7d17010c8c81078e47d5bbc991f62f447bc4c0b48c9b1623f40d95afcbbb7"},
      {"piece.flw", "4fe28a701a677279ad23ad4890cc72f5133e3f497c24ef5d2b681f7eb48b872e"},
      {"piece.lst", "f378ff06fb68e56e3a8e405c6a82608846973cb02d84413f0154df7a9626b6a4"},
      {"piece.sch", "ed1834cf78e1b801fbddd8ee79b8aeb083cd8cd8583729efe71ee202f458a704"},
      {"piece.spr", "14017fa5eb02b79f0805da797ca9afc64039d77720acda691778b72d6a6a6804"},
      {"piece.tlz", "6214a5a22592b2404b0b95ef001704319d84ed761294bda405fc20cbcafeb197"},
      {"piece.unn", "183facbc37f3a18e7fbdd26d4963c44885692139b16d1da7a41da17e5770f9e1"},
      {"piece.yms", "e80232b4d18d0bb7e794be263ba937626f383f9917d4b8a737ba893a8f752293"}}},
    {"rib_c0", 57, 80,
     {{"piece.bmp", "41e6cce8d520f5db40f79ec41aea97959d6c53823bf95aa102a5f91c89fad522"},
      {"piece.con", "bb81e6ecb884dbefa77e9233fc50a1d62c4d644e5f2d9278da5ee8fde73da84f"},
      {"piece.dat", "93ca2587020fefcefbb7affab92ada0d3ee5cf81716b04c85694f1fe5b15271c"},
      {"piece.flw", "1da5e472546d353987b25c7dac53e486d65010479f4db6e968fe2a13e5370148"},
      {"piece.lst", "952b5ebee68ec9a9bd423540f30298db01cd6f363af36fb275220962d8eddc90"},
      {"piece.sch", "2853092f4a2ad642af8370c60f03655d8481f3338f2535b427b4ebd03803f4dd"},
      {"piece.spr", "4805af5f6e6c3782c2f4b3800658211b2d86dbb5c325cf5e7e1902a6f1e5ed4d"},
      {"piece.tlz", "6c2fbf5109ff0c80d1f067d7652d7b8ff9a72129fca325487a4b7e69cf42252e"},
      {"piece.unn", "183facbc37f3a18e7fbdd26d4963c44885692139b16d1da7a41da17e5770f9e1"},
      {"piece.yms", "e80232b4d18d0bb7e794be263ba937626f383f9917d4b8a737ba893a8f752293"}}},
    {"rib_c3", 68, 104,
     {{"piece.CNT", "6e125be8e7e9675538d104610afb516337c1c9972beb77d0449a63fe0b16240d"},
      {"piece.INA", "10b4cb17aac63a17739e3322eeada88020d7f60a83ba54932e26a29a3fcc5a33"},
      {"piece.JQD", "5d1888e51ef2ae536357cc96571f0ebfd8f70b9909a3e0fb79d1baf91d784e29"},
      {"piece.OPT", "7e835ec59639f7772701edd4eaaf50b14a1c45e819cd85395e4d47f731ce1e08"},
      {"piece.PAT", "0098c23b2c4d4936a4f4be2275ac53c71a3f550be43a5d8d04d61d780a7f47c9"},
      {"piece.PRM", "076a27c79e5ace2a3d47f9dd2e83e4ff6ea8872b3c2218f66c92b89b55f36560"},
      {"piece.PXP", "7e835ec59639f7772701edd4eaaf50b14a1c45e819cd85395e4d47f731ce1e08"},
      {"piece.SET", "a6d4d466cf60d6f19d0948e3396df9dca943dc67d73f89ef9c11bb117d014186"},
      {"piece.UWD", "183facbc37f3a18e7fbdd26d4963c44885692139b16d1da7a41da17e5770f9e1"},
      {"piece.YSY", "0cf1f3f2754911d994037bfcf4c7182de0335682a0255e609e433ba13defb2b4"},
      {"piece.bmp", "1aba0a2d6364ad051fad509245b4f1e673ef47d8e10157f66a7aec528a43d8ab"},
      {"piece.dst", "a3a6d722b582650fc01cbdcaf7067e210c3eeb1326a36521a9057704aa2b2bef"},
      {"piece.sch", "45ad63f4829f6cc5f11e83617e2c05ed111acdf8b0b77fdc34c5a780302e83c3"}}},
    {"rib_lock_c5", 41, 58,
     {{"piece.bmp", "dd57ce7ae941e59ff9bcf24c52a309e25b59c7453a49c3042928a569fae1c307"},
      {"piece.con", "4dd093c1921c049a9386c13745ea67e8af489fe5607d0b1578a6b979bd0f32dc"},
      {"piece.dat", "dee9b2ad003fb79c2dfd11506c88ad9f58d25a02a4d841715e21fe86efc7ae87"},
      {"piece.dst", "0bcf6df9ff77193971340badeb6ee647fbf59c9a67b797f02730e3d6a1eb19c1"},
      {"piece.flw", "fa732571395e1e3e0ee33bc4ee1ee54ee26b2e6be890b3d3d7260248776de938"},
      {"piece.lst", "24d999472e5fc777b5a620acdc7dca1400c4c63ce221814310a5a74ceb58fac1"},
      {"piece.sch", "59bdfeb04dadcfde575e274eb3ac86e2fb1d8f50a2f2d64cd4a8b50babaf4e86"},
      {"piece.spr", "4aa4debb99ac28eb4610e4be94aa6712c858014fd44cc26580d180bd3d9ed6ef"},
      {"piece.tlz", "4908297fb35447165c6e8d094b24f86a51aec19180bad17f7e74a914bd91f251"},
      {"piece.unn", "183facbc37f3a18e7fbdd26d4963c44885692139b16d1da7a41da17e5770f9e1"},
      {"piece.yms", "e80232b4d18d0bb7e794be263ba937626f383f9917d4b8a737ba893a8f752293"}}},
    {"rib_wide_lock_c0", 48, 64,
     {{"piece.bmp", "d51c7ead4bfbbdfa19fdba94af91e457e2d25d7d2711cfe39c56f4b4279dc5e7"},
      {"piece.con", "3ab970e744d0d4416849e00c668dbc4d59f44b431fc81e8e0034e902231502cf"},
      {"piece.dat", "35e734a692ab9d19ff15b7d3623f3764b518cd02fb1a657d3eb56fcb04ed2a83"},
      {"piece.dst", "97aa5beb28a27bec4f23e3bcda08cc7408f86595432f577314c0ece416ac215c"},
      {"piece.flw", "73d02b1151555e769ea7de9aff75b1d79115c0bb90f2e4c62adb36677b3f1c47"},
      {"piece.lst", "952b5ebee68ec9a9bd423540f30298db01cd6f363af36fb275220962d8eddc90"},
      {"piece.sch", "51c35a4d5125ae3e1902dc7ee712db6b969a7b5a88ba3778bff2f874f877c9a2"},
      {"piece.spr", "82bd1554f0a91056081244820c572f93e6e8347bfb72aeaf417fccd4d4a399ce"},
      {"piece.tlz", "ff29160b7b5fe563d3036baa79ce71091dcbe308e1c10cde677a06797bc211e8"},
      {"piece.unn", "183facbc37f3a18e7fbdd26d4963c44885692139b16d1da7a41da17e5770f9e1"},
      {"piece.yms", "e80232b4d18d0bb7e794be263ba937626f383f9917d4b8a737ba893a8f752293"}}},
    {"jacquard_c0", 36, 28,
     {{"piece.bmp", "6159f312db844604945d76c0baab77042b1d3a74121344883d3af9204fdcd4f1"},
      {"piece.con", "cd086d192f4f50736d5aa7cc1e61f2996112b33febaf847914741edc42bf2122"},
      {"piece.dat", "8bd879ef86d1bea3c23feb66f2195e75f46d7c2e69549233cc0228330dc74cf4"},
      {"piece.flw", "8242699ada92914941b264487334c131e60cf6ab1c76a75380dee85102dfc012"},
      {"piece.lst", "d7bf002050aea44b464a9ae1a323e5ce77d7a31856ad0a7e0461c9c6cdd07cd7"},
      {"piece.sch", "c33c3a9177c6332550c97459bc943a3b541b859100dad2bc3ed925975d2d8a2e"},
      {"piece.spr", "ef8f7e659d34b50a833d4ae7f21ece14f19e795f2ccdc80fdd359acb239a6949"},
      {"piece.tlz", "6159f312db844604945d76c0baab77042b1d3a74121344883d3af9204fdcd4f1"},
      {"piece.unn", "183facbc37f3a18e7fbdd26d4963c44885692139b16d1da7a41da17e5770f9e1"},
      {"piece.yms", "7464759065f1a44c67c30e7c074e9e86111d7a9ce5b4f89eda87fc48310efecb"}}},
    {"jacquard_c4", 52, 40,
     {{"piece.CNT", "db74e28a082b25a97eb6e924b86d882ffe3fd763661d7ea2c54b87741610df8e"},
      {"piece.INA", "47d0a532987e683d7330370df328e04c3e119b429c08aa69cc33aa1f1aa80baf"},
      {"piece.JQD", "7ab2af879c04009919c806c5f401260d7d9f248e171af166284042b6d6b0e33b"},
      {"piece.OPT", "218492e2bfdd7e99eda0726f8377c4209c41814bf5a846007b07b65840438d64"},
      {"piece.PAT", "e2b9f4391015a78171c3c681c46b9ecd337f296b0a7bf9590c62c9508eeaa633"},
      {"piece.PRM", "076a27c79e5ace2a3d47f9dd2e83e4ff6ea8872b3c2218f66c92b89b55f36560"},
      {"piece.PXP", "218492e2bfdd7e99eda0726f8377c4209c41814bf5a846007b07b65840438d64"},
      {"piece.SET", "5f085da52ca49022779e99b7d4161a802fbfa96323571007c5f0e5adaa21b31d"},
      {"piece.UWD", "183facbc37f3a18e7fbdd26d4963c44885692139b16d1da7a41da17e5770f9e1"},
      {"piece.YSY", "b0f6aa999dda24cf2b167d01138f2ad23b6af013f6bfad525dc4a310eeea3457"},
      {"piece.bmp", "7ab2af879c04009919c806c5f401260d7d9f248e171af166284042b6d6b0e33b"},
      {"piece.dst", "a12cd779444265fa0012fb4b28f0353f50767adcd374cb1ed38696769044f079"},
      {"piece.sch", "775e09fac3856081ee89364e6ad9f0eb93ca3ca4048382b92ac6ec82ca71e2d0"}}},
    {"jacquard_wide_c5", 68, 52,
     {{"piece.bmp", "3b8867936c70c981318af0ac54d36f8f6ac185e9962bdedbad552c58a2b091c3"},
      {"piece.con", "414cb492d2927c6768a73651c9b8d1bfedcf6ef93d8cd39e96ddd4e90d00f393"},
      {"piece.dat", "0096e55d249292f1b792d503e8a6d35ae7493f126b6e489f2918afad5b30ffff"},
      {"piece.dst", "e204337305b25d025d6c668dd8d5c30989660d709d8a4bb67d3823e30626da30"},
      {"piece.flw", "955151aa677760cbfd45b34d1220bcfeb3a0b3780c36d763491cfaf9c1731526"},
      {"piece.lst", "3b5fa748a32309e32a437fb485d11e7a7cc9815aa894c15cc9f0f0ec967430c3"},
      {"piece.sch", "666c70247900209a005ead23fd813218c87f2551413ed1c20d96266fd03365d3"},
      {"piece.spr", "bb6e645b4d7c56fd7f01cc27757615d217e41b891c2847e0fd5151b914af1b4a"},
      {"piece.tlz", "3b8867936c70c981318af0ac54d36f8f6ac185e9962bdedbad552c58a2b091c3"},
      {"piece.unn", "183facbc37f3a18e7fbdd26d4963c44885692139b16d1da7a41da17e5770f9e1"},
      {"piece.yms", "7464759065f1a44c67c30e7c074e9e86111d7a9ce5b4f89eda87fc48310efecb"}}},
    {"split_jacquard_c0", 148, 156,
     {{"piece.bmp", "e868f235274b5c2bc88f629e0a34ef1bc03ac8e8e13516902b8c48f5ae605b5c"},
      {"piece.con", "f0df08ad6e4976646fceab3849b6a8acc47af7ec65c5ae0251cbbfb4215c565e"},
      {"piece.dat", "10873ef8816b5cb59e948a5732a38f3c02995bf1f03fd147e71cd56d72300d90"},
      {"piece.flw", "675c2c0941ce96f691b6092413d12516864b7ee7b34664434247b583d9e6404c"},
      {"piece.lst", "d7bf002050aea44b464a9ae1a323e5ce77d7a31856ad0a7e0461c9c6cdd07cd7"},
      {"piece.sch", "1606dd4b9d51b7b2f72ec14726923f8f4eb0c08edb8721911daeaaecbd63dfc6"},
      {"piece.spr", "233572321f81f7c518745e6ad912a5423d06e1f18b41f354c9b67a8f71e9e40a"},
      {"piece.tlz", "4d7ca40e005e12fa4c9c2c5289b4583af65a997a5ae5ba64f149c8df09597760"},
      {"piece.unn", "183facbc37f3a18e7fbdd26d4963c44885692139b16d1da7a41da17e5770f9e1"},
      {"piece.yms", "7464759065f1a44c67c30e7c074e9e86111d7a9ce5b4f89eda87fc48310efecb"}}},
    {"split_jacquard_c2", 112, 118,
     {{"piece.CNT", "b3843572941b3e9b233836ea026e4710ffcf4f8ac306ba4c00eabc2f05c23c47"},
      {"piece.INA", "64743159df06805f5156e223fd1b6f2266e2e66909f578c5febc94c0f3deb09e"},
      {"piece.JQD", "121facd6235b7312656aa73fbc6b38376de15c9903c22b14023eff5215364f6b"},
      {"piece.OPT", "6a1fda3088ff0934507533e4a3cd24d753717de29b45c515321d92d08fb55231"},
      {"piece.PAT", "67fc2025646126b87efc0109e6fae74a085104c2813d4197fdf15fdb4c792efc"},
      {"piece.PRM", "076a27c79e5ace2a3d47f9dd2e83e4ff6ea8872b3c2218f66c92b89b55f36560"},
      {"piece.PXP", "6a1fda3088ff0934507533e4a3cd24d753717de29b45c515321d92d08fb55231"},
      {"piece.SET", "8e16819b66c55cb3df2e9d1f0251aa696720c7ad24c7c6d8cd435e283ed916e3"},
      {"piece.UWD", "183facbc37f3a18e7fbdd26d4963c44885692139b16d1da7a41da17e5770f9e1"},
      {"piece.YSY", "19fb89909a93435d6b7b0ec38e76776cb9915f1f2904d621e18e0a0f5d271ea7"},
      {"piece.bmp", "329bae113210ec8cf1a06831f8a082f24ac3d6767133011019639bdaf488396a"},
      {"piece.dst", "31f3b0842d79012733d97b40ca618e9858c6c1fc9b2e0d15c04a02730fe83e06"},
      {"piece.sch", "1b02f08e9d9ea2975eb0fe987057dbec91b8c621403986dc2fefc5879fe22e59"}}},
    {"intarsia_c0", 24, 34,
     {{"piece.bmp", "e6419ea61ab654d6eb7549815fdee2ab59b5b184180385dfacb344331ec5bb9f"},
      {"piece.con", "c805dfee5228041f79465bd7ca57a49ea621bf2c0b0360bc0b4627ba80caba44"},
      {"piece.dat", "4628002116e8dc9f7508ac51810c0cc992a1bef6d929982f5253126d328c2615"},
      {"piece.flw", "600b50536061a4a9791f474cb31da547d7e98b7e8ac7fe1f02cf92fc20457d04"},
      {"piece.lst", "a89054917299cccc43f00de956916ab4d8f4041555158b9aceef52ef5ace7b07"},
      {"piece.sch", "268ad13976163d886009e264d414843652ae2e83e83266021297f315ce3529c1"},
      {"piece.spr", "233572321f81f7c518745e6ad912a5423d06e1f18b41f354c9b67a8f71e9e40a"},
      {"piece.tlz", "e6419ea61ab654d6eb7549815fdee2ab59b5b184180385dfacb344331ec5bb9f"},
      {"piece.unn", "183facbc37f3a18e7fbdd26d4963c44885692139b16d1da7a41da17e5770f9e1"},
      {"piece.yms", "e80232b4d18d0bb7e794be263ba937626f383f9917d4b8a737ba893a8f752293"}}},
    {"intarsia_c1", 68, 116,
     {{"piece.CNT", "2ac451459b296fc6e8bceb8e847af2db5c80d4b07f358dc43f61dda8d5abc6a9"},
      {"piece.INA", "d47c5afa5f4f668e266e77e4b8902590d1ccd9dbc8c2474d92db8fd23e5829b5"},
      {"piece.JQD", "ad0b54a2eae39499f8f5d8a11e2584033545fa8d6345ba619670661c98e024ca"},
      {"piece.OPT", "1dc76d75e999da218e0a10f67d53a15403441565487becd93657b03773c0fd2a"},
      {"piece.PAT", "5a7188b119df9219dba9b49c67529bdedebe712bb197572f5d7fefab13e1343e"},
      {"piece.PRM", "076a27c79e5ace2a3d47f9dd2e83e4ff6ea8872b3c2218f66c92b89b55f36560"},
      {"piece.PXP", "1dc76d75e999da218e0a10f67d53a15403441565487becd93657b03773c0fd2a"},
      {"piece.SET", "0f4a50de1a2c39dfe469e3dec627bba1108ccf92fe66faae0ecc5c4fd4f5431b"},
      {"piece.UWD", "183facbc37f3a18e7fbdd26d4963c44885692139b16d1da7a41da17e5770f9e1"},
      {"piece.YSY", "0cf1f3f2754911d994037bfcf4c7182de0335682a0255e609e433ba13defb2b4"},
      {"piece.bmp", "ad0b54a2eae39499f8f5d8a11e2584033545fa8d6345ba619670661c98e024ca"},
      {"piece.dst", "6c940b2955104e15ad69d9e18942f3909f3387c9d652b0fdc18e69d140972013"},
      {"piece.sch", "73f53a786c52203ff87fe0037561b9480da396dbe2bf70e892e1d1d22a760565"}}},
    {"intarsia_wide_c5", 44, 64,
     {{"piece.bmp", "200a92a1936a475de42bd05675a32319faecd5d6758314215a274102dc12d48e"},
      {"piece.con", "489714d08f9c5caeb65eb60502215b4073ddd9484655b409aab35153e89c6c63"},
      {"piece.dat", "49d80cad21b438556a6c6e63b142ed441d3ae970a1c42e4b0941a66ebd5fac1c"},
      {"piece.dst", "d78dec760ce373b5beec2256c42c83564b52f003812fc02af38c606dabd11000"},
      {"piece.flw", "f9f862a12c5773ec03cdf89840f98851539ccad95e65aa015e1ede41c7b73f8e"},
      {"piece.lst", "eec01e0a00242356fcb45a581f0cdb4d6134e4ab59b152e68def2be9d1eb5eb4"},
      {"piece.sch", "1aa052b3cca2344660404acd3ca34bfe1c769b91a78cf95e20d515349fceb4e5"},
      {"piece.spr", "82bd1554f0a91056081244820c572f93e6e8347bfb72aeaf417fccd4d4a399ce"},
      {"piece.tlz", "200a92a1936a475de42bd05675a32319faecd5d6758314215a274102dc12d48e"},
      {"piece.unn", "183facbc37f3a18e7fbdd26d4963c44885692139b16d1da7a41da17e5770f9e1"},
      {"piece.yms", "e80232b4d18d0bb7e794be263ba937626f383f9917d4b8a737ba893a8f752293"}}},
    {"vneck_c0", 28, 40,
     {{"piece.bmp", "983491b666b835744bb829a9ca66b8853f6b9b154375488cdfce6fc755b3c617"},
      {"piece.con", "d384c3afd5ac89fa1405ce014ce2392f70aaa9afd2e1f5647b56f51fddb4efcf"},
      {"piece.dat", "0751b9a00e403693f710418b4ecf63f32cbf3c937a75a9428f1eaa7e65b9ff47"},
      {"piece.flw", "5464f5b44f210f56975b347b3c78ffaa579e833a0d31c39c22f6d07529f2d451"},
      {"piece.lst", "13d257b6873820acd9b446e8729af760534092688a13547149e1c49ac14e0746"},
      {"piece.sch", "115743b6b33f6fe4dbbdde92db407bd1202db2902b3fa925cce5e195a025af09"},
      {"piece.spr", "233572321f81f7c518745e6ad912a5423d06e1f18b41f354c9b67a8f71e9e40a"},
      {"piece.tlz", "983491b666b835744bb829a9ca66b8853f6b9b154375488cdfce6fc755b3c617"},
      {"piece.unn", "183facbc37f3a18e7fbdd26d4963c44885692139b16d1da7a41da17e5770f9e1"},
      {"piece.yms", "e80232b4d18d0bb7e794be263ba937626f383f9917d4b8a737ba893a8f752293"}}},
    {"vneck_c3", 20, 28,
     {{"piece.CNT", "39147d8eb24c5393ef6509b565ca8d072dd8465fa4c2e13389ec3a5e685b49cc"},
      {"piece.INA", "505fcdfa072252b7c59d9e31975b2284f746becc8c8202f954edbfae5e39ca61"},
      {"piece.JQD", "dc74c377c86e7edbf4dad1f463902fab86fd4dbf6c40c31ca7aec76a0ddf4b93"},
      {"piece.OPT", "1d3f729c31599ffc137ba1eb2f8bff423bc03c55c479c2c7fc28b35147faecc4"},
      {"piece.PAT", "61d36a225730971a5557fd91976509d517a7a897e306297a627b6f1817b4c4ee"},
      {"piece.PRM", "076a27c79e5ace2a3d47f9dd2e83e4ff6ea8872b3c2218f66c92b89b55f36560"},
      {"piece.PXP", "1d3f729c31599ffc137ba1eb2f8bff423bc03c55c479c2c7fc28b35147faecc4"},
      {"piece.SET", "1138ed6cf7e1d2f1ec61d09139a314ba02e85dba7c16641507e7244657c78fa8"},
      {"piece.UWD", "183facbc37f3a18e7fbdd26d4963c44885692139b16d1da7a41da17e5770f9e1"},
      {"piece.YSY", "0cf1f3f2754911d994037bfcf4c7182de0335682a0255e609e433ba13defb2b4"},
      {"piece.bmp", "dc74c377c86e7edbf4dad1f463902fab86fd4dbf6c40c31ca7aec76a0ddf4b93"},
      {"piece.dst", "5f35716dac1b8d94c58a54ffb262620890b5f7f6c05768441f920738fecb9c09"},
      {"piece.sch", "a579adb2da92454820a2a495bfc1b7e5ad4f7d6f752b045b961103139f61b732"}}},
    {"wide_vneck_c0", 16, 16,
     {{"piece.bmp", "30adf1014e881046ae47cf4df9c161a63414fc8dd4174ca5e81bb055bb0b60a7"},
      {"piece.con", "767a447d4d4e4875f966253bb8a2cad3b1075360f0a96707ec1321262f3a4edc"},
      {"piece.dat", "d254e566553aef83a66c6ebbd098980314a0a4ca05fe2f0ce89190b38882715c"},
      {"piece.flw", "8e482c64edb606b66a31dd8a27ce876347fc8729608b1d0ff6f3b25949507e6e"},
      {"piece.lst", "7ee38dbfd1318e3c51cb0c9468d4690d5335ac5fa7c27ef7613bce4f2315e361"},
      {"piece.sch", "d3b66926dd6b0b523bc28480d6c126b2f1b8973bb815cc296922d02b56e3eebf"},
      {"piece.spr", "066fa22bf12369da0f8c946e0e6d13be0afe0f2136c63f5117e63284636670d0"},
      {"piece.tlz", "30adf1014e881046ae47cf4df9c161a63414fc8dd4174ca5e81bb055bb0b60a7"},
      {"piece.unn", "183facbc37f3a18e7fbdd26d4963c44885692139b16d1da7a41da17e5770f9e1"},
      {"piece.yms", "e80232b4d18d0bb7e794be263ba937626f383f9917d4b8a737ba893a8f752293"}}},
    {"wide_vneck_c5", 12, 12,
     {{"piece.bmp", "490bddd9bf491b7bb074e4e23f282afef2cdf48b517db5a83973bee4e4ec9b9d"},
      {"piece.con", "fb9291144d11898d31193e6fd1ccd0e999c600008695a489abe1ea8a0aead5d6"},
      {"piece.dat", "6cbeaafd51eebb9d3ce968719975de1f04429764ec9589da8ff117935cf727a4"},
      {"piece.dst", "bddd57a9cc4b271109826695aeaeb330ac3a89741a64406e3f81cdb31be41f5a"},
      {"piece.flw", "63cb84fd5b745fa4bd45c817d7e1121e253a428b00994aed60dfab6e9819d03d"},
      {"piece.lst", "196092719b4a1575b63826fb1766fbaac81e5b189d699d469255b6838f887177"},
      {"piece.sch", "3c543ee97ebd3799912211d233a62f9e0caf862de27c86ea8afb57b50a6938d5"},
      {"piece.spr", "eb5751fd1c1e240d7b8e065e84b15c91e7e9d760bd57eb2572bae31a491f2bde"},
      {"piece.tlz", "490bddd9bf491b7bb074e4e23f282afef2cdf48b517db5a83973bee4e4ec9b9d"},
      {"piece.unn", "183facbc37f3a18e7fbdd26d4963c44885692139b16d1da7a41da17e5770f9e1"},
      {"piece.yms", "e80232b4d18d0bb7e794be263ba937626f383f9917d4b8a737ba893a8f752293"}}},
    {"knot_c0", 12, 12,
     {{"piece.bmp", "da7bc08c607ba4ed6eb2bac659ab9038750e16237595f13f26f6b02fee81c72d"},
      {"piece.con", "eaa2954577babfcbafadd5513e6a9d92e2f6c0cce0556db55370f3dfaca4d7d4"},
      {"piece.dat", "a628a2e69046c57c7a7aada7d56cdce9b04eaf604e62a208d4d07941ede5f1aa"},
      {"piece.flw", "d25a6d5e311a4359b5a916f90e0b46e4a05e5827c1ebc49f4154f76a3a90ab81"},
      {"piece.lst", "4429c044bb999df7f3a3fe10051dc37db8ef567d4d774972ca97e36a8649b70a"},
      {"piece.sch", "8ff7e8a412e6c7e7d60bf4a9fb8acd5471af6f5866b321587c0a8b7f808d63ed"},
      {"piece.spr", "e3300c9c9eefc34e91598635a6cd98d4a52784c58dc1f84ff587a6d29fd7beb1"},
      {"piece.tlz", "da7bc08c607ba4ed6eb2bac659ab9038750e16237595f13f26f6b02fee81c72d"},
      {"piece.unn", "183facbc37f3a18e7fbdd26d4963c44885692139b16d1da7a41da17e5770f9e1"},
      {"piece.yms", "e80232b4d18d0bb7e794be263ba937626f383f9917d4b8a737ba893a8f752293"}}},
    {"knot_c4", 12, 12,
     {{"piece.CNT", "be7fd9786da21f3b34fbfc2a1c55d9b02e549f0a15d42708e405fa35485c8471"},
      {"piece.INA", "d25a6d5e311a4359b5a916f90e0b46e4a05e5827c1ebc49f4154f76a3a90ab81"},
      {"piece.JQD", "da7bc08c607ba4ed6eb2bac659ab9038750e16237595f13f26f6b02fee81c72d"},
      {"piece.OPT", "fa2413a6af3b7f5fbe1966766e394ab3aa86832ac11e60a285dfc45e8e7f694b"},
      {"piece.PAT", "fd6bab22a5fc658ff59983b2749e3025468ab21eaea12210f6be1b41e5cd07d4"},
      {"piece.PRM", "076a27c79e5ace2a3d47f9dd2e83e4ff6ea8872b3c2218f66c92b89b55f36560"},
      {"piece.PXP", "fa2413a6af3b7f5fbe1966766e394ab3aa86832ac11e60a285dfc45e8e7f694b"},
      {"piece.SET", "987a5ae751f0799763ff6d19ba87f4069254aa660ad6e84ec328df2f2d251877"},
      {"piece.UWD", "183facbc37f3a18e7fbdd26d4963c44885692139b16d1da7a41da17e5770f9e1"},
      {"piece.YSY", "0cf1f3f2754911d994037bfcf4c7182de0335682a0255e609e433ba13defb2b4"},
      {"piece.bmp", "da7bc08c607ba4ed6eb2bac659ab9038750e16237595f13f26f6b02fee81c72d"},
      {"piece.dst", "3d246eaf7e6050561d117b0ea69a1faa294b3ce52e5325928c83c28aac3be4ce"},
      {"piece.sch", "fb5a22fcca1b27a3c0ad9940623e792f0b016e762a0fdec8551e2aaa3a9596a5"}}},
    {"union_c0", 24, 24,
     {{"piece.bmp", "70a6e3b3d9287f5249151a9a3561e313e2d69e323112aaf0f358959a6e8e994a"},
      {"piece.con", "68581469e51df84f48ba6f31d6506f110f0c682ae95d4ba2c9f5aff6f028a407"},
      {"piece.dat", "138a47759ab7a569b1e953522d82c49b346f89fc02cc9dca6685f81fab7c3433"},
      {"piece.flw", "9656c134f42bc7182a556e6b6602e4ca21a5ecc125948baab38977edeeb1b9c1"},
      {"piece.lst", "822d5150f4474f564ed4a9f01125392781291dcedce3147c7746cc7270ba3430"},
      {"piece.sch", "870bab90d69312a4ce1aba0ea5cb80f8161980a64dec826c7633beb774bfb171"},
      {"piece.spr", "8b2a83dd838ec1c934edd4d0b12c812e9641ee281c5685f600342168472b2c41"},
      {"piece.tlz", "41fb7cb5355eedd78904141ba9598cd511eaaed70d323413034ec5888924f76f"},
      {"piece.unn", "63cfda3d3950221c834de96f0c3bc3fa44b43a2c97b4517048e1601fbffc20ac"},
      {"piece.yms", "e80232b4d18d0bb7e794be263ba937626f383f9917d4b8a737ba893a8f752293"}}},
    {"union_c2", 26, 26,
     {{"piece.CNT", "9ccb5f943725b4acb557f4c4a18156dc0e834435b8885221e9f8dd234d874346"},
      {"piece.INA", "91b4790e8140d0d5cb984862225aba145761542986a294290cadfa1bad7fe624"},
      {"piece.JQD", "b15eb4176180c2308b68e3f517110a02f6e222d3952e27c5636e7a11b706fdd1"},
      {"piece.OPT", "f18177755272eea8ca04139dcea59c683013afc59b9349868254c04ef05712d3"},
      {"piece.PAT", "d1e061a0691f20e5650b323a7d2addb4455d3273b99f22cb5968438f07e923a7"},
      {"piece.PRM", "076a27c79e5ace2a3d47f9dd2e83e4ff6ea8872b3c2218f66c92b89b55f36560"},
      {"piece.PXP", "f18177755272eea8ca04139dcea59c683013afc59b9349868254c04ef05712d3"},
      {"piece.SET", "fc002248168fc12b35f93e4aa7865cce8a2dc34bf45f70c5e4ba168f378f4fed"},
      {"piece.UWD", "c6198d08b326b7b55233e249c3f203e709e45805bb8e444ee451a49ca4bf0206"},
      {"piece.YSY", "1ee73e1b0dbc622936712895c50a2281bd4eebb99cfbf3e602ee30646edd9d22"},
      {"piece.bmp", "1b095d049fa4e08db6d26ed32721e26e5db7b777a728cdb3177bfe64b7e28d77"},
      {"piece.dst", "eb9bc2f140da1ee0bcb2ade89b4cd4058b0f6a7646f9ae20c20f4613f439daaf"},
      {"piece.sch", "6f590468a2fbeb57410835aa3c6cb65399e2f1134daaa6e0d7ad774c10c556a6"}}},
    {"repeat_c0", 10, 10,
     {{"piece.bmp", "5c05c045c2e872a689d43efbb1e96e5592c1254a9e73cc7a9e5b843f11b440f5"},
      {"piece.con", "194a938102a05b546448b41ab1f090c18ef87e88250f4ebdcc447e6097298354"},
      {"piece.dat", "1c071c931ed16480f18603415dab1930ed24e1a3e6f9bf7a7f7f32c57d005cc4"},
      {"piece.flw", "710c781f8fe55af53d485c413d414840ab9ef33e77490bfba49f09ed71964aa0"},
      {"piece.lst", "e2a8d160931f580038dbff30aaebf27990f559ca4c368ab498ea0488cba41a21"},
      {"piece.sch", "fb464ffb1283f9ab8df6685ef06b2bdf5422105a705fd8002b13c7555850f7ae"},
      {"piece.spr", "7b88bd6cd30b71aaf996d6e3e979f1c661537cd1ffb600af0bb75f0f4d4b5e61"},
      {"piece.tlz", "5c05c045c2e872a689d43efbb1e96e5592c1254a9e73cc7a9e5b843f11b440f5"},
      {"piece.unn", "183facbc37f3a18e7fbdd26d4963c44885692139b16d1da7a41da17e5770f9e1"},
      {"piece.yms", "e80232b4d18d0bb7e794be263ba937626f383f9917d4b8a737ba893a8f752293"}}},
    {"repeat_lock_c5", 10, 10,
     {{"piece.bmp", "5c05c045c2e872a689d43efbb1e96e5592c1254a9e73cc7a9e5b843f11b440f5"},
      {"piece.con", "c9a507bf5583499a7b8dde93f215d312c96b311bdfa7382366cad6e2c516e263"},
      {"piece.dat", "a8c6811556845b05a4a61834c9366855441cf371705595d06ea468c8dab53376"},
      {"piece.dst", "7beabd1562210a13934dd4129f1290c64d665e4ee407c6f614819eb76f7f7e49"},
      {"piece.flw", "710c781f8fe55af53d485c413d414840ab9ef33e77490bfba49f09ed71964aa0"},
      {"piece.lst", "d7ad830dc44732c27f46d781d61df8fed788cd38b23cf11c767a854c9422ef92"},
      {"piece.sch", "f72fbc6d78cc2fcb24cc00555cb786983af40168bd87514396c9158bd9dffb02"},
      {"piece.spr", "7b88bd6cd30b71aaf996d6e3e979f1c661537cd1ffb600af0bb75f0f4d4b5e61"},
      {"piece.tlz", "5c05c045c2e872a689d43efbb1e96e5592c1254a9e73cc7a9e5b843f11b440f5"},
      {"piece.unn", "183facbc37f3a18e7fbdd26d4963c44885692139b16d1da7a41da17e5770f9e1"},
      {"piece.yms", "e80232b4d18d0bb7e794be263ba937626f383f9917d4b8a737ba893a8f752293"}}},
    {"repeat_c1", 12, 12,
     {{"piece.CNT", "be73f10f6647b7e85009d049a250ff8f7a0cf6153419bf9470059d28c3b8f1fe"},
      {"piece.INA", "f3458002ed0e5dfe14cf2fce36e59a8486a5f756427224834aff95b3cc206e1c"},
      {"piece.JQD", "90461d3482a944ee75d14307bf989febf39808ee65ce0c9548dd4b23b362a6cf"},
      {"piece.OPT", "5837aa4a0173b5c83b095a1118f7d4d7662e3057c527e62c984a05d9bfcdca83"},
      {"piece.PAT", "9275c41dca7a607cae063f57cd75a5b5d9c7f9144a056ed9726ddd190baa80ea"},
      {"piece.PRM", "f81c1e9b54903eacbb440522ad074b9f6c6eb15c5c5cefce62c1b45831fc422f"},
      {"piece.PXP", "5837aa4a0173b5c83b095a1118f7d4d7662e3057c527e62c984a05d9bfcdca83"},
      {"piece.SET", "987a5ae751f0799763ff6d19ba87f4069254aa660ad6e84ec328df2f2d251877"},
      {"piece.UWD", "183facbc37f3a18e7fbdd26d4963c44885692139b16d1da7a41da17e5770f9e1"},
      {"piece.YSY", "0cf1f3f2754911d994037bfcf4c7182de0335682a0255e609e433ba13defb2b4"},
      {"piece.bmp", "90461d3482a944ee75d14307bf989febf39808ee65ce0c9548dd4b23b362a6cf"},
      {"piece.dst", "f25be87b98f1704a0a4fed499332d06d43d1c991ee53f72834da97a66c8ac9ae"},
      {"piece.sch", "3f75047452400437f9f5fd9952bb7a66855781df93aef278db912c0126f64e91"}}},
    {"jacquard_lock_c0", 28, 22,
     {{"piece.bmp", "da7bc08c607ba4ed6eb2bac659ab9038750e16237595f13f26f6b02fee81c72d"},
      {"piece.con", "482cf1b0fffaaf8b310afa650351ca426cea25b68de7d51352eead6d89402faa"},
      {"piece.dat", "2cef8e2b03f8a6738067984ac536ef285296da54105936f580322f99e55fd20d"},
      {"piece.dst", "5abc5cab64e4c51cb2b51cb934a909088af7be0fd08543f74321344003bca019"},
      {"piece.flw", "8491280ebb1c9c8d7431f3f3f25160b7d2bca701c6ac2b9bf3f514a73f0eee2b"},
      {"piece.lst", "6a1fda3088ff0934507533e4a3cd24d753717de29b45c515321d92d08fb55231"},
      {"piece.sch", "2041104678ae55e2a29aebfffc8679653824ee983bc0580402232c1e6199595c"},
      {"piece.spr", "e3300c9c9eefc34e91598635a6cd98d4a52784c58dc1f84ff587a6d29fd7beb1"},
      {"piece.tlz", "da7bc08c607ba4ed6eb2bac659ab9038750e16237595f13f26f6b02fee81c72d"},
      {"piece.unn", "183facbc37f3a18e7fbdd26d4963c44885692139b16d1da7a41da17e5770f9e1"},
      {"piece.yms", "7464759065f1a44c67c30e7c074e9e86111d7a9ce5b4f89eda87fc48310efecb"}}},
    {"intarsia_lock_c3", 20, 28,
     {{"piece.CNT", "c2f0375e66f0885d8557e1a17e46f2a4f5c12071bddc9dd06003ebb52f217f78"},
      {"piece.INA", "7f368f6cfb90f1c8fe259a31b879e3a9bb8f13b837b2df7232603ad0a8aa25f6"},
      {"piece.JQD", "0c7dfbeace8b604888ac8377fc81b023353200848111915236e94d52ba0e6abe"},
      {"piece.OPT", "79347d75b01dddb86fb9ad7367ee011c7f7aa83f298292b8f053637fafee15c3"},
      {"piece.PAT", "2cde9a49b1137f98ecf9e7fe0b22b74f481196b4bdcd41a72def86424658f112"},
      {"piece.PRM", "076a27c79e5ace2a3d47f9dd2e83e4ff6ea8872b3c2218f66c92b89b55f36560"},
      {"piece.PXP", "79347d75b01dddb86fb9ad7367ee011c7f7aa83f298292b8f053637fafee15c3"},
      {"piece.SET", "fc002248168fc12b35f93e4aa7865cce8a2dc34bf45f70c5e4ba168f378f4fed"},
      {"piece.UWD", "183facbc37f3a18e7fbdd26d4963c44885692139b16d1da7a41da17e5770f9e1"},
      {"piece.YSY", "0cf1f3f2754911d994037bfcf4c7182de0335682a0255e609e433ba13defb2b4"},
      {"piece.bmp", "0c7dfbeace8b604888ac8377fc81b023353200848111915236e94d52ba0e6abe"},
      {"piece.dst", "d0d8a5551af8fb210cd0af3528e789ec46833437a83e6ff5fd958846c8a9cff7"},
      {"piece.sch", "80512c0acc5f9cfc57e7fefa17dedfac89e76ee0f7a1dd63280912be1bab0dad"}}},
    {"vneck_lock_c5", 24, 34,
     {{"piece.bmp", "2867bf9de3a3a67ffb9a45b617328147438a72d31613df83356067673f9ebf7d"},
      {"piece.con", "bcd47c8b791b33239dc9613b3c64b28c1767c22d2f6afe55a454ee36b50a4df8"},
      {"piece.dat", "c911e8c50672bc6af0be0fe49a076a520f6890d4efc32ef529156fc003ecff80"},
      {"piece.dst", "2aed974299e8e0f26a574a0457f0a87a735269c959cfc92e31f91ebfadc98677"},
      {"piece.flw", "181b3bc37fbd7508f0f1638e502a0279c24f1050f30d1cdc0c420ca8d29ed256"},
      {"piece.lst", "a252dccaf9efe6d6ea40b01b641645a116785c7da5fdf992e485a19635f19b11"},
      {"piece.sch", "8c15ef3b66a06b4a5640bf6f3444e2473e79f39116405fa224a9b2a0a12bfecd"},
      {"piece.spr", "4aa4debb99ac28eb4610e4be94aa6712c858014fd44cc26580d180bd3d9ed6ef"},
      {"piece.tlz", "2867bf9de3a3a67ffb9a45b617328147438a72d31613df83356067673f9ebf7d"},
      {"piece.unn", "183facbc37f3a18e7fbdd26d4963c44885692139b16d1da7a41da17e5770f9e1"},
      {"piece.yms", "e80232b4d18d0bb7e794be263ba937626f383f9917d4b8a737ba893a8f752293"}}},
    {"wide_vneck_lock_c0", 10, 10,
     {{"piece.bmp", "134fa1064a87bee955eea50de141b1d7a12610551dad2a1078ac8fe794b5367d"},
      {"piece.con", "8d05f8530ef97f6060232f542856f4afe90e3b37e3f26277ccb385e2b2ab2bfe"},
      {"piece.dat", "093a5a900ef16880457d2caca2ec6ff5d72f769e632e35ac6660187d747a5bdd"},
      {"piece.dst", "84755120ea1c2300c85bb75c774bb17f2d25909cfb172861a621a0fd00412019"},
      {"piece.flw", "d498de331a660a103242cdc86970d4b1ae102c51e5618aaf9e274e54b171f3e8"},
      {"piece.lst", "7d52b74d7d508eeef084b9397d4c65d0252dd2feca097adeb60ce34869dc9c04"},
      {"piece.sch", "e60fc1f24614289e8fe354743c0960cd496b924c2ed7428bc44b349152265f5f"},
      {"piece.spr", "8cf95df8124d6daf635811a283155cc323499a409dd9a1fcf10d2c2488e7eabd"},
      {"piece.tlz", "134fa1064a87bee955eea50de141b1d7a12610551dad2a1078ac8fe794b5367d"},
      {"piece.unn", "183facbc37f3a18e7fbdd26d4963c44885692139b16d1da7a41da17e5770f9e1"},
      {"piece.yms", "e80232b4d18d0bb7e794be263ba937626f383f9917d4b8a737ba893a8f752293"}}},
    {"union_lock_c5", 18, 18,
     {{"piece.bmp", "faff36cdb4be769a613e58db2c3d0182f81d2cb0af055b06656ac6d03391545e"},
      {"piece.con", "5db226501cf96fd318e4e043d1b60a13c8a3755ec0f47989bbad30acb9e20694"},
      {"piece.dat", "64c31852975b939ee28fed9d0fb1a884d945c7fdc36d535bd12e9b69b9000a74"},
      {"piece.dst", "d61e72a500afc4a96585c259b1c3849ddfe8522de29fb2d3996783afa08169a4"},
      {"piece.flw", "9656c134f42bc7182a556e6b6602e4ca21a5ecc125948baab38977edeeb1b9c1"},
      {"piece.lst", "822d5150f4474f564ed4a9f01125392781291dcedce3147c7746cc7270ba3430"},
      {"piece.sch", "58aa20515e23aaef9c7fc60ad880d0dd16172a7085e3aefbbb84fed8d204a21b"},
      {"piece.spr", "8b2a83dd838ec1c934edd4d0b12c812e9641ee281c5685f600342168472b2c41"},
      {"piece.tlz", "41fb7cb5355eedd78904141ba9598cd511eaaed70d323413034ec5888924f76f"},
      {"piece.unn", "bc57f1f08937039fd9f94a4edad0b2ff9746aaec81a2a782953bd22d13c58dcf"},
      {"piece.yms", "e80232b4d18d0bb7e794be263ba937626f383f9917d4b8a737ba893a8f752293"}}},
    {"knot_lock_c2", 12, 12,
     {{"piece.CNT", "8c796ebf25af69c1af2f87945f9eac92f2cadd4bfbfedb9c7310f585d3b9b8e7"},
      {"piece.INA", "d25a6d5e311a4359b5a916f90e0b46e4a05e5827c1ebc49f4154f76a3a90ab81"},
      {"piece.JQD", "da7bc08c607ba4ed6eb2bac659ab9038750e16237595f13f26f6b02fee81c72d"},
      {"piece.OPT", "5e80da515b7f5d1cdae433be64738bbdea0001cf4f651689ebd90d3be9c99816"},
      {"piece.PAT", "c00bf5c6b641dcd761bd32f1cdda5a52b11b9276b9bd3841e7d6544996a81aa7"},
      {"piece.PRM", "076a27c79e5ace2a3d47f9dd2e83e4ff6ea8872b3c2218f66c92b89b55f36560"},
      {"piece.PXP", "5e80da515b7f5d1cdae433be64738bbdea0001cf4f651689ebd90d3be9c99816"},
      {"piece.SET", "987a5ae751f0799763ff6d19ba87f4069254aa660ad6e84ec328df2f2d251877"},
      {"piece.UWD", "183facbc37f3a18e7fbdd26d4963c44885692139b16d1da7a41da17e5770f9e1"},
      {"piece.YSY", "1ee73e1b0dbc622936712895c50a2281bd4eebb99cfbf3e602ee30646edd9d22"},
      {"piece.bmp", "da7bc08c607ba4ed6eb2bac659ab9038750e16237595f13f26f6b02fee81c72d"},
      {"piece.dst", "a3a351c8a8a7f9cc2baa777df1a64a9bc28cfea051c98bbc2c3b8ee9e038c144"},
      {"piece.sch", "48b0fd12cfbddad633f992a7cdc48840e7e3ba910c32e318469749ad0b35139a"}}},
    {"plain_k2_c1", 50, 50,
     {{"piece.CNT", "83fa15ce262545d8a46e7cad4d36f987b5bd32fc3fa60161ce16b21c26cfafac"},
      {"piece.INA", "a406a938b5d2b0f136a1cd97c85002c2dcda01168d0669a24a357a6b171d6df2"},
      {"piece.JQD", "7f6294cdeb8322fcf92809736848bfa1ceab86f6a01d7f83e1c374b6375937a6"},
      {"piece.OPT", "6fc8f392455ead6c5736375218b9dfbfc78c07ff594fd8e4f27ee8823f025301"},
      {"piece.PAT", "6b5784e9d3d3fbd9b5336ef9e99649b136f88bfe08bde6e01404448689de6ea7"},
      {"piece.PRM", "076a27c79e5ace2a3d47f9dd2e83e4ff6ea8872b3c2218f66c92b89b55f36560"},
      {"piece.PXP", "6fc8f392455ead6c5736375218b9dfbfc78c07ff594fd8e4f27ee8823f025301"},
      {"piece.SET", "54a39106bd38be8f4a9a97a0ee3663a44be0dc6129c41c6af0fbd68540c3b532"},
      {"piece.UWD", "183facbc37f3a18e7fbdd26d4963c44885692139b16d1da7a41da17e5770f9e1"},
      {"piece.YSY", "0cf1f3f2754911d994037bfcf4c7182de0335682a0255e609e433ba13defb2b4"},
      {"piece.bmp", "7f6294cdeb8322fcf92809736848bfa1ceab86f6a01d7f83e1c374b6375937a6"},
      {"piece.dst", "aa20843ce74a9fc1f9b919634b1724d7468a16b4b5ab20c5cffad205820e54e6"},
      {"piece.sch", "087b3652da57f1105f09d06d3ab1293f003e2c3d5b8e2203dae35c5c72499cf7"}}},
    {"rib_k2_c0", 90, 52,
     {{"piece.bmp", "4cc0cdfaa1a80dd74814e5a71f7ede6d81195d23a8f1b47370f96e4a29d90082"},
      {"piece.con", "fee708d946fd0823457013f934923e2450595459d1c05bf0b1aba27fa1b63858"},
      {"piece.dat", "332e8e8dc32b7cfd714ad3e49201e2c6efc81b065cbc825f2d4d055028dc4ee3"},
      {"piece.dst", "d41082004b2a7a401e839de78d9924331080bfec0280a5af58e17300f5cbeb53"},
      {"piece.flw", "a406a938b5d2b0f136a1cd97c85002c2dcda01168d0669a24a357a6b171d6df2"},
      {"piece.lst", "8c07447c66ae37f4bdc436421e37a825a5b53c95fe4be0d81bcf0e3d408194e6"},
      {"piece.sch", "5e5556773d913ed9354fc44a893d1b2a98c732b77b237a192cc23e41c5eae1ff"},
      {"piece.spr", "a33f7383a6e009898e0b5ac3207ecad9cb6f09b841d1bd017799defa51314c5a"},
      {"piece.tlz", "7f6294cdeb8322fcf92809736848bfa1ceab86f6a01d7f83e1c374b6375937a6"},
      {"piece.unn", "183facbc37f3a18e7fbdd26d4963c44885692139b16d1da7a41da17e5770f9e1"},
      {"piece.yms", "e80232b4d18d0bb7e794be263ba937626f383f9917d4b8a737ba893a8f752293"}}},
    {"rib_k2_c5", 89, 52,
     {{"piece.bmp", "15502b5123a47dc79063e35e517dd963418551c2b28d611267da1efeeabf1bff"},
      {"piece.con", "c9fff964e4510a2d8336042d1793800bc466854e7f7eadd235f580953e236358"},
      {"piece.dat", "d6eb66b0ca332a5fde12d033974bf8d2e81ac81463bc248416d8419cd6e5dede"},
      {"piece.dst", "9bfa55b47ff702168c7eb55eab6d3934003c1fc53a628c88f29b625dbb4e4141"},
      {"piece.flw", "a406a938b5d2b0f136a1cd97c85002c2dcda01168d0669a24a357a6b171d6df2"},
      {"piece.lst", "8c07447c66ae37f4bdc436421e37a825a5b53c95fe4be0d81bcf0e3d408194e6"},
      {"piece.sch", "923b52b15e79de150cafa8f6b514806511dd2b302c3af861dfcc30e3235ec7ce"},
      {"piece.spr", "a33f7383a6e009898e0b5ac3207ecad9cb6f09b841d1bd017799defa51314c5a"},
      {"piece.tlz", "7f6294cdeb8322fcf92809736848bfa1ceab86f6a01d7f83e1c374b6375937a6"},
      {"piece.unn", "183facbc37f3a18e7fbdd26d4963c44885692139b16d1da7a41da17e5770f9e1"},
      {"piece.yms", "e80232b4d18d0bb7e794be263ba937626f383f9917d4b8a737ba893a8f752293"}}},
    {"rib_k3_c2", 89, 50,
     {{"piece.CNT", "81cf3cd7f4e05aefe9d7f5400c661ed2961328dabd8ad1906caa26e7af2ece44"},
      {"piece.INA", "a406a938b5d2b0f136a1cd97c85002c2dcda01168d0669a24a357a6b171d6df2"},
      {"piece.JQD", "7f6294cdeb8322fcf92809736848bfa1ceab86f6a01d7f83e1c374b6375937a6"},
      {"piece.OPT", "8c07447c66ae37f4bdc436421e37a825a5b53c95fe4be0d81bcf0e3d408194e6"},
      {"piece.PAT", "087e71f13fe40b78ebec6143c6f6d367b3adc896930b340c0a89b59b88d47ed8"},
      {"piece.PRM", "076a27c79e5ace2a3d47f9dd2e83e4ff6ea8872b3c2218f66c92b89b55f36560"},
      {"piece.PXP", "8c07447c66ae37f4bdc436421e37a825a5b53c95fe4be0d81bcf0e3d408194e6"},
      {"piece.SET", "54a39106bd38be8f4a9a97a0ee3663a44be0dc6129c41c6af0fbd68540c3b532"},
      {"piece.UWD", "183facbc37f3a18e7fbdd26d4963c44885692139b16d1da7a41da17e5770f9e1"},
      {"piece.YSY", "1ee73e1b0dbc622936712895c50a2281bd4eebb99cfbf3e602ee30646edd9d22"},
      {"piece.bmp", "15502b5123a47dc79063e35e517dd963418551c2b28d611267da1efeeabf1bff"},
      {"piece.dst", "88f7424c35b09529cf2e2735d0dfa0b8ec34deaf88f4d16143be16018900aa28"},
      {"piece.sch", "cf32dc2376762328a169bc1747d7be295a41dfc2ad6b9c264492fbf0f9b4c25f"}}},
    {"rib_k3_c3", 90, 52,
     {{"piece.CNT", "e47772c06fb6dc1d193a02798d3f457d4e4b9e68c84e3a3759000c9e0e2e40d7"},
      {"piece.INA", "a406a938b5d2b0f136a1cd97c85002c2dcda01168d0669a24a357a6b171d6df2"},
      {"piece.JQD", "7f6294cdeb8322fcf92809736848bfa1ceab86f6a01d7f83e1c374b6375937a6"},
      {"piece.OPT", "8c07447c66ae37f4bdc436421e37a825a5b53c95fe4be0d81bcf0e3d408194e6"},
      {"piece.PAT", "e98bed670395d68391fb93db6fb7e4c475f4260398fe731621232d543452f7e9"},
      {"piece.PRM", "076a27c79e5ace2a3d47f9dd2e83e4ff6ea8872b3c2218f66c92b89b55f36560"},
      {"piece.PXP", "8c07447c66ae37f4bdc436421e37a825a5b53c95fe4be0d81bcf0e3d408194e6"},
      {"piece.SET", "54a39106bd38be8f4a9a97a0ee3663a44be0dc6129c41c6af0fbd68540c3b532"},
      {"piece.UWD", "183facbc37f3a18e7fbdd26d4963c44885692139b16d1da7a41da17e5770f9e1"},
      {"piece.YSY", "0cf1f3f2754911d994037bfcf4c7182de0335682a0255e609e433ba13defb2b4"},
      {"piece.bmp", "4cc0cdfaa1a80dd74814e5a71f7ede6d81195d23a8f1b47370f96e4a29d90082"},
      {"piece.dst", "7b7a50f8496c99d832ccdd34cb3307ae75996765bca9a6170d7a7bf91db779ad"},
      {"piece.sch", "118ffaf5b06fd2ed5cb11282c77dc908583a1ac033dde7daaaa610b3a8732795"}}},
    {"rib_wide_k3_c0", 372, 206,
     {{"piece.bmp", "13bcf68ae97a6ed6a77e6818457759c3a35108f3a9ec7652b4777d4e3decff1d"},
      {"piece.con", "d82a28b4c46203fc212b90447f46c67015d9234c215fce92b3d9f155d876eda9"},
      {"piece.dat", "f346dd998a1ae14053da1687825bbdcac19fb8dbc8fd4cbc7e947204d7382542"},
      {"piece.dst", "a1ae60aaf88064a852c8508bd6417eb0d2498ac6d705d6f4366473fa5dda7354"},
      {"piece.flw", "1463134168441cb4da378163a5ac73d02a0ad62efd477a5e013fb3ab076528a2"},
      {"piece.lst", "a127f7d6064d40f54bc0628d6319e2129e65ee420f4a931bb00648dd7fc5076f"},
      {"piece.sch", "e35a00398ab9d8c5c8b002780abded4dd86ad7828128b093a308613e775ede8d"},
      {"piece.spr", "903008498c1f1b3988d2f86168d4f0ad1ece252db804855d77c5dc50a401147e"},
      {"piece.tlz", "e9a930d900e8c6d422cd8bebb35e5c4ae2cd3168d6bdfc0498d0491870e4e662"},
      {"piece.unn", "183facbc37f3a18e7fbdd26d4963c44885692139b16d1da7a41da17e5770f9e1"},
      {"piece.yms", "e80232b4d18d0bb7e794be263ba937626f383f9917d4b8a737ba893a8f752293"}}},
};

// Gives the first row with this name, or null when there is none; both callers assert on the
// pointer before using it. The pointer leads into the constant table, so it stays valid for the
// whole run and is not to be freed.
const Golden* FindGolden(const std::string& name) {
    for (const Golden& g : kGolden) {
        // One side is a std::string, so this compares the text. With two plain character pointers
        // the same operator would compare addresses.
        if (name == g.name) return &g;
    }
    // The normal result for a design newly added to kCorpus whose row has not been printed yet.
    // CheckDesign turns it into a failure that tells how to print the table.
    return nullptr;
}

// Writes one design as a row of kGolden, with the table's own indentation, so the output can be
// pasted in unchanged. The names go out without any escaping, which holds as long as they contain
// no quote or backslash. The rows go to standard output, where gtest writes its own lines too;
// those have to be left out when pasting.
void PrintGolden(const char* name, const Compiled& c) {
    // Opens two braces, one for the row and one for its file list. For "plain_narrow_c0" this
    // gives the name and 8, 8 on the first line, then a new line indented by five spaces with the
    // brace of the list.
    std::printf("    {\"%s\", %d, %d,\n     {", name, c.result.datLines, c.result.conLines);
    // Keeps the order of the list, so the printed row is already sorted the way the check expects
    // it.
    for (size_t i = 0; i < c.files.size(); ++i) {
        // The separator is written before each entry except the first, so no comma is left after
        // the last one. It holds the line break and six spaces, which put each later entry under
        // the first: five spaces and the list's brace also take up six columns.
        std::printf("%s{\"%s\", \"%s\"}", i == 0 ? "" : ",\n      ", c.files[i].name.c_str(),
                    c.files[i].sha256.c_str());
    }
    // Closes the file list and the row, in that order. Together with the brace that ends the last
    // file this gives the three closing braces seen at the end of each row in the table.
    std::printf("}},\n");
}

// One design: its compile must succeed and leave machine files; then either its golden
// row is printed or it is checked against the table. A failed assertion ends only this
// design's check.
void CheckDesign(const CorpusDesign& d, bool printing) {
    // Adds the design's name to each failure reported until this function returns. All designs run
    // inside one test, so without it a message would not tell which of them failed.
    SCOPED_TRACE(d.name);
    // The compile runs in both modes, since printing needs its results just as checking does.
    const Compiled c = Compile(d.design);
    // A design the checks refuse would pin down nothing.
    ASSERT_TRUE(c.result.compiled) << ::testing::PrintToString(c.result.failures) << " "
                                   << ::testing::PrintToString(c.result.statuses);
    // These asserts stand before the printing branch on purpose: a compile that reports no lines
    // must not become a golden row. They can be fatal because this function returns void, as
    // gtest's ASSERT macros demand; giving it a return value would stop it from compiling.
    ASSERT_GT(c.result.datLines, 0);
    // Checked apart from the machine rows, because the two counts are independent and one being
    // above zero says nothing about the other.
    ASSERT_GT(c.result.conLines, 0);
    // The compile leaves its needle lines under one of two names. In the table, controller types 0
    // and 5 have piece.dat and types 1 to 4 have piece.PAT. Either is accepted here; which of them
    // belongs to this design is settled later by the golden list of names.
    ASSERT_TRUE(c.Has("piece.dat") || c.Has("piece.PAT"));
    // The same pair of choices for the control lines: piece.con stands beside piece.dat and
    // piece.CNT beside piece.PAT. This check alone would let a mixed pair through, and the
    // comparison of names then catches it.
    ASSERT_TRUE(c.Has("piece.con") || c.Has("piece.CNT"));
    // Branches off before the golden row is looked up, so a design that has no row yet can be
    // printed, which is how a new row is made. Nothing is compared in this mode: a run that passes
    // while printing says nothing about changed output.
    if (printing) {
        PrintGolden(d.name, c);
        return;
    }
    // Found by name and not by position, so the two tables need not be in the same order.
    const Golden* g = FindGolden(d.name);
    // Fatal, because the lines below read through the pointer.
    ASSERT_NE(g, nullptr) << "no golden row; print the table with ZT_CORPUS_PRINT=1";
    // From here on the checks are EXPECTs, so one run shows every difference of a design: counts,
    // names and each changed hash. That helps to tell a change in one file from a change in all of
    // them.
    EXPECT_EQ(c.result.datLines, g->datLines);
    // A change that moves only the control lines shows here while the machine rows still match.
    EXPECT_EQ(c.result.conLines, g->conLines);
    // The file names first, then each file's hash by its name.
    const auto names = [](const std::vector<FileHash>& files) {
        // Builds the list of names alone, in the order given. Comparing whole entries instead
        // would report a changed hash and a missing file in the same way.
        std::vector<std::string> out;
        for (const FileHash& f : files) out.push_back(f.name);
        return out;
    };
    // Compares length, names and order at once, so a file too many, a missing one or one with a
    // new extension fails here. Both sides are sorted alike; the order adds no false alarm as long
    // as the golden row was printed and not rearranged.
    EXPECT_EQ(names(c.files), names(g->files));
    // Pairs the files by name, not by index. If the compile leaves one extra file in the middle of
    // the list, the files after it are still held against their own hashes instead of all being
    // reported as changed.
    for (const FileHash& f : c.files) {
        for (const FileHash& want : g->files) {
            // A file present on one side only finds no partner and is passed over without a
            // message here; the comparison of names above has already reported it.
            if (want.name == f.name) {
                // Both values are text, so the word "unreadable" from HashFolder also ends up here
                // as a difference. The file's name is added because the two digests alone would
                // not tell which output changed.
                EXPECT_EQ(f.sha256, want.sha256) << f.name << " changed";
            }
        }
    }
}

// One test goes through the whole corpus, both to check it and to print it. Running it as one test
// keeps the printed rows together in the order of kCorpus.
TEST(CompileCorpus, EveryDesignLeavesItsGoldenFiles) {
    // Gives null when the variable is not set, which is the normal case and means checking.
    const char* print = std::getenv("ZT_CORPUS_PRINT");
    // The null test has to come first, since building a std::string from a null pointer is
    // undefined. Only the exact text "1" turns printing on; "0", "true" or an empty value leave
    // the check in force, so the comparison is not switched off by accident.
    const bool printing = print != nullptr && std::string(print) == "1";
    // A fatal assertion inside CheckDesign returns from that function only, so the loop goes on
    // and one refused design does not hide the state of those after it.
    for (const CorpusDesign& d : kCorpus) CheckDesign(d, printing);
}

// The needle-file conversion of the Japanese controller types is a function over bytes:
// fed the machine lines of each type-2 design of the corpus, it gives the corpus's
// ".PAT" file. The lines are the compile's own: its staged needle file, as the library
// wrote it, is read when the conversion writes the ".SET" file beside it.
TEST(CompileCorpus, TheTypeTwoConversionOfTheMachineLinesGivesTheGoldenPatFiles) {
    // Each name here must be in kCorpus and in kGolden, and its golden row must list a piece.PAT;
    // the asserts in the loop check all three. The kind has to be given by hand, as it is not
    // always the controller type: "knot_lock_c2" has controller type 2 but is converted with kind
    // 1 because of its cam lock.
    const struct {
        // Used twice, to find the design that is compiled and to find the row that holds the
        // expected hash.
        const char* name;
        uint8_t kind;  // the conversion's kind: the controller type, 1 for a locked system
    } cases[] = {{"plain_wide_c2", 2}, {"split_jacquard_c2", 2}, {"union_c2", 2}, {"knot_lock_c2", 1}};
    // The ASSERTs in this loop stand in the test body itself, so a failing one ends the whole test
    // and the cases after it are not tried. This differs from the corpus test, where each design
    // has a function call of its own.
    for (const auto& c : cases) {
        // Names the case in each failure message until the end of this turn of the loop.
        SCOPED_TRACE(c.name);
        // Both names are plain character pointers, so one side is made a std::string to compare
        // the text; comparing the pointers would only ask whether they are the same address.
        const auto* d = std::find_if(std::begin(kCorpus), std::end(kCorpus),
                                     [&](const CorpusDesign& e) { return std::string(e.name) == c.name; });
        // find_if gives the end of the table when nothing matches, and reading through that would
        // be undefined. A name mistyped in the list of cases stops here.
        ASSERT_NE(d, std::end(kCorpus));
        // The expected hash comes from the same table as in the corpus test, so a reprinted golden
        // row changes both tests together and no second copy has to be kept up to date.
        const Golden* g = FindGolden(c.name);
        ASSERT_NE(g, nullptr);
        // The capital extension matters. Rows of the other set, such as "rib_c0", have a piece.dat
        // and no piece.PAT, and a case naming one of them would stop at the assert below.
        const auto pat = std::find_if(g->files.begin(), g->files.end(),
                                      [](const FileHash& f) { return f.name == "piece.PAT"; });
        ASSERT_NE(pat, g->files.end());

        // Declared ahead of the watch, because the callback below builds the path of the staged
        // file from it; it has to outlive the compile.
        TempFolder out;
        // Stays empty until the callback has run and the read has succeeded. It is declared
        // outside the inner block because its value is needed after the watch has ended.
        std::optional<std::vector<uint8_t>> lines;
        {
            // The watch has to be a named object: a temporary would end at the semicolon, before
            // the compile starts. The inner block ends it straight after the compile, so the
            // callback, which refers to variables of this loop, can no longer be called later on.
            const SyncWatch watch([&](const std::string& path) {
                // The moment matters. The needle lines in their unconverted form exist only on the
                // way: the golden rows of these designs list a piece.PAT but no piece.dat, so
                // reading after the compile would find nothing. The search is for a part of the
                // path because the folder stands in front of the name. Should the callback match
                // more than once, the last read counts.
                if (path.find("piece.~run.SET") != std::string::npos)
                    lines = zt_test::ReadAll(out / "piece.~run.dat");
            });
            // Runs while the watch is alive, which is what fills the captured lines. It only
            // EXPECTs success, so after a failure the test still goes on to say whether the lines
            // were caught.
            EXPECT_TRUE(CompileSample(d->design, out.Path()).compiled);
        }
        // Guards the dereference below. It fails when the staged .SET name did not turn up, for
        // instance after a change to the names of the staged files, and also when the .dat file
        // could not be read at that moment.
        ASSERT_TRUE(lines.has_value());
        // Converts the captured bytes in memory and compares only the digest, so a failure shows
        // that the output differs but not where. If the corpus test still passes for the same
        // design, the difference lies in the captured input or in the kind given above, not in the
        // compile's final file.
        EXPECT_EQ(Sha256Hex(Convert2PAT(*lines, c.kind)), pat->sha256);
    }
}

// The other half of the agreement between the tables. The corpus test fails for a design without a
// row, and this one for a row without a design, which would otherwise stay in the table unnoticed.
// After a design is renamed or removed, its old row has to go as well. It compiles nothing, so it
// is quick to run by itself.
TEST(CompileCorpus, EveryGoldenRowHasItsDesign) {
    // Walks the golden rows, not the designs; going through kCorpus instead would only repeat what
    // CheckDesign already asserts.
    for (const Golden& g : kGolden) {
        // One name is turned into a std::string so that the text is compared and not the two
        // pointers. Only the presence of the name is asked for: two rows with the same name would
        // both pass here, while FindGolden would use just the first of them.
        const bool found = std::any_of(std::begin(kCorpus), std::end(kCorpus),
                                       [&](const CorpusDesign& d) { return std::string(d.name) == g.name; });
        // An EXPECT, so a single run lists all the leftover rows by name instead of stopping at
        // the first.
        EXPECT_TRUE(found) << g.name;
    }
}

}  // namespace compile_corpus_test
}  // namespace zt_test
