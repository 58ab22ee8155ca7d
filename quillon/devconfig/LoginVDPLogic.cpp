// Worker side of a door-phone session.
#include "devconfig/LoginVDPLogic.h"

#include "devconfig/LoginUILogic.h"
#include "devconfig/SessionTasks.h"

#include <cstring>

namespace {
const char kSource[] = "devconfig/loginvdplogic";
}

void CLoginVDPLogic::PostResult(const char* target, std::function<void(CLoginUILogic&)> call)
{
    std::shared_ptr<CLoginUILogic> session = m_session.lock();
    if (!session)
        return;
    CLoginUILogic* raw = session.get();
    PostSessionTask<CLoginUILogic>(TrivaneBase::ML_MAIN, session, [raw, call]() { call(*raw); }, kSource,
                                   "CLoginVDPLogic", std::string("&CLoginUILogic::") + target);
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

void CLoginVDPLogic::Relogin()
{
    int32_t errorCode = 0;
    int32_t slash = 0;
    LoginStored(errorCode, slash);
}

int32_t CLoginVDPLogic::LoginStored(int32_t& errorCode, int32_t& slash)
{
    // One login at a time: the previous one ends first.
    if (m_nLoginHandle.load() != 0) {
        NetLogout(m_nLoginHandle.load());
        m_nLoginHandle = 0;
    }
    int32_t channelCount = 0;
    int32_t zones = 0;
    int32_t handle = SessionLogin(m_strAddress, m_nPort, m_strUserName, m_strPassword, m_bP2P, errorCode,
                                  channelCount, slash, &zones);
    m_nLoginHandle = handle;
    m_nChannelCount = channelCount;
    if (handle != 0)
        m_nZoneCount = zones;
    return handle;
}

void CLoginVDPLogic::Task_LogoutDev()
{
    if (m_nLoginHandle.load() != 0) {
        NetLogout(m_nLoginHandle.load());
        m_nLoginHandle = 0;
    }
    PostResult("Task_LogoutDev_Ret", [](CLoginUILogic& s) { s.Task_LogoutDev_Ret(); });
}

void CLoginVDPLogic::Task_ModifyPwd(std::string newPassword, std::string oldPassword, int flag)
{
    int result = SessionChangePassword(m_nLoginHandle.load(), m_strUserName, newPassword, oldPassword);
    int channels = m_nChannelCount;
    std::string user = m_strUserName;
    PostResult("Task_ModifyPwd_Ret",
               [=](CLoginUILogic& s) { s.Task_ModifyPwd_Ret(channels, user, newPassword, result, flag); });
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
    NetNetworkParam network;
    std::memset(&network, 0, sizeof(network));
    network.waitTime = 10000;
    NetSetNetworkParams(&network);

    int32_t loginError = 0;
    int32_t channelCount = 0;
    int32_t slash = 0;
    int32_t handle = SessionLogin(info->strIP, info->nPort, info->strUserName, info->strPassword, bySerialNo != 0,
                                  loginError, channelCount, slash);
    m_nChannelCount = channelCount;
    if (handle == 0) {
        PostResult("Task_Login_Ret", [=](CLoginUILogic& s) { s.Task_Login_Ret(info, 0, loginError); });
    } else {
        PostResult("Task_Login_Ret", [=](CLoginUILogic& s) { s.Task_Login_Ret(info, handle, 0); });
        ENUM_COMM_ERR commErr = COMM_ERR_NONE;
        unsigned long error = CORVA_ERR_NOT_SUPPORTED;
        bool ok = m_batchStep && m_batchStep(handle, m_nBatchKind, commErr, error);
        PostResult("Task_Config_Ret",
                   [=](CLoginUILogic& s) { s.Task_Config_Ret(info, ok ? 1 : 0, commErr, ok ? 0 : error); });
        NetLogout(handle);
    }
    if (restore)
        NetSetNetworkParams(&previous);
    PostResult("Task_StartConfig_Ret", [=](CLoginUILogic& s) { s.Task_StartConfig_Ret(info, reserved, 1); });
}
