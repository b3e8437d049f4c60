// Every quoted include of the program's sources must stay in its own layer or go down to
// one that tests/architecture/allowed_includes.txt lists for it.
#include "tests/architecture/source_lines.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

namespace fs = std::filesystem;

namespace {
// The order is from lowest to highest, and TheTableNamesOnlyDownwardPairs ranks the layers by it.
// docking ranks last, but only shell may list it.
const std::vector<std::string> Layers = {"platform", "text",  "core",  "stats",  "link",
                                         "data",     "views", "shell", "docking"};

using Pair = std::pair<std::string, std::string>;

// A missing or unreadable table reads as an empty set, which the first test stops on. On every
// other line the first two words make the pair and any words after them are ignored. A line of one
// word adds nothing.
std::set<Pair> allowedPairs() {
    std::set<Pair> pairs;
    std::ifstream in(fs::path(CORVANEL_SOURCE_DIR) / "tests/architecture/allowed_includes.txt");
    std::string line;
    while (std::getline(in, line)) {
        if (line.empty() || line[0] == '#')
            continue;
        std::istringstream words(line);
        std::string from, to;
        if (words >> from >> to)
            pairs.insert({from, to});
    }
    return pairs;
}

bool isLayer(const std::string& name) {
    for (const auto& layer : Layers)
        if (layer == name)
            return true;
    return false;
}

// Every include that leaves its layer without an allowed pair, as "file:line: from -> to".
std::vector<std::string> forbiddenIncludes(const fs::path& root, const std::set<Pair>& allowed) {
    // Only the first folder of a quoted path made of lowercase letters and underscores is
    // captured: "shell/panes/frm_info.h" gives shell. Angled includes and paths without a slash
    // never match.
    static const std::regex include(R"(^\s*#\s*include\s*"([a-z_]+)/)");
    std::vector<std::string> bad;
    for (const auto& layer : Layers)
        ForEachSourceLine(root, layer,
                          [&](const std::string& relative, int number, const std::string& line) {
                              std::smatch match;
                              // Includes of folders outside Layers, such as tests, are not
                              // checked.
                              if (!std::regex_search(line, match, include) || !isLayer(match[1]))
                                  return;
                              const std::string target = match[1];
                              // An include inside its own layer always passes, with or without a
                              // pair.
                              if (target != layer && !allowed.count({layer, target}))
                                  bad.push_back(relative + ":" + std::to_string(number) + ": " +
                                                layer + " -> " + target);
                          });
    return bad;
}
} // namespace

TEST(IncludeLayers, NoIncludeGoesUpOrAcrossTheLayers) {
    const auto allowed = allowedPairs();
    ASSERT_FALSE(allowed.empty()) << "the table of allowed pairs was not read";
    const auto bad = forbiddenIncludes(CORVANEL_SOURCE_DIR, allowed);
    std::string list;
    for (const auto& b : bad)
        list += "  " + b + "\n";
    EXPECT_TRUE(bad.empty()) << "includes against the layers:\n" << list;
}

// What the program includes of the docking library: the headers its package installs.
static std::vector<std::string> dockingIncludesBeyondThePackage(const fs::path& root) {
    // The whole quoted path is captured here, so it can be compared with the installed headers one
    // by one.
    static const std::regex include(R"re(^\s*#\s*include\s*"(docking/[^"]+)")re");
    static const std::set<std::string> installed = {"docking/dockable.h", "docking/dock_state.h",
                                                    "docking/dockable_export.h"};
    std::vector<std::string> bad;
    for (const auto& layer : Layers) {
        // The library's own sources may include its internals.
        if (layer == "docking")
            continue;
        ForEachSourceLine(
            root, layer, [&](const std::string& relative, int number, const std::string& line) {
                std::smatch match;
                if (std::regex_search(line, match, include) && !installed.count(match[1]))
                    bad.push_back(relative + ":" + std::to_string(number) + ": " + match[1].str());
            });
    }
    return bad;
}

TEST(IncludeLayers, TheProgramUsesOnlyTheDockingPackagesHeaders) {
    std::string list;
    for (const auto& b : dockingIncludesBeyondThePackage(CORVANEL_SOURCE_DIR))
        list += "  " + b + "\n";
    EXPECT_TRUE(list.empty()) << "includes of the docking library's internals:\n" << list;
}

TEST(IncludeLayers, TheTableNamesOnlyDownwardPairs) {
    // A pair that points up would quietly allow a cycle: the table itself keeps the order.
    auto rank = [](const std::string& name) {
        for (size_t i = 0; i < Layers.size(); ++i)
            if (Layers[i] == name)
                return static_cast<int>(i);
        return -1;
    };
    for (const auto& [from, to] : allowedPairs()) {
        ASSERT_GE(rank(from), 0) << from;
        ASSERT_GE(rank(to), 0) << to;
        // Being ranked last, docking would fail the downward check, so its pairs are held to a
        // rule of their own: shell alone may name it.
        if (to != "docking")
            EXPECT_LT(rank(to), rank(from)) << from << " " << to;
        else
            EXPECT_EQ(from, "shell");
    }
}

TEST(IncludeLayers, AnUpwardIncludeIsCaught) {
    // A scratch tree with one include from the link up into the shell's panes.
    const fs::path root = fs::temp_directory_path() / "corvanel_layers_probe";
    // The old tree is removed first, so files left by an earlier run that stopped midway add no
    // lines. Only link exists below root, and the other layers are skipped as absent.
    fs::remove_all(root);
    fs::create_directories(root / "link");
    std::ofstream(root / "link/bad.cpp")
        << "#include \"link/ok.h\"\n#include \"shell/panes/frm_info.h\"\n";
    const auto bad = forbiddenIncludes(root, allowedPairs());
    fs::remove_all(root);
    ASSERT_EQ(bad.size(), 1u);
    EXPECT_EQ(bad[0], "link/bad.cpp:2: link -> shell");
}
