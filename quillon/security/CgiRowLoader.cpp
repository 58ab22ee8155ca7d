/*
 * Fills the command rows of the CGI page from an XML or a JSON file, found relative to the working
 * directory. Both loaders empty rows first and limit the file size before parsing. Entries that
 * lack a required field are skipped without being counted, while leftOut counts those past the row
 * limit or with a URL that does not fit. A file that cannot be read or parsed leaves rows empty.
 * Only the JSON loader fills the hint and parameter fields; they stay zero in rows from XML.
 */
#include "security/CgiRowLoader.h"
#include "base/SFFixedText.h"
#include "base/SFJsonText.h"
#include "base/SFJsonValue.h"

#include "safefile/SFBoundedRead.h"

#include <cstdio>
#include <cstring>
#include <memory>

#include <json/json.h>
#include <tinyxml2.h>

namespace {
// The interface files list some hundred commands: a file larger than this,
// or of more tags, is none of them and is not read.
const size_t kJsonMax = 1048575;
const size_t kMaxGuiConfigTags = 20000;
}  // namespace

int CountParamPlaces(const std::string& url)
{
    int count = 0;
    size_t i = 0;
    while (i < url.size()) {
        // In "a=###&b=###" the match at 2 moves the scan to 6 and the next match is at 8, so the
        // count is 2.
        if (url.compare(i, 3, "###") == 0) {
            ++count;
            i += 4;
        } else {
            ++i;
        }
    }
    return count;
}

const char* GuiSettingsJsonFile(int language)
{
    // All languages other than 0 share the second file.
    return language == 0 ? "Config/Interface.json" : "Config/json_gui_1.json";
}

int LoadGuiConfigXml(std::vector<CGI_GUI_SETTING>& rows, int* leftOut)
{
    rows.clear();
    if (leftOut) *leftOut = 0;
    std::string text;
    // Tags are counted on the raw text, before the parser builds a tree from it.
    if (SF_SOFT_BASE::ReadBoundedFile("Config/gui_config.xml", kJsonMax, text) != SF_SOFT_BASE::ReadFault::None ||
        !SF_SOFT_BASE::TagsWithin(text, kMaxGuiConfigTags))
        return 0;
    tinyxml2::XMLDocument doc;
    if (doc.Parse(text.data(), text.size()) != tinyxml2::XML_SUCCESS) return 0;
    // The root element, wherever a declaration or comment puts it.
    const tinyxml2::XMLElement* root = doc.RootElement();
    // Only the first SETTING element is read; its children are taken whatever their tag names are.
    const tinyxml2::XMLElement* setting = root ? root->FirstChildElement("SETTING") : nullptr;
    if (!setting) return 0;
    int added = 0;
    for (const tinyxml2::XMLElement* e = setting->FirstChildElement(); e; e = e->NextSiblingElement()) {
        const char* name = e->Attribute("Name");
        const char* url = e->Attribute("URL");
        if (!name || !url) continue;
        // The comparison leaves room for the terminator: 4095 characters fit, 4096 do not.
        if (rows.size() >= kMaxGuiRows || std::strlen(url) >= sizeof(CGI_GUI_SETTING::szUrl)) {
            if (leftOut) ++*leftOut;
            continue;
        }
        // A row takes about 12 KB, so it is built on the heap, and the empty parentheses zero the
        // fields that are not set here.
        std::unique_ptr<CGI_GUI_SETTING> row(new CGI_GUI_SETTING());
        CopyFixedUtf8(row->szName, name);
        CopyFixedUtf8(row->szUrl, url);
        rows.push_back(*row);
        ++added;
    }
    return added;
}

int LoadGuiSettingsJson(std::vector<CGI_GUI_SETTING>& rows, int language, int* leftOut)
{
    rows.clear();
    if (leftOut) *leftOut = 0;
    std::string text;
    if (SF_SOFT_BASE::ReadBoundedFile(GuiSettingsJsonFile(language), kJsonMax, text) != SF_SOFT_BASE::ReadFault::None ||
        text.empty())
        return 0;
    Json::Value root;
    if (SF_SOFT_BASE::ParseJsonText(text, root) != SF_SOFT_BASE::JsonFault::None || !root.isObject())
        return static_cast<int>(rows.size());
    const Json::Value& list = root["gui_settings"];
    if (!list.isArray()) return static_cast<int>(rows.size());
    for (const auto& item : list) {
        using SF_SOFT_BASE::JsonMember;
        // The hint must be present as a string, though it may be empty.
        if (!JsonMember(item, "name").isString() || !JsonMember(item, "url").isString() ||
            !JsonMember(item, "tips").isString())
            continue;
        const std::string url = SF_SOFT_BASE::JsonString(JsonMember(item, "url"));
        // A long hint is only help text: it is kept cut to its field (the
        // page shows it in the local code page). A long URL would send
        // another command, so its entry is left out.
        const std::string tips =
            CutLocal(SF_SOFT_BASE::JsonString(JsonMember(item, "tips")), sizeof(CGI_GUI_SETTING::szTips) - 1);
        if (rows.size() >= kMaxGuiRows || url.size() >= sizeof(CGI_GUI_SETTING::szUrl)) {
            if (leftOut) ++*leftOut;
            continue;
        }
        std::unique_ptr<CGI_GUI_SETTING> row(new CGI_GUI_SETTING());
        CopyFixedUtf8(row->szName, SF_SOFT_BASE::JsonString(JsonMember(item, "name")).c_str());
        CopyFixedUtf8(row->szUrl, url.c_str());
        CopyFixedLocal(row->szTips, tips.c_str());
        row->nParamNum = CountParamPlaces(url);
        // Counted in the cut hint, which is the text the row keeps. With two places in the URL,
        // "id;name;" matches; no place and no semicolon match as well.
        int semicolons = 0;
        for (char c : tips)
            if (c == ';') ++semicolons;
        row->bParamMatch = semicolons == row->nParamNum;
        rows.push_back(*row);
    }
    return static_cast<int>(rows.size());
}
