// A hook table's members are set in shell/wiring/ alone: a lower layer or a window that
// set one itself would be a second owner the wiring does not know of.
#include "tests/architecture/source_lines.h"

#include <gtest/gtest.h>

#include <regex>
#include <string>
#include <vector>

TEST(HookTables, AreSetInTheWiringAlone) {
    const char* const folders[] = {"platform", "text", "core",  "stats",
                                   "link",     "data", "views", "shell"};
    // A member of a table reached through its accessor, or through the usual local names,
    // given a value: "WaitBoxHook().Show = ...", "hooks.LoadFile = ...".
    static const std::regex setter(
        R"((\w+Hook\(\)|\bhooks|\breplies|\bbox|\bmain|\bgraphs)\s*\.\s*[A-Z]\w*(\.[A-Z]\w*)?\s*=[^=])");
    std::vector<std::string> found;
    for (const char* folder : folders)
        ForEachSourceLine(
            CORVANEL_SOURCE_DIR, folder,
            [&](const std::string& relative, int number, const std::string& line) {
                if (relative.rfind("shell/wiring/", 0) != 0 && std::regex_search(line, setter))
                    found.push_back(relative + ":" + std::to_string(number) + ": " + line);
            });
    for (const std::string& where : found)
        ADD_FAILURE() << where;
}
