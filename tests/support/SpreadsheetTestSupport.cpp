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

std::string SharedTextWorkbookScript(const std::string& path, size_t textBytes, int cells)
{
    const std::string rel = "http://schemas.openxmlformats.org/officeDocument/2006/relationships/";
    return "import zipfile\n"
           "z = zipfile.ZipFile('" + path + "', 'w', zipfile.ZIP_DEFLATED)\n"
           "z.writestr('[Content_Types].xml', '<Types xmlns=\"http://schemas.openxmlformats.org/package/2006/"
           "content-types\"><Default Extension=\"xml\" ContentType=\"application/xml\"/></Types>')\n"
           "z.writestr('xl/workbook.xml', '<workbook xmlns:r=\"" + rel.substr(0, rel.size() - 1) +
           "\"><sheets><sheet name=\"Sheet1\" sheetId=\"1\" r:id=\"rId1\"/></sheets></workbook>')\n"
           "z.writestr('xl/_rels/workbook.xml.rels', '<Relationships>"
           "<Relationship Id=\"rId1\" Type=\"" + rel + "worksheet\" Target=\"worksheets/sheet1.xml\"/>"
           "<Relationship Id=\"rId2\" Type=\"" + rel + "sharedStrings\" Target=\"sharedStrings.xml\"/>"
           "</Relationships>')\n"
           "z.writestr('xl/sharedStrings.xml', '<sst><si><t>' + 'x' * " + std::to_string(textBytes) +
           " + '</t></si></sst>')\n"
           "z.writestr('xl/worksheets/sheet1.xml', '<worksheet><sheetData><row r=\"1\">' + "
           "'<c t=\"s\"><v>0</v></c>' * " + std::to_string(cells) + " + '</row></sheetData></worksheet>')\n"
           "z.close()\n";
}

} // namespace sheettest
