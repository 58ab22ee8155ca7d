#pragma once
// Checks that tell the user what is wrong through the program's message box.
// Interface thread only.
#include <QString>

#include <string>

// True when a file may be written (or read, without checkSpaceAndRights) at path.
bool CheckExportPath(const QString& path, void* window, bool checkSpaceAndRights);
// True for a CGI command with "/cgi-bin/" and an http or https scheme; text then
// holds the whole command in code page 936. A plain-http command is confirmed first.
bool CheckCGIUrl(std::u16string command, void* window, bool* isHttps, std::string* text);
