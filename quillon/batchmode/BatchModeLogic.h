#pragma once
// The worker side of the workbook batch operations: each operation works
// through its rows one device at a time, stores every outcome in its row and
// then hands the rows to its controller's result handler.
#include "excel/BatchRecords.h"

#include <cstdint>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

class CBatchModeUILogic;

// Codes of the batch rows besides the device library's own.
const uint32_t kBatchNoPort = 11;
const uint32_t kBatchNoMemory = 0x8000006A;
const uint32_t kBatchGatewayOutsideNet = 0x800000D0;
const uint32_t kBatchBadAddress = 0x800000D1;
const uint32_t kBatchBadRangeStart = 0x800000D2; // + 2k for range k
const uint32_t kBatchBadRangeEnd = 0x800000D3;   // + 2k
const uint32_t kBatchRangeReversed = 0x800000DE; // + k
const uint32_t kBatchNoMatchingInterface = 0x800000E7;
const uint32_t kBatchBadNewPassword = 0x800001F6;
const uint32_t kBatchBadCompression = 0x800000E4;
const uint32_t kBatchBadSmartEncode = 0x800000E5;
const uint32_t kBatchBadBitRate = 0x800000E6;
const uint32_t kBatchChannelsFailed = 0x81000000; // | 1000 x encode failures + smart-encode failures
const uint32_t kBatchSentOverTime = 0x800001F7;    // package sent, no result by the third tick
const uint32_t kBatchSendTimeout = 0x800001F8;     // package not sent by the third tick
const uint32_t kBatchSendFailed = 0x800001F9;      // failure before the package was sent
const uint32_t kBatchUpgradeFailed = 0x800001FA;   // failure after the package was sent

class CBatchModeLogic
{
public:
    explicit CBatchModeLogic(const std::shared_ptr<CBatchModeUILogic>& controller) : m_wpController(controller) {}
    // Ends the uploads still running: their callbacks hold this worker.
    ~CBatchModeLogic();

    void Task_SetAddBlackList(IpFilterRows& rows) { SetIpFilter(rows, false); }
    void Task_SetAddWhiteList(IpFilterRows& rows) { SetIpFilter(rows, true); }
    void Task_StartModifyIP(ModifyIpRows& rows);
    void Task_StartModifyPwd(PasswordRows& rows);
    void Task_StartCreatPwd(PasswordRows& rows, int length, int capital, int small, int special, int digits);
    // Main stream compression and bit rate of every connected channel and the
    // smart-encode switch; a device whose switch changed is rebooted once.
    void Task_ConfigEncode(EncodeRows& rows);
    // Applies a configuration description (read and write method, name, keys)
    // with each row's values. A description that does not load ends the run
    // without results (the busy flag cleared).
    void Task_F6CommonConfig(F6ConfigRows& rows, std::vector<std::string> rules, std::string description);
    void Task_Stop();
    // Firmware upgrade of one row (loop 3); the outcome goes to the
    // controller's Task_StartUpgrade_Ret with the run and row.
    void Task_StartUpgrade(std::string ip, std::string user, std::string password, int32_t port,
                           std::string packagePath, int row, uint32_t run);
    void Task_StopUpgrade(int32_t loginHandle, int32_t upgradeHandle, bool flag);
    // The library's progress callbacks (its threads): posted to loop 1.
    void OnUpgradeProgress(int32_t loginHandle, int32_t upgradeHandle, int64_t total, int64_t sent, bool wide);

    // Sends the row's CGI command to its device over HTTP, on the caller's
    // thread: 0 accepted, -1 nothing sent (an empty field, an address that is
    // no IPv4 address), -3 the request failed or the reply holds none of "OK",
    // "=", "Body:". The row's port is its login port: the request goes to
    // HTTP's own port. why, when given, gets the reason of a failure the user
    // can act on (a device that asks for the password unprotected over http).
    static int32_t SendCgiCommand(const DEVICE_CFG_CGICMD_TEMPLATE* row, std::string* why = nullptr);
    // The port those requests go to; 0 (the default) is HTTP's own. Tests
    // point it at a server of theirs.
    static void SetCgiHttpPort(int port);

    // Posted configurations (loop 3); each posts its rows back to loop 1.
    void Task_ConfigOSD(OsdRows& rows);
    void Task_ConfigReboot(RebootRows& rows);
    void Task_ConfigVSP_GAYS(VspGaysRows& rows);
    void Task_ConfigVideoAnalyseRule(AnalyseRuleRows& rows);
    // 0, -1 a device read or write failed, -4 a conversion failed.
    int ConfigDeviceOSD(int32_t handle, const DEVICE_OSDINFORMATION& row);
    // Corner 0 top left .. 3 bottom left; any other leaves the rectangle alone.
    static int OsdCornerToRect(int32_t& left, int32_t& top, int32_t& right, int32_t& bottom, int corner);
    // 0, -1 read failed, -2 reply not JSON, -3 write failed.
    int ConfigDeviceVspGays(int32_t handle, const VSP_GAYS_INFO& row);
    int ConfigDeviceQXRS(int32_t handle, int mode);
    // 0, -1/-2 global read/reply, -4/-5 rule read/reply, -6 not every rule write succeeded.
    int ConfigDeviceAnalyseRules(int32_t handle, const VIDEO_ANALYSE_FEATURE_ENABLE& row);
    // count: the parts a row must finish; switches: low byte QXRS, next byte analyse rules.
    void SetAnalyseRuleOptions(int32_t count, int32_t switches);
    // The done message key of the analyse run; left alone when neither part is chosen.
    void GetAnalyseDoneText(std::u16string& text) const;

    // Four dotted decimal numbers 0..255, the last at most maxLast.
    static bool CheckAddressText(const char* text, int maxLast = 255);
    // 0 when every given range reads, else the code of the first bad one.
    static uint32_t CheckAllowRanges(const DEVICE_IPFILTERTEMPLATE& row);
    static uint32_t CheckBlockRanges(const DEVICE_IPFILTERTEMPLATE& row) { return CheckAllowRanges(row); }

private:
    void SetIpFilter(IpFilterRows& rows, bool allow);

    struct UploadOwner {
        uint32_t run;
        int row;
        int32_t upgradeHandle;
    };
    std::weak_ptr<CBatchModeUILogic> m_wpController;
    int32_t m_nAnalyseParts = 0;
    uint8_t m_bQxrsConfig = 0;
    uint8_t m_bAnalyseRuleEnable = 0;
    // Login handle -> the row of the upload it runs; bound before the upload
    // starts, so reports that outrun the start result still find their row.
    std::mutex m_uploadsMutex;
    std::map<int32_t, UploadOwner> m_uploads;
};

// True when a row would switch a device's filter off (no ranges at all): the
// batch tab asks before it starts such a sheet.
bool HasRowWithoutRanges(const IpFilterRows& rows);

// Whether an upgrade of the package takes the 64-bit progress reports: a
// package larger than 2 GB always, one of up to 2 GB unless the slow upgrade
// mode is chosen; a package that does not open for reading takes the 32-bit ones.
bool BatchUpgradeUsesWideReports(const std::string& path, bool slowMode);
