// Every test file is built into a test program: a test folder without its CMakeLists.txt
// builds nothing, and its tests would go unrun while every run looks green.
#include <filesystem>
#include <fstream>
#include <set>
#include <string>

#include <gtest/gtest.h>

namespace fs = std::filesystem;

TEST(TestFiles, EveryTestFileIsBuiltIntoATestProgram) {
    std::set<fs::path> built;
    std::ifstream list(CORVANEL_BUILT_TEST_FILES);
    for (std::string line; std::getline(list, line);)
        if (!line.empty())
            built.insert(fs::path(line).lexically_normal());
    ASSERT_FALSE(built.empty()) << "no list of built test files at " << CORVANEL_BUILT_TEST_FILES;
    const fs::path tests = fs::path(CORVANEL_SOURCE_DIR) / "tests";
    for (const fs::directory_entry& entry : fs::recursive_directory_iterator(tests)) {
        const std::string name = entry.path().filename().string();
        if (!entry.is_regular_file() || !name.ends_with("_test.cpp"))
            continue;
        EXPECT_TRUE(built.count(entry.path().lexically_normal()))
            << fs::relative(entry.path(), CORVANEL_SOURCE_DIR).string()
            << " is built by no test program: its folder needs a CMakeLists.txt";
    }
}
