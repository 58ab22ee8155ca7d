#pragma once
// Initialisation of the devices the search found uninitialised: collects the
// chosen devices (by MAC), reads their password rules, checks that they can
// share one set of parameters, initialises them one by one on loop 3 and
// reports each outcome on loop 1; door phones may then get a language and are
// restarted. Every member is used on loop 1 except the Task_* workers, which
// take their data as arguments and hand results back by posting.
#include "corvalink/CorvaReset.h"
#include "corvalink/corvalink.h"
#include "devicerecord/DeviceInfo.h"
#include "devinit/IDevInitSink.h"

#include <atomic>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

class CDeviceListUILogic;
class QTimer;

// Result codes of the run besides the device library's own.
enum : uint32_t
{
    kDevInitResetWayMismatch = 103,
    kDevInitPwdRulesMismatch = 104,
    kDevInitNoPwdRules = 105,
};

// One device waiting for its restart after the language step.
struct DEV_INIT_RESTART
{
    char szUser[128];
    char szPwd[128];
    char szIP[16];
    uint32_t nPort;
};

// The keyword of every language index the devices know.
extern const char* const DeviceLanguageKeywords[38];
// Index of a device-reported language name, and the keyword to send (0 and
// the name itself for a language outside the table).
int LookUpDeviceLanguage(const std::string& name, std::string& keyword);
// The name a device-reported language is offered and matched under: the
// devices' "Spanish" is the table's "SpanishEU", and their "SpanishEU" the
// Latin American one.
std::string RenameDeviceLanguage(const std::string& name);

class CDevInitUILogic : public std::enable_shared_from_this<CDevInitUILogic>
{
public:
    explicit CDevInitUILogic(std::weak_ptr<CDeviceListUILogic> owner);
    ~CDevInitUILogic();
    CDevInitUILogic(const CDevInitUILogic&) = delete;
    CDevInitUILogic& operator=(const CDevInitUILogic&) = delete;

    // Starts the restart timer (when a Qt event loop can run it).
    int Init();
    void SetSink(std::weak_ptr<IDevInitSink> sink) { m_sink = std::move(sink); }

    // Collection by the device list page.
    void ResetDialogs();
    void AddUninitDevice(const DeviceInfoPtr& device);
    bool IsCollecting() const { return m_bCollecting; }
    void EndCollecting() { m_bCollecting = false; }
    const std::vector<std::string>& GetCollectedMacs() const { return m_collected; }
    void SetLanguageStep(bool on) { m_bLanguageStep = on; }
    bool GetLanguageStep() const { return m_bLanguageStep; }
    void SetDeviceGroup(int group) { m_nDevGroup = group; }
    int GetDeviceGroup() const { return m_nDevGroup; }

    // The devices chosen in the list dialog, in order (MAC texts).
    void SetSelection(std::vector<std::string> macs) { m_selection = std::move(macs); }
    const std::vector<std::string>& GetSelection() const { return m_selection; }
    // The listed device with this MAC (letter case ignored), or none.
    DeviceInfoPtr FindDevice(const std::string& mac) const;
    // The device list's devices (empty once the list is gone).
    DeviceInfoList GetDeviceList() const;

    // Reads the selection's password rules on loop 3; the sink receives them.
    void ReadPwdSpecifications();
    // The rules the run checks against (the list dialog may adjust them first).
    std::vector<tagNET_OUT_PWD_SPECI>& PwdSpecifications() { return m_vecPwdSpec; }

    // Validates the selection against the first device and posts one task per
    // device; returns how many were posted. account holds user name, password
    // and contact; videoFlag comes from the activation dialog.
    int StartDevInit(const tagNET_IN_INIT_DEVICE_ACCOUNT& account, int videoFlag);
    // The second start: every device needs password rules (105 without), the
    // rules of the first device that has any (104 when they differ) and, with
    // a reset contact, the first device's whole reset way (103); door phones
    // get their own task, every other group the general one.
    int StartDevInitEx(const tagNET_IN_INIT_DEVICE_ACCOUNT& account, int videoFlag);

