// A function belongs to the folder whose source defines it: a class's member or a free
// function declared in one folder's header and defined in another folder is a call from
// the first folder into the second that no include line shows, and it keeps to the same
// table of allowed edges.

#include "hidden_calls.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "source_scan.h"
#include "tests/support/build_paths.h"

namespace hidden_calls_test {

using layering::AllowedEdge;
using layering::SourceTexts;
using Names = std::vector<std::string>;

// Writes each function as name/parameter count and keeps the scan's order, so a failed comparison
// prints readable names.
Names Spelled(const std::vector<layering::ScannedFunction>& functions) {
    Names out;
    for (const layering::ScannedFunction& f : functions)
        out.push_back(layering::SpelledName(f) + "/" + std::to_string(f.arity));
    return out;
}

// Each case compares the complete ordered list, so a definition missed, invented or given a wrong
// parameter count fails alike. Some sources put a plain definition behind the difficult text:
// X::After/0 and X::Real/0 are found only if the scan comes out of initialiser braces, quotes and
// macro lines at the right nesting depth.
TEST(HiddenCalls, TheScanFindsDefinitionsAtNamespaceScope) {
    struct Case {
        const char* what;
        const char* source;
        Names definitions;
    };
    // The sources need the src delimiter because one of them contains a bracket followed by a
    // quote, which would end a plain raw string. Template arguments are left out of the expected
    // names, so Box<T>::Put and Box<int>::Put are both Box::Put/1. Commas inside angle brackets do
    // not count: K's std::map<int, int> m is one parameter. A function set to = default is a
    // definition, one set to = delete is not.
    const Case cases[] = {
        {"nested namespaces",
         R"src(
namespace a { namespace b {
void X::F() {}
}}
namespace a::b { int X::G(int p, int q) const { return p + q; } }
void a::b::X::H() {}
namespace a { void b::X::K(std::map<int, int> m) {} }
void ::Global(int) {}
)src",
         {"a::b::X::F/0", "a::b::X::G/2", "a::b::X::H/0", "a::b::X::K/1", "Global/1"}},
        {"templates",
         R"src(
template <typename T> void Box<T>::Put(T value) { items_.push_back(value); }
template <> void Box<int>::Put(int value) {}
template <typename T, typename U = std::vector<T>>
std::map<int, std::vector<T>> Box<T>::Table(const std::map<int, int>& m, U u) const { return {}; }
template <typename T> auto Box<T>::Size() const -> decltype(items_.size()) { return items_.size(); }
template <typename T> template <typename F> void Box<T>::Each(F f) { for (T& t : items_) f(t); }
)src",
         {"Box::Put/1", "Box::Put/1", "Box::Table/2", "Box::Size/0", "Box::Each/1"}},
        {"operators",
         R"src(
bool X::operator==(const X& o) const { return a_ == o.a_; }
X& X::operator=(const X&) = default;
bool X::operator<(const X& o) const { return a_ < o.a_; }
int X::operator()(int k) const { return k; }
X::operator bool() const { return a_ != 0; }
std::ostream& operator<<(std::ostream& out, const X& x) { return out << x.a_; }
int& X::operator[](size_t i) { return v_[i]; }
)src",
         {"X::operator==/1", "X::operator=/1", "X::operator</1", "X::operator()/1",
          "X::operator bool/0", "operator<</2", "X::operator[]/1"}},
        {"constructors and destructors",
         R"src(
X::X(int a) : a_(a), b_{a, 2}, c_(), d_{} {}
X::X() : X(0) { Start(); }
X::~X() { Release(); }
X::X(X&&) noexcept = default;
Y::Y(std::function<void(int)> f) : Base<int>{1}, f_(std::move(f)) { f_(1); }
void X::After() {}
)src",
         {"X::X/1", "X::X/0", "X::~X/0", "X::X/1", "Y::Y/1", "X::After/0"}},
        {"comments, strings and preprocessor lines",
         R"src(
// void X::Commented() {}
/* void X::Block() {
} */
const char* kText = "void X::Quoted() { \" {";
const char* kRaw = R"x(void X::Raw() { ")" )x";
const wchar_t* kWide = L"void X::Wide() {";
const char kBrace = '{';
const char kQuote = '\'';
const int kMillion = 1'000000; int X::SameLine() { return kMillion; }
#define DEFINE_IT void X::Macro() { \
    }
