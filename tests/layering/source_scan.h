#pragma once
// What a C++ source declares and defines at namespace scope, as far as the layering
// needs to know which folder's code a function belongs to: the classes it gives a body,
// the free functions it declares, and the functions it defines outside any class body.
// A light reading of the tokens, not a compiler: function bodies, class members defined
// in their class, enums and initializers are passed over as a whole.

#include <string>
#include <string_view>
#include <vector>

namespace layering {

// A function named at namespace scope.
struct ScannedFunction {
    // The namespaces around it ("(anonymous)" for an unnamed one), outermost first.
    std::vector<std::string> scope;
    // The qualifier it is written with ("CMould" in CMould::RibData, "Outer", "Inner" in
    // Outer::Inner::Run), template arguments dropped.
    std::vector<std::string> qualifier;
    // Its name: "RibData", "~CMould", "operator==", "operator bool".
    std::string name;
    // Written with a leading "::".
    bool global = false;
    // The number of parameters; a declaration and a definition of the same overload
    // agree on it.
    int arity = 0;
    int line = 0;
};

struct SourceFacts {
    // Classes, structs and unions given a body, by qualified name without template
    // arguments ("korvane::CMould", "a::Outer::Inner").
    std::vector<std::string> classes;
    // Free functions declared without a body (unqualified, not static, not in an unnamed
    // namespace).
    std::vector<ScannedFunction> declarations;
    // Functions defined at namespace scope with a body or "= default", members written
    // out of their class included; not the static ones nor those of an unnamed namespace
    // written without a qualifier.
    std::vector<ScannedFunction> definitions;
    // The namespaces named by using-directives at namespace scope ("zt::ui").
    std::vector<std::string> usings;
};

SourceFacts ScanSource(std::string_view source);

// "a::b::X": the parts of a name joined.
std::string JoinedName(const std::vector<std::string>& parts);

// "a::b::X::f": the scope, the qualifier and the name joined.
std::string SpelledName(const ScannedFunction& f);

}  // namespace layering