    // Language step (after a door-phone run): sets index/keyword on every
    // initialised device of the selection on loop 3, then queues restarts.
    void StartSwitchLang(int index, const std::string& keyword);
    // Rows whose device now reports initialised lose their result picture (before the language step).
    void ClearInitialisedResults();
    // The restart timer's tick; now in milliseconds of a steady clock.
    void OnRestartTimer(uint64_t nowMs);
    bool IsRestartPending() const { return m_bRestartPending; }
    size_t RestartQueueSize() const { return m_vecRestartDevices.size(); }

    // Workers (loop 3).
    struct InitJob
    {
        tagNET_IN_INIT_DEVICE_ACCOUNT account;
        DeviceInfoPtr device;
        int row;
        int group;
        int videoFlag;
        std::string localAddress;
        bool languageStep;
        std::string ip;
        int port;
    };
    void Task_DevInit(InitJob job);
    void Task_DevInitAccount(InitJob job);
    void Task_VDPDevInit(InitJob job);
    void Task_GetPwdSpecificationUninit(std::vector<std::string> macs, std::string localAddress, int deviceClass,
                                        int group);
    // Reads the languages of one device; false when the login or the read fails.
    static bool GetLanguageInfo(const std::string& ip, int port, const std::string& user, const std::string& pwd,
                                std::vector<std::string>& names);
    // Sets the language of one device; error is written when a step fails.
    static bool SetDeviceLanguage(const std::string& ip, int port, const std::string& user, const std::string& pwd,
                                  int index, const std::string& keyword, uint32_t& error);
    static void RestartDevices(const std::vector<DEV_INIT_RESTART>& devices);

private:
    int StartRun(const tagNET_IN_INIT_DEVICE_ACCOUNT& account, int videoFlag, bool doorPhones);
    // Posts with the task trace's origin and target texts (and source file).
    void PostTo(int loopId, const char* origin, const char* target, std::function<void(CDevInitUILogic&)> call,
                const char* file = "devinit/devinituilogic");
    void PostMain(const char* origin, const char* target, std::function<void(CDevInitUILogic&)> call,
                  const char* file = "devinit/devinituilogic");
    void PostSdk(const char* origin, const char* target, std::function<void(CDevInitUILogic&)> call,
                 const char* file = "devinit/devinituilogic");
    void Fail(int row, uint32_t code);
    std::shared_ptr<IDevInitSink> Sink() const { return m_sink.lock(); }
    void ReportSuccess(const char* origin, const DeviceInfoPtr& device);
    void Task_QueueRestarts(std::vector<DEV_INIT_RESTART> devices, uint64_t nowMs);

    std::weak_ptr<CDeviceListUILogic> m_wpDevListLogic;
    std::weak_ptr<IDevInitSink> m_sink;
    bool m_bCollecting = false;
    std::vector<std::string> m_collected;
    std::vector<std::string> m_selection;
    std::vector<tagNET_OUT_PWD_SPECI> m_vecPwdSpec;
    int m_nDevGroup = 1;
    bool m_bLanguageStep = false;
    std::string m_user, m_password; // of the last run, for the language step and restarts
    std::vector<std::shared_ptr<DEV_INIT_RESTART>> m_vecRestartDevices;
    uint64_t m_nRestartStamp = 0;
    bool m_bRestartPending = false;
    bool m_bRestartStampSet = false;
    std::atomic<bool> m_langStepLive{false}; // loop 3's view during a run
    std::unique_ptr<QTimer> m_pRestartTimer;
};

// Makes and initialises the one instance the device list keeps.
std::shared_ptr<CDevInitUILogic> CreateDevInitUILogic(std::shared_ptr<CDeviceListUILogic> owner);
// Milliseconds of the steady clock, as the restart timer counts them.
uint64_t DevInitNowMs();
