// A hook table's members are set in shell/wiring/ alone: a lower layer or a window that
// set one itself would be a second owner the wiring does not know of.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <regex>
#include <string>
#include <vector>

namespace fs = std::filesystem;

TEST(HookTables, AreSetInTheWiringAlone) {
    const char* const folders[] = {"platform", "text", "core",  "stats",
                                   "link",     "data", "views", "shell"};
    // A member of a table reached through its accessor, or through the usual local names,
    // given a value: "WaitBoxHook().Show = ...", "hooks.LoadFile = ...".
    static const std::regex setter(
        R"((\w+Hook\(\)|\bhooks|\breplies|\bbox|\bmain|\bgraphs)\s*\.\s*[A-Z]\w*(\.[A-Z]\w*)?\s*=[^=])");
    const fs::path root(CORVANEL_SOURCE_DIR);
    std::vector<std::string> found;
    for (const char* folder : folders) {
        for (const auto& entry : fs::recursive_directory_iterator(root / folder)) {
            const std::string ext = entry.path().extension().string();
            if (ext != ".cpp" && ext != ".h")
                continue;
            const std::string relative = fs::relative(entry.path(), root).generic_string();
            if (relative.rfind("shell/wiring/", 0) == 0)
                continue;
            std::ifstream in(entry.path());
            std::string line;
            int number = 0;
            while (std::getline(in, line)) {
                ++number;
                if (std::regex_search(line, setter))
                    found.push_back(relative + ":" + std::to_string(number) + ": " + line);
            }
        }
    }
    for (const std::string& where : found)
        ADD_FAILURE() << where;
}
