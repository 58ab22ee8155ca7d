#include "support/SpreadsheetTestSupport.h"

#include "support/FileTestSupport.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>

extern char** environ;

namespace sheettest {

std::string RunOpenpyxl(const std::string& dir, const std::string& script)
{
    const std::string scriptPath = dir + "/check.py";
    const std::string outPath = dir + "/check.out";
    sectest::WriteFile(scriptPath, "import openpyxl, sys\n" + script);
    std::vector<std::string> argv = {"/usr/bin/python3", scriptPath};
    std::vector<char*> args;
    for (auto& a : argv)
        args.push_back(const_cast<char*>(a.c_str()));
    args.push_back(nullptr);
    posix_spawn_file_actions_t fa;
    posix_spawn_file_actions_init(&fa);
    posix_spawn_file_actions_addopen(&fa, 1, outPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    posix_spawn_file_actions_adddup2(&fa, 1, 2);
    pid_t pid = 0;
    int rc = posix_spawn(&pid, argv[0].c_str(), &fa, nullptr, args.data(), environ);
    posix_spawn_file_actions_destroy(&fa);
    if (rc != 0)
        return "ERROR: python3 cannot be started";
    int status = 0;
    waitpid(pid, &status, 0);
    std::string out = sectest::ReadFile(outPath);
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0)
        return "ERROR: " + out;
    return out;
}

} // namespace sheettest