void X::Real() {}
)src",
         {"X::SameLine/0", "X::Real/0"}},
        {"nested classes written out of their class",
         R"src(
void Outer::Inner::Run() {}
Outer::Inner::Inner() = default;
Outer::Inner::~Inner() = default;
)src",
         {"Outer::Inner::Run/0", "Outer::Inner::Inner/0", "Outer::Inner::~Inner/0"}},
        {"what is no definition at namespace scope",
         R"src(
namespace k {
class Local { void Inline() { Helper(); } struct Deeper { int Count() const { return 0; } }; };
namespace { void Hidden() {} }
static void AlsoHidden() {}
const auto kLambda = [](int v) { return X::Twice(v); };
const std::vector<int> kTable = {1, 2};
Point kOrigin{0, 0};
int Declared(int);
enum class Kind { kA, kB };
void Public(int a, int b) { struct Inside { void M() {} }; if (a) { X::Call(); } }
void X::Deleted() = delete;
}
)src",
         {"k::Public/2"}},
        {"event tables ahead of a definition",
         R"src(
wxBEGIN_EVENT_TABLE(CView, wxWindow)
    EVT_SIZE(CView::OnSize)
wxEND_EVENT_TABLE()

void CView::OnSize(wxSizeEvent& event) { event.Skip(); }
)src",
         {"CView::OnSize/1"}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Spelled(layering::ScanSource(c.source).definitions), c.definitions) << c.what;
}

// Index looks definitions up among these classes and declarations, so the source mixes real ones
// with near misses that must stay out.
TEST(HiddenCalls, TheScanFindsClassesAndFreeFunctionDeclarations) {
    const layering::SourceFacts facts = layering::ScanSource(R"src(
#pragma once
namespace korvane {
class CKorvaneDoc;
struct Spec { int rows = 0; };
class CMould final : public Base<CMould> {
public:
    struct Row { int at; };
    int Rib() const;
    friend bool operator==(const CMould&, const CMould&);
private:
    class Cache { public: template <typename T> struct Slot {}; };
};
ModuleFile MakeRib(const Spec& spec, const Settings& settings);
[[nodiscard]] int Width(const Spec& spec);
template <typename T> T Clamp(T v, T lo, T hi);
static inline int Twice(int v) { return 2 * v; }
using Rows = std::vector<int>;
namespace { int Hidden(); }
}
)src");
    // CKorvaneDoc is only announced here and must not be listed. Index files a path under every
    // class the scan returns; if forward declarations counted, a header in korvane/starts that
    // merely announces CMould would make that folder a declaring one, and members defined there
    // would no longer be reported. Nested classes carry the names around them, because definitions
    // outside the class are spelled that way.
    EXPECT_EQ(facts.classes, (Names{"korvane::Spec", "korvane::CMould", "korvane::CMould::Row",
                                    "korvane::CMould::Cache", "korvane::CMould::Cache::Slot"}));
    // Rib and the friend operator belong to their class, Twice and Hidden to their file, so none
    // of them is listed. An attribute or a template head changes neither name nor count: Clamp has
    // 3 parameters.
    EXPECT_EQ(Spelled(facts.declarations),
              (Names{"korvane::MakeRib/2", "korvane::Width/1", "korvane::Clamp/3"}));
    // Twice has a body, but being static it counts as no definition either.
    EXPECT_TRUE(facts.definitions.empty());
}

