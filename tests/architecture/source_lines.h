#pragma once

#include <filesystem>
#include <fstream>
#include <string>

// Calls visit(path relative to root, line number from 1, line) for every line of the .cpp
// and .h files below root/folder; a folder that is not there has none.
template <class Visit>
void ForEachSourceLine(const std::filesystem::path& root, const std::string& folder,
                       Visit&& visit) {
    namespace fs = std::filesystem;
    const fs::path dir = root / folder;
    if (!fs::exists(dir))
        return;
    for (const auto& entry : fs::recursive_directory_iterator(dir)) {
        const auto ext = entry.path().extension();
        if (!entry.is_regular_file() || (ext != ".cpp" && ext != ".h"))
            continue;
        const std::string relative = fs::relative(entry.path(), root).generic_string();
        std::ifstream in(entry.path());
        std::string line;
        int number = 0;
        while (std::getline(in, line))
            visit(relative, ++number, line);
    }
}
