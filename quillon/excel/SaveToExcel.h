#pragma once
// The workbook session the pages use for device lists, the door-phone project
// workbooks and the GB28181 template: open a workbook, pick the sheet, read
// and write cells, save and close. One object is used by one thread.
#include "devicelist/DeviceInfo.h"
#include "spreadsheet/Spreadsheet.h"

#include <map>
#include <memory>
#include <string>
#include <vector>

class CSaveToExcel
{
public:
    CSaveToExcel();
    explicit CSaveToExcel(bool apartmentThreaded);
    virtual ~CSaveToExcel();
    CSaveToExcel(const CSaveToExcel&) = delete;
    CSaveToExcel& operator=(const CSaveToExcel&) = delete;

    // 0 when workbooks can be used, 1 when not.
    int CheckExcelInstalled();
    // path: UTF-8. A path with no file gives a new workbook that SaveAs
    // writes; a file that is no workbook fails with LastError set.
    bool OpenExcel(std::string path);
    bool CloseExcel();
    // ownerOnly: the file holds passwords and gets mode 0600.
    bool SaveAs(std::string path, bool ownerOnly = false);
    const std::string& LastError() const { return m_strError; }

    // Text of a cell of the current sheet (row, column from 1).
    std::string GetCellValue(int row, int column);
    bool SetSheetName(std::string key, std::string name);
    bool SelectSheetByKey(const std::string& key);
    bool UseActiveSheet();
    bool PrepareProjectSheet() { return UseActiveSheet(); }
    bool PrepareProjectSheetSip() { return UseActiveSheet(); }

    // Device list: the header, then one row per device below the used rows.
    bool WriteDeviceList();
    bool FillDeviceListSheet(const SearchDeviceRecord* record);
    // One record per data row of the active sheet, appended in row order.
    void ReadDeviceList(std::vector<DEVICE_INFO>& devices);

    bool WriteDeviceInfoHeader();
    bool WriteDeviceRecordHeader() { return WriteDeviceInfoHeader(); }
    bool WriteIpAddressCaption();

    // 1 when the door-station number is accepted, 0 when not.
    static int CheckZDONumber(int deviceType, std::string number);
    // The bits of a byte, lowest first ("10000000" for 1).
    static std::string ByteToBitString(unsigned char value);

    // Workbook events.
    void slotAfterSave(bool bSuccess);
    void slotException(int code, const std::string& source, const std::string& description, const std::string& help);

    spreadsheet::Workbook* Workbook() { return m_pworkbook.get(); }
    spreadsheet::Worksheet* CurrentSheet() { return m_pworksheet; }

protected:
    // The first data row and the last row of a sheet's used range; false
    // when the sheet holds nothing below its first row.
    static bool DataRows(const spreadsheet::Worksheet& sheet, int& first, int& last);

    std::unique_ptr<spreadsheet::Workbook> m_pworkbook;
    spreadsheet::Worksheet* m_pworksheet = nullptr;
    std::map<std::string, std::string> m_mapSheetName;
    std::string m_strFilePath;
    std::string m_strError;
    bool m_bSlotSaveSuccess = false;
    bool m_bEnterSlotSaveSuccess = false;
    bool m_bApartmentThreaded = true;
};