// The form's header, and its members as a source defines them.
constexpr const char* kMouldHeader = R"(#pragma once
namespace korvane {
class CMould {
public:
    ModuleFile MakeRib() const;
    void Show();
};
}  // namespace korvane
)";
constexpr const char* kMouldSource = R"(#include "korvane/shaping/mould.h"
namespace korvane {
void CMould::Show() {}
ModuleFile CMould::MakeRib() const { return {}; }
}  // namespace korvane
)";
constexpr const char* kRibHeader = R"(#pragma once
namespace korvane {
ModuleFile MakeRib(const PieceSpec& spec, const ShapingSettings& settings);
}
)";
constexpr const char* kRibSource = R"(#include "korvane/shaping/rib.h"
namespace korvane {
namespace { int Rows(const PieceSpec& spec) { return spec.rows; } }
ModuleFile MakeRib(const PieceSpec& spec, const ShapingSettings& settings) { return {}; }
// An overload no header declares is the defining file's own.
ModuleFile MakeRib(int rows) { return {}; }
}
)";

// Only the second row permits an edge that the cases produce. The other two are such edges turned
// round: the cases give korvane/shaping -> korvane/starts and ztd/ui -> ztd/core, and both must
// still be refused, since a row holds in one direction only.
const std::vector<AllowedEdge> kSmallTable = {
    {"korvane/starts", "korvane/shaping", "test"},
    {"korvane/document", "korvane/edit", "test"},
    {"ztd/core", "ztd/ui", "test"},
};

