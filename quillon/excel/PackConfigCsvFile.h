#pragma once
// The pack-configuration list: one CSV line per device type, model and
// version with the path of the configuration package to apply. Fields are
// written as the device list file writes them (quoted, formulas defused).
#include "excel/CsvLineWriter.h"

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

class CPackConfigCsvFile : public CCsvLineWriter
{
public:
    // path: UTF-8.
    explicit CPackConfigCsvFile(std::string path) : CCsvLineWriter(std::move(path)) {}

    // Replaces the file with one holding the header; false when it cannot.
    bool WritePackConfigHeader();
    bool WritePackConfigRow(PackConfigItemPtr item);
    // Appends one item per line of four or more fields. False when the file
    // cannot be read; a missing file is not created.
    bool ReadPackConfigList(std::vector<PackConfigItemPtr>& items);
};
