#pragma once
// Worker side of a door-phone session (loop 3): the login, logout, password
// change and batch login of door stations, indoor monitors and management
// stations. The door-phone operations themselves come with the door-phone
// tabs, which install them here.
#include "configsession/ConfigInfo.h"
#include "configsession/DevConfigRecords.h"
#include "configsession/IEncodeConfig.h"
#include "configsession/SessionWorker.h"

#include <atomic>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <string>

class CLoginUILogic;

class CLoginVDPLogic : public std::enable_shared_from_this<CLoginVDPLogic> {
public:
    // One door-phone operation (SetVDPConfig code) with the session's login handle.
    typedef std::function<void(int operation, int32_t loginHandle)> OperationHandler;
    // The configuration step of a door-phone batch: true on success, else the
    // communication error kind and the library error.
    typedef std::function<bool(int32_t loginHandle, int32_t kind, ENUM_COMM_ERR& commErr, unsigned long& error)>
        BatchStep;

    explicit CLoginVDPLogic(const std::weak_ptr<CLoginUILogic>& session) : m_session(session) {}

    int32_t GetLoginHandle() const { return m_nLoginHandle.load(); }
    void SetBatchKind(int32_t kind) { m_nBatchKind = kind; }
    int32_t GetBatchKind() const { return m_nBatchKind; }
    void SetOperationHandler(OperationHandler handler) { m_operations = std::move(handler); }
    void SetBatchStep(BatchStep step) { m_batchStep = std::move(step); }
    // Alarm zones the device reported at the last login.
    int32_t GetZoneCount() const { return m_nZoneCount.load(); }
    // The encoding settings of the last successful login, made for its handle
    // (loop 3); kept after a logout until the next login.
    std::shared_ptr<IEncodeConfig> GetEncodeConfig() const { return m_encodeConfig; }
    // The session logic, while it lives.
    std::shared_ptr<CLoginUILogic> GetSession() const { return m_session.lock(); }
    // Device type text of the search record of the login (set on loop 1 before
    // the login is posted): the answer of a type query the device fails.
    void SetStoredDeviceType(const std::string& type);
    std::string StoredDeviceType() const;
    // Logs in again with the last login's values (loop 3); the handle is the
    // new one, or 0. Nothing is posted.
    void Relogin();

    void Task_LoginDevice(std::string address, int32_t port, std::string userName, std::string password,
                          bool isConfigDevice, int32_t p2p, int kind);
    void Task_LogoutDev();
    // The connection of this login dropped: it is let go, without a stop report.
    void Task_DropLogin(int32_t handle);
    void Task_ModifyPwd(std::string newPassword, std::string oldPassword, int flag);
    void Task_Operation(int operation, int32_t loginHandle);
    void Task_StartConfig(ConfigInfoPtr info, int32_t bySerialNo, int32_t reserved);

private:
    void PostResult(const char* target, std::function<void(CLoginUILogic&)> call);
    SessionResultPost ResultPost();
    // Logs in with the stored values; the handle, or 0 with the login error.
    int32_t LoginStored(int32_t& errorCode, int32_t& slash);

    std::weak_ptr<CLoginUILogic> m_session;
    std::atomic<int32_t> m_nLoginHandle{0};
    int32_t m_nChannelCount = 0;
    std::string m_strUserName;
    std::atomic<int32_t> m_nZoneCount{0};
    // The last login's values, for Relogin.
    std::string m_strAddress;
    int32_t m_nPort = 0;
    std::string m_strPassword;
    bool m_bP2P = false;
    int32_t m_nBatchKind = 0;
    mutable std::mutex m_typeMutex; // guards m_strStoredType (loop 1 writes, loop 3 reads)
    std::string m_strStoredType;
    OperationHandler m_operations;
    BatchStep m_batchStep;
    std::shared_ptr<IEncodeConfig> m_encodeConfig;
};
