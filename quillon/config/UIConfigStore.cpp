#include "config/UIConfigStore.h"

#include "safefile/SFBoundedRead.h"
#include "safefile/SFSafeFile.h"
#include "base/SFStreamConvert.h"
#include "base/SFTraceLog.h"
#include "config/ConfigXMLPersistImp.h"

#include <tinyxml2.h>

#include <cerrno>
#include <cstdio>
#include <filesystem>

using SF_SOFT_BASE::CSFStreamConvert;

namespace {
const char16_t kUIConfig[] = u"UIConfig";
const char16_t kDefaultSearchPassword[] = u"vader";

bool FileExists(const std::string& path)
{
    std::error_code ec;
    return std::filesystem::exists(path, ec);
}
} // namespace

CUIConfigStore::CUIConfigStore()
    : m_filePath(kConfigurationFile)
{
    // Persisted fields start at zero; Load gives them the file's value or their default.
    m_values.Port = 0;
    m_values.nUpdateTimeout_Minute = 0;
    m_values.nUpdateWaittime_Sec = 0;
}

CUIConfigStore::~CUIConfigStore() = default;

CUIConfigStore& CUIConfigStore::Instance()
{
    static CUIConfigStore store;
    return store;
}

void CUIConfigStore::SetConfigStore(IConfigPersistent* store)
{
    std::lock_guard<std::recursive_mutex> lock(m_mutex);
    m_configStore.reset(store);
}

void CUIConfigStore::SetFilePath(const std::string& path)
{
    std::lock_guard<std::recursive_mutex> lock(m_mutex);
    m_filePath = path;
}

std::string CUIConfigStore::GetFilePath() const
{
    std::lock_guard<std::recursive_mutex> lock(m_mutex);
    return m_filePath;
}

void CUIConfigStore::AddIntItem(const char16_t* section, const std::u16string& key, int* target, int def,
                                uint32_t scale, uint32_t minimum, uint32_t maximum)
{
    std::lock_guard<std::recursive_mutex> lock(m_mutex);
    m_items.push_back(CUIConfigItem::MakeInt(section, key, target, def, scale, minimum, maximum));
}

void CUIConfigStore::AddBoundedIntItem(const char16_t* section, const std::u16string& key, int* target, int def,
                                       int lowest, int highest)
{
    std::lock_guard<std::recursive_mutex> lock(m_mutex);
    m_items.push_back(CUIConfigItem::MakeBoundedInt(section, key, target, def, lowest, highest));
}

void CUIConfigStore::AddStringItem(const char16_t* section, const std::u16string& key,
                                   std::u16string* target, const std::u16string& def)
{
    std::lock_guard<std::recursive_mutex> lock(m_mutex);
    m_items.push_back(CUIConfigItem::MakeString(section, key, target, def));
}

void CUIConfigStore::AddBoolItem(const char16_t* section, const std::u16string& key, bool* target, bool def)
{
    std::lock_guard<std::recursive_mutex> lock(m_mutex);
    m_items.push_back(CUIConfigItem::MakeBool(section, key, target, def));
}

void CUIConfigStore::RegisterDefaults()
{
    AddStringItem(kUIConfig, u"User", &m_values.User, u"");
    AddStringItem(kUIConfig, u"LoginIp", &m_values.LoginIp, u"");
    AddIntItem(kUIConfig, u"Port", &m_values.Port, 80, 0, 0, 0);
    AddBoolItem(kUIConfig, u"Boadcast", &m_values.Boadcast, false);
    AddBoolItem(kUIConfig, u"Unicast", &m_values.Unicast, false);
    AddStringItem(kUIConfig, u"UnicastAddS", &m_values.UnicastAddS, u"");
    AddStringItem(kUIConfig, u"UnicastAddE", &m_values.UnicastAddE, u"");
    // Waits the program multiplies into milliseconds (an int): at most a day.
    AddBoundedIntItem(kUIConfig, u"nUpdateTimeout_Minute", &m_values.nUpdateTimeout_Minute, 20, 0,
                      kMaxUpdateTimeoutMinutes);
    AddBoundedIntItem(kUIConfig, u"nUpdateWaittime_Sec", &m_values.nUpdateWaittime_Sec, 30, 0, kMaxUpdateWaitSec);
}

void CUIConfigStore::Load()
{
    std::lock_guard<std::recursive_mutex> lock(m_mutex);
    // A second Load only rereads: registering twice would write every key twice.
    if (!m_registered) {
        RegisterDefaults();
        m_registered = true;
    }
    for (const CUIConfigItem& item : m_items)
        item.ReadFrom(m_configStore.get());
    // The search login's password is a setting (default: the devices' initial password)
    // that an administrator may put in the file. The program never writes it back, so a
    // password typed into the settings page is kept in memory only, never in the clear.
    m_values.Password = m_configStore ? m_configStore->GetStringValue(kUIConfig, u"Password", kDefaultSearchPassword)
                                      : std::u16string(kDefaultSearchPassword);
}

