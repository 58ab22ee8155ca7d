#pragma once
// The pack-configuration list: one CSV line per device type, model and
// version with the path of the configuration package to apply. Fields are
// written as the device list file writes them (quoted, formulas defused).
#include <cstdint>
#include <cstdio>
#include <memory>
#include <string>
#include <vector>

struct TAG_PACKCONFIG_ITEM
{
    char szType[32];
    char szModel[64];
    char szVersion[128];
    char szPackConfigPath[260];
};
static_assert(sizeof(TAG_PACKCONFIG_ITEM) == 484, "pack-configuration item size");

typedef std::shared_ptr<TAG_PACKCONFIG_ITEM> PackConfigItemPtr;

class CPackConfigCsvFile
{
public:
    // path: UTF-8.
    explicit CPackConfigCsvFile(std::string path);
    ~CPackConfigCsvFile();
    CPackConfigCsvFile(const CPackConfigCsvFile&) = delete;
    CPackConfigCsvFile& operator=(const CPackConfigCsvFile&) = delete;

    // Replaces the file with one holding the header; false when it cannot.
    bool WritePackConfigHeader();
    bool WritePackConfigRow(PackConfigItemPtr item);
    // Flushes and closes the written file; false when any write failed.
    bool Close();
    // Appends one item per line of four or more fields. False when the file
    // cannot be read; a missing file is not created.
    bool ReadPackConfigList(std::vector<PackConfigItemPtr>& items);

private:
    bool WriteLine(const std::vector<std::string>& fields);

    std::string m_path;
    FILE* m_file = nullptr;
    bool m_failed = false;
};
