#pragma once
// Interface half of the batch password change (loop 1): keeps one record per
// ticked device, keeps at most five device tasks queued on loop 3 and writes
// each device's outcome into its list row.
#include "devicerecord/DeviceInfo.h"
#include "pwdconfig/IModifyPwdListView.h"
#include "pwdconfig/ModifyPwdRecords.h"
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

class CModifyPwdLogic;

class CModifyPwdUILogic : public std::enable_shared_from_this<CModifyPwdUILogic>
{
public:
    explicit CModifyPwdUILogic(const std::weak_ptr<IModifyPwdListView>& list);
    ~CModifyPwdUILogic();

    bool Init();
    void SetPasswords(const std::string& oldPassword, const std::string& newPassword);
    void SetLoginUser(const std::string& user);
    void ClearDevices();
    void AddDevice(const DeviceInfoPtr& device, int row);
    // False (and nothing changes) while a run is still under way.
    bool StartPwdConfig();
    bool IsRunning() const { return m_bRunning; }

    void Task_Login_Ret(const std::string& address, const std::string& mac, long loginHandle, int error);
    void Task_Modify_Ret(const std::string& address, const std::string& mac, int result, unsigned long error);
    void Task_StartConfig_Ret(const std::string& address, const std::string& mac);
    // The answer to a stop of the change: sorting back on, the stop reported.
    void Task_Stop_Ret();

    int FindDevice(const std::string& address, const std::string& mac) const;
    // The login user of the last run (kept after it ended), and whether the
    // device of the last run refused that account at login: the result names
    // the account then.
    const std::string& RunLoginUser() const { return m_strRunLoginUser; }
    bool RefusedLoginUser(const std::string& address, const std::string& mac, unsigned long error) const;
    const std::vector<ModifyPwdInfoPtr>& Records() const { return m_records; }
    int NextIndex() const { return m_nNextIndex; }

    static constexpr int kMaxQueued = 5;
    static const unsigned long kNotInitializedError = 102;

private:
    void StartPwdConfigByGroup(const ModifyPwdInfoPtr& info, int p2p, int flag, const std::string& deviceType);
    void StartNext();
    void EndRunIfDone();
    // The record's result arrived: counted once.
    void MarkDone(MODIFYPWD_INFO& record);
    static std::string RecordKey(const std::string& address, const std::string& mac);

    std::weak_ptr<IModifyPwdListView> m_list;
    std::shared_ptr<CModifyPwdLogic> m_pWorker;
    int m_nNextIndex = -1;
    std::vector<ModifyPwdInfoPtr> m_records;
    // A result finds its record by address and MAC (the first one added), and
    // the run's end is a count: each result costs the same in a run of any size.
    std::unordered_map<std::string, size_t> m_recordAt;
    size_t m_doneCount = 0;
    std::shared_ptr<ModifyPwdCredentials> m_pPending;  // texts of the next run
    ModifyPwdCredentialsPtr m_pRun;                     // texts of the run under way
    bool m_bRunning = false;
    std::string m_strRunLoginUser;
};

std::shared_ptr<CModifyPwdUILogic> CreateModifyPwdUILogic(const std::weak_ptr<IModifyPwdListView>& list);