bool CUIConfigStore::Save()
{
    std::lock_guard<std::recursive_mutex> lock(m_mutex);
    const std::string path = m_filePath;

    tinyxml2::XMLDocument doc;
    bool exists = FileExists(path);
    std::error_code ec;
    if (exists && !std::filesystem::is_regular_file(path, ec)) {
        SF_TRACE_LOG(2, "Save settings: %s is not a file", path.c_str());
        return false;
    }
    // Read within the bounds of the start: a file grown meanwhile is no
    // settings file either.
    std::string old;
    const SF_SOFT_BASE::ReadFault fault =
        exists ? SF_SOFT_BASE::ReadBoundedFile(path, kMaxSettingsBytes, old) : SF_SOFT_BASE::ReadFault::Missing;
    if (fault == SF_SOFT_BASE::ReadFault::Unreadable) {
        SF_TRACE_LOG(2, "Save settings: %s cannot be read", path.c_str());
        return false;
    }
    const bool readable = fault == SF_SOFT_BASE::ReadFault::None && SF_SOFT_BASE::TagsWithin(old, kMaxSettingsTags) &&
                          doc.Parse(old.data(), old.size()) == tinyxml2::XML_SUCCESS;
    if (!readable) {
        if (exists) {
            // Keep the unreadable file for the user instead of silently replacing it.
            SF_TRACE_LOG(2, "Save settings: %s is not a settings file (%s; row %d, %s), kept as .bad", path.c_str(),
                         SF_SOFT_BASE::ReadFaultText(fault, kMaxSettingsBytes).c_str(), doc.ErrorLineNum(),
                         doc.ErrorStr());
            std::string bad = path + ".bad";
            std::remove(bad.c_str());
            std::rename(path.c_str(), bad.c_str());
        }
        doc.Clear();
    }
    std::string().swap(old);

    tinyxml2::XMLElement* root = doc.RootElement();
    if (!root)
        root = doc.InsertEndChild(doc.NewElement("Setting"))->ToElement();

    // Members of "UIConfig" that no item owns (the interface language, the
    // configured search password) are kept as they stand.
    std::vector<tinyxml2::XMLNode*> kept;
    if (tinyxml2::XMLElement* old = root->FirstChildElement("UIConfig")) {
        for (tinyxml2::XMLElement* member = old->FirstChildElement(); member;
             member = member->NextSiblingElement()) {
            if (!OwnsKey(kUIConfig, member->Name()))
                kept.push_back(member->DeepClone(&doc));
        }
        root->DeleteChild(old);
    }

    const char16_t* lastSection = nullptr;
    tinyxml2::XMLElement* sectionEl = nullptr;
    tinyxml2::XMLElement* uiConfigEl = nullptr;
    for (const CUIConfigItem& item : m_items) {
        if (!sectionEl || std::u16string(item.GetSection()) != std::u16string(lastSection)) {
            CSFStreamConvert name(item.GetSection(), 0);
            sectionEl = root->InsertNewChildElement(name.GetMultiByte());
            lastSection = item.GetSection();
            if (!uiConfigEl && std::u16string(lastSection) == kUIConfig)
                uiConfigEl = sectionEl;
        }
        item.WriteTo(sectionEl);
    }
    if (!kept.empty() && !uiConfigEl)
        uiConfigEl = root->InsertNewChildElement("UIConfig");
    for (tinyxml2::XMLNode* member : kept)
        uiConfigEl->InsertEndChild(member);

    std::filesystem::path parent = std::filesystem::path(path).parent_path();
    if (!parent.empty())
        std::filesystem::create_directories(parent, ec);

    tinyxml2::XMLPrinter printer;
    doc.Print(&printer);
    const std::string text(printer.CStr(), printer.CStrSize() > 0 ? printer.CStrSize() - 1 : 0);
    // The parser lets some malformed files through (a stray end tag after the
    // root) that it writes back in a form it then refuses: keep the old file.
    tinyxml2::XMLDocument check;
    if (check.Parse(text.data(), text.size()) != tinyxml2::XML_SUCCESS) {
        SF_TRACE_LOG(2, "Save settings: %s would not read back, kept", path.c_str());
        return false;
    }
    // A file made here is the user's own: it may hold the search password.
    if (!SF_SOFT_BASE::ReplaceFileContents(path, text, 0600)) {
        SF_TRACE_LOG(2, "Save settings: cannot replace %s (errno %d)", path.c_str(), errno);
        return false;
    }
    return true;
}

bool CUIConfigStore::OwnsKey(const char16_t* section, const char* key) const
{
    CSFStreamConvert name(key, SF_SOFT_BASE::kCodePageUtf8);
    const char16_t* wide = name.GetWideChar();
    if (!wide)
        return false;
    for (const CUIConfigItem& item : m_items) {
        if (std::u16string(item.GetSection()) == section && item.GetKey() == wide)
            return true;
    }
    return false;
}

UIConfigValues CUIConfigStore::GetValues() const
{
    std::lock_guard<std::recursive_mutex> lock(m_mutex);
    return m_values;
}

void CUIConfigStore::SetValues(const UIConfigValues& values)
{
    std::lock_guard<std::recursive_mutex> lock(m_mutex);
    m_values = values;
}

int CUIConfigStore::GetUpdateWaittimeSec() const
{
    std::lock_guard<std::recursive_mutex> lock(m_mutex);
    return m_values.nUpdateWaittime_Sec;
}
