// Loaders of the CGI configuration page's command rows.
#pragma once

#include <string>
#include <vector>

#include "security/CgiGuiSetting.h"

// Rows of "Config/gui_config.xml" (SETTING children with Name and URL); the number added.
int LoadGuiConfigXml(std::vector<CGI_GUI_SETTING>& rows);
// Rows of "Config/Interface.json" (language 0) or "Config/json_gui_1.json"; the row count.
int LoadGuiSettingsJson(std::vector<CGI_GUI_SETTING>& rows, int language = 0);

// Number of "###" in a command; a match moves the scan on by four characters.
int CountParamPlaces(const std::string& url);
