#pragma once
// The settings store over one XML file: a root element holding one element per
// section, each key an element with a "value" attribute.
#include "config/IConfigPersistent.h"

#include <cstddef>
#include <memory>
#include <mutex>
#include <string>

namespace tinyxml2 { class XMLDocument; class XMLElement; }

// Default settings file, relative to the program folder (the working folder).
extern const char* const kConfigurationFile;

// What a settings file may hold: the program writes a few KB of a few dozen
// elements; a file beyond either is not one it wrote.
constexpr size_t kMaxSettingsBytes = 1 << 20;
constexpr size_t kMaxSettingsTags = 10000;

// What becomes of a settings file that cannot be used (too large, too many
// elements, not XML, no file at all): kept where it is, or moved beside it
// under the name "<file>.bad" so that the program can write a new one.
enum class BrokenSettingsFile { Keep, SetAside };

class CConfigXMLPersistImp : public IConfigPersistent
{
public:
    // Loads the file once; an empty or null path selects "Config/Configuration.xml".
    // A missing or malformed file is logged and every read then answers its default.
    explicit CConfigXMLPersistImp(const char* path = nullptr, BrokenSettingsFile broken = BrokenSettingsFile::Keep);
    ~CConfigXMLPersistImp() override;
    // The trace log a load problem is written to (default "./sdk_log/DeviceConfigLog.log").
    static void SetProblemLogFile(const std::string& path);

    double GetDoubleValue(const char16_t* section, const char16_t* key, double def) override;
    int GetIntValue(const char16_t* section, const char16_t* key, int def) override;
    bool GetBoolValue(const char16_t* section, const char16_t* key, bool def) override;
    uint32_t GetUIntValue(const char16_t* section, const char16_t* key, uint32_t def) override;
    std::u16string GetStringValue(const char16_t* section, const char16_t* key,
                                  const std::u16string& def) override;
    void LoadFromText(const char* text) override;

    const std::string& GetFilePath() const { return m_path; }
    // True when the file was opened and parsed.
    bool IsLoaded() const { return m_loaded; }
    // Why the file was not loaded (empty when it was).
    const std::string& GetLoadError() const { return m_loadError; }
    // Where a broken file was moved (SetAside); empty when none was.
    const std::string& GetSetAsidePath() const { return m_setAsidePath; }

private:
    // The "value" attribute of section/key, or null when there is none.
    const char* FindValue(const char16_t* section, const char16_t* key) const;

    std::unique_ptr<tinyxml2::XMLDocument> m_doc;
    std::string m_path;
    bool m_loaded = false;
    std::string m_loadError;
    std::string m_setAsidePath;
    mutable std::mutex m_mutex;
};
