// The main of every test program: the tests run in a temporary folder of
// their own, so that what they write by relative path (the trace log under
// sdk_log/ included) never lands in the working folder, and the user's
// folders (configuration, data, cache) lie in it as well. The folder goes when
// the program ends; QUILLON_KEEP_TEST_FOLDER=1 keeps it for a look.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <unistd.h>

int main(int argc, char** argv)
{
    ::testing::InitGoogleTest(&argc, argv);
    const char* tmp = std::getenv("TMPDIR");
    std::string pattern = std::string(tmp && *tmp ? tmp : "/tmp") + "/quillon-test-XXXXXX";
    if (!mkdtemp(pattern.data()) || chdir(pattern.c_str()) != 0) {
        std::perror("test folder");
        return 2;
    }
    // What the program writes to the user's folders lands in the test's folder too.
    for (const char* name : {"XDG_CONFIG_HOME", "XDG_DATA_HOME", "XDG_CACHE_HOME"}) {
        std::string folder = pattern + "/" + name;
        setenv(name, folder.c_str(), 1);
    }
    const int result = RUN_ALL_TESTS();
    const char* keep = std::getenv("QUILLON_KEEP_TEST_FOLDER");
    if (!(keep && *keep == '1') && chdir("/") == 0) {
        std::error_code ignored;
        std::filesystem::remove_all(pattern, ignored);
    }
    return result;
}
