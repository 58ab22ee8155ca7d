#pragma once
// The workbook session the pages use for device lists, the door-phone project
// workbooks and the GB28181 template: open a workbook, pick the sheet, read
// and write cells, save and close. One object is used by one thread.
#include "devicerecord/DeviceInfo.h"
#include "excel/CloudRecords.h"
#include "excel/Gb28181Records.h"
#include "excel/ProjectRecords.h"
#include "excel/WorkbookSession.h"

#include <map>
#include <memory>
#include <string>
#include <vector>

// Refusals of ReadExcelForProject_SIP: a workbook without the project sheet
// or its header row (row 11, the device columns' titles) is another kind of
// workbook; one with nothing below the header lists no device.
enum ProjectWorkbookRefusal : int32_t
{
    PROJECT_NO_SHEET = -1,
    PROJECT_NO_HEADER = -2,
    PROJECT_NO_DEVICE_ROWS = -3,
};

// Refusals of ReadBatchBindSheet.
enum BindWorkbookRefusal : int32_t
{
    BIND_NO_HEADER = -2,
    BIND_NO_DEVICE_ROWS = -3,
};

class CSaveToExcel : public CWorkbookSession
{
public:
    CSaveToExcel();
    explicit CSaveToExcel(bool apartmentThreaded);
    ~CSaveToExcel() override;

    // ownerOnly: the file holds passwords and gets mode 0600; so does every
    // file this session wrote a password into.
    bool SaveAs(std::string path, bool ownerOnly = false)
    {
        return SaveWorkbook(path, ownerOnly || m_bWrotePassword);
    }

    // Text of a cell of the current sheet (row, column from 1).
    std::string GetCellValue(int row, int column);
    bool SelectSheetByKey(const std::string& key);
    bool UseActiveSheet();
    bool PrepareProjectSheet() { return UseActiveSheet(); }
    bool PrepareProjectSheetSip() { return UseActiveSheet(); }

    // Device list: the header, then one row per device below the used rows.
    bool WriteDeviceList();
    bool FillDeviceListSheet(const SearchDeviceRecord* record);
    // One record per data row of the active sheet that holds something,
    // appended in row order; at most kMaxListRows (ListTooLong tells that the
    // sheet held more).
    void ReadDeviceList(std::vector<DEVICE_INFO>& devices);
    // The most rows a device-list or device-record sheet gives, as many as a
    // device list file imports; the GB28181 template takes as many as a batch sheet.
    static constexpr size_t kMaxListRows = 1000;
    static constexpr size_t kMaxTemplateRows = 10000;
    // Whether the last reader left rows out (or, for the template, read none)
    // because the sheet held more than it takes.
    bool ListTooLong() const { return m_bListTooLong; }

    bool WriteDeviceInfoHeader();
    bool WriteDeviceRecordHeader() { return WriteDeviceInfoHeader(); }
    bool WriteIpAddressCaption();

    // 1 when the door-station number is accepted, 0 when not.
    static int CheckZDONumber(int deviceType, std::string number);
    // The bits of a byte, lowest first ("10000000" for 1).
    static std::string ByteToBitString(unsigned char value);

    // Door-phone project workbook (second sheet): 1 on success; a refusal
    // below when the workbook is no project workbook or lists no device; 0 with the
    // row and column of the first bad cell (when a cell is at fault), and in
    // reason (when given) a translated text when the fault is more than the
    // cell shows. New rows are merged into devices by serial number, then
    // every device's master monitor is worked out again; a device given more
    // door stations than it holds refuses the workbook (CProjectRelationIndex
    // fills the peer lists when a device is configured). devices changes only
    // on success. language 0: standard layout.
    int32_t ReadExcelForProject_SIP(ProjectDeviceList& devices, int32_t& errorRow, int32_t& errorColumn,
                                    const std::string& projectName, int32_t language, std::string* reason = nullptr);
    // Appends the devices below the used rows of the current sheet;
    // language 1: area layout.
    void WriteExcelForProject_SIP(const ProjectDeviceList& devices, int32_t language);
    // Batch-bind sheet (first sheet): 1 on success, 0 with the bad cell and
    // a translated message; BIND_NO_HEADER (another kind of workbook: its
    // first titles are not "Serial No." and "Door Station Kind") or
    // BIND_NO_DEVICE_ROWS (no row with a serial number) with the message. levelsKnown false: the flags are learned from
    // the first data row.
    int32_t ReadBatchBindSheet(VdpNodeList& nodes, int32_t& errorRow, int32_t& errorColumn, bool& areaEnable,
                               bool& buildingEnable, bool& unitEnable, bool levelsKnown, std::string& errorText);
    bool WriteVdpDeviceSheet(const VdpNodeList& nodes);

    // GB28181 template: header row and one sample row on the active sheet;
    // false when no workbook is open.
    bool WriteGB28181Template();
    // One entry per data row of the active sheet, by IP text (a later row
    // replaces an earlier one); skipIncomplete drops rows whose servers lack
    // a server or device ID.
    void ReadGB28181Template(Gb28181TemplateMap& rows, bool skipIncomplete);

    // Device-record sheet: rows go below the used rows of the current sheet
    // (set by WriteDeviceRecordHeader); always true.
    bool FillDeviceRecordRow(const SearchDeviceRecord& record, const CLOUDCHECK& check, int32_t downloadStatus,
                             const char* programName, bool checked, std::string userName, std::string password);
    bool FillRemoteDeviceRow(const strudevice& device, std::string higherMac);
    // Adds every row of the active sheet that holds something to the three
    // outputs, at most kMaxListRows.
    void ReadDeviceRecordSheet(std::vector<DEVICE_INFO>& devices, CloudCheckMap& checks, RemoteDeviceMap& remotes);

    spreadsheet::Worksheet* CurrentSheet() { return m_pworksheet; }

protected:
    void CurrentSheetClosed() override
    {
        m_pworksheet = nullptr;
        m_bWrotePassword = false;
    }
    // The data rows of a sheet that hold something, at most limit; sets ListTooLong.
    std::vector<int> ListRows(const spreadsheet::Worksheet& sheet, size_t limit);

    spreadsheet::Worksheet* m_pworksheet = nullptr;
    bool m_bWrotePassword = false;
    bool m_bListTooLong = false;
};
