#include "helper/LangTextTable.h"
#include "safefile/SFBoundedRead.h"

#include "base/SFStreamConvert.h"

#include <tinyxml2.h>

#include <cstdio>

using SF_SOFT_BASE::CSFStreamConvert;

bool CLangTextTable::Load(const std::string& path, std::string* error)
{
    tinyxml2::XMLDocument doc;
    // A pipe or a device there would hold the program before its first window.
    if (SF_SOFT_BASE::RegularFileFault(path) != SF_SOFT_BASE::ReadFault::None ||
        doc.LoadFile(path.c_str()) != tinyxml2::XML_SUCCESS) {
        if (error) {
            char text[1024];
            std::snprintf(text, sizeof(text), "LoadLangConfig Fail path %s errorRow %d, errorDesc %s",
                          path.c_str(), doc.ErrorLineNum(), doc.ErrorStr());
            *error = text;
        }
        return false;
    }
    const tinyxml2::XMLElement* root = doc.RootElement();
    if (!root)
        return true;
    for (const tinyxml2::XMLElement* e = root->FirstChildElement(); e; e = e->NextSiblingElement()) {
        const char* name = e->Attribute("name");
        const char* value = e->Attribute("value");
        if (!name || !value)
            continue;
        m_texts[SF_SOFT_BASE::Utf8ToWide(name)] = SF_SOFT_BASE::Utf8ToWide(value);
    }
    return true;
}

const std::u16string* CLangTextTable::Find(std::u16string_view key) const
{
    auto it = m_texts.find(key);
    return it == m_texts.end() ? nullptr : &it->second;
}
