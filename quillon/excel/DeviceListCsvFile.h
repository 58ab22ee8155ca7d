#pragma once
// The device list CSV file: a header line and one line per device, in the
// column order "Default UserName", "Default Password", "Type", "Model", "IP",
// "Port", "MAC", "Serial No.", "Version", "Subnet Mask", "Gateway",
// "Initial Status". Passwords are never written. Every field is quoted, and a
// text that a spreadsheet would take for a formula gets a leading apostrophe
// that the reader removes again, so a file round-trips unchanged.
#include "devicerecord/DeviceInfo.h"
#include "safefile/SFSafeFile.h"
#include <fstream>
#include <memory>
#include <string>
#include <vector>

class CDeviceListCsvFile
{
public:
    // path: UTF-8 (the local encoding here).
    explicit CDeviceListCsvFile(std::string path);
    ~CDeviceListCsvFile();
    CDeviceListCsvFile(const CDeviceListCsvFile&) = delete;
    CDeviceListCsvFile& operator=(const CDeviceListCsvFile&) = delete;

    // Starts the new file (written beside the old one) with its header; false
    // when it cannot.
    bool WriteDeviceHeader();
    // Appends one device line; false when the write fails.
    bool WriteDeviceRow(const SearchDeviceRecord* record);
    // Syncs the new file and puts it in place of the old one; false when any
    // write, the sync or the rename failed, and the old file then stays.
    bool Close();

    // Reading goes row by row, so a large file is never held whole.
    enum class Row
    {
        Device, // a device (status 2 initialised, 1 not initialised, 255 anything else)
        Bad,    // all columns, but a value that cannot be right (port outside 1-65535)
        Short,  // fewer columns than a device line has
        End
    };
    // Opens the file and skips its header line; false when it cannot be read.
    bool OpenForReading();
    Row ReadDeviceRow(DeviceInfoPtr& device);
    // Reads past the rest of the file, keeping nothing; the device lines it
    // held (those with every column, good or bad).
    size_t SkipRemainingRows();
    // Every device line as a new record; bad and short lines are left out.
    void ReadDeviceList(DeviceInfoList& devices);
    // The older layout without the two account columns: one record per line
    // of ten or more fields; false when the file cannot be read.
    bool ReadDeviceListBasic(std::vector<DEVICE_INFO>& devices);

    // Initialisation status of a status text: 2 "Initialized", 1 "Not
    // initialized", in the interface's language or untranslated; else 255.
    static uint8_t StatusFromText(const std::string& text);
    // One field as written (apostrophe guard and quotes) and read back.
    static std::string EncodeField(const std::string& text);
    static std::string DecodeGuard(const std::string& text);
    // The records after the header line that have at least minFields
    // fields; false when the file cannot be read.
    static bool ReadDataRecords(const std::string& path, size_t minFields,
                                std::vector<std::vector<std::string>>& records);
    // One line of fields as written, its line end included.
    static std::string JoinRecord(const std::vector<std::string>& fields);
    // Splits one CSV record starting at pos; pos moves past its line end.
    static bool ParseRecord(const std::string& data, size_t& pos, std::vector<std::string>& fields);

private:
    // The ten device columns from type to status, starting at fields[first].
    static void FillDeviceFields(SearchDeviceRecord& r, const std::vector<std::string>& fields, size_t first);
    bool WriteLine(const std::vector<std::string>& fields);
    // The next record that is not a blank line; false at the end.
    bool NextRecord(std::vector<std::string>& fields);

    std::string m_path;
    std::unique_ptr<SF_SOFT_BASE::CSFReplaceFile> m_out;
    std::unique_ptr<std::ifstream> m_in;
};
