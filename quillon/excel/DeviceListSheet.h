#pragma once
// The device list workbook: a header, then one row per device (type, model,
// address, port, MAC, serial number, version, mask, gateway, initial status).
#include "devicerecord/DeviceInfo.h"
#include "excel/WorkbookSheetAccess.h"

#include <cstddef>
#include <vector>

class CDeviceListSheet
{
public:
    explicit CDeviceListSheet(IWorkbookSheetAccess& session) : m_session(session) {}

    // The most rows a device-list or device-record sheet gives, as many as a
    // device list file imports.
    static constexpr size_t kMaxListRows = 1000;

    // The header on the active sheet.
    bool WriteDeviceList();
    // One row below the used rows of the current sheet.
    bool FillDeviceListSheet(const SearchDeviceRecord* record);
    // One record per data row of the active sheet that holds something,
    // appended in row order; at most kMaxListRows (the session's ListTooLong
    // tells that the sheet held more).
    void ReadDeviceList(std::vector<DEVICE_INFO>& devices);

private:
    IWorkbookSheetAccess& m_session;
};
