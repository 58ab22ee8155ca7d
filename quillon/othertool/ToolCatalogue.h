#pragma once
// The installed tools: the "APPConfig" element of the settings file, one child
// element per tool with the attributes Name, Version, UIHover, UINormal,
// UIDown and UIDisable, in UTF-8. Other sections of the file are kept as they are.
#include "othertool/AppInf.h"

#include <string>
#include <vector>

namespace tinyxml2 {
class XMLElement;
}

class CToolCatalogue {
public:
    // Appends the tools of every "APPConfig" element in document order. False,
    // with the list unchanged, when the file is missing or not well-formed.
    static bool Load(const std::string& path, std::vector<AppInf>* list);
    // Replaces every "APPConfig" element by one at the end of the root that
    // holds the whole list. False, with the file unchanged, when the file does
    // not parse or cannot be written. A file that holds the list so already
    // is not written again.
    static bool Save(const std::string& path, const std::vector<AppInf>& list);
    // One tool element's attributes; a missing attribute reads as empty.
    static AppInf ReadTool(const tinyxml2::XMLElement* app);
};
