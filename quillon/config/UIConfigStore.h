#pragma once
// The interface settings registry: the settings record, the settings store it
// is read from, and the registered items that bind store keys to its fields.
//
// Worker threads read the record while the interface thread changes it, so the
// record is only handed out by value and changed under the registry's lock.
#include "config/IConfigPersistent.h"
#include "config/UIConfigItem.h"
#include "config/UIConfigValues.h"

#include <memory>
#include <mutex>
#include <string>
#include <vector>

// The largest waits read from the file (a day): the program multiplies them
// into milliseconds in an int.
constexpr int kMaxUpdateTimeoutMinutes = 24 * 60;
constexpr int kMaxUpdateWaitSec = 24 * 60 * 60;

class CUIConfigStore
{
public:
    CUIConfigStore();
    ~CUIConfigStore();
    CUIConfigStore(const CUIConfigStore&) = delete;
    CUIConfigStore& operator=(const CUIConfigStore&) = delete;

    // The process-wide registry.
    static CUIConfigStore& Instance();

    // Takes ownership of the store the items are read from.
    void SetConfigStore(IConfigPersistent* store);
    IConfigPersistent* GetConfigStore() const { return m_configStore.get(); }

    // The file that Save rewrites; "Config/Configuration.xml" in the program folder by default.
    void SetFilePath(const std::string& path);
    std::string GetFilePath() const;

    // Registers the defaults and reads every item from the store. Called once.
    void Load();
    // Rewrites the "UIConfig" section from every item, keeping the other sections.
    // Returns false when the file could not be written (the old file then stays).
    bool Save();

    void AddIntItem(const char16_t* section, const std::u16string& key, int* target, int def,
                    uint32_t scale, uint32_t minimum, uint32_t maximum);
    // An integer used only within [lowest, highest] (see CUIConfigItem::MakeBoundedInt).
    void AddBoundedIntItem(const char16_t* section, const std::u16string& key, int* target, int def, int lowest,
                           int highest);
    void AddStringItem(const char16_t* section, const std::u16string& key, std::u16string* target,
                       const std::u16string& def);
    void AddBoolItem(const char16_t* section, const std::u16string& key, bool* target, bool def);

    // A copy of the record, consistent at one moment; safe from any thread.
    UIConfigValues GetValues() const;
    // Replaces the record (interface thread; persisted fields reach the file on Save).
    void SetValues(const UIConfigValues& values);
    // Changes the record in place under the lock.
    template <class F> void Update(F&& change)
    {
        std::lock_guard<std::recursive_mutex> lock(m_mutex);
        change(m_values);
    }
    // The network wait in seconds that device calls multiply by 1000.
    int GetUpdateWaittimeSec() const;

private:
    void RegisterDefaults();
    // Whether a registered item writes this key of the section.
    bool OwnsKey(const char16_t* section, const char* key) const;

    mutable std::recursive_mutex m_mutex;
    UIConfigValues m_values;
    std::unique_ptr<IConfigPersistent> m_configStore;
    std::vector<CUIConfigItem> m_items;
    std::string m_filePath;
    bool m_registered = false;
};
