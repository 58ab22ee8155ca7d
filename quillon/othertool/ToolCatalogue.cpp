#include "othertool/ToolCatalogue.h"
#include "safefile/SFBoundedRead.h"

#include "safefile/SFSafeFile.h"
#include "base/SFTraceLog.h"

#include <QByteArray>
#include <QString>

#include <tinyxml2.h>

#include <cstdio>
#include <cstring>
#include <iterator>

namespace {

std::u16string Attribute(const tinyxml2::XMLElement* element, const char* name)
{
    const char* value = element->Attribute(name);
    return value ? QString::fromUtf8(value).toStdU16String() : std::u16string();
}

void SetAttribute(tinyxml2::XMLElement* element, const char* name, const std::u16string& value)
{
    element->SetAttribute(name, QString::fromStdU16String(value).toUtf8().constData());
}

const char* const kToolAttributes[] = {"Name", "Version", "UIHover", "UINormal", "UIDown", "UIDisable"};

// Whether the root's one "APPConfig" element, its last element, holds list as
// Save writes it: one "APP" element per tool with exactly its six attributes.
bool HoldsAsSaved(const tinyxml2::XMLElement* root, const std::vector<AppInf>& list)
{
    const tinyxml2::XMLElement* section = root->FirstChildElement("APPConfig");
    if (!section || section != root->LastChildElement() || section->FirstAttribute())
        return false;
    size_t i = 0;
    for (const tinyxml2::XMLElement* app = section->FirstChildElement(); app; app = app->NextSiblingElement(), ++i) {
        if (i >= list.size() || std::strcmp(app->Name(), "APP") != 0 || !(CToolCatalogue::ReadTool(app) == list[i]))
            return false;
        size_t attributes = 0;
        for (const tinyxml2::XMLAttribute* a = app->FirstAttribute(); a; a = a->Next())
            ++attributes;
        for (const char* name : kToolAttributes)
            if (!app->Attribute(name))
                return false;
        if (attributes != std::size(kToolAttributes))
            return false;
    }
    return i == list.size();
}

} // namespace

AppInf CToolCatalogue::ReadTool(const tinyxml2::XMLElement* app)
{
    AppInf record;
    record.name = Attribute(app, "Name");
    record.version = Attribute(app, "Version");
    record.hoverImage = Attribute(app, "UIHover");
    record.normalImage = Attribute(app, "UINormal");
    record.pressedImage = Attribute(app, "UIDown");
    record.disabledImage = Attribute(app, "UIDisable");
    return record;
}

bool CToolCatalogue::Load(const std::string& path, std::vector<AppInf>* list)
{
    tinyxml2::XMLDocument doc;
    if (SF_SOFT_BASE::RegularFileFault(path) != SF_SOFT_BASE::ReadFault::None ||
        doc.LoadFile(path.c_str()) != tinyxml2::XML_SUCCESS || !doc.RootElement())
        return false;
    std::vector<AppInf> read;
    for (const tinyxml2::XMLElement* section = doc.RootElement()->FirstChildElement("APPConfig"); section;
         section = section->NextSiblingElement("APPConfig")) {
        for (const tinyxml2::XMLElement* app = section->FirstChildElement(); app; app = app->NextSiblingElement()) {
            read.push_back(ReadTool(app));
        }
    }
    if (list)
        list->insert(list->end(), read.begin(), read.end());
    return true;
}

bool CToolCatalogue::Save(const std::string& path, const std::vector<AppInf>& list)
{
    tinyxml2::XMLDocument doc;
    if (SF_SOFT_BASE::RegularFileFault(path) != SF_SOFT_BASE::ReadFault::None ||
        doc.LoadFile(path.c_str()) != tinyxml2::XML_SUCCESS || !doc.RootElement()) {
        SF_TRACE_LOG(2, "Tool list not saved: %s does not parse", path.c_str());
        return false;
    }
    tinyxml2::XMLElement* root = doc.RootElement();
    // Saved already (the program's end saves the list whether or not it
    // changed): a replace, synced to the disk, would write the same settings.
    if (HoldsAsSaved(root, list))
        return true;
    while (tinyxml2::XMLElement* old = root->FirstChildElement("APPConfig"))
        root->DeleteChild(old);
    tinyxml2::XMLElement* section = doc.NewElement("APPConfig");
    root->InsertEndChild(section);
    for (const AppInf& record : list) {
        tinyxml2::XMLElement* app = doc.NewElement("APP");
        SetAttribute(app, "Name", record.name);
        SetAttribute(app, "Version", record.version);
        SetAttribute(app, "UIHover", record.hoverImage);
        SetAttribute(app, "UINormal", record.normalImage);
        SetAttribute(app, "UIDown", record.pressedImage);
        SetAttribute(app, "UIDisable", record.disabledImage);
        section->InsertEndChild(app);
    }
    tinyxml2::XMLPrinter printer;
    doc.Print(&printer);
    const std::string text(printer.CStr(), printer.CStrSize() > 0 ? printer.CStrSize() - 1 : 0);
    // The parser lets some malformed files through (a stray end tag after the
    // root) that it writes back in a form it then refuses: keep the old file.
    tinyxml2::XMLDocument check;
    if (check.Parse(text.data(), text.size()) != tinyxml2::XML_SUCCESS) {
        SF_TRACE_LOG(2, "Tool list not saved: %s would not read back", path.c_str());
        return false;
    }
    // Written beside the file, synced and renamed over it: a failed write
    // leaves the old file whole.
    if (!SF_SOFT_BASE::ReplaceFileContents(path, text)) {
        SF_TRACE_LOG(2, "Tool list not saved: cannot replace %s", path.c_str());
        return false;
    }
    return true;
}
