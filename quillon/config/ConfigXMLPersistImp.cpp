#include "config/ConfigXMLPersistImp.h"

#include "base/SFStreamConvert.h"
#include "base/SFTraceLog.h"
#include "log/Log.h"
#include "safefile/SFBoundedRead.h"

#include <tinyxml2.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <mutex>
#include <string>

using SF_SOFT_BASE::CSFStreamConvert;

const char* const kConfigurationFile = "Config/Configuration.xml";

namespace {

std::string ToCp936(const char16_t* text)
{
    if (!text)
        return std::string();
    CSFStreamConvert conv(text, 0);
    return conv.GetStdString();
}

std::mutex g_logMutex;
std::string g_problemLog = "./sdk_log/DeviceConfigLog.log";

// The store is read before the program opens its trace log, so a load problem
// opens the log for the one entry and closes it again.
void LogLoadProblem(int line, const char* message)
{
    TRACE_LOG_PARAM param;
    std::memset(&param, 0, sizeof(param));
    {
        std::lock_guard<std::mutex> lock(g_logMutex);
        std::snprintf(param.szLogFile, sizeof(param.szLogFile), "%s", g_problemLog.c_str());
    }
    TraceLogOpen(&param);
    TraceLogLocation(__FILE__, line, 2);
    TraceLogPrint(0, "%s", message);
    TraceLogClose();
}

} // namespace

void CConfigXMLPersistImp::SetProblemLogFile(const std::string& path)
{
    std::lock_guard<std::mutex> lock(g_logMutex);
    g_problemLog = path;
}

CConfigXMLPersistImp::CConfigXMLPersistImp(const char* path, BrokenSettingsFile broken)
    : m_doc(new tinyxml2::XMLDocument())
    , m_path(path && *path ? path : kConfigurationFile)
{
    char message[1024] = {0};
    std::string text;
    const SF_SOFT_BASE::ReadFault fault = SF_SOFT_BASE::ReadBoundedFile(m_path, kMaxSettingsBytes, text);
    if (fault == SF_SOFT_BASE::ReadFault::Missing || fault == SF_SOFT_BASE::ReadFault::Unreadable) {
        // Nothing to judge: a file that is not there, or not ours to read.
        const int err = errno;
        std::snprintf(message, sizeof(message), "open fail errno = %d reason = %s \n", err, std::strerror(err));
        m_loadError = message;
        LogLoadProblem(__LINE__, message);
        return;
    }
    if (fault != SF_SOFT_BASE::ReadFault::None) {
        std::snprintf(message, sizeof(message), "LoadLangConfig Fail path %s %s", m_path.c_str(),
                      SF_SOFT_BASE::ReadFaultText(fault, kMaxSettingsBytes).c_str());
    } else if (!SF_SOFT_BASE::TagsWithin(text, kMaxSettingsTags)) {
        std::snprintf(message, sizeof(message), "LoadLangConfig Fail path %s holds more than %zu elements",
                      m_path.c_str(), kMaxSettingsTags);
    } else if (m_doc->Parse(text.data(), text.size()) != tinyxml2::XML_SUCCESS) {
        std::snprintf(message, sizeof(message), "LoadLangConfig Fail path %s errorRow %d, errorDesc %s",
                      m_path.c_str(), m_doc->ErrorLineNum(), m_doc->ErrorStr());
    } else {
        m_loaded = true;
        return;
    }
    m_loadError = message;
    // Nothing of a broken file is used: reads answer their defaults.
    m_doc->Clear();
    LogLoadProblem(__LINE__, message);
    if (broken == BrokenSettingsFile::SetAside) {
        const std::string aside = m_path + ".bad";
        std::error_code ec;
        std::filesystem::rename(m_path, aside, ec);
        if (!ec)
            m_setAsidePath = aside;
        else
            LogLoadProblem(__LINE__, ("cannot set the settings file aside: " + ec.message()).c_str());
    }
}

CConfigXMLPersistImp::~CConfigXMLPersistImp() = default;

const char* CConfigXMLPersistImp::FindValue(const char16_t* section, const char16_t* key) const
{
    if (!section || !key)
        return nullptr;
    // The root element, not the first node: a file may begin with a declaration.
    const tinyxml2::XMLElement* root = m_doc->RootElement();
    if (!root)
        return nullptr;
    const tinyxml2::XMLElement* sec = root->FirstChildElement(ToCp936(section).c_str());
    if (!sec)
        return nullptr;
    const tinyxml2::XMLElement* item = sec->FirstChildElement(ToCp936(key).c_str());
    if (!item)
        return nullptr;
    return item->Attribute("value");
}

namespace {

// A whole-text decimal integer (white space around it allowed).
bool ParseInteger(const char* text, long long& out)
{
    if (!text)
        return false;
    char* end = nullptr;
    errno = 0;
    long long v = std::strtoll(text, &end, 10);
    if (end == text || errno == ERANGE)
        return false;
    while (*end == ' ' || *end == '\t')
        ++end;
    if (*end != '\0')
        return false;
    out = v;
    return true;
}

} // namespace

double CConfigXMLPersistImp::GetDoubleValue(const char16_t* section, const char16_t* key, double def)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    const char* v = FindValue(section, key);
    double out = def;
    if (v && tinyxml2::XMLUtil::ToDouble(v, &out))
        return out;
    return def;
}

int CConfigXMLPersistImp::GetIntValue(const char16_t* section, const char16_t* key, int def)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    long long n = 0;
    if (ParseInteger(FindValue(section, key), n))
        return static_cast<int>(n);
    return def;
}

bool CConfigXMLPersistImp::GetBoolValue(const char16_t* section, const char16_t* key, bool def)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    const char* v = FindValue(section, key);
    long long n = 0;
    if (ParseInteger(v, n))
        return n != 0;
    bool b = def;
    if (v && tinyxml2::XMLUtil::ToBool(v, &b))
        return b;
    return def;
}

uint32_t CConfigXMLPersistImp::GetUIntValue(const char16_t* section, const char16_t* key, uint32_t def)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    long long n = 0;
    if (ParseInteger(FindValue(section, key), n))
        return static_cast<uint32_t>(n);
    return def;
}

std::u16string CConfigXMLPersistImp::GetStringValue(const char16_t* section, const char16_t* key,
                                                    const std::u16string& def)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    const char* v = FindValue(section, key);
    if (!v)
        return def;
    CSFStreamConvert conv(v, SF_SOFT_BASE::kCodePageUtf8);
    return std::u16string(conv.GetWideChar());
}

void CConfigXMLPersistImp::LoadFromText(const char* text)
{
    if (!text)
        return;
    tinyxml2::XMLDocument parsed;
    if (parsed.Parse(text) != tinyxml2::XML_SUCCESS)
        return;
    std::lock_guard<std::mutex> lock(m_mutex);
    for (const tinyxml2::XMLNode* node = parsed.FirstChild(); node; node = node->NextSibling())
        m_doc->InsertEndChild(node->DeepClone(m_doc.get()));
}
