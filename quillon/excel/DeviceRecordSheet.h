#pragma once
// The full device-record sheet: one row per device with its cloud check data,
// or per remote device behind another device, in 25 columns.
#include "devicerecord/DeviceInfo.h"
#include "excel/CloudRecords.h"
#include "excel/WorkbookSheetAccess.h"

#include <cstdint>
#include <string>
#include <vector>

class CDeviceRecordSheet
{
public:
    explicit CDeviceRecordSheet(IWorkbookSheetAccess& session) : m_session(session) {}

    // The header on the active sheet, whose rows follow; columns A to W are
    // fitted, here and after every row.
    bool WriteDeviceInfoHeader();
    // The same header, by the name the record rows' writers know it.
    bool WriteDeviceRecordHeader() { return WriteDeviceInfoHeader(); }
    // Rows go below the used rows of the current sheet; always true.
    bool FillDeviceRecordRow(const SearchDeviceRecord& record, const CLOUDCHECK& check, int32_t downloadStatus,
                             const char* programName, bool checked, std::string userName, std::string password);
    bool FillRemoteDeviceRow(const strudevice& device, std::string higherMac);
    // Adds every row of the active sheet that holds something to the three
    // outputs, at most CDeviceListSheet::kMaxListRows.
    void ReadDeviceRecordSheet(std::vector<DEVICE_INFO>& devices, CloudCheckMap& checks, RemoteDeviceMap& remotes);

private:
    IWorkbookSheetAccess& m_session;
};
