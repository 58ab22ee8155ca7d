#include "devicelist/LoginDevLogic.h"
#include "base/SFJsonText.h"
#include "base/SFJsonValue.h"
#include "base/SFTraceLog.h"
#include "devicerecord/DeviceInfo.h"
#include "session/DeviceLogin.h"
#include "helper/TaskTrace.h"
#include "session/DeviceText.h"
#include "tamblix/tamblix.h"
#include "threadtaskbase/SFConcreteTask.h"
#include "threadtaskbase/SFMessageLoopManager.h"
#include <json/json.h>
#include <cstring>
#include <memory>
#include <new>

using TrivaneBase::CSFConcreteTask;
using TrivaneBase::CSFMessageLoopManager;

namespace {
const uint32_t kConfigBufferSize = 1048576;
const int32_t kWaitMs = 5000;

// A 1 MiB text buffer, or none when memory is short.
std::unique_ptr<char[]> MakeConfigBuffer()
{
    std::unique_ptr<char[]> buffer(new (std::nothrow) char[kConfigBufferSize]);
    if (buffer)
        std::memset(buffer.get(), 0, kConfigBufferSize);
    return buffer;
}

// Reads a named configuration and converts it into the record; non-zero on success.
int ReadConfig(int handle, const char* name, char* buffer, void* record, uint32_t size)
{
    int32_t error = 0;
    if (!NetGetNamedConfig(handle, name, 0, buffer, kConfigBufferSize, &error, kWaitMs)) {
        NetGetLastError();
        return 0;
    }
    return ParseDeviceText(name, buffer, kConfigBufferSize, record, size, nullptr) ? 1 : 0;
}

bool ParseJsonObject(const char* text, Json::Value& root)
{
    return SF_SOFT_BASE::ParseJsonObject(text, std::strlen(text), root);
}

template <class T> std::shared_ptr<T> MakeZeroRecord()
{
    auto record = std::make_shared<T>();
    std::memset(record.get(), 0, sizeof(T));
    return record;
}
} // namespace

int FindLoginInterface(const tagCFG_NETWORK_INFO& record, const char* ip)
{
    if (record.nInterfaceNum <= 1)
        return 0;
    const int count = record.nInterfaceNum > 32 ? 32 : record.nInterfaceNum;
    const std::string wanted = ip ? ip : "";
    for (int i = 0; i < count; ++i)
        if (FixedText(record.stuInterfaces[i].szIP) == wanted)
            return i;
    return -1;
}

int ParseAolPort(const char* reply)
{
    Json::Value root;
    if (!reply || !ParseJsonObject(reply, root))
        return 0;
    const Json::Value& table = SF_SOFT_BASE::JsonMember(SF_SOFT_BASE::JsonMember(root, "params"), "table");
    if (!SF_SOFT_BASE::JsonBool(SF_SOFT_BASE::JsonMember(table, "Enable"), false))
        return 0;
    return static_cast<int>(SF_SOFT_BASE::JsonInt(SF_SOFT_BASE::JsonMember(table, "TCPPort"), 0, 65535, 0));
}

std::string ParseDeviceClass(const char* reply)
{
    Json::Value root;
    if (!reply || !ParseJsonObject(reply, root))
        return std::string();
    return SF_SOFT_BASE::JsonString(SF_SOFT_BASE::JsonMember(SF_SOFT_BASE::JsonMember(root, "params"), "type"));
}

CLoginDevLogic::CLoginDevLogic(std::shared_ptr<ILoginDevResultSink> dialog) : m_pLoginDevDlg(dialog) {}

