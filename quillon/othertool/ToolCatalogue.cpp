#include "othertool/ToolCatalogue.h"

#include "base/SFTraceLog.h"

#include <QByteArray>
#include <QFile>
#include <QString>

#include <tinyxml2.h>

#include <cstdio>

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
    if (doc.LoadFile(path.c_str()) != tinyxml2::XML_SUCCESS || !doc.RootElement())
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
    if (doc.LoadFile(path.c_str()) != tinyxml2::XML_SUCCESS || !doc.RootElement()) {
        SF_TRACE_LOG(2, "Tool list not saved: %s does not parse", path.c_str());
        return false;
    }
    tinyxml2::XMLElement* root = doc.RootElement();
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
    // Written beside the file and then renamed over it, so a failed write
    // leaves the old file whole.
    const std::string tmp = path + ".tmp";
    if (doc.SaveFile(tmp.c_str()) != tinyxml2::XML_SUCCESS) {
        QFile::remove(QString::fromStdString(tmp));
        SF_TRACE_LOG(2, "Tool list not saved: cannot write %s", tmp.c_str());
        return false;
    }
    // The parser lets some malformed files through (a stray end tag after the
    // root) that it writes back in a form it then refuses: keep the old file.
    tinyxml2::XMLDocument check;
    if (check.LoadFile(tmp.c_str()) != tinyxml2::XML_SUCCESS) {
        QFile::remove(QString::fromStdString(tmp));
        SF_TRACE_LOG(2, "Tool list not saved: %s would not read back", path.c_str());
        return false;
    }
    if (::rename(tmp.c_str(), path.c_str()) != 0) {
        QFile::remove(QString::fromStdString(tmp));
        SF_TRACE_LOG(2, "Tool list not saved: cannot replace %s", path.c_str());
        return false;
    }
    return true;
}
