// Worker side of a door-phone session.
#include "configsession/LoginVDPLogic.h"

#include "configsession/LoginUILogic.h"
#include "configsession/SessionTasks.h"

#include <cstring>

namespace {
const char kSource[] = "devconfig/loginvdplogic";
}

void CLoginVDPLogic::PostResult(const char* target, std::function<void(CLoginUILogic&)> call)
{
    PostSessionResult(m_session, kSource, "CLoginVDPLogic", target, std::move(call));
}

SessionResultPost CLoginVDPLogic::ResultPost()
{
    return [this](const char* target, std::function<void(CLoginUILogic&)> call) {
        PostResult(target, std::move(call));
    };
}

void CLoginVDPLogic::Task_LoginDevice(std::string address, int32_t port, std::string userName, std::string password,
                                      bool isConfigDevice, int32_t p2p, int kind)
{
    (void)kind;
    m_strUserName = userName;
    m_strAddress = address;
    m_nPort = port;
    m_strPassword = password;
    m_bP2P = p2p != 0;
    int32_t errorCode = 0;
    int32_t slash = 0;
    int32_t handle = LoginStored(errorCode, slash);
    int32_t channelCount = m_nChannelCount;
    PostResult("Task_LoginDevice_Ret", [=](CLoginUILogic& s) {
        s.Task_LoginDevice_Ret(handle, errorCode, slash, password, userName, channelCount, isConfigDevice);
    });
}

void CLoginVDPLogic::SetStoredDeviceType(const std::string& type)
{
    std::lock_guard<std::mutex> lock(m_typeMutex);
    m_strStoredType = type;
}

std::string CLoginVDPLogic::StoredDeviceType() const
{
    std::lock_guard<std::mutex> lock(m_typeMutex);
    return m_strStoredType;
}

void CLoginVDPLogic::Relogin()
{
    int32_t errorCode = 0;
    int32_t slash = 0;
    LoginStored(errorCode, slash);
}

int32_t CLoginVDPLogic::LoginStored(int32_t& errorCode, int32_t& slash)
{
    // One login at a time: the previous one ends first.
    LogoutHeld(m_nLoginHandle);
    int32_t channelCount = 0;
    int32_t zones = 0;
    int32_t handle = SessionLogin(m_strAddress, m_nPort, m_strUserName, m_strPassword, m_bP2P, errorCode,
                                  channelCount, slash, &zones);
    m_nLoginHandle = handle;
    m_nChannelCount = channelCount;
    if (handle != 0) {
        // Each login has its own encoding settings object, for its handle.
        m_encodeConfig.reset();
        EncodeConfigFactory factory = GetEncodeConfigFactory();
        m_encodeConfig = factory ? factory(handle) : nullptr;
        m_nZoneCount = zones;
    }
    return handle;
}

void CLoginVDPLogic::Task_LogoutDev()
{
    LogoutHeld(m_nLoginHandle);
    PostResult("Task_LogoutDev_Ret", [](CLoginUILogic& s) { s.Task_LogoutDev_Ret(); });
}

void CLoginVDPLogic::Task_DropLogin(int32_t handle)
{
    // A newer login may have taken its place meanwhile.
    if (handle != 0 && m_nLoginHandle.load() == handle)
        LogoutHeld(m_nLoginHandle);
}

void CLoginVDPLogic::Task_ModifyPwd(std::string newPassword, std::string oldPassword, int flag)
{
    ModifySessionPassword(m_nLoginHandle.load(), m_strUserName, m_nChannelCount, newPassword, oldPassword, flag,
                          ResultPost());
}

void CLoginVDPLogic::Task_Operation(int operation, int32_t loginHandle)
{
    if (m_operations)
        m_operations(operation, loginHandle);
}

void CLoginVDPLogic::Task_StartConfig(ConfigInfoPtr info, int32_t bySerialNo, int32_t reserved)
{
    // The library's parameters are process-wide: the run's longer wait must
    // not outlive it for the other pages.
    NetNetworkParam previous;
    std::memset(&previous, 0, sizeof(previous));
    bool restore = NetGetNetworkParams(&previous) != 0;
    ConfigBatchDevice(info, bySerialNo != 0, m_nChannelCount, ResultPost(),
                      [this](int32_t handle, ENUM_COMM_ERR& commErr, unsigned long& error) {
                          error = CORVA_ERR_NOT_SUPPORTED;
                          bool ok = m_batchStep && m_batchStep(handle, m_nBatchKind, commErr, error);
                          if (ok)
                              error = 0;
                          return ok;
                      });
    if (restore)
        NetSetNetworkParams(&previous);
    PostResult("Task_StartConfig_Ret", [=](CLoginUILogic& s) { s.Task_StartConfig_Ret(info, reserved, 1); });
}