void CLoginDevLogic::PostResult(std::function<void(ILoginDevResultSink&)> call, const char* origin,
                                const char* target)
{
    std::shared_ptr<ILoginDevResultSink> dialog = GetLoginDevDlg();
    if (!dialog)
        return;
    auto task = std::make_shared<CSFConcreteTask<ILoginDevResultSink>>(
        [dialog, call]() { call(*dialog); }, dialog);
    SetTaskTraceInfo(task, TrivaneBase::ML_MAIN, "logindevlogic", __LINE__, target, origin, 1);
    auto loop = CSFMessageLoopManager::Instance()->GetLoop(TrivaneBase::ML_MAIN);
    if (loop)
        loop->PostTask(task);
}

void CLoginDevLogic::Task_StartLoginDev(std::string ip, int port, std::string user, std::string password)
{
    const DeviceAccount account{ip, port, user, password};
    const DeviceLoginReply reply = LoginAccount(account, false);
    const int32_t handle = reply.handle;
    CopyFixedUtf8(m_szIP, ip);
    const int error = reply.error;
    PostResult([handle, error, port](ILoginDevResultSink& d) { d.Task_LoginDev_Ret(handle, error, port); },
               "CLoginDevLogic::Task_StartLoginDev", "&CLoginDevEventImp::Task_LoginDev_Ret");
}

void CLoginDevLogic::Task_StartLoginDev_P2P(std::string serialNo, std::string user, std::string password)
{
    (void)serialNo; // the P2P set-up of the library finds the device; the login record has no place for it
    const DeviceAccount account{"127.0.0.1", 0, user, password};
    const DeviceLoginReply reply = LoginAccount(account, true);
    const int32_t handle = reply.handle;
    const int error = reply.error;
    PostResult([handle, error](ILoginDevResultSink& d) { d.Task_LoginDev_Ret(handle, error, 0); },
               "CLoginDevLogic::Task_StartLoginDev_P2P", "&CLoginDevEventImp::Task_LoginDev_Ret");
}

void CLoginDevLogic::Task_LogoutDev(int handle)
{
    if (!LogoutDevice(handle))
        NetGetLastError();
}

void CLoginDevLogic::Task_QueryNetworkInfo(int handle, int mode)
{
    auto record = MakeZeroRecord<tagCFG_NETWORK_INFO>();
    int ok = 0;
    int index = -1;
    std::unique_ptr<char[]> buffer = MakeConfigBuffer();
    if (!buffer) {
        SF_TRACE_LOG(2, "%s", "Task_QueryNetInfo Fail");
    } else if (ReadConfig(handle, "Network", buffer.get(), record.get(), sizeof(tagCFG_NETWORK_INFO))) {
        ok = 1;
        index = mode == LOGIN_CAP_P2P ? 0 : FindLoginInterface(*record, m_szIP);
        if (index < 0) {
            SF_TRACE_LOG(2, "GetErrInfo::stuInterfacesNum[%d]", record->nInterfaceNum);
            ok = 0;
        }
    }
    buffer.reset();
    PostResult([record, ok, index](ILoginDevResultSink& d) { d.Task_QueryNetworkInfo_Ret(record, ok, index); },
               "CLoginDevLogic::Task_QueryNetworkInfo", "&CLoginDevEventImp::Task_QueryNetworkInfo_Ret");
}

