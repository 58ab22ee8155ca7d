// The CGI interface configuration files: "Config/gui_config.xml" and the two
// JSON command lists, read from the working folder as the program does. The
// first byte picks the file, the rest is its text.
#include "security/CgiRowLoader.h"

#include "FuzzTempFile.h"

#include <sys/stat.h>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static const bool inFolder = [] {
        const std::string dir = FuzzTempPath("-cgi");
        ::mkdir(dir.c_str(), 0700);
        ::mkdir((dir + "/Config").c_str(), 0700);
        return ::chdir(dir.c_str()) == 0;
    }();
    if (!inFolder || size == 0)
        return 0;
    static const char* const files[] = {"Config/gui_config.xml", "Config/Interface.json", "Config/json_gui_1.json"};
    const int pick = data[0] % 3;
    if (!WriteFuzzFile(files[pick], data + 1, size - 1))
        return 0;
    std::vector<CGI_GUI_SETTING> rows;
    if (pick == 0)
        LoadGuiConfigXml(rows);
    else
        LoadGuiSettingsJson(rows, pick - 1);
    return 0;
}
