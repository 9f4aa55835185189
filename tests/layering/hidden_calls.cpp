/*
 * Finds functions whose declaring header lies in one folder and whose definition lies in another,
 * by scanning source text and comparing names. Index first scans all sources and files their
 * classes, header declarations and includes; Edges then looks up the declaring files of each
 * definition and drops the headers its file cannot reach. Loading has to be complete before the
 * first lookup, since a definition's path may sort ahead of its header's. ForbiddenHiddenEdges
 * turns the edges the table refuses into messages.
 */
#include "hidden_calls.h"

#include <algorithm>
#include <set>

#include "source_scan.h"

namespace layering {
namespace {

using Parts = std::vector<std::string>;

// The parameter count is part of the key, so korvane::MakeRib/2 and korvane::MakeRib/1 stay apart;
// overloads that differ only in their types share a key.
std::string FunctionKey(const Parts& parts, int arity) {
    return JoinedName(parts) + "/" + std::to_string(arity);
}

Parts Concat(Parts a, const Parts& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

// Empty parts are dropped, so "::a::b" and "a::b" both give a, b.
Parts SplitName(const std::string& name) {
    Parts out;
    size_t start = 0;
    for (size_t at; (at = name.find("::", start)) != std::string::npos; start = at + 2)
        if (at > start) out.push_back(name.substr(start, at - start));
    if (start < name.size()) out.push_back(name.substr(start));
    return out;
}

// The sources' classes and header-declared free functions, and the declaring files each
// definition may refer to.
class Index {
public:
    explicit Index(const SourceTexts& sources) {
        for (const auto& [path, text] : sources) {
            SourceFacts& facts = facts_[path] = ScanSource(text);
            includes_[path] = IncludesIn(text);
            for (const std::string& c : facts.classes) classes_[c].push_back(path);
            // Classes are filed from every source, free functions from headers alone, so a
            // prototype inside a .cpp does not make that file a declaring one.
            if (!path.ends_with(".h")) continue;
            for (const ScannedFunction& f : facts.declarations)
                functions_[FunctionKey(Concat(f.scope, {f.name}), f.arity)].push_back(path);
        }
    }

    std::vector<HiddenEdge> Edges() {
        std::vector<HiddenEdge> out;
        for (const auto& [path, facts] : facts_) {
            const std::string folder = FolderOfFile(path);
            for (const ScannedFunction& f : facts.definitions) {
                const std::vector<std::string> declared = DeclaringFiles(f, facts.usings);
                const auto ownFolder = [&](const std::string& h) {
                    return FolderOfFile(h) == folder;
                };
                // One declaration in the file's own folder settles it, even if another folder
                // declares the same name.
                if (declared.empty() || std::any_of(declared.begin(), declared.end(), ownFolder))
                    continue;
                const std::set<std::string>& seen = Reachable(path);
                std::set<std::string> folders;
                for (const std::string& header : declared) {
                    // The reach test comes first, so a header out of sight does not use up its
                    // folder. A definition then gives at most one edge per folder, however many
                    // headers there declare it.
                    if (!seen.contains(header) || !folders.insert(FolderOfFile(header)).second)
                        continue;
                    out.push_back({path, f.line, JoinedName(Concat(f.qualifier, {f.name})), header,
                                   FolderOfFile(header), folder});
                }
            }
        }
        return out;
    }

private:
    // The files declaring the class a qualified definition is a member of, or else the
    // free function it defines, looked up from the namespaces around it outwards.
    std::vector<std::string> DeclaringFiles(const ScannedFunction& f, const Parts& usings) const {
        std::vector<Parts> roots;
        // Without a leading ::, a definition inside a::b is tried under a::b, then a, then no
        // namespace.
        for (size_t k = f.global ? 0 : f.scope.size() + 1; k-- > 0;)
            roots.emplace_back(f.scope.begin(), f.scope.begin() + static_cast<long>(k));
        // The count r is taken before the loop because roots grows in it. A using of k adds
        // a::b::k, a::k and k behind the plain roots.
        for (size_t r = roots.size(), i = 0; i < r; ++i)
            for (const std::string& u : usings) roots.push_back(Concat(roots[i], SplitName(u)));
        if (!f.qualifier.empty()) {
            for (const Parts& root : roots)
                if (auto it = classes_.find(JoinedName(Concat(root, f.qualifier)));
                    it != classes_.end())
                    return it->second;
        }
        const Parts name = Concat(f.qualifier, {f.name});
        for (const Parts& root : roots) {
            if (auto it = functions_.find(FunctionKey(Concat(root, name), f.arity));
                it != functions_.end())
                return it->second;
            if (f.qualifier.empty()) break;  // an unqualified definition names its own namespace
        }
        return {};
    }

    // The file and the sources it includes, directly or through others.
    const std::set<std::string>& Reachable(const std::string& file) {
        // The set is kept per file; std::map does not move its entries, so a returned reference
        // survives later calls.
        auto [it, fresh] = reachable_.try_emplace(file);
        if (!fresh) return it->second;
        std::vector<std::string> todo = {file};
        while (!todo.empty()) {
            const std::string next = todo.back();
            todo.pop_back();
            // A file already in the set is not expanded again, which ends include cycles.
            if (!it->second.insert(next).second) continue;
            if (auto inc = includes_.find(next); inc != includes_.end())
                for (const std::string& i : inc->second)
                    if (includes_.contains(i)) todo.push_back(i);
        }
        return it->second;
    }

    // Sorted by path, so the edges come out in path order of the defining files.
    std::map<std::string, SourceFacts> facts_;
    std::map<std::string, std::vector<std::string>> includes_;
    std::map<std::string, std::vector<std::string>> classes_;
    std::map<std::string, std::vector<std::string>> functions_;
    std::map<std::string, std::set<std::string>> reachable_;
};

}  // namespace

std::vector<HiddenEdge> HiddenEdges(const SourceTexts& sources) { return Index(sources).Edges(); }

std::vector<std::string> ForbiddenHiddenEdges(const std::vector<HiddenEdge>& edges,
                                              const std::vector<AllowedEdge>& table) {
    std::vector<std::string> out;
    for (const HiddenEdge& e : edges) {
        if (EdgeAllowed(e.from, e.to, table)) continue;
        out.push_back(e.file + ":" + std::to_string(e.line) + ": " + e.function + " of " +
                      e.header + ": " + e.from + " -> " + e.to);
    }
    return out;
}

}  // namespace layering
