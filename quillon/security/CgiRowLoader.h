// Loaders of the CGI configuration page's command rows.
#pragma once

#include <string>
#include <vector>

#include "security/CgiGuiSetting.h"

// The most command rows a file gives; each is 12 KB in memory.
constexpr size_t kMaxGuiRows = 512;

// Rows of "Config/gui_config.xml" (SETTING children with Name and URL); the number added.
// leftOut (when given): the entries not taken, past kMaxGuiRows or with a
// command longer than its field (a cut command would be another command).
int LoadGuiConfigXml(std::vector<CGI_GUI_SETTING>& rows, int* leftOut = nullptr);
// Rows of "Config/Interface.json" (language 0) or "Config/json_gui_1.json"; the row count.
// leftOut as above; a hint longer than its field leaves its entry out too.
int LoadGuiSettingsJson(std::vector<CGI_GUI_SETTING>& rows, int language = 0, int* leftOut = nullptr);
// The file LoadGuiSettingsJson reads for a language.
const char* GuiSettingsJsonFile(int language);

// Number of "###" in a command; a match moves the scan on by four characters.
int CountParamPlaces(const std::string& url);
