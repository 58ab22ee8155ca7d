#include "security/RstInfoXml.h"

#include <cstdio>
#include <ctime>

#include "safefile/SFSafeFile.h"
#include "base/SFStreamConvert.h"

using tinyxml2::XMLElement;

namespace {
const char* TextOf(const XMLElement* e)
{
    const char* t = e ? e->GetText() : nullptr;
    return t ? t : "";
}

XMLElement* AddText(tinyxml2::XMLDocument& doc, XMLElement* parent, const char* name, const char* text)
{
    XMLElement* e = doc.NewElement(name);
    e->SetText(text ? text : "");
    parent->InsertEndChild(e);
    return e;
}
}  // namespace

CRstInfoXml::CRstInfoXml(const std::string& path)
{
    if (path.empty()) return;
    std::string text;
    m_fault = SF_SOFT_BASE::ReadBoundedFile(path, kMaxRstInfoBytes, text);
    if (m_fault == SF_SOFT_BASE::ReadFault::None && !SF_SOFT_BASE::TagsWithin(text, kMaxRstInfoTags))
        m_fault = SF_SOFT_BASE::ReadFault::TooLarge;
    if (m_fault == SF_SOFT_BASE::ReadFault::None && Parse(text.data(), text.size()) == tinyxml2::XML_SUCCESS)
        m_path = path;
    else
        Clear();
}

CRstInfoXml::~CRstInfoXml() = default;

int CRstInfoXml::Write(const RSTINFO_RECORD& record, const std::string& path)
{
    return SF_SOFT_BASE::ReplaceFileContents(path, ToText(record)) ? 0 : -1;
}

std::string CRstInfoXml::ToText(const RSTINFO_RECORD& record)
{
    std::time_t now = std::time(nullptr);
    std::tm tm {};
    localtime_r(&now, &tm);
    char created[64];
    std::snprintf(created, sizeof(created), "%04d-%02d-%02dT%02d:%02d:%02d", tm.tm_year + 1900, tm.tm_mon + 1,
                  tm.tm_mday, tm.tm_hour, tm.tm_min, tm.tm_sec);

    tinyxml2::XMLDocument doc;
    doc.InsertEndChild(doc.NewDeclaration("xml version=\"1.0\" encoding=\"UTF-8\""));
    XMLElement* root = doc.NewElement("rstinfo");
    doc.InsertEndChild(root);
    AddText(doc, root, "version", "2");
    AddText(doc, root, "style", "G");
    XMLElement* user = doc.NewElement("userinfo");
    root->InsertEndChild(user);
    AddText(doc, user, "ip", record.szIp);
    AddText(doc, user, "mac", record.szMac);
    AddText(doc, root, "create", created);
    XMLElement* list = doc.NewElement("devicelist");
    root->InsertEndChild(list);
    const int count = record.nCount < RSTINFO_MAX_DEVICES ? record.nCount : RSTINFO_MAX_DEVICES;
    for (int i = 0; i < count; ++i) AddText(doc, list, "device", record.pDevice[i]);
    tinyxml2::XMLPrinter printer;
    doc.Print(&printer);
    return std::string(printer.CStr(), printer.CStrSize() > 0 ? printer.CStrSize() - 1 : 0);
}

int CRstInfoXml::CheckFormat()
{
    XMLElement* root = FirstChildElement("rstinfo");
    if (!root || !root->FirstChildElement("create")) return 0;
    XMLElement* list = root->FirstChildElement("devicelist");
    XMLElement* device = list ? list->FirstChildElement("device") : nullptr;
    return (device && device->FirstChildElement("code")) ? 1 : 0;
}

int CRstInfoXml::Read(std::map<std::string, std::vector<std::string>>& codes, std::string& createTime)
{
    m_texts.clear();
    XMLElement* root = FirstChildElement("rstinfo");
    if (!root || !root->FirstChildElement("version")) return 0;
    XMLElement* create = root->FirstChildElement("create");
    if (!create) return 0;
    createTime = TextOf(create);
    XMLElement* list = root->FirstChildElement("devicelist");
    if (!list) return 0;
    for (XMLElement* device = list->FirstChildElement(); device; device = device->NextSiblingElement()) {
        const char* sn = device->Attribute("SN");
        if (!sn) continue;
        m_texts.clear();
        for (XMLElement* child = device->FirstChildElement(); child; child = child->NextSiblingElement())
            m_texts.push_back(TextOf(child));
        codes.insert(std::make_pair(std::string(sn), m_texts));
    }
    m_texts.clear();
    return 1;
}

int CRstInfoXml::GetFirstElementName(char16_t* buf, int capacity)
{
    const tinyxml2::XMLNode* first = FirstChild();
    const XMLElement* element = first ? first->ToElement() : nullptr;
    if (!element || !buf || capacity <= 0) return -1;
    std::u16string name = SF_SOFT_BASE::Utf8ToWide(element->Name());
    size_t n = name.size() < static_cast<size_t>(capacity - 1) ? name.size() : static_cast<size_t>(capacity - 1);
    name.copy(buf, n);
    buf[n] = u'\0';
    return 0;
}