TEST(HiddenCalls, AFunctionOfOneFolderDefinedInAnotherIsAnEdgeOfTheTable) {
    struct Case {
        const char* what;
        SourceTexts sources;
        Names forbidden;
    };
    // Expected messages stand in path order of the defining files, not in the order listed:
    // dezad/core/extra.cpp comes before ztd/core/extra.cpp. There CMainFrame has two declaring
    // headers and reach picks one; ztd/core/extra.cpp gets to ztd/ui/main_frame.h through
    // frame_parts.h. In the last case the search starts in namespace stovik and finds the class in
    // the file's own folder, so korvane's CMould plays no part although its header is included. A
    // subfolder is a folder of its own: korvane/view/core -> korvane/view is an edge.
    const Case cases[] = {
        {"a member of the form defined among the rib writers",
         {{"korvane/shaping/mould.h", kMouldHeader},
          {"korvane/starts/rib_data.cpp",
           "#include \"korvane/shaping/mould.h\"\nnamespace korvane {\n\n"
           "ModuleFile CMould::MakeRib() const { return {}; }\n}\n"}},
         {"korvane/starts/rib_data.cpp:4: CMould::MakeRib of korvane/shaping/mould.h: "
          "korvane/shaping -> korvane/starts"}},
        {"the member moved beside its class",
         {{"korvane/shaping/mould.h", kMouldHeader}, {"korvane/shaping/mould.cpp", kMouldSource}},
         {}},
        {"a free function declared in its own folder",
         {{"korvane/shaping/rib.h", kRibHeader}, {"korvane/shaping/rib.cpp", kRibSource}},
         {}},
        {"a free function declared in another folder",
         {{"korvane/shaping/rib.h", kRibHeader}, {"korvane/starts/rib.cpp", kRibSource}},
         {"korvane/starts/rib.cpp:4: MakeRib of korvane/shaping/rib.h: "
          "korvane/shaping -> korvane/starts"}},
        {"an edge the table allows",
         {{"korvane/document/doc.h", "namespace korvane { class CKorvaneDoc { void Fill(); }; }"},
          {"korvane/edit/fill.cpp",
           "#include \"korvane/document/doc.h\"\nvoid korvane::CKorvaneDoc::Fill() {}\n"}},
         {}},
        {"a window's model defined by the window",
         {{"korvane/view/core/select_box.h",
           "namespace korvane { struct SelectBox { void Clear(); }; }"},
          {"korvane/view/korvane_view.cpp",
           "#include \"korvane/view/core/select_box.h\"\nnamespace korvane {\n"
           "void SelectBox::Clear() {}\n}\n"}},
         {"korvane/view/korvane_view.cpp:3: SelectBox::Clear of korvane/view/core/select_box.h: "
          "korvane/view/core -> korvane/view"}},
        // Two programs' main frames share a name: each defines its own, and a definition
        // refers to the class its includes reach.
        {"a class name declared in two folders",
         {{"ztd/ui/main_frame.h", "class CMainFrame { void OnSize(); void Extra(); };"},
          {"stovik/ui/main_frame.h", "class CMainFrame { void OnSize(); void Extra(); };"},
          {"ztd/ui/main_frame.cpp",
           "#include \"ztd/ui/main_frame.h\"\nvoid CMainFrame::OnSize() {}"},
          {"stovik/ui/main_frame.cpp",
           "#include \"stovik/ui/main_frame.h\"\nvoid CMainFrame::OnSize() {}"},
          {"ztd/ui/frame_parts.h", "#include \"ztd/ui/main_frame.h\"\n"},
          {"ztd/core/extra.cpp", "#include \"ztd/ui/frame_parts.h\"\nvoid CMainFrame::Extra() {}"},
          {"dezad/core/extra.cpp",
           "#include \"stovik/ui/main_frame.h\"\nvoid CMainFrame::Extra() {}"}},
         {"dezad/core/extra.cpp:2: CMainFrame::Extra of stovik/ui/main_frame.h: "
          "stovik/ui -> dezad/core",
          "ztd/core/extra.cpp:2: CMainFrame::Extra of ztd/ui/main_frame.h: ztd/ui -> ztd/core"}},
        {"a class of the same name in another namespace",
         {{"korvane/shaping/mould.h", kMouldHeader},
          {"stovik/core/mould.h",
           "namespace stovik { class CMould { ModuleFile MakeRib() const; }; }"},
          {"stovik/core/mould.cpp",
           "#include \"stovik/core/mould.h\"\n#include \"korvane/shaping/mould.h\"\n"
           "namespace stovik {\nModuleFile CMould::MakeRib() const { return {}; }\n}\n"}},
         {}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(layering::ForbiddenHiddenEdges(layering::HiddenEdges(c.sources), kSmallTable),
                  c.forbidden)
            << c.what;
    }
}

// HiddenEdges takes no table, so an edge that kSmallTable permits must still be in its result;
// only ForbiddenHiddenEdges filters.
TEST(HiddenCalls, AnAllowedEdgeIsStillFound) {
    const std::vector<layering::HiddenEdge> edges = layering::HiddenEdges(
        {{"korvane/document/doc.h", "namespace korvane { class CKorvaneDoc { void Fill(); }; }"},
         {"korvane/edit/fill.cpp",
          "#include \"korvane/document/doc.h\"\nnamespace korvane {\nvoid CKorvaneDoc::Fill() "
          "{}\n}"}});
    // Any other count has to stop the test, since the lines below read edges[0].
    ASSERT_EQ(edges.size(), 1u);
    EXPECT_EQ(edges[0].function, "CKorvaneDoc::Fill");
    EXPECT_EQ(edges[0].header, "korvane/document/doc.h");
    EXPECT_EQ(edges[0].from, "korvane/document");
    EXPECT_EQ(edges[0].to, "korvane/edit");
    EXPECT_EQ(edges[0].line, 3);
}

TEST(HiddenCalls, TheSourceTreeKeepsToTheTable) {
    const SourceTexts sources = layering::ReadSources(
        zt_test::SourceRoot(),
        {"platform", "libs", "ulmo", "korvane", "stovik", "dezad", "ztd", "update"});
    // An empty or partial read would give few edges or none and pass for the wrong reason, so more
    // than 1000 files must be there before anything is judged.
    ASSERT_GT(sources.size(), 1000u)
        << "the source tree was not found under " << zt_test::SourceRoot();
    // The shaping form and the writers of its pieces do not call each other both ways.
    EXPECT_FALSE(
        layering::EdgeAllowed("korvane/shaping", "korvane/starts", layering::AllowedEdges()));
    // Each refused edge becomes a failure of its own and the loop goes on, so one run lists them
    // all.
    for (const std::string& bad :
         layering::ForbiddenHiddenEdges(layering::HiddenEdges(sources), layering::AllowedEdges()))
        ADD_FAILURE() << "a function defined outside its header's folder: " << bad;
}

}  // namespace hidden_calls_test
