// Each layer's library links exactly what its sources include: every library of the
// program and every Qt module beyond Widgets it links is included by one of its files at
// least, and every layer it includes is linked, so the link lines say what a layer stands
// on.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <regex>
#include <set>
#include <sstream>
#include <string>

namespace fs = std::filesystem;

namespace {
const char* const Layers[] = {"platform", "text", "core",  "stats",
                              "link",     "data", "views", "shell"};

std::string readAll(const fs::path& file) {
    std::ifstream in(file);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// The names after LINKS in the layer's corvanel_library call.
std::set<std::string> linkedBy(const std::string& layer) {
    const std::string text = readAll(fs::path(CORVANEL_SOURCE_DIR) / layer / "CMakeLists.txt");
    static const std::regex call(R"(corvanel_library\(\s*corvanel_\w+[^)]*?LINKS([^)]*)\))");
    std::smatch match;
    std::set<std::string> names;
    if (!std::regex_search(text, match, call))
        return names;
    std::istringstream words(match[1].str());
    std::string word;
    while (words >> word)
        names.insert(word);
    return names;
}

// What the layer's sources include: the program's layers by their folder ("text"), and Qt
// headers by name ("QSvgRenderer").
struct Included {
    std::set<std::string> layers;
    std::set<std::string> qtHeaders;
};

Included includedBy(const std::string& layer) {
    static const std::regex quoted(R"(^\s*#\s*include\s*"([a-z_]+)/)");
    static const std::regex angled(R"(^\s*#\s*include\s*<(Q\w+)>)");
    Included found;
    for (const auto& entry :
         fs::recursive_directory_iterator(fs::path(CORVANEL_SOURCE_DIR) / layer)) {
        const std::string ext = entry.path().extension().string();
        if (ext != ".cpp" && ext != ".h")
            continue;
        std::ifstream in(entry.path());
        std::string line;
        std::smatch match;
        while (std::getline(in, line)) {
            if (std::regex_search(line, match, quoted))
                found.layers.insert(match[1]);
            else if (std::regex_search(line, match, angled))
                found.qtHeaders.insert(match[1]);
        }
    }
    return found;
}

// The Qt modules whose use shows in their headers' names.
const std::map<std::string, std::regex>& qtModules() {
    static const std::map<std::string, std::regex> modules = {
        {"Qt6::SerialPort", std::regex("QSerialPort.*")},
        {"Qt6::PrintSupport", std::regex("QPrint.*|QPageSetupDialog|QAbstractPrintDialog")},
        {"Qt6::Svg", std::regex("QSvg(Renderer|Generator)")},
        {"Qt6::SvgWidgets", std::regex("QSvgWidget|QGraphicsSvgItem")},
    };
    return modules;
}
} // namespace

TEST(LibraryLinks, EachLayerLinksWhatItIncludesAndNothingElse) {
    for (const char* layer : Layers) {
        SCOPED_TRACE(layer);
        const std::set<std::string> links = linkedBy(layer);
        ASSERT_FALSE(links.empty()) << "no LINKS found in " << layer << "/CMakeLists.txt";
        const Included included = includedBy(layer);
        for (const std::string& name : links) {
            if (name.rfind("corvanel_", 0) == 0) {
                EXPECT_TRUE(included.layers.count(name.substr(9)))
                    << layer << " links " << name << " but includes nothing of it";
            } else if (name == "dockable") {
                EXPECT_TRUE(included.layers.count("docking"))
                    << layer << " links dockable but includes nothing of it";
            } else if (const auto module = qtModules().find(name); module != qtModules().end()) {
                bool used = false;
                for (const std::string& header : included.qtHeaders)
                    used = used || std::regex_match(header, module->second);
                EXPECT_TRUE(used) << layer << " links " << name << " but includes none of it";
            }
        }
        for (const std::string& other : included.layers) {
            if (other == layer || other == "tests")
                continue;
            const std::string library = other == "docking" ? "dockable" : "corvanel_" + other;
            EXPECT_TRUE(links.count(library))
                << layer << " includes " << other << "/ but does not link " << library;
        }
    }
}
