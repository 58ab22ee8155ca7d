#pragma once
// Door-phone project workbooks: the project sheet (import and export) and the
// batch-bind sheet (import and export).
#include "excel/ProjectRecords.h"
#include "excel/WorkbookSheetAccess.h"

#include <cstdint>
#include <string>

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

class CProjectWorkbook
{
public:
    explicit CProjectWorkbook(IWorkbookSheetAccess& session) : m_session(session) {}

    // 1 when the door-station number is accepted, 0 when not.
    static int CheckZDONumber(int deviceType, std::string number);
    // The bits of a byte, lowest first ("10000000" for 1).
    static std::string ByteToBitString(unsigned char value);

    // The caption of the address column on the active sheet.
    bool WriteIpAddressCaption();
    // Door-phone project workbook (second sheet): 1 on success; a refusal
    // above when the workbook is no project workbook or lists no device; 0 with the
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

private:
    IWorkbookSheetAccess& m_session;
};