void CLoginDevLogic::Task_QueryDVRIPInfo(int handle, int port, int mode)
{
    auto record = MakeZeroRecord<tagCFG_DVRIP_INFO>();
    int ok = 0;
    if (std::unique_ptr<char[]> buffer = MakeConfigBuffer()) {
        ok = ReadConfig(handle, "DVRIP", buffer.get(), record.get(), sizeof(tagCFG_DVRIP_INFO));
        if (!ok)
            NetGetLastError();
    }
    if (mode == LOGIN_CAP_P2P)
        record->nTcpPort = port;

    int aolPort = 0;
    Json::Value request;
    request["method"] = "configManager.getConfig";
    request["params"]["name"] = "AOL";
    const std::string text = Json::StyledWriter().write(request);
    std::unique_ptr<char[]> reply(new (std::nothrow) char[10240]);
    if (reply) {
        std::memset(reply.get(), 0, 10240);
        NetJsonRequestIn in;
        std::memset(&in, 0, sizeof(in));
        in.dwSize = sizeof(in);
        in.type = 1;
        in.request = text.c_str();
        in.length = static_cast<uint32_t>(text.size());
        NetJsonRequestOut out;
        std::memset(&out, 0, sizeof(out));
        out.dwSize = sizeof(out);
        out.reply = reply.get();
        out.replySize = 10240;
        if (NetSendJsonRequestRecord(handle, &in, &out, kWaitMs)) {
            reply[10239] = 0;
            aolPort = ParseAolPort(reply.get());
        } else {
            NetGetLastError();
        }
    }
    PostResult([record, aolPort, ok](ILoginDevResultSink& d) { d.Task_QueryDVRIPInfo_Ret(record, aolPort, ok); },
               "CLoginDevLogic::Task_QueryDVRIPInfo", "&CLoginDevEventImp::Task_QueryDVRIPInfo_Ret");
}

void CLoginDevLogic::Task_QueryHttpsInfo(int handle)
{
    auto record = MakeZeroRecord<tagCFG_HTTPS_INFO>();
    int ok = 0;
    if (std::unique_ptr<char[]> buffer = MakeConfigBuffer()) {
        ok = ReadConfig(handle, "Https", buffer.get(), record.get(), sizeof(tagCFG_HTTPS_INFO));
        if (!ok)
            NetGetLastError();
    }
    PostResult([record, ok](ILoginDevResultSink& d) { d.Task_QueryHttpsInfo_Ret(record, ok); },
               "CLoginDevLogic::Task_QueryHttpsInfo", "&CLoginDevEventImp::Task_QueryHttpsInfo_Ret");
}

void CLoginDevLogic::Task_QueryVesInfo(int handle)
{
    auto record = MakeZeroRecord<NETDEV_VERSION_INFO>();
    int32_t length = 0;
    const int ok = NetQueryDevState(handle, CORVA_STATE_VERSION_INFO, record.get(), sizeof(NETDEV_VERSION_INFO),
                                    &length, kWaitMs) ? 1 : 0;
    if (!ok)
        NetGetLastError();
    bool classFound = false;
    char reply[1024];
    std::memset(reply, 0, sizeof(reply));
    if (NetQueryByMethodName(handle, "magicBox.getDeviceClass", nullptr, reply, sizeof(reply), &length, kWaitMs)) {
        reply[sizeof(reply) - 1] = 0;
        const std::string deviceClass = ParseDeviceClass(reply);
        if (!deviceClass.empty()) {
            CopyFixedUtf8(record->szDevType, deviceClass);
            classFound = true;
        }
    } else {
        NetGetLastError();
    }
    PostResult([record, ok, classFound](ILoginDevResultSink& d) { d.Task_QueryVesInfo_Ret(record, ok, classFound); },
               "CLoginDevLogic::Task_QueryVesInfo", "&CLoginDevEventImp::Task_QueryVesInfo_Ret");
}

void CLoginDevLogic::Task_QuerySysInfo(int handle)
{
    auto record = MakeZeroRecord<NETDEV_SYSTEM_ATTR_CFG>();
    record->dwSize = sizeof(NETDEV_SYSTEM_ATTR_CFG);
    int32_t length = 0;
    const int ok = NetGetDevConfig(handle, CORVA_COMMAND_SYSTEM_ATTR, 0, record.get(), sizeof(NETDEV_SYSTEM_ATTR_CFG),
                                   &length, kWaitMs) ? 1 : 0;
    if (!ok)
        NetGetLastError();
    PostResult([record, ok](ILoginDevResultSink& d) { d.Task_QuerySysInfo_Ret(record, ok); },
               "CLoginDevLogic::Task_QuerySysInfo", "&CLoginDevEventImp::Task_QuerySysInfo_Ret");
}
