#pragma once
// Worker side of the Android panel page: writes the panel's app address,
// switches its debug bridge (and, when asked, runs a fixed sequence of adb
// commands against it) and exports its packed log. Tasks run on loop 3 and
// post their results to the page's sink on loop 1.
#include <atomic>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

class CLoginUILogic;

// The panel's debug bridge as a switch reports it (Task_AppDebug_Ret's switchState).
enum ADB_SWITCH_STATE : int
{
    ADB_SWITCH_UNKNOWN = 0,
    ADB_SWITCH_OFF = 1,
    ADB_SWITCH_ON = 2
};

class IAndroidConfigResultSink {
public:
    virtual ~IAndroidConfigResultSink() = default;
    virtual void Task_ModifyConfig_Ret(int ok) = 0;
    virtual void Task_AppDebug_Ret(int result, int switchState) = 0;
    virtual void Task_SetMac(std::string mac) = 0;
    virtual void Task_ExportLog_Ret(int ok, int percent, bool finished) = 0;
};

// Where adb is and how long the export waits for the panel to pack its log.
struct AndroidToolSettings {
    std::string adbPath = "/usr/bin/adb";      // absolute; nothing else is started
    int packPollPauseMs = 500;                 // pause between "still packing" answers
    int packDeadlineMs = 120000;               // the panel must have packed by then
    int64_t maxLogBytes = 512LL * 1024 * 1024; // larger sizes are refused as a bad reply
};

// The fixed fourth steps that switch the panel's screen on and off; the panel
// answers "PowerFlag is On" or "PowerFlag is Off".
constexpr const char* kAdbScreenOnCommand = "shell screenpower 0xf 1 0 0";
constexpr const char* kAdbScreenOffCommand = "shell screenpower 0xf 0 0 0";

enum AndroidOperation { ANDROID_MODIFY_CONFIG = 0, ANDROID_APP_DEBUG = 1, ANDROID_EXPORT_LOG = 2 };

class CAndroidConfigLogic : public std::enable_shared_from_this<CAndroidConfigLogic> {
public:
    explicit CAndroidConfigLogic(const std::weak_ptr<IAndroidConfigResultSink>& page);

    void SetLoginUILogic(const std::shared_ptr<CLoginUILogic>& session) { m_session = session; }
    void SetSettings(const AndroidToolSettings& settings) { m_settings = settings; }
    const AndroidToolSettings& Settings() const { return m_settings; }
    void SetAppAddress(const char* text) { m_appAddress = text ? text : ""; }
    void SetDebugParam(const char* command, int timeoutSeconds, int adbOn, int runCommand, int applySwitch);
    void SetExportPath(std::string folder);
    void StopExport() { m_stop = true; }
    // Starts one operation; false when nothing was started.
    bool AndroidConfig(int operation);

    // Tasks (loop 3); public for the tests.
    void Task_ModifyConfig(long loginID, std::string address);
    void Task_APPDebug(long loginID, std::string deviceAddress);
    void Task_ExportLog(long loginID, std::string folder, std::string deviceAddress);

    // The adb argument lists of the sequence for a panel address; empty when the
    // address is not an IPv4 address or the command is not an allowed one.
    static std::vector<std::vector<std::string>> AdbSequence(const std::string& address, const std::string& command);
    // The exported log's path inside the folder; empty when the address is not
    // an IPv4 address or the file would land elsewhere.
    static std::string ExportFilePath(const std::string& folder, const std::string& address);

private:
    struct AdbResult {
        std::string out, err;
    };
    AdbResult RunAdb(const std::vector<std::string>& arguments);
    // Posts a result to the page, traced as coming from the task named origin.
    void Post(const char* origin, const char* target, std::function<void(IAndroidConfigResultSink&)> call);

    std::weak_ptr<IAndroidConfigResultSink> m_page;
    std::weak_ptr<CLoginUILogic> m_session;
    AndroidToolSettings m_settings;
    std::string m_appAddress;
    int m_timeoutMs = 0;
    int m_adbOn = 0;
    int m_runCommand = 0;
    int m_applySwitch = 0;
    std::string m_command;
    std::string m_exportFolder;
    std::atomic<bool> m_stop{false};
};
