/*
 * Finds the files that call the profile functions by matching text line by line, so a name and its
 * parenthesis must share a line.
 */
#include "profile_calls.h"

#include <filesystem>
#include <fstream>
#include <regex>

namespace layering {

bool CallsProfileFunction(std::string_view line) {
    // The word boundary admits "zt::GetPrivateProfileInt(" but not a longer name that merely
    // contains it.
    static const std::regex kCall(
        R"(\b(GetPrivateProfileInt|GetPrivateProfileString|WritePrivateProfileString|FindProfileValue)\s*\()");
    const std::string code(line.substr(0, line.find("//")));
    return std::regex_search(code, kCall);
}

std::vector<std::string> ProfileCallers(const std::string& root,
                                        const std::vector<std::string>& files) {
    std::vector<std::string> out;
    for (const std::string& file : files) {
        std::ifstream in(std::filesystem::path(root) / file);
        std::string line;
        while (std::getline(in, line)) {
            if (!CallsProfileFunction(line)) continue;
            out.push_back(file);
            // One call is enough, so each entry of files adds at most one result.
            break;
        }
    }
    return out;
}

}  // namespace layering
